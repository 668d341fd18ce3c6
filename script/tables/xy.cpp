/*
 * Fills the script registry with XYChart, its plot area, its data sets and its family of layers.
 * The order runs from the chart down to the parts it hands out, and from Layer down to the classes
 * derived from it. Links record which class stands under which, so a method is listed once, on the
 * class that shares it with the others. An overloaded method gets one entry for each form that
 * scripts may use, told apart by a short tag. The contour layer is added by a chart method listed
 * here, but its own methods come from addThreeDNames.
 */
#include <zovella/arealayer.h>
#include <zovella/axis.h>
#include <zovella/barlayer.h>
#include <zovella/boxlayers.h>
#include <zovella/contourlayer.h>
#include <zovella/dataset.h>
#include <zovella/drawarea.h>
#include <zovella/interlinelayer.h>
#include <zovella/layer.h>
#include <zovella/linelayer.h>
#include <zovella/lineobj.h>
#include <zovella/plotarea.h>
#include <zovella/textbox.h>
#include <zovella/trendlayer.h>
#include <zovella/vectorlayer.h>
#include <zovella/xychart.h>

#include "script/registration.h"
#include "script/tables/tables.h"

namespace zovella::script {

void addXYNames() {
    addLink<BaseChart, XYChart>();
    // The second link ties the const form of the class to the plain one, since C++ treats a
    // pointer to const XYChart as a type of its own. PlotArea, DataSet and Layer get the same link
    // below.
    addLink<const XYChart, XYChart>();
    addMethod(NAMED(XYChart, create), kMakesObject);
    addMethod(NAMED(XYChart, yAxis));
    addMethod(NAMED(XYChart, yAxis2));
    addMethod(NAMED(XYChart, syncYAxis));
    addMethod(NAMED(XYChart, setYAxisOnRight));
    addMethod(NAMED(XYChart, xAxis));
    addMethod(NAMED(XYChart, xAxis2));
    addMethod(NAMED(XYChart, setPlotArea));
    addMethod(NAMED(XYChart, setClipping));
    // The address of an overloaded method is ambiguous until a signature picks one form. The types
    // must match the declaration exactly, as no conversions apply when an address is taken. The
    // tag keeps the forms apart: here an empty tag is the form with one data array, 2 the one with
    // two ints, and 3 the one with arrays of colors and names.
    addMethod(OVERLOAD(XYChart, addBarLayer, "", DoubleArray, int, const char*, int));
    addMethod(OVERLOAD(XYChart, addBarLayer, "2", int, int));
    addMethod(OVERLOAD(XYChart, addBarLayer, "3", DoubleArray, IntArray, StringArray, int));
    addMethod(OVERLOAD(XYChart, addLineLayer, "", DoubleArray, int, const char*, int));
    addMethod(OVERLOAD(XYChart, addLineLayer, "2", int, int));
    addMethod(OVERLOAD(XYChart, addAreaLayer, "", DoubleArray, int, const char*, int));
    addMethod(OVERLOAD(XYChart, addAreaLayer, "2", int, int));
    // A pointer to a method knows nothing of default arguments, so each signature spells out its
    // parameters in full, even those that a C++ caller could leave out.
    addMethod(OVERLOAD(XYChart, addHLOCLayer, "", DoubleArray, DoubleArray, DoubleArray, DoubleArray, int));
    // The empty list after the tag is a signature too: it picks the form that takes no parameters.
    addMethod(OVERLOAD(XYChart, addHLOCLayer, "2"));
    addMethod(OVERLOAD(XYChart, addHLOCLayer, "3", DoubleArray, DoubleArray, DoubleArray, DoubleArray, int, int, int,
                       double));
    addMethod(NAMED(XYChart, swapXY));
    addMethod(NAMED(XYChart, addScatterLayer));
    addMethod(NAMED(XYChart, addCandleStickLayer));
    addMethod(OVERLOAD(XYChart, addTrendLayer, "", DoubleArray, int, const char*, int));
    // Form 2 differs from the first by a second DoubleArray in front, so the remaining parameters
    // move up by one place.
    addMethod(OVERLOAD(XYChart, addTrendLayer, "2", DoubleArray, DoubleArray, int, const char*, int));
    addMethod(NAMED(XYChart, addSplineLayer));
    addMethod(NAMED(XYChart, addStepLineLayer));
    addMethod(NAMED(XYChart, addInterLineLayer));
    addMethod(NAMED(XYChart, addBoxWhiskerLayer));
    addMethod(NAMED(XYChart, setXAxisOnTop));
    addMethod(NAMED(XYChart, addAxis));
    addMethod(NAMED(XYChart, setAxisAtOrigin));
    addMethod(NAMED(XYChart, setTrimData));
    // The 2 is part of the C++ name here, as in yAxis2 and xAxis2, and not a tag. Such methods go
    // through NAMED like any other.
    addMethod(NAMED(XYChart, addBoxWhiskerLayer2));
    addMethod(NAMED(XYChart, addBoxLayer));
    addMethod(NAMED(XYChart, addVectorLayer));
    addMethod(NAMED(XYChart, getXCoor));
    addMethod(NAMED(XYChart, getYCoor));
    addMethod(NAMED(XYChart, xZoneColor));
    addMethod(NAMED(XYChart, yZoneColor));
    addMethod(NAMED(XYChart, getPlotArea));
    // The ContourLayer that belongs to this call gets its link and its methods in addThreeDNames,
    // so both functions have to run before scripts can use it fully.
    addMethod(NAMED(XYChart, addContourLayer));
    addMethod(NAMED(XYChart, layoutAxes));
    addMethod(NAMED(XYChart, packPlotArea));
    addMethod(NAMED(XYChart, getXValue));
    addMethod(NAMED(XYChart, getYValue));
    addMethod(NAMED(XYChart, getLayer));
    addMethod(NAMED(XYChart, getLayerByZ));
    addMethod(NAMED(XYChart, getLayerCount));
    addMethod(NAMED(XYChart, getNearestXValue));

    addLink<const PlotArea, PlotArea>();
    // The first form takes three ints and the second starts with a string, so the type of the
    // first argument is enough to tell them apart.
    addMethod(OVERLOAD(PlotArea, setBackground, "", int, int, int));
    addMethod(OVERLOAD(PlotArea, setBackground, "2", const char*, int));
    addMethod(NAMED(PlotArea, setGridColor));
    addMethod(NAMED(PlotArea, setGridWidth));
    addMethod(NAMED(PlotArea, set4QBgColor));
    addMethod(NAMED(PlotArea, setAltBgColor));
    addMethod(NAMED(PlotArea, setGridAxis));
    addMethod(NAMED(PlotArea, moveGridBefore));
    addMethod(NAMED(PlotArea, getLeftX));
    addMethod(NAMED(PlotArea, getTopY));
    addMethod(NAMED(PlotArea, getWidth));
    addMethod(NAMED(PlotArea, getHeight));
    addMethod(NAMED(PlotArea, getRightX));
    addMethod(NAMED(PlotArea, getBottomY));

    addLink<const DataSet, DataSet>();
    // Only the form that takes a DoubleArray is added. Another form would need an entry with a tag
    // of its own.
    addMethod(OVERLOAD(DataSet, setData, "", DoubleArray));
    addMethod(NAMED(DataSet, setDataName));
    addMethod(NAMED(DataSet, setDataColor));
    addMethod(NAMED(DataSet, setUseYAxis2));
    addMethod(NAMED(DataSet, setLineWidth));
    addMethod(NAMED(DataSet, setDataLabelFormat));
    addMethod(NAMED(DataSet, setDataLabelStyle));
    // The forms take a symbol by number, by string, by DrawArea or by an array of points, in that
    // order. ThreeDScatterGroup repeats the same four with the same tags.
    addMethod(OVERLOAD(DataSet, setDataSymbol, "", int, int, int, int, int));
    addMethod(OVERLOAD(DataSet, setDataSymbol, "2", const char*));
    addMethod(OVERLOAD(DataSet, setDataSymbol, "3", const DrawArea*));
    addMethod(OVERLOAD(DataSet, setDataSymbol, "4", IntArray, int, int, int));
    addMethod(NAMED(DataSet, setUseYAxis));
    addMethod(NAMED(DataSet, getValue));
    addMethod(NAMED(DataSet, getPosition));
    addMethod(NAMED(DataSet, getDataName));
    addMethod(NAMED(DataSet, getDataColor));
    addMethod(NAMED(DataSet, getLegendIcon));
    addMethod(NAMED(DataSet, getUseYAxis));

    addLink<const Layer, Layer>();
    // Only the form with two ints is added for scripts.
    addMethod(OVERLOAD(Layer, set3D, "", int, int));
    addMethod(NAMED(Layer, setLineWidth));
    addMethod(NAMED(Layer, setDataCombineMethod));
    addMethod(OVERLOAD(Layer, addDataSet, "", DoubleArray, int, const char*));
    addMethod(NAMED(Layer, addDataGroup));
    addMethod(NAMED(Layer, getXCoor));
    // Both forms are const methods, and const is part of the type of a method pointer, so a plain
    // signature would not match. That is why these two entries use CONST_OVERLOAD.
    addMethod(CONST_OVERLOAD(Layer, getYCoor, "", double, bool));
    addMethod(CONST_OVERLOAD(Layer, getYCoor, "2", double, const Axis*));
    addMethod(NAMED(Layer, xZoneColor));
    // The forms differ only in the last parameter. In a plain C++ call an Axis pointer could also
    // convert to bool, so the exact signature matters here. Neither is picked as const, unlike
    // getYCoor.
    addMethod(OVERLOAD(Layer, yZoneColor, "", double, int, int, bool));
    addMethod(OVERLOAD(Layer, yZoneColor, "2", double, int, int, const Axis*));
    addMethod(NAMED(Layer, setDataLabelFormat));
    addMethod(NAMED(Layer, setDataLabelStyle));
    addMethod(NAMED(Layer, setAggregateLabelFormat));
    addMethod(NAMED(Layer, setAggregateLabelStyle));
    addMethod(NAMED(Layer, setBorderColor));
    addMethod(NAMED(Layer, getImageCoor));
    addMethod(NAMED(Layer, getImageCoor2));
    addMethod(NAMED(Layer, getHTMLImageMap));
    addMethod(NAMED(Layer, getLayerId));
    addMethod(NAMED(Layer, getDataSet));
    // X values come either as an array or, in form 2, as two doubles.
    addMethod(OVERLOAD(Layer, setXData, "", DoubleArray));
    addMethod(OVERLOAD(Layer, setXData, "2", double, double));
    addMethod(NAMED(Layer, addCustomDataLabel));
    addMethod(NAMED(Layer, addCustomAggregateLabel));
    addMethod(NAMED(Layer, setLegend));
    // The forms differ only in the element type of the array, strings first and numbers second.
    addMethod(OVERLOAD(Layer, addExtraField, "", StringArray));
    addMethod(OVERLOAD(Layer, addExtraField, "2", DoubleArray));
    addMethod(NAMED(Layer, setUseYAxis2));
    addMethod(NAMED(Layer, setHTMLImageMap));
    addMethod(NAMED(Layer, addCustomGroupLabel));
    addMethod(NAMED(Layer, setLegendOrder));
    addMethod(NAMED(Layer, setUseYAxis));
    addMethod(NAMED(Layer, alignLayer));
    addMethod(NAMED(Layer, moveFront));
    addMethod(NAMED(Layer, moveBack));
    addMethod(NAMED(Layer, getLegendIcon));
    addMethod(NAMED(Layer, setBaseLine));
    addMethod(NAMED(Layer, getDataSetByZ));
    addMethod(NAMED(Layer, getDataSetCount));
    addMethod(NAMED(Layer, getXPosition));
    addMethod(NAMED(Layer, getNearestXValue));
    addMethod(NAMED(Layer, getXIndexOf));

    // From here on each class lists only what it adds to Layer or to the class it is linked to. A
    // method that moves up to the base should move up in this table as well.
    addLink<Layer, BarLayer>();
    addMethod(NAMED(BarLayer, setBarGap));
    addMethod(NAMED(BarLayer, setBarWidth));
    addMethod(NAMED(BarLayer, setMinLabelSize));
    addMethod(NAMED(BarLayer, setOverlapRatio));
    addMethod(NAMED(BarLayer, setIconSize));
    addMethod(OVERLOAD(BarLayer, setBarShape, "", int, int, int));
    addMethod(OVERLOAD(BarLayer, setBarShape, "2", IntArray, int, int));
    addMethod(NAMED(BarLayer, setMinImageMapSize));

    addLink<Layer, LineLayer>();
    addMethod(NAMED(LineLayer, setGapColor));
    addMethod(NAMED(LineLayer, setImageMapWidth));
    addMethod(NAMED(LineLayer, setSymbolScale));
    addMethod(NAMED(LineLayer, getLine));
    addMethod(NAMED(LineLayer, setFastLineMode));

    // SplineLayer and StepLineLayer link to LineLayer and not to Layer, so setGapColor, getLine
    // and the like are not repeated for them.
    addLink<LineLayer, SplineLayer>();
    addMethod(NAMED(SplineLayer, setTension));
    addMethod(NAMED(SplineLayer, setMonotonicity));

    addLink<LineLayer, StepLineLayer>();
    addMethod(NAMED(StepLineLayer, setAlignment));

    // Scripts know a scatter layer by a name of its own, though it is a line layer.
    addLink<LineLayer, LineLayer>("ScatterLayer");

    // Despite its name this class links to Layer and not to LineLayer, so it needs a setGapColor
    // entry of its own.
    addLink<Layer, InterLineLayer>();
    addMethod(NAMED(InterLineLayer, setGapColor));

    addLink<Layer, AreaLayer>();
    addMethod(NAMED(AreaLayer, setMinLabelSize));
    addMethod(NAMED(AreaLayer, setGapColor));

    // BaseBoxLayer holds what the three box-like layers below have in common. It has no entry
    // among the chart's add methods.
    addLink<Layer, BaseBoxLayer>();
    addMethod(NAMED(BaseBoxLayer, setDataGap));
    addMethod(NAMED(BaseBoxLayer, setDataWidth));
    addMethod(NAMED(BaseBoxLayer, setMinImageMapSize));

    addLink<BaseBoxLayer, HLOCLayer>();
    addMethod(NAMED(HLOCLayer, setColorMethod));

    // CandleStickLayer adds no methods of its own, but without this link nothing in this function
    // would tie it to BaseBoxLayer.
    addLink<BaseBoxLayer, CandleStickLayer>();

    addLink<BaseBoxLayer, BoxWhiskerLayer>();
    addMethod(NAMED(BoxWhiskerLayer, setBoxColors));
    addMethod(NAMED(BoxWhiskerLayer, setBoxColor));
    addMethod(NAMED(BoxWhiskerLayer, setWhiskerBrightness));

    // TrendLayer is no LineLayer either, which is why setImageMapWidth and getLine appear here
    // again.
    addLink<Layer, TrendLayer>();
    addMethod(NAMED(TrendLayer, setImageMapWidth));
    addMethod(NAMED(TrendLayer, addConfidenceBand));
    addMethod(NAMED(TrendLayer, addPredictionBand));
    addMethod(NAMED(TrendLayer, getSlope));
    addMethod(NAMED(TrendLayer, getIntercept));
    addMethod(NAMED(TrendLayer, getCorrelation));
    addMethod(NAMED(TrendLayer, getStdError));
    addMethod(NAMED(TrendLayer, getLine));
    addMethod(NAMED(TrendLayer, setRegressionType));
    addMethod(NAMED(TrendLayer, getCoefficient));

    addLink<Layer, VectorLayer>();
    addMethod(NAMED(VectorLayer, setVector));
    // An arrow head is given by two ints or, in form 2, by an array of ints.
    addMethod(OVERLOAD(VectorLayer, setArrowHead, "", int, int));
    addMethod(OVERLOAD(VectorLayer, setArrowHead, "2", IntArray));
    addMethod(NAMED(VectorLayer, setArrowStem));
    addMethod(NAMED(VectorLayer, setArrowAlignment));
    addMethod(NAMED(VectorLayer, setIconSize));
    addMethod(NAMED(VectorLayer, setVectorMargin));
}

}  // namespace zovella::script
