/*
 * Gives a contour layer a set of plain C names; the object types appear as pointers, so a
 * declaration of them is enough for a caller.
 */
#pragma once

// The flat entries of the contour layer. Their conventions are in handles.h.

#include "api/flat/handles.h"

extern "C" {

// Use the result where a general LayerInternal pointer is expected; both pointers refer to the
// same object, so it is not a second one to release.
LayerInternal* ContourLayer2Layer(ContourLayerInternal* h);
void CContourLayer_setZData(ContourLayerInternal* h, const double* zData, int count);
void CContourLayer_setZBounds(ContourLayerInternal* h, double minZ, double maxZ);
void CContourLayer_setSmoothInterpolation(ContourLayerInternal* h, bool b);
void CContourLayer_setContourColor(ContourLayerInternal* h, int contourColor, int minorContourColor);
void CContourLayer_setContourWidth(ContourLayerInternal* h, int contourWidth, int minorContourWidth);
void CContourLayer_setExactContour(ContourLayerInternal* h, bool contour, bool markContour);
ColorAxisInternal* CContourLayer_setColorAxis(ContourLayerInternal* h, int x, int y, int alignment, int length,
                                              int orientation);
ColorAxisInternal* CContourLayer_colorAxis(ContourLayerInternal* h);

}  // extern "C"
