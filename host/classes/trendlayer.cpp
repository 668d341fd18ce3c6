#include "api/wrappers/trendlayer.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::TrendLayer;

// clang-format off
const MethodTable TrendLayerMethods(TrendLayerClass, {
    method<&TrendLayer::setRegressionType>("setRegressionType(regressionType as integer)"),
    method<&TrendLayer::addConfidenceBand>(
        "addConfidenceBand(confidence as double, upperFillColor as integer, upperEdgeColor as integer = &hFF000000, "
        "upperLineWidth as integer = -1, lowerFillColor as integer = -1, lowerEdgeColor as integer = -1, "
        "lowerLineWidth as integer = -1)",
        "addConfidenceBand(confidence as double, upperFillColor as color, upperEdgeColor as color, "
        "upperLineWidth as integer, lowerFillColor as color, lowerEdgeColor as color, lowerLineWidth as integer = -1)"),
    method<&TrendLayer::addPredictionBand>(
        "addPredictionBand(confidence as double, upperFillColor as integer, upperEdgeColor as integer = &hFF000000, "
        "upperLineWidth as integer = -1, lowerFillColor as integer = -1, lowerEdgeColor as integer = -1, "
        "lowerLineWidth as integer = -1)",
        "addPredictionBand(confidence as double, upperFillColor as color, upperEdgeColor as color, "
        "upperLineWidth as integer, lowerFillColor as color, lowerEdgeColor as color, lowerLineWidth as integer = -1)"),
    method<&TrendLayer::getSlope>("getSlope as double"),
    method<&TrendLayer::getIntercept>("getIntercept as double"),
    method<&TrendLayer::getCorrelation>("getCorrelation as double"),
    method<&TrendLayer::getStdError>("getStdError as double"),
    method<&TrendLayer::getCoefficient>("getCoefficient(index as integer) as double"),
    method<&TrendLayer::getLine>("getLine as ZVLineObjRuv"),
    method<&TrendLayer::setImageMapWidth>("setImageMapWidth(w as integer)"),
});
// clang-format on

}  // namespace
}  // namespace zovella
