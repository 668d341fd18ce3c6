#include "api/flat/boxlayer.h"

#include <zovella/boxlayers.h>

LayerInternal* BaseBoxLayer2Layer(BaseBoxLayerInternal* h) { return h; }

void CBaseBoxLayer_setDataGap(BaseBoxLayerInternal* h, double gap) { h->setDataGap(gap); }

void CBaseBoxLayer_setDataWidth(BaseBoxLayerInternal* h, int width) { h->setDataWidth(width); }

void CBaseBoxLayer_setMinImageMapSize(BaseBoxLayerInternal* h, int size) { h->setMinImageMapSize(size); }

BaseBoxLayerInternal* HLOCLayer2BaseBoxLayer(HLOCLayerInternal* h) { return h; }

void CHLOCLayer_setColorMethod(HLOCLayerInternal* h, int colorMethod, int riseColor, int fallColor, double leadValue) {
    h->setColorMethod(colorMethod, riseColor, fallColor, leadValue);
}

BaseBoxLayerInternal* CandleStickLayer2BaseBoxLayer(CandleStickLayerInternal* h) { return h; }

BaseBoxLayerInternal* BoxWhiskerLayer2BaseBoxLayer(BoxWhiskerLayerInternal* h) { return h; }

void CBoxWhiskerLayer_setBoxColors(BoxWhiskerLayerInternal* h, const int* colors, int colorsCount,
                                   const char* const* names, int namesCount) {
    h->setBoxColors({colorsCount, colors}, {namesCount, names});
}

void CBoxWhiskerLayer_setBoxColor(BoxWhiskerLayerInternal* h, int item, int boxColor) {
    h->setBoxColor(item, boxColor);
}

void CBoxWhiskerLayer_setWhiskerBrightness(BoxWhiskerLayerInternal* h, double whiskerBrightness) {
    h->setWhiskerBrightness(whiskerBrightness);
}
