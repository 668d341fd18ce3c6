#include "api/wrappers/viewer.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::ViewPortManager;

// clang-format off
const MethodTable ViewPortManagerMethods(ViewPortManagerClass, destroyOwned<ViewPortManager>, {
    constructor<ViewPortManager>("Constructor"),
    method<&ViewPortManager::setChartMetrics>("setChartMetrics(metrics as string)"),
    method<&ViewPortManager::getPlotAreaLeft>("getPlotAreaLeft as integer"),
    method<&ViewPortManager::getPlotAreaTop>("getPlotAreaTop as integer"),
    method<&ViewPortManager::getPlotAreaWidth>("getPlotAreaWidth as integer"),
    method<&ViewPortManager::getPlotAreaHeight>("getPlotAreaHeight as integer"),
    method<&ViewPortManager::getViewPortLeft>("getViewPortLeft as double"),
    method<&ViewPortManager::getViewPortTop>("getViewPortTop as double"),
    method<&ViewPortManager::getViewPortWidth>("getViewPortWidth as double"),
    method<&ViewPortManager::getViewPortHeight>("getViewPortHeight as double"),
    method<&ViewPortManager::setViewPortLeft>("setViewPortLeft(value as double)"),
    method<&ViewPortManager::setViewPortTop>("setViewPortTop(value as double)"),
    method<&ViewPortManager::setViewPortWidth>("setViewPortWidth(value as double)"),
    method<&ViewPortManager::setViewPortHeight>("setViewPortHeight(value as double)"),
    method<&ViewPortManager::getZoomInWidthLimit>("getZoomInWidthLimit as double"),
    method<&ViewPortManager::getZoomInHeightLimit>("getZoomInHeightLimit as double"),
    method<&ViewPortManager::getZoomOutWidthLimit>("getZoomOutWidthLimit as double"),
    method<&ViewPortManager::getZoomOutHeightLimit>("getZoomOutHeightLimit as double"),
    method<&ViewPortManager::setZoomInWidthLimit>("setZoomInWidthLimit(value as double)"),
    method<&ViewPortManager::setZoomInHeightLimit>("setZoomInHeightLimit(value as double)"),
    method<&ViewPortManager::setZoomOutWidthLimit>("setZoomOutWidthLimit(value as double)"),
    method<&ViewPortManager::setZoomOutHeightLimit>("setZoomOutHeightLimit(value as double)"),
    method<&ViewPortManager::validateViewPort>("validateViewPort"),
    method<&ViewPortManager::setFullRange>("setFullRange(ID as string, minValue as double, maxValue as double)"),
    method<&ViewPortManager::clearAllRanges>("clearAllRanges"),
    method<&ViewPortManager::getValueAtViewPort>(
        "getValueAtViewPort(id as string, ratio as double, isLogScale as boolean = false) as double"),
    method<&ViewPortManager::getViewPortAtValue>(
        "getViewPortAtValue(id as string, value as double, isLogScale as boolean = false) as double"),
    method<&ViewPortManager::syncLinearAxisWithViewPort>("syncLinearAxisWithViewPort(id as string, axis as ZVAxisRuv)"),
    method<&ViewPortManager::syncLogAxisWithViewPort>("syncLogAxisWithViewPort(id as string, axis as ZVAxisRuv)"),
    method<&ViewPortManager::syncDateAxisWithViewPort>("syncDateAxisWithViewPort(id as string, axis as ZVAxisRuv)"),
    method<&ViewPortManager::commitPendingSyncAxis>("commitPendingSyncAxis(baseChart as ZVBaseChartRuv)"),
    method<&ViewPortManager::setPlotAreaMouseMargin>(
        "setPlotAreaMouseMargin(leftMargin as integer, rightMargin as integer, topMargin as integer, "
        "bottomMargin as integer)"),
    method<&ViewPortManager::inPlotArea>("inPlotArea(x as integer, y as integer) as boolean"),
    method<&ViewPortManager::inExtendedPlotArea>("inExtendedPlotArea(x as integer, y as integer) as boolean"),
    method<&ViewPortManager::startDrag>("startDrag"),
    method<&ViewPortManager::dragTo>("dragTo(scrollDirection as integer, x as integer, y as integer) as boolean"),
    method<&ViewPortManager::zoomTo>(
        "zoomTo(zoomDirection as integer, x1 as integer, y1 as integer, x2 as integer, y2 as integer) as boolean"),
    method<&ViewPortManager::zoomAt>(
        "zoomAt(zoomDirection as integer, x as integer, y as integer, zoomRatio as double) as boolean"),
    method<&ViewPortManager::canZoomIn>("canZoomIn(zoomDirection as integer) as boolean"),
    method<&ViewPortManager::canZoomOut>("canZoomOut(zoomDirection as integer) as boolean"),
});
// clang-format on

}  // namespace
}  // namespace zovella
