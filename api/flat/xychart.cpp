/*
 * Forwards each C-linkage call to the method of the plot area or chart behind h, and keeps no
 * state of its own. On the way, pointer and count pairs are folded into the library's array
 * arguments, and a plain int symbol becomes a SymbolType. Several C++ overloads that share one
 * name are reached through numbered entries, where the argument types pick the overload. Apart
 * from the factory and the base conversion, the entries dereference h without a test, so h must
 * point to a live object.
 */
#include "api/flat/xychart.h"

#include <zovella/plotarea.h>
#include <zovella/xychart.h>

// Three int arguments select the colour overload of setBackground; the next entry reaches the
// image overload of the same method.
void CPlotArea_setBackground(PlotAreaInternal* h, int color, int altBgColor, int edgeColor) {
    h->setBackground(color, altBgColor, edgeColor);
}

// The string as first argument is what selects the image overload, so img has to stay a const
// char* here.
void CPlotArea_setBackground2(PlotAreaInternal* h, const char* img, int align) { h->setBackground(img, align); }

void CPlotArea_set4QBgColor(PlotAreaInternal* h, int q1Color, int q2Color, int q3Color, int q4Color, int edgeColor) {
    h->set4QBgColor(q1Color, q2Color, q3Color, q4Color, edgeColor);
}

void CPlotArea_setAltBgColor(PlotAreaInternal* h, bool horizontal, int color1, int color2, int edgeColor) {
    h->setAltBgColor(horizontal, color1, color2, edgeColor);
}

void CPlotArea_setGridColor(PlotAreaInternal* h, int hGridColor, int vGridColor, int minorHGridColor,
                            int minorVGridColor) {
    h->setGridColor(hGridColor, vGridColor, minorHGridColor, minorVGridColor);
}

void CPlotArea_setGridWidth(PlotAreaInternal* h, int hGridWidth, int vGridWidth, int minorHGridWidth,
                            int minorVGridWidth) {
    h->setGridWidth(hGridWidth, vGridWidth, minorHGridWidth, minorVGridWidth);
}

// Both axis pointers are handed on untouched, null included, so what a null axis means is settled
// by setGridAxis.
void CPlotArea_setGridAxis(PlotAreaInternal* h, const AxisInternal* xGridAxis, const AxisInternal* yGridAxis) {
    h->setGridAxis(xGridAxis, yGridAxis);
}

void CPlotArea_moveGridBefore(PlotAreaInternal* h, LayerInternal* layer) { h->moveGridBefore(layer); }

int CPlotArea_getLeftX(PlotAreaInternal* h) { return h->getLeftX(); }

int CPlotArea_getTopY(PlotAreaInternal* h) { return h->getTopY(); }

int CPlotArea_getWidth(PlotAreaInternal* h) { return h->getWidth(); }

int CPlotArea_getHeight(PlotAreaInternal* h) { return h->getHeight(); }

int CPlotArea_getRightX(PlotAreaInternal* h) { return h->getRightX(); }

int CPlotArea_getBottomY(PlotAreaInternal* h) { return h->getBottomY(); }

// Relies on the implicit pointer conversion, which lets the compiler apply any offset between the
// two types. A caller that sees them only as opaque types can't get that from a cast, so it must
// call this. Null stays null. No object is made: both pointers name the same chart, which must
// still be destroyed only once.
BaseChartInternal* XYChart2BaseChart(XYChartInternal* h) { return h; }

// Goes through the static factory of XYChart, so this entry needs no existing chart, and its
// result is the h of the other chart entries.
XYChartInternal* CXYChart_create(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    return XYChart::create(width, height, bgColor, edgeColor, raisedEffect);
}

AxisInternal* CXYChart_xAxis(XYChartInternal* h) { return h->xAxis(); }

AxisInternal* CXYChart_xAxis2(XYChartInternal* h) { return h->xAxis2(); }

AxisInternal* CXYChart_yAxis(XYChartInternal* h) { return h->yAxis(); }

AxisInternal* CXYChart_yAxis2(XYChartInternal* h) { return h->yAxis2(); }

// The returned pointer has the type that the yAxis parameters below accept, so an added axis can
// be named in coordinate and zone colour calls.
AxisInternal* CXYChart_addAxis(XYChartInternal* h, int align, int offset) { return h->addAxis(align, offset); }

void CXYChart_syncYAxis(XYChartInternal* h, double slope, double intercept) { h->syncYAxis(slope, intercept); }

void CXYChart_setYAxisOnRight(XYChartInternal* h, bool b) { h->setYAxisOnRight(b); }

void CXYChart_setXAxisOnTop(XYChartInternal* h, bool b) { h->setXAxisOnTop(b); }

void CXYChart_swapXY(XYChartInternal* h, bool b) { h->swapXY(b); }

// Both modes are plain int and passed by position, so exchanging them compiles but changes the
// meaning.
void CXYChart_setAxisAtOrigin(XYChartInternal* h, int originMode, int symmetryMode) {
    h->setAxisAtOrigin(originMode, symmetryMode);
}

// The area is given as a corner and a size. The result is the h for the CPlotArea entries, and
// CXYChart_getPlotArea can fetch a plot area pointer later.
PlotAreaInternal* CXYChart_setPlotArea(XYChartInternal* h, int x, int y, int width, int height, int bgColor,
                                       int altBgColor, int edgeColor, int hGridColor, int vGridColor) {
    return h->setPlotArea(x, y, width, height, bgColor, altBgColor, edgeColor, hGridColor, vGridColor);
}

PlotAreaInternal* CXYChart_getPlotArea(XYChartInternal* h) { return h->getPlotArea(); }

void CXYChart_setClipping(XYChartInternal* h, int margin) { h->setClipping(margin); }

void CXYChart_setTrimData(XYChartInternal* h, int startPos, int len) { h->setTrimData(startPos, len); }

void CXYChart_layoutAxes(XYChartInternal* h) { h->layoutAxes(); }

// Unlike CXYChart_setPlotArea this takes edges, followed by minimum sizes. A box that starts at x
// 50 and is 400 wide is written 50 and 400 there, but 50 and 450 here.
void CXYChart_packPlotArea(XYChartInternal* h, int leftX, int topY, int rightX, int bottomY, int minWidth,
                           int minHeight) {
    h->packPlotArea(leftX, topY, rightX, bottomY, minWidth, minHeight);
}

// The result is a whole int, so close values can share one coordinate. Feeding it to
// CXYChart_getXValue then gives one answer for all of them, not the exact value that went in.
int CXYChart_getXCoor(XYChartInternal* h, double value) { return h->getXCoor(value); }

// Unlike the x conversion this one needs an axis, because a chart can have several y axes with
// their own scales.
int CXYChart_getYCoor(XYChartInternal* h, double value, const AxisInternal* yAxis) { return h->getYCoor(value, yAxis); }

double CXYChart_getXValue(XYChartInternal* h, int xCoor) { return h->getXValue(xCoor); }

// Pass the same yAxis as in CXYChart_getYCoor when converting back, or the two calls may use
// different scales.
double CXYChart_getYValue(XYChartInternal* h, int yCoor, const AxisInternal* yAxis) {
    return h->getYValue(yCoor, yAxis);
}

// Here the coordinate is a double, while CXYChart_getXValue takes an int, so a fractional position
// reaches the library uncut.
double CXYChart_getNearestXValue(XYChartInternal* h, double xCoor) { return h->getNearestXValue(xCoor); }

// The result is an int like the colour arguments of the layer entries, so it can be passed
// straight to one of them.
int CXYChart_xZoneColor(XYChartInternal* h, double threshold, int belowColor, int aboveColor) {
    return h->xZoneColor(threshold, belowColor, aboveColor);
}

int CXYChart_yZoneColor(XYChartInternal* h, double threshold, int belowColor, int aboveColor,
                        const AxisInternal* yAxis) {
    return h->yZoneColor(threshold, belowColor, aboveColor, yAxis);
}

// The argument here is an index, while CXYChart_getLayerByZ takes a z position. Both are int, so
// the compiler can't catch one being used for the other.
LayerInternal* CXYChart_getLayer(XYChartInternal* h, int i) { return h->getLayer(i); }

LayerInternal* CXYChart_getLayerByZ(XYChartInternal* h, int z) { return h->getLayerByZ(z); }

int CXYChart_getLayerCount(XYChartInternal* h) { return h->getLayerCount(); }

// The braces build the library's array argument with the length first and the pointer second, the
// reverse of the parameter order. With three numbers at data and a count of 3 it gets {3, data}.
// Nothing here can check count, so it must not exceed the elements that are really there. The
// other array entries follow the same pattern.
BarLayerInternal* CXYChart_addBarLayer(XYChartInternal* h, const double* data, int count, int color, const char* name,
                                       int depth) {
    return h->addBarLayer({count, data}, color, name, depth);
}

// Two int arguments select the overload that takes no data, so the layer is created from a combine
// method and a depth alone.
BarLayerInternal* CXYChart_addBarLayer2(XYChartInternal* h, int dataCombineMethod, int depth) {
    return h->addBarLayer(dataCombineMethod, depth);
}

// Data, colours and names each carry their own count. They are passed on as given, and no entry
// here makes the three lengths agree.
BarLayerInternal* CXYChart_addBarLayer3(XYChartInternal* h, const double* data, int dataCount, const int* colors,
                                        int colorsCount, const char* const* names, int namesCount, int depth) {
    return h->addBarLayer({dataCount, data}, {colorsCount, colors}, {namesCount, names}, depth);
}

LineLayerInternal* CXYChart_addLineLayer(XYChartInternal* h, const double* data, int count, int color, const char* name,
                                         int depth) {
    return h->addLineLayer({count, data}, color, name, depth);
}

// Selects the overload without data, as CXYChart_addBarLayer2 does for bars.
LineLayerInternal* CXYChart_addLineLayer2(XYChartInternal* h, int dataCombineMethod, int depth) {
    return h->addLineLayer(dataCombineMethod, depth);
}

// There is no depth argument here, in contrast to the plain line layer; the same holds for the
// step line layer.
SplineLayerInternal* CXYChart_addSplineLayer(XYChartInternal* h, const double* data, int count, int color,
                                             const char* name) {
    return h->addSplineLayer({count, data}, color, name);
}

StepLineLayerInternal* CXYChart_addStepLineLayer(XYChartInternal* h, const double* data, int count, int color,
                                                 const char* name) {
    return h->addStepLineLayer({count, data}, color, name);
}

// C callers give the symbol as a number, and the cast is needed because an int doesn't convert to
// an enum by itself. It does no range check, so the number must be a real SymbolType value. The
// result is a line layer pointer, so scatter layers share the type of line layers.
LineLayerInternal* CXYChart_addScatterLayer(XYChartInternal* h, const double* xData, int xDataCount,
                                            const double* yData, int yDataCount, const char* name, int symbol,
                                            int symbolSize, int fillColor, int edgeColor) {
    return h->addScatterLayer({xDataCount, xData}, {yDataCount, yData}, name, static_cast<SymbolType>(symbol),
                              symbolSize, fillColor, edgeColor);
}

// The two colours are tied to the order of the lines, so when line1 and line2 are exchanged,
// color12 and color21 have to be exchanged too.
InterLineLayerInternal* CXYChart_addInterLineLayer(XYChartInternal* h, LineObjInternal* line1, LineObjInternal* line2,
                                                   int color12, int color21) {
    return h->addInterLineLayer(line1, line2, color12, color21);
}

AreaLayerInternal* CXYChart_addAreaLayer(XYChartInternal* h, const double* data, int count, int color, const char* name,
                                         int depth) {
    return h->addAreaLayer({count, data}, color, name, depth);
}

// Again the overload without data, chosen by its two int arguments.
AreaLayerInternal* CXYChart_addAreaLayer2(XYChartInternal* h, int dataCombineMethod, int depth) {
    return h->addAreaLayer(dataCombineMethod, depth);
}

// The arrays go in as high, low, open, close, not in the common open, high, low, close order. All
// have the same type, so a wrong order compiles and draws wrong prices.
HLOCLayerInternal* CXYChart_addHLOCLayer(XYChartInternal* h, const double* highData, int highDataCount,
                                         const double* lowData, int lowDataCount, const double* openData,
                                         int openDataCount, const double* closeData, int closeDataCount, int color) {
    return h->addHLOCLayer({highDataCount, highData}, {lowDataCount, lowData}, {openDataCount, openData},
                           {closeDataCount, closeData}, color);
}

// The empty argument list picks the overload that starts a layer without any prices.
HLOCLayerInternal* CXYChart_addHLOCLayer2(XYChartInternal* h) { return h->addHLOCLayer(); }

// Reaches the same method as CXYChart_addHLOCLayer; the extra colour, mode and lead value after
// the four arrays pick the overload with separate up and down colours.
HLOCLayerInternal* CXYChart_addHLOCLayer3(XYChartInternal* h, const double* highData, int highDataCount,
                                          const double* lowData, int lowDataCount, const double* openData,
                                          int openDataCount, const double* closeData, int closeDataCount, int upColor,
                                          int downColor, int colorMode, double leadValue) {
    return h->addHLOCLayer({highDataCount, highData}, {lowDataCount, lowData}, {openDataCount, openData},
                           {closeDataCount, closeData}, upColor, downColor, colorMode, leadValue);
}

// Keeps the array order of the HLOC entries, so a caller can switch between the two kinds of layer
// without reordering its data.
CandleStickLayerInternal* CXYChart_addCandleStickLayer(XYChartInternal* h, const double* highData, int highDataCount,
                                                       const double* lowData, int lowDataCount, const double* openData,
                                                       int openDataCount, const double* closeData, int closeDataCount,
                                                       int riseColor, int fallColor, int edgeColor) {
    return h->addCandleStickLayer({highDataCount, highData}, {lowDataCount, lowData}, {openDataCount, openData},
                                  {closeDataCount, closeData}, riseColor, fallColor, edgeColor);
}

// The order is top, bottom, maximum, minimum, middle: the box comes first, then the whiskers, then
// the mark inside.
BoxWhiskerLayerInternal* CXYChart_addBoxWhiskerLayer(XYChartInternal* h, const double* boxTop, int boxTopCount,
                                                     const double* boxBottom, int boxBottomCount, const double* maxData,
                                                     int maxDataCount, const double* minData, int minDataCount,
                                                     const double* midData, int midDataCount, int fillColor,
                                                     int whiskerColor, int edgeColor) {
    return h->addBoxWhiskerLayer({boxTopCount, boxTop}, {boxBottomCount, boxBottom}, {maxDataCount, maxData},
                                 {minDataCount, minData}, {midDataCount, midData}, fillColor, whiskerColor, edgeColor);
}

// Here the number belongs to the library's method name as well, so this is not an overload of
// addBoxWhiskerLayer. Colours come as an array, and a brightness takes the place of the single
// whisker and edge colours.
BoxWhiskerLayerInternal* CXYChart_addBoxWhiskerLayer2(XYChartInternal* h, const double* boxTop, int boxTopCount,
                                                      const double* boxBottom, int boxBottomCount,
                                                      const double* maxData, int maxDataCount, const double* minData,
                                                      int minDataCount, const double* midData, int midDataCount,
                                                      const int* fillColors, int fillColorsCount,
                                                      double whiskerBrightness, const char* const* names,
                                                      int namesCount) {
    return h->addBoxWhiskerLayer2({boxTopCount, boxTop}, {boxBottomCount, boxBottom}, {maxDataCount, maxData},
                                  {minDataCount, minData}, {midDataCount, midData}, {fillColorsCount, fillColors},
                                  whiskerBrightness, {namesCount, names});
}

// Only the two box arrays are passed, without whisker or middle data, and one colour and one name
// serve the whole layer.
BoxWhiskerLayerInternal* CXYChart_addBoxLayer(XYChartInternal* h, const double* boxTop, int boxTopCount,
                                              const double* boxBottom, int boxBottomCount, int color,
                                              const char* name) {
    return h->addBoxLayer({boxTopCount, boxTop}, {boxBottomCount, boxBottom}, color, name);
}

TrendLayerInternal* CXYChart_addTrendLayer(XYChartInternal* h, const double* data, int count, int color,
                                           const char* name, int depth) {
    return h->addTrendLayer({count, data}, color, name, depth);
}

// A second braced array is what separates this overload from the one above, which has y data
// alone.
TrendLayerInternal* CXYChart_addTrendLayer2(XYChartInternal* h, const double* xData, int xDataCount,
                                            const double* yData, int yDataCount, int color, const char* name,
                                            int depth) {
    return h->addTrendLayer({xDataCount, xData}, {yDataCount, yData}, color, name, depth);
}

// Four arrays with four counts; lengthScale is an int handed on as it is, unlike the scatter
// symbol, which is cast.
VectorLayerInternal* CXYChart_addVectorLayer(XYChartInternal* h, const double* xData, int xDataCount,
                                             const double* yData, int yDataCount, const double* lengths,
                                             int lengthsCount, const double* directions, int directionsCount,
                                             int lengthScale, int color, const char* name) {
    return h->addVectorLayer({xDataCount, xData}, {yDataCount, yData}, {lengthsCount, lengths},
                             {directionsCount, directions}, lengthScale, color, name);
}

// The three counts are passed on separately, so a caller's mistake about how z relates to x and y
// shows up only inside the library.
ContourLayerInternal* CXYChart_addContourLayer(XYChartInternal* h, const double* xData, int xDataCount,
                                               const double* yData, int yDataCount, const double* zData,
                                               int zDataCount) {
    return h->addContourLayer({xDataCount, xData}, {yDataCount, yData}, {zDataCount, zData});
}
