#pragma once

// The flat entries of the HLOC, candlestick and box-whisker layers. Their conventions are in handles.h.

#include "api/flat/handles.h"

extern "C" {

LayerInternal* BaseBoxLayer2Layer(BaseBoxLayerInternal* h);
void CBaseBoxLayer_setDataGap(BaseBoxLayerInternal* h, double gap);
void CBaseBoxLayer_setDataWidth(BaseBoxLayerInternal* h, int width);
void CBaseBoxLayer_setMinImageMapSize(BaseBoxLayerInternal* h, int size);

BaseBoxLayerInternal* HLOCLayer2BaseBoxLayer(HLOCLayerInternal* h);
void CHLOCLayer_setColorMethod(HLOCLayerInternal* h, int colorMethod, int riseColor, int fallColor, double leadValue);

BaseBoxLayerInternal* CandleStickLayer2BaseBoxLayer(CandleStickLayerInternal* h);

BaseBoxLayerInternal* BoxWhiskerLayer2BaseBoxLayer(BoxWhiskerLayerInternal* h);
void CBoxWhiskerLayer_setBoxColors(BoxWhiskerLayerInternal* h, const int* colors, int colorsCount,
                                   const char* const* names, int namesCount);
void CBoxWhiskerLayer_setBoxColor(BoxWhiskerLayerInternal* h, int item, int boxColor);
void CBoxWhiskerLayer_setWhiskerBrightness(BoxWhiskerLayerInternal* h, double whiskerBrightness);

}  // extern "C"
