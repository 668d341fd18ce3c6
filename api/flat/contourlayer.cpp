/*
 * Forwards C-linkage calls to the contour layer behind the handle and leaves the work and the
 * state to that object.
 */
#include "api/flat/contourlayer.h"

#include <zovella/contourlayer.h>

// An implicit derived-to-base conversion, which needs the class definition from the include above;
// the address may be adjusted on the way, so a raw cast by the caller is no substitute.
LayerInternal* ContourLayer2Layer(ContourLayerInternal* h) { return h; }

// The braces put the length first, the reverse of this entry's own parameter order.
void CContourLayer_setZData(ContourLayerInternal* h, const double* zData, int count) { h->setZData({count, zData}); }

void CContourLayer_setZBounds(ContourLayerInternal* h, double minZ, double maxZ) { h->setZBounds(minZ, maxZ); }

void CContourLayer_setSmoothInterpolation(ContourLayerInternal* h, bool b) { h->setSmoothInterpolation(b); }

void CContourLayer_setContourColor(ContourLayerInternal* h, int contourColor, int minorContourColor) {
    h->setContourColor(contourColor, minorContourColor);
}

void CContourLayer_setContourWidth(ContourLayerInternal* h, int contourWidth, int minorContourWidth) {
    h->setContourWidth(contourWidth, minorContourWidth);
}

void CContourLayer_setExactContour(ContourLayerInternal* h, bool contour, bool markContour) {
    h->setExactContour(contour, markContour);
}

ColorAxisInternal* CContourLayer_setColorAxis(ContourLayerInternal* h, int x, int y, int alignment, int length,
                                              int orientation) {
    return h->setColorAxis(x, y, alignment, length, orientation);
}

ColorAxisInternal* CContourLayer_colorAxis(ContourLayerInternal* h) { return h->colorAxis(); }
