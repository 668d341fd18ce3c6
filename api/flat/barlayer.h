#pragma once

// The flat entries of the bar and area layers. Their conventions are in handles.h.

#include "api/flat/handles.h"

extern "C" {

LayerInternal* BarLayer2Layer(BarLayerInternal* h);
void CBarLayer_setBarGap(BarLayerInternal* h, double barGap, double subBarGap);
void CBarLayer_setBarWidth(BarLayerInternal* h, int barWidth, int subBarWidth);
void CBarLayer_setMinLabelSize(BarLayerInternal* h, int size);
void CBarLayer_setMinImageMapSize(BarLayerInternal* h, int size);
void CBarLayer_setBarShape(BarLayerInternal* h, int shape, int dataGroup, int dataItem);
void CBarLayer_setBarShape2(BarLayerInternal* h, const int* shape, int count, int dataGroup, int dataItem);
void CBarLayer_setIconSize(BarLayerInternal* h, int height, int width);
void CBarLayer_setOverlapRatio(BarLayerInternal* h, double overlapRatio, bool firstOnTop);

LayerInternal* AreaLayer2Layer(AreaLayerInternal* h);
void CAreaLayer_setMinLabelSize(AreaLayerInternal* h, int size);
void CAreaLayer_setGapColor(AreaLayerInternal* h, int fillColor);

}  // extern "C"
