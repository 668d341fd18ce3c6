#include "api/flat/trendlayer.h"

#include <zovella/trendlayer.h>

LayerInternal* TrendLayer2Layer(TrendLayerInternal* h) { return h; }

void CTrendLayer_setRegressionType(TrendLayerInternal* h, int regressionType) { h->setRegressionType(regressionType); }

void CTrendLayer_addConfidenceBand(TrendLayerInternal* h, double confidence, int upperFillColor, int upperEdgeColor,
                                   int upperLineWidth, int lowerFillColor, int lowerEdgeColor, int lowerLineWidth) {
    h->addConfidenceBand(confidence, upperFillColor, upperEdgeColor, upperLineWidth, lowerFillColor, lowerEdgeColor,
                         lowerLineWidth);
}

void CTrendLayer_addPredictionBand(TrendLayerInternal* h, double confidence, int upperFillColor, int upperEdgeColor,
                                   int upperLineWidth, int lowerFillColor, int lowerEdgeColor, int lowerLineWidth) {
    h->addPredictionBand(confidence, upperFillColor, upperEdgeColor, upperLineWidth, lowerFillColor, lowerEdgeColor,
                         lowerLineWidth);
}

double CTrendLayer_getCoefficient(TrendLayerInternal* h, int index) { return h->getCoefficient(index); }

double CTrendLayer_getSlope(TrendLayerInternal* h) { return h->getSlope(); }

double CTrendLayer_getIntercept(TrendLayerInternal* h) { return h->getIntercept(); }

double CTrendLayer_getCorrelation(TrendLayerInternal* h) { return h->getCorrelation(); }

double CTrendLayer_getStdError(TrendLayerInternal* h) { return h->getStdError(); }

void CTrendLayer_setImageMapWidth(TrendLayerInternal* h, int width) { h->setImageMapWidth(width); }

LineObjInternal* CTrendLayer_getLine(TrendLayerInternal* h) { return h->getLine(); }
