#pragma once

// The flat entries of the vector layer. Their conventions are in handles.h.

#include "api/flat/handles.h"

extern "C" {

LayerInternal* VectorLayer2Layer(VectorLayerInternal* h);
void CVectorLayer_setVector(VectorLayerInternal* h, const double* lengths, int lengthsCount, const double* directions,
                            int directionsCount, int lengthScale);
void CVectorLayer_setArrowHead(VectorLayerInternal* h, int width, int height);
void CVectorLayer_setArrowHead2(VectorLayerInternal* h, const int* polygon, int count);
void CVectorLayer_setArrowStem(VectorLayerInternal* h, const int* polygon, int count);
void CVectorLayer_setArrowAlignment(VectorLayerInternal* h, int alignment);
void CVectorLayer_setIconSize(VectorLayerInternal* h, int height, int width);
void CVectorLayer_setVectorMargin(VectorLayerInternal* h, double startMargin, double endMargin);

}  // extern "C"
