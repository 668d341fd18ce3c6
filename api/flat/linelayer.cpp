#include "api/flat/linelayer.h"

#include <zovella/interlinelayer.h>
#include <zovella/linelayer.h>

LayerInternal* LineLayer2Layer(LineLayerInternal* h) { return h; }

void CLineLayer_setSymbolScale(LineLayerInternal* h, const double* zDataX, int zDataXCount, int scaleTypeX,
                               const double* zDataY, int zDataYCount, int scaleTypeY) {
    h->setSymbolScale({zDataXCount, zDataX}, static_cast<ScaleType>(scaleTypeX), {zDataYCount, zDataY},
                      static_cast<ScaleType>(scaleTypeY));
}

void CLineLayer_setGapColor(LineLayerInternal* h, int lineColor, int lineWidth) {
    h->setGapColor(lineColor, lineWidth);
}

void CLineLayer_setFastLineMode(LineLayerInternal* h, bool fast) { h->setFastLineMode(fast); }

void CLineLayer_setImageMapWidth(LineLayerInternal* h, int width) { h->setImageMapWidth(width); }

LineObjInternal* CLineLayer_getLine(LineLayerInternal* h, int dataSet) { return h->getLine(dataSet); }

LineLayerInternal* SplineLayer2LineLayer(SplineLayerInternal* h) { return h; }

void CSplineLayer_setTension(SplineLayerInternal* h, double tension) { h->setTension(tension); }

void CSplineLayer_setMonotonicity(SplineLayerInternal* h, int monotonicity) { h->setMonotonicity(monotonicity); }

LineLayerInternal* StepLineLayer2LineLayer(StepLineLayerInternal* h) { return h; }

void CStepLineLayer_setAlignment(StepLineLayerInternal* h, int alignment) { h->setAlignment(alignment); }

LayerInternal* InterLineLayer2Layer(InterLineLayerInternal* h) { return h; }

void CInterLineLayer_setGapColor(InterLineLayerInternal* h, int gapColor12, int gapColor21) {
    h->setGapColor(gapColor12, gapColor21);
}
