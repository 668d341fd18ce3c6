#include "api/flat/vectorlayer.h"

#include <zovella/vectorlayer.h>

LayerInternal* VectorLayer2Layer(VectorLayerInternal* h) { return h; }

void CVectorLayer_setVector(VectorLayerInternal* h, const double* lengths, int lengthsCount, const double* directions,
                            int directionsCount, int lengthScale) {
    h->setVector({lengthsCount, lengths}, {directionsCount, directions}, lengthScale);
}

void CVectorLayer_setArrowHead(VectorLayerInternal* h, int width, int height) { h->setArrowHead(width, height); }

void CVectorLayer_setArrowHead2(VectorLayerInternal* h, const int* polygon, int count) {
    h->setArrowHead({count, polygon});
}

void CVectorLayer_setArrowStem(VectorLayerInternal* h, const int* polygon, int count) {
    h->setArrowStem({count, polygon});
}

void CVectorLayer_setArrowAlignment(VectorLayerInternal* h, int alignment) { h->setArrowAlignment(alignment); }

void CVectorLayer_setIconSize(VectorLayerInternal* h, int height, int width) { h->setIconSize(height, width); }

void CVectorLayer_setVectorMargin(VectorLayerInternal* h, double startMargin, double endMargin) {
    h->setVectorMargin(startMargin, endMargin);
}
