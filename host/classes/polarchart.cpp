#include "api/wrappers/polarchart.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::PolarChart;

template <auto addLayer>
auto* addDates(PolarChart& c, DateArray dates, int color, OptionalText name) {
    return (c.*addLayer)(dates, color, name);
}

// clang-format off
const MethodTable PolarChartMethods(PolarChartClass, {
    method<&PolarChart::addVectorLayer, nullIfEmpty(6)>(
        "addVectorLayer(rdata() as double, adata() as double, lengths() as double, directions() as double, "
        "lengthScale as integer = 0, colorvalue as integer = -1, name as string = \"\") as ZVPolarVectorLayerRuv",
        "addVectorLayer(rdata() as double, adata() as double, lengths() as double, directions() as double, "
        "lengthScale as integer, colorvalue as color, name as string = \"\") as ZVPolarVectorLayerRuv"),
    method<&PolarChart::addSplineLineLayer, nullIfEmpty(2)>(
        "addSplineLineLayer(data() as double, colorvalue as integer = -1, "
        "name as string = \"\") as ZVPolarSplineLineLayerRuv",
        "addSplineLineLayer(data() as double, colorvalue as color, "
        "name as string = \"\") as ZVPolarSplineLineLayerRuv"),
    method<addDates<&PolarChart::addSplineLineLayer>>(
        "addSplineLineLayer(dates() as date, colorvalue as integer = -1, "
        "name as string = \"\") as ZVPolarSplineLineLayerRuv",
        "addSplineLineLayer(dates() as date, colorvalue as color, name as string = \"\") as ZVPolarSplineLineLayerRuv"),
    method<&PolarChart::addSplineAreaLayer, nullIfEmpty(2)>(
        "addSplineAreaLayer(data() as double, colorvalue as integer = -1, "
        "name as string = \"\") as ZVPolarSplineAreaLayerRuv",
        "addSplineAreaLayer(data() as double, colorvalue as color, "
        "name as string = \"\") as ZVPolarSplineAreaLayerRuv"),
    method<addDates<&PolarChart::addSplineAreaLayer>>(
        "addSplineAreaLayer(dates() as date, colorvalue as integer = -1, "
        "name as string = \"\") as ZVPolarSplineAreaLayerRuv",
        "addSplineAreaLayer(dates() as date, colorvalue as color, name as string = \"\") as ZVPolarSplineAreaLayerRuv"),
    method<&PolarChart::addLineLayer, nullIfEmpty(2)>(
        "addLineLayer(data() as double, colorvalue as integer = -1, name as string = \"\") as ZVPolarLineLayerRuv",
        "addLineLayer(data() as double, colorvalue as color, name as string = \"\") as ZVPolarLineLayerRuv"),
    method<addDates<&PolarChart::addLineLayer>>(
        "addLineLayer(dates() as date, colorvalue as integer = -1, name as string = \"\") as ZVPolarLineLayerRuv",
        "addLineLayer(dates() as date, colorvalue as color, name as string = \"\") as ZVPolarLineLayerRuv"),
    constructor<PolarChart, int, int, int, int, int>(
        "Constructor(width as integer = 640, height as integer = 480, bgColor as integer = &hffff0000, "
        "edgeColor as integer = &hff000000, raisedEffect as integer = 0)",
        "Constructor(width as integer = 640, height as integer = 480, bgColor as color, edgeColor as color, "
        "raisedEffect as integer = 0)"),
    method<&PolarChart::setGridStyle>("setGridStyle(polygonGrid as boolean, gridOnTop as boolean=true)"),
    method<&PolarChart::setGridColor>(
        "setGridColor(rGridColor as integer = &h80000000, rGridWidth as integer = 1, "
        "aGridColor as integer = &h80000000, aGridWidth as integer = 1)",
        "setGridColor(rGridColor as color, rGridWidth as integer, aGridColor as color, aGridWidth as integer = 1)"),
    method<&PolarChart::setPlotAreaBg>(
        "setPlotAreaBg(bgColor1 as integer, bgColor2 as integer, altRings as boolean = true)",
        "setPlotAreaBg(bgColor1 as color, bgColor2 as color, altRings as boolean = true)"),
    method<&PolarChart::setPlotArea>(
        "setPlotArea(x as integer, y as integer, r as integer, bgColor as integer = &hff000000, "
        "edgeColor as integer = &hff000000, edgeWidth as integer = 1)",
        "setPlotArea(x as integer, y as integer, r as integer, bgColor as color, edgeColor as color, "
        "edgeWidth as integer = 1)"),
    method<&PolarChart::addAreaLayer, nullIfEmpty(2)>(
        "addAreaLayer(data() as double, colorvalue as integer = -1, name as string = \"\") as ZVPolarAreaLayerRuv",
        "addAreaLayer(data() as double, colorvalue as color, name as string = \"\") as ZVPolarAreaLayerRuv"),
    method<addDates<&PolarChart::addAreaLayer>>(
        "addAreaLayer(dates() as date, colorvalue as integer = -1, name as string = \"\") as ZVPolarAreaLayerRuv",
        "addAreaLayer(dates() as date, colorvalue as color, name as string = \"\") as ZVPolarAreaLayerRuv"),
    method<&PolarChart::getXCoor>("getXCoor(r as double, a as double) as integer"),
    method<&PolarChart::getYCoor>("getYCoor(r as double, a as double) as integer"),
    method<&PolarChart::angularAxis>("angularAxis as ZVAngularAxisRuv"),
    method("radialAxis as ZVRadialAxisRuv", [](PolarChart& c) { return RadialAxisResult{c.radialAxis()}; }),
    method<&PolarChart::setStartAngle>("setStartAngle(startAngle as double, clockwise as boolean=true)"),
});
// clang-format on

}  // namespace
}  // namespace zovella
