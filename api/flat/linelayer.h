#pragma once

// The flat entries of the line, spline, step line and inter-line layers. Their conventions are in handles.h.

#include "api/flat/handles.h"

extern "C" {

LayerInternal* LineLayer2Layer(LineLayerInternal* h);
void CLineLayer_setSymbolScale(LineLayerInternal* h, const double* zDataX, int zDataXCount, int scaleTypeX,
                               const double* zDataY, int zDataYCount, int scaleTypeY);
void CLineLayer_setGapColor(LineLayerInternal* h, int lineColor, int lineWidth);
void CLineLayer_setFastLineMode(LineLayerInternal* h, bool fast);
void CLineLayer_setImageMapWidth(LineLayerInternal* h, int width);
LineObjInternal* CLineLayer_getLine(LineLayerInternal* h, int dataSet);

LineLayerInternal* SplineLayer2LineLayer(SplineLayerInternal* h);
void CSplineLayer_setTension(SplineLayerInternal* h, double tension);
void CSplineLayer_setMonotonicity(SplineLayerInternal* h, int monotonicity);

LineLayerInternal* StepLineLayer2LineLayer(StepLineLayerInternal* h);
void CStepLineLayer_setAlignment(StepLineLayerInternal* h, int alignment);

LayerInternal* InterLineLayer2Layer(InterLineLayerInternal* h);
void CInterLineLayer_setGapColor(InterLineLayerInternal* h, int gapColor12, int gapColor21);

}  // extern "C"
