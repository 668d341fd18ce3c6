/*
 * Exposes a trend layer: styling and fit settings go in, and the fitted figures come out as plain
 * doubles. Every call forwards to one flat entry with the typed handle, and nothing is cached
 * here, so each getter asks the engine anew. Layer holds the converted handle for the operations
 * it provides.
 */
#pragma once

// The wrappers of the trend layer.
// The operations are described in <zovella/trendlayer.h>.

#include "api/flat/trendlayer.h"
#include "api/wrappers/layer.h"
#include "api/wrappers/ownership.h"
#include "api/wrappers/values.h"

namespace abc {

/// Wraps `::TrendLayer`.
class TrendLayer : public Layer {
public:
    // Wraps an existing engine layer and creates none; XYChart::addTrendLayer supplies the handle.
    // The base is built first, so the conversion uses h.
    explicit TrendLayer(TrendLayerInternal* h) : Layer(TrendLayer2Layer(h)), handle_(h) {}
    TrendLayerInternal* handle() const { return handle_; }

    void setRegressionType(int regressionType) { CTrendLayer_setRegressionType(handle_, regressionType); }
    // Only the confidence and the upper fill colour are required. The lower band arguments default
    // to -1 and reach the engine unchanged, as in addPredictionBand.
    void addConfidenceBand(double confidence, int upperFillColor, int upperEdgeColor = kTransparent,
                           int upperLineWidth = -1, int lowerFillColor = -1, int lowerEdgeColor = -1,
                           int lowerLineWidth = -1) {
        CTrendLayer_addConfidenceBand(handle_, confidence, upperFillColor, upperEdgeColor, upperLineWidth,
                                      lowerFillColor, lowerEdgeColor, lowerLineWidth);
    }
    void addPredictionBand(double confidence, int upperFillColor, int upperEdgeColor = kTransparent,
                           int upperLineWidth = -1, int lowerFillColor = -1, int lowerEdgeColor = -1,
                           int lowerLineWidth = -1) {
        CTrendLayer_addPredictionBand(handle_, confidence, upperFillColor, upperEdgeColor, upperLineWidth,
                                      lowerFillColor, lowerEdgeColor, lowerLineWidth);
    }
    // The index is forwarded without a range check.
    double getCoefficient(int index) { return CTrendLayer_getCoefficient(handle_, index); }
    double getSlope() { return CTrendLayer_getSlope(handle_); }
    double getIntercept() { return CTrendLayer_getIntercept(handle_); }
    double getCorrelation() { return CTrendLayer_getCorrelation(handle_); }
    double getStdError() { return CTrendLayer_getStdError(handle_); }
    void setImageMapWidth(int width) { CTrendLayer_setImageMapWidth(handle_, width); }
    // Returns the engine's LineObj directly, with no wrapper around it. XYChart::addInterLineLayer
    // takes that same type, so the result can be passed straight to it.
    LineObj* getLine() { return CTrendLayer_getLine(handle_); }

private:
    TrendLayerInternal* handle_;
};

}  // namespace abc
