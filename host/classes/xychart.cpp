/*
 * Publishes the XY chart to the host as a table that pairs each callable with one or two host
 * declarations, the second taking colors as the host's color type. A call goes from the table to a
 * wrapper member, to a lambda or to one of the functions here, and the layer or number that comes
 * back is the host's result. A member is bound directly when the entry supplies all its
 * parameters, and the templates serve shorter forms and choices between overloads. Calls that make
 * the chart depend on another object's line or axis first secure the keepers of those objects.
 * Parameter order in a declaration must match the C++ types beside it.
 */
#include "api/wrappers/xychart.h"
#include "api/wrappers/axis.h"
#include "host/chartblock.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::XYChart;

using Numbers = DoubleArray;
using Dates = DateArray;

// Most adders have several forms. The types given to these functions say what a form takes from the host, and the
// wrapper's defaults fill in what it lacks.

template <class... P>
abc::TrendLayer* addTrendLayer(XYChart& c, P... arguments) {
    // The types in P pick the wrapper overload. With Numbers, int, OptionalText, int the call has
    // four arguments and the second is the color, while Dates, Numbers, int, OptionalText, int
    // makes five and puts the y values second.
    return c.addTrendLayer(arguments...);
}

// Serves the forms that take price arrays. A pointer to a member function carries no default
// arguments, so binding the member itself would demand every parameter, whereas a written call
// lets the compiler add the missing ones. The form without arguments needs no such help and is
// bound through overload<>.
template <class... P>
abc::HLOCLayer* addHLOCLayer(XYChart& c, P... arguments) {
    // The number and types of the arguments tell the forms apart. Four arrays and one int pass a
    // single color, four arrays and three ints pass the up color, down color and color mode, and a
    // double after those adds the lead value. In the two-array form, high comes before low, and
    // both have the same type, so the compiler would not notice a swap.
    return c.addHLOCLayer(arguments...);
}

// Covers the two forms that start with data, as numbers or as dates. The form that takes only a
// combine method and a depth is bound to the member with overload<int, int>, since its entry
// supplies both parameters and the host declaration holds their defaults of 1 and 0.
template <class... P>
abc::AreaLayer* addAreaLayer(XYChart& c, P... arguments) {
    // Four arguments are passed in both forms. When the host gives only the data, the defaults in
    // the declaration supply -1 for the color, an empty name and a depth of 0, so these values
    // come from the table and not from the wrapper's own defaults.
    return c.addAreaLayer(arguments...);
}

// Used for x positions given as numbers or as dates, while y values, lengths and directions are
// numbers in both. The length scale and the color are both int and stand next to each other, so
// the order in the declaration string must be kept by hand: a swap would still compile and would
// send a color as the scale.
template <class... P>
abc::VectorLayer* addVectorLayer(XYChart& c, P... arguments) {
    // Seven arguments go through in the order of the declaration. In the variant with a host color
    // the length scale has no default, so the host must give it there, though it may leave it out
    // in the integer variant.
    return c.addVectorLayer(arguments...);
}

// Returns a ScatterLayerResult by value where the other adders return a plain layer pointer. The
// table sees this function's return type, so changing it to a pointer would also change what the
// table is given to turn into the declared ZVScatterLayerRuv.
template <class... P>
ScatterLayerResult addScatterLayer(XYChart& c, P... arguments) {
    // The braces build the result from the single value the wrapper returns. The table uses all
    // four pairings of numbers and dates for x and y, and each must find a wrapper overload that
    // fits, or the table does not compile. The remaining arguments are the name, symbol, symbol
    // size, fill color and edge color, with host defaults of an empty name, 1, 5, -1 and -1.
    return {c.addScatterLayer(arguments...)};
}

// Provides the forms with two, three or four arrays. The full form is bound by the plain address
// of the member, which works only while the wrapper has a single function of this name. A second
// overload there would make that address ambiguous, and the entry would then need overload<...> to
// name its types.
template <class... P>
abc::BoxWhiskerLayer* addBoxWhiskerLayer(XYChart& c, P... arguments) {
    // With two arrays, only the box top and bottom are passed, and the wrapper's defaults stand
    // for the maximum, minimum and middle values and for the three colors. These can differ from
    // the color defaults written in the full host declaration, which apply only when the host
    // calls that form.
    return c.addBoxWhiskerLayer(arguments...);
}

// Does the same for the variant that takes an array of fill colors instead of one. The table uses
// it with two, three, four and five arrays, and once more with the colors and brightness added.
// The form that also has names is bound directly to the member.
template <class... P>
abc::BoxWhiskerLayer* addBoxWhiskerLayer2(XYChart& c, P... arguments) {
    // There is no call with six arguments. A host call that ends with the fill colors gets 0.5 for
    // the brightness from the declaration, so it arrives here with seven, and only the names are
    // left to the wrapper's default.
    return c.addBoxWhiskerLayer2(arguments...);
}

// Serves line data given either as a plain number array or as a ZVArrayRuv object. The form with a
// combine method and a depth takes no data and is bound to the member through overload<int, int>,
// with host defaults of 0 for both.
template <class... P>
abc::LineLayer* addLineLayer(XYChart& c, P... arguments) {
    // The two forms differ only in the type of the first argument, and that alone steers the
    // choice of overload. The arguments are held by value in this function, so they stay in
    // existence until the wrapper call has returned.
    return c.addLineLayer(arguments...);
}

// Takes Hosted values instead of a chart reference because it needs both halves of each argument:
// the host object to find and hold keepers, and the wrapper to make the layer. The lines may
// belong to something other than this chart, so their lifetime has to be tied to it. The order of
// the lines matters, as color12 and color21 refer to it.
abc::InterLineLayer* addInterLineLayer(Hosted<XYChart> self, Hosted<abc::LineObj> line1, Hosted<abc::LineObj> line2,
                                       int color12, int color21) {
    // This has to come before the layer is made. If the keepers cannot be secured, the function
    // returns null and the chart is unchanged, whereas the reverse order could leave a layer in
    // the chart that refers to lines nobody holds for it. Both keepers go in one call, so a single
    // test covers them.
    if (!keepLendersAlive(self.object, {keeperOfLine(line1.object), keeperOfLine(line2.object)})) return nullptr;
    // From here on only the wrappers are used. Both colors are plain ints, so they must stay in
    // the declared order, with color12 first. The integer declaration gives color21 a default of
    // -1, while the color declaration requires it.
    return self->addInterLineLayer(line1.wrapper, line2.wrapper, color12, color21);
}

// Makes a color that depends on a threshold along a y axis. It needs the host object of the axis
// as well as its wrapper, so it cannot be bound directly as xZoneColor is, which takes no axis.
// The host may leave the axis out, because the declaration gives it a default of nil, and this
// function passes that case on without a branch of its own.
int yZoneColor(Hosted<XYChart> self, double threshold, int belowColor, int aboveColor, Hosted<abc::Axis> axis) {
    // The keeper of the axis is secured before the wrapper is given the axis. The result is an int
    // and so cannot be null to signal failure. The caller gets kTransparent instead, which it can
    // still use wherever a color is expected.
    if (!keepLendersAlive(self.object, {keeperOfAxis(axis.object)})) return kTransparent;
    // The color for values below the threshold comes before the one for values above it. Both are
    // ints, so exchanging them would compile and silently turn the zones around.
    return self->yZoneColor(threshold, belowColor, aboveColor, axis.wrapper);
}

// clang-format off
const MethodTable XYChartMethods(XYChartClass, {
    method<addTrendLayer<Numbers, int, OptionalText, int>>(
        "addTrendLayer(Data() as double, colorvalue as integer = -1, name as string = \"\", "
        "depth as integer = 0) as ZVTrendLayerRuv",
        "addTrendLayer(Data() as double, colorvalue as color, name as string = \"\", "
        "depth as integer = 0) as ZVTrendLayerRuv"),
    method<addTrendLayer<Dates, int, OptionalText, int>>(
        "addTrendLayer(dates() as date, colorvalue as integer = -1, name as string = \"\", "
        "depth as integer = 0) as ZVTrendLayerRuv",
        "addTrendLayer(dates() as date, colorvalue as color, name as string = \"\", "
        "depth as integer = 0) as ZVTrendLayerRuv"),
    method<addTrendLayer<Numbers, Numbers, int, OptionalText, int>>(
        "addTrendLayer(xData() as double, yData() as double, colorvalue as integer = -1, name as string = \"\", "
        "depth as integer = 0) as ZVTrendLayerRuv",
        "addTrendLayer(xData() as double, yData() as double, colorvalue as color, name as string = \"\", "
        "depth as integer = 0) as ZVTrendLayerRuv"),
    method<addTrendLayer<Dates, Numbers, int, OptionalText, int>>(
        "addTrendLayer(dates() as date, yData() as double, colorvalue as integer = -1, name as string = \"\", "
        "depth as integer = 0) as ZVTrendLayerRuv",
        "addTrendLayer(dates() as date, yData() as double, colorvalue as color, name as string = \"\", "
        "depth as integer = 0) as ZVTrendLayerRuv"),
    method<&XYChart::getLayerCount>("getLayerCount as integer"),
    method<&XYChart::getLayerByZ>("getLayerByZ(i as integer) as ZVLayerRuv"),
    method<&XYChart::getLayer>("getLayer(i as integer) as ZVLayerRuv"),
    method<&XYChart::getYValue>("getYValue(yCoor as integer, axis as ZVAxisRuv = nil) as double"),
    method<&XYChart::getNearestXValue>("getNearestXValue(xCoor as double) as double"),
    method<&XYChart::getXValue>("getXValue(xCoor as integer) as double"),
    method<&XYChart::addContourLayer>(
        "addContourLayer(xData() as double, yData() as double, zData() as double) as ZVContourLayerRuv"),
    method<&XYChart::packPlotArea>(
        "packPlotArea(leftX as integer, topY as integer, rightX as integer, bottomY as integer, "
        "minWidth as integer = 0, minHeight as integer = 0)"),
    method<&XYChart::getPlotArea>("getPlotArea as ZVPlotAreaRuv"),
    method<&XYChart::layoutAxes>("layoutAxes"),
    method<overload<>(&XYChart::addHLOCLayer)>("addHLOCLayer as ZVHLOCLayerRuv"),
    method<addHLOCLayer<Numbers, Numbers>>("addHLOCLayer(highData() as double, lowData() as double) as ZVHLOCLayerRuv"),
    method<addHLOCLayer<Numbers, Numbers, Numbers>>(
        "addHLOCLayer(highData() as double, lowData() as double, openData() as double) as ZVHLOCLayerRuv"),
    method<addHLOCLayer<Numbers, Numbers, Numbers, Numbers, int>>(
        "addHLOCLayer(highData() as double, lowData() as double, openData() as double, closeData() as double, "
        "colorValue as integer = -1) as ZVHLOCLayerRuv",
        "addHLOCLayer(highData() as double, lowData() as double, openData() as double, closeData() as double, "
        "colorValue as color) as ZVHLOCLayerRuv"),
    method<addHLOCLayer<Numbers, Numbers, Numbers, Numbers, int, int, int>>(
        "addHLOCLayer(highData() as double, lowData() as double, openData() as double, closeData() as double, "
        "upColor as integer, downColor as integer, colorMode as integer = -1) as ZVHLOCLayerRuv",
        "addHLOCLayer(highData() as double, lowData() as double, openData() as double, closeData() as double, "
        "upColor as color, downColor as color, colorMode as integer = -1) as ZVHLOCLayerRuv"),
    method<addHLOCLayer<Numbers, Numbers, Numbers, Numbers, int, int, int, double>>(
        "addHLOCLayer(highData() as double, lowData() as double, openData() as double, closeData() as double, "
        "upColor as integer, downColor as integer, colorMode as integer, leadValue as double) as ZVHLOCLayerRuv",
        "addHLOCLayer(highData() as double, lowData() as double, openData() as double, closeData() as double, "
        "upColor as color, downColor as color, colorMode as integer, leadValue as double) as ZVHLOCLayerRuv"),
    method<&XYChart::addCandleStickLayer>(
        "addCandleStickLayer(highData() as double, lowData() as double, openData() as double, closeData() as double, "
        "riseColor as integer = -1, fallColor as integer = 0, "
        "edgeColor as integer = &hffff0001) as ZVCandleStickLayerRuv",
        "addCandleStickLayer(highData() as double, lowData() as double, openData() as double, closeData() as double, "
        "riseColor as color, fallColor as color, edgeColor as color) as ZVCandleStickLayerRuv"),
    method<addAreaLayer<Numbers, int, OptionalText, int>>(
        "addAreaLayer(data() as double, colorvalue as integer = -1, name as string = \"\", "
        "depth as integer = 0) as ZVAreaLayerRuv",
        "addAreaLayer(data() as double, colorvalue as color, name as string = \"\", "
        "depth as integer = 0) as ZVAreaLayerRuv"),
    method<addAreaLayer<Dates, int, OptionalText, int>>(
        "addAreaLayer(dates() as date, colorvalue as integer = -1, name as string = \"\", "
        "depth as integer = 0) as ZVAreaLayerRuv",
        "addAreaLayer(dates() as date, colorvalue as color, name as string = \"\", "
        "depth as integer = 0) as ZVAreaLayerRuv"),
    method<overload<int, int>(&XYChart::addAreaLayer)>(
        "addAreaLayer(dataCombineMethod as integer = 1, depth as integer = 0) as ZVAreaLayerRuv"),
    method<addVectorLayer<Numbers, Numbers, Numbers, Numbers, int, int, OptionalText>>(
        "addVectorLayer(xData() as double, yData() as double, lengths() as double, directions() as double, "
        "lengthScale as integer = 0, colorvalue as integer = -1, name as string = \"\") as ZVVectorLayerRuv",
        "addVectorLayer(xData() as double, yData() as double, lengths() as double, directions() as double, "
        "lengthScale as integer, colorvalue as color, name as string = \"\") as ZVVectorLayerRuv"),
    method<addVectorLayer<Dates, Numbers, Numbers, Numbers, int, int, OptionalText>>(
        "addVectorLayer(dates() as date, yData() as double, lengths() as double, directions() as double, "
        "lengthScale as integer = 0, colorvalue as integer = -1, name as string = \"\") as ZVVectorLayerRuv",
        "addVectorLayer(dates() as date, yData() as double, lengths() as double, directions() as double, "
        "lengthScale as integer, colorvalue as color, name as string = \"\") as ZVVectorLayerRuv"),
    method<addScatterLayer<Numbers, Numbers, OptionalText, int, int, int, int>>(
        "addScatterLayer(xData() as double, yData() as double, name as string = \"\", symbol as integer = 1, "
        "symbolSize as integer = 5, fillColor as integer = -1, edgeColor as integer = -1) as ZVScatterLayerRuv",
        "addScatterLayer(xData() as double, yData() as double, name as string, symbol as integer, "
        "symbolSize as integer, fillColor as color, edgeColor as color) as ZVScatterLayerRuv"),
    method<addScatterLayer<Dates, Dates, OptionalText, int, int, int, int>>(
        "addScatterLayer(xData() as date, yData() as date, name as string = \"\", symbol as integer = 1, "
        "symbolSize as integer = 5, fillColor as integer = -1, edgeColor as integer = -1) as ZVScatterLayerRuv",
        "addScatterLayer(xData() as date, yData() as date, name as string, symbol as integer, symbolSize as integer, "
        "fillColor as color, edgeColor as color) as ZVScatterLayerRuv"),
    method<addScatterLayer<Dates, Numbers, OptionalText, int, int, int, int>>(
        "addScatterLayer(xData() as date, yData() as double, name as string = \"\", symbol as integer = 1, "
        "symbolSize as integer = 5, fillColor as integer = -1, edgeColor as integer = -1) as ZVScatterLayerRuv",
        "addScatterLayer(xData() as date, yData() as double, name as string, symbol as integer, "
        "symbolSize as integer, fillColor as color, edgeColor as color) as ZVScatterLayerRuv"),
    method<addScatterLayer<Numbers, Dates, OptionalText, int, int, int, int>>(
        "addScatterLayer(xData() as double, yData() as date, name as string = \"\", symbol as integer = 1, "
        "symbolSize as integer = 5, fillColor as integer = -1, edgeColor as integer = -1) as ZVScatterLayerRuv",
        "addScatterLayer(xData() as double, yData() as date, name as string, symbol as integer, "
        "symbolSize as integer, fillColor as color, edgeColor as color) as ZVScatterLayerRuv"),
    method<&XYChart::addBoxWhiskerLayer>(
        "addBoxWhiskerLayer(boxTop() as double, boxBottom() as double, maxData() as double, minData() as double, "
        "midData() as double, fillColor as integer = -1, whiskerColor as integer = &hffff0001, "
        "edgeColor as integer = -1) as ZVBoxWhiskerLayerRuv",
        "addBoxWhiskerLayer(boxTop() as double, boxBottom() as double, maxData() as double, minData() as double, "
        "midData() as double, fillColor as color, whiskerColor as color, edgeColor as color) as ZVBoxWhiskerLayerRuv"),
    method<addBoxWhiskerLayer<Numbers, Numbers>>(
        "addBoxWhiskerLayer(boxTop() as double, boxBottom() as double) as ZVBoxWhiskerLayerRuv"),
    method<addBoxWhiskerLayer<Numbers, Numbers, Numbers>>(
        "addBoxWhiskerLayer(boxTop() as double, boxBottom() as double, maxData() as double) as ZVBoxWhiskerLayerRuv"),
    method<addBoxWhiskerLayer<Numbers, Numbers, Numbers, Numbers>>(
        "addBoxWhiskerLayer(boxTop() as double, boxBottom() as double, maxData() as double, "
        "minData() as double) as ZVBoxWhiskerLayerRuv"),
    method<&XYChart::addBoxWhiskerLayer2>(
        "addBoxWhiskerLayer2(boxTop() as double, boxBottom() as double, maxData() as double, minData() as double, "
        "midData() as double, fillColors() as integer, whiskerBrightness as double, "
        "names() as string) as ZVBoxWhiskerLayerRuv",
        "addBoxWhiskerLayer2(boxTop() as double, boxBottom() as double, maxData() as double, minData() as double, "
        "midData() as double, fillColors() as color, whiskerBrightness as double, "
        "names() as string) as ZVBoxWhiskerLayerRuv"),
    method<addBoxWhiskerLayer2<Numbers, Numbers, Numbers, Numbers, Numbers, IntArray, double>>(
        "addBoxWhiskerLayer2(boxTop() as double, boxBottom() as double, maxData() as double, minData() as double, "
        "midData() as double, fillColors() as integer, whiskerBrightness as double = 0.5) as ZVBoxWhiskerLayerRuv",
        "addBoxWhiskerLayer2(boxTop() as double, boxBottom() as double, maxData() as double, minData() as double, "
        "midData() as double, fillColors() as color, whiskerBrightness as double = 0.5) as ZVBoxWhiskerLayerRuv"),
    method<addBoxWhiskerLayer2<Numbers, Numbers>>(
        "addBoxWhiskerLayer2(boxTop() as double, boxBottom() as double) as ZVBoxWhiskerLayerRuv"),
    method<addBoxWhiskerLayer2<Numbers, Numbers, Numbers>>(
        "addBoxWhiskerLayer2(boxTop() as double, boxBottom() as double, maxData() as double) as ZVBoxWhiskerLayerRuv"),
    method<addBoxWhiskerLayer2<Numbers, Numbers, Numbers, Numbers>>(
        "addBoxWhiskerLayer2(boxTop() as double, boxBottom() as double, maxData() as double, "
        "minData() as double) as ZVBoxWhiskerLayerRuv"),
    method<addBoxWhiskerLayer2<Numbers, Numbers, Numbers, Numbers, Numbers>>(
        "addBoxWhiskerLayer2(boxTop() as double, boxBottom() as double, maxData() as double, minData() as double, "
        "midData() as double) as ZVBoxWhiskerLayerRuv"),
    method<&XYChart::addBoxLayer, nullIfEmpty(3)>(
        "addBoxLayer(boxTop() as double, boxBottom() as double, colorvalue as integer = -1, "
        "name as string = \"\") as ZVBoxWhiskerLayerRuv",
        "addBoxLayer(boxTop() as double, boxBottom() as double, colorvalue as color, "
        "name as string = \"\") as ZVBoxWhiskerLayerRuv"),
    method<addInterLineLayer>(
        "addInterLineLayer(line1 as ZVLineObjRuv, line2 as ZVLineObjRuv, color12 as integer, "
        "color21 as integer = -1) as ZVInterLineLayerRuv",
        "addInterLineLayer(line1 as ZVLineObjRuv, line2 as ZVLineObjRuv, color12 as color, "
        "color21 as color) as ZVInterLineLayerRuv"),
    method<&XYChart::addStepLineLayer, nullIfEmpty(2)>(
        "addStepLineLayer(data() as double, colorvalue as integer = -1, name as string = \"\") as ZVStepLineLayerRuv",
        "addStepLineLayer(data() as double, colorvalue as color, name as string = \"\") as ZVStepLineLayerRuv"),
    method("addStepLineLayer as ZVStepLineLayerRuv", [](XYChart& c) { return c.addStepLineLayer(); }),
    method<&XYChart::addSplineLayer, nullIfEmpty(2)>(
        "addSplineLayer(data() as double, colorvalue as integer = -1, name as string = \"\") as ZVSplineLayerRuv",
        "addSplineLayer(data() as double, colorvalue as color, name as string = \"\") as ZVSplineLayerRuv"),
    method("addSplineLayer as ZVSplineLayerRuv", [](XYChart& c) { return c.addSplineLayer(); }),
    method<addLineLayer<Numbers, int, OptionalText, int>>(
        "addLineLayer(data() as double, colorvalue as integer = -1, name as string = \"\", "
        "depth as integer = 0) as ZVLineLayerRuv",
        "addLineLayer(data() as double, colorvalue as color, name as string = \"\", "
        "depth as integer = 0) as ZVLineLayerRuv"),
    method<addLineLayer<ArrayObject, int, OptionalText, int>>(
        "addLineLayer(data as ZVArrayRuv, colorvalue as integer = -1, name as string = \"\", "
        "depth as integer = 0) as ZVLineLayerRuv",
        "addLineLayer(data as ZVArrayRuv, colorvalue as color, name as string = \"\", "
        "depth as integer = 0) as ZVLineLayerRuv"),
    method<overload<int, int>(&XYChart::addLineLayer)>(
        "addLineLayer(dataCombineMethod as integer = 0, depth as integer = 0) as ZVLineLayerRuv"),
    method<&XYChart::xZoneColor>(
        "xZoneColor(threshold as double, belowColor as integer, aboveColor as integer) as integer",
        "xZoneColor(threshold as double, belowColor as color, aboveColor as color) as integer"),
    method<yZoneColor>(
        "yZoneColor(threshold as double, belowColor as integer, aboveColor as integer, "
        "yAxis as ZVAxisRuv=nil) as integer",
        "yZoneColor(threshold as double, belowColor as color, aboveColor as color, yAxis as ZVAxisRuv=nil) as integer"),
    method<overload<DoubleArray, int, const char*, int>(&XYChart::addBarLayer), nullIfEmpty(2)>(
        "addBarLayer(data() as double, colorvalue as integer = -1, name as string = \"\", "
        "depth as integer = 0) as ZVBarLayerRuv",
        "addBarLayer(data() as double, colorvalue as color, name as string = \"\", "
        "depth as integer = 0) as ZVBarLayerRuv"),
    method<overload<int, int>(&XYChart::addBarLayer)>(
        "addBarLayer(dataCombineMethod as integer = 3, depth as integer = 0) as ZVBarLayerRuv"),
    method<overload<DoubleArray, IntArray, StringArray, int>(&XYChart::addBarLayer)>(
        "addBarLayer(data() as double, colors() as integer, names() as string, depth as integer = 0) as ZVBarLayerRuv",
        "addBarLayer(data() as double, colors() as color, names() as string, depth as integer = 0) as ZVBarLayerRuv"),
    method(
        "addBarLayer(data() as double, colors() as integer, depth as integer = 0) as ZVBarLayerRuv",
        "addBarLayer(data() as double, colors() as color, depth as integer = 0) as ZVBarLayerRuv",
        [](XYChart& c, Numbers data, IntArray colors, int depth) { return c.addBarLayer(data, colors, {}, depth); }),
    method<&XYChart::setPlotArea>(
        "setPlotArea(x as integer, y as integer, width as integer, height as integer, "
        "bgColor as integer = &hff000000, altBgColor as integer = -1, edgeColor as integer = -1, "
        "hGridColor as integer = &hc0c0c0, vGridColor as integer = &hff000000) as ZVPlotAreaRuv",
        "setPlotArea(x as integer, y as integer, width as integer, height as integer, bgColor as color, "
        "altBgColor as color, edgeColor as color, hGridColor as color, vGridColor as color) as ZVPlotAreaRuv"),
    method<&XYChart::setTrimData>("setTrimData(startPos as integer, len as integer = &h7fffffff)"),
    method<&XYChart::getXCoor>("getXCoor(value as double) as integer"),
    method<&XYChart::getYCoor>("getYCoor(value as double, yAxis as ZVAxisRuv=nil) as integer"),
    method<&XYChart::setAxisAtOrigin>("setAxisAtOrigin(originMode as integer = 3, symmetryMode as integer = 0)"),
    method<&XYChart::addAxis>("addAxis(align as integer, offset as integer) as ZVAxisRuv"),
    method<&XYChart::yAxis>("yAxis as ZVAxisRuv"),
    method<&XYChart::xAxis>("xAxis as ZVAxisRuv"),
    method<&XYChart::yAxis2>("yAxis2 as ZVAxisRuv"),
    method<&XYChart::xAxis2>("xAxis2 as ZVAxisRuv"),
    method<&XYChart::swapXY>("swapXY(value as boolean=true)"),
    method<&XYChart::setXAxisOnTop>("setXAxisOnTop(value as boolean=true)"),
    method<&XYChart::setYAxisOnRight>("setYAxisOnRight(value as boolean=true)"),
    method<&XYChart::syncYAxis>("syncYAxis(slope as double = 1, intercept as double = 0)"),
    method<&XYChart::setClipping>("setClipping(margin as integer = 0)"),
    constructor<XYChart, int, int, int, int, int>(
        "Constructor(width as integer = 640, height as integer = 480, bgcolor as integer = &hFFFF0000, "
        "edgeColor as integer = &hFF000000, raisedEffect as integer = 0)",
        "Constructor(width as integer, height as integer, bgcolor as color, edgeColor as color, "
        "raisedEffect as integer = 0)"),
});
// clang-format on

}  // namespace
}  // namespace zovella
