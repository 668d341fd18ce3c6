#pragma once

// The flat entries of the trend layer. Their conventions are in handles.h.

#include "api/flat/handles.h"

extern "C" {

LayerInternal* TrendLayer2Layer(TrendLayerInternal* h);
void CTrendLayer_setRegressionType(TrendLayerInternal* h, int regressionType);
void CTrendLayer_addConfidenceBand(TrendLayerInternal* h, double confidence, int upperFillColor, int upperEdgeColor,
                                   int upperLineWidth, int lowerFillColor, int lowerEdgeColor, int lowerLineWidth);
void CTrendLayer_addPredictionBand(TrendLayerInternal* h, double confidence, int upperFillColor, int upperEdgeColor,
                                   int upperLineWidth, int lowerFillColor, int lowerEdgeColor, int lowerLineWidth);
double CTrendLayer_getCoefficient(TrendLayerInternal* h, int index);
double CTrendLayer_getSlope(TrendLayerInternal* h);
double CTrendLayer_getIntercept(TrendLayerInternal* h);
double CTrendLayer_getCorrelation(TrendLayerInternal* h);
double CTrendLayer_getStdError(TrendLayerInternal* h);
void CTrendLayer_setImageMapWidth(TrendLayerInternal* h, int width);
LineObjInternal* CTrendLayer_getLine(TrendLayerInternal* h);

}  // extern "C"
