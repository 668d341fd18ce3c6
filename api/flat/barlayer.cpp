#include "api/flat/barlayer.h"

#include <zovella/arealayer.h>
#include <zovella/barlayer.h>

LayerInternal* BarLayer2Layer(BarLayerInternal* h) { return h; }

void CBarLayer_setBarGap(BarLayerInternal* h, double barGap, double subBarGap) { h->setBarGap(barGap, subBarGap); }

void CBarLayer_setBarWidth(BarLayerInternal* h, int barWidth, int subBarWidth) {
    h->setBarWidth(barWidth, subBarWidth);
}

void CBarLayer_setMinLabelSize(BarLayerInternal* h, int size) { h->setMinLabelSize(size); }

void CBarLayer_setMinImageMapSize(BarLayerInternal* h, int size) { h->setMinImageMapSize(size); }

void CBarLayer_setBarShape(BarLayerInternal* h, int shape, int dataGroup, int dataItem) {
    h->setBarShape(shape, dataGroup, dataItem);
}

void CBarLayer_setBarShape2(BarLayerInternal* h, const int* shape, int count, int dataGroup, int dataItem) {
    h->setBarShape({count, shape}, dataGroup, dataItem);
}

void CBarLayer_setIconSize(BarLayerInternal* h, int height, int width) { h->setIconSize(height, width); }

void CBarLayer_setOverlapRatio(BarLayerInternal* h, double overlapRatio, bool firstOnTop) {
    h->setOverlapRatio(overlapRatio, firstOnTop);
}

LayerInternal* AreaLayer2Layer(AreaLayerInternal* h) { return h; }

void CAreaLayer_setMinLabelSize(AreaLayerInternal* h, int size) { h->setMinLabelSize(size); }

void CAreaLayer_setGapColor(AreaLayerInternal* h, int fillColor) { h->setGapColor(fillColor); }
