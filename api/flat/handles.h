#pragma once

// The flat entries are the engine's procedural interface: functions with C linkage, each of which calls one operation
// and checks nothing. The operations are described in the headers under <zovella/>.
//
// - `CAxis_setWidth(h, ...)` calls `Axis::setWidth` on the handle `h`. Further overloads append 2, 3 or 4 to the name.
// - An array is passed as a pointer and then a count; null and 0 are the empty array.
// - An array or a block of bytes comes back through two out-parameters, and still belongs to the engine's object.
// - A boolean result is an `int`, 0 or 1.
// - What a `create` entry returns, the caller releases with the class's `destroy` entry, or `CBaseChart_destroy` for a
//   chart. Whatever is obtained from a chart belongs to the chart.
// - An entry belongs to the class that declares the operation. A cast such as `XYChart2BaseChart` gives the handle of
//   the direct base, which may be another address, and null for null.
//
// The classes stay incomplete here, so that a handle is opaque to its users.

class AngularAxis;
class AngularMeter;
class AreaLayer;
class ArrayMath;
class Axis;
class BarLayer;
class BaseBoxLayer;
class BaseChart;
class BaseMeter;
class Box;
class BoxWhiskerLayer;
class CandleStickLayer;
class ColorAxis;
class ContourLayer;
class DataSet;
class DrawArea;
class DrawObj;
class FinanceSimulator;
class HLOCLayer;
class ImageMapHandler;
class InterLineLayer;
class Layer;
class LegendBox;
class Line;
class LineLayer;
class LineObj;
class LinearMeter;
class Mark;
class MeterPointer;
class MultiChart;
class PieChart;
class PlotArea;
class PolarAreaLayer;
class PolarChart;
class PolarLayer;
class PolarLineLayer;
class PolarSplineAreaLayer;
class PolarSplineLineLayer;
class PolarVectorLayer;
class PyramidChart;
class PyramidLayer;
class RanSeries;
class RanTable;
class Sector;
class SplineLayer;
class StepLineLayer;
class SurfaceChart;
class TTFText;
class TextBox;
class ThreeDChart;
class ThreeDScatterChart;
class ThreeDScatterGroup;
class TrendLayer;
class VectorLayer;
class ViewPortManager;
class XYChart;
class ZVMLTable;

using AngularAxisInternal = AngularAxis;
using AngularMeterInternal = AngularMeter;
using AreaLayerInternal = AreaLayer;
using ArrayMathInternal = ArrayMath;
using AxisInternal = Axis;
using BarLayerInternal = BarLayer;
using BaseBoxLayerInternal = BaseBoxLayer;
using BaseChartInternal = BaseChart;
using BaseMeterInternal = BaseMeter;
using BoxInternal = Box;
using BoxWhiskerLayerInternal = BoxWhiskerLayer;
using CandleStickLayerInternal = CandleStickLayer;
using ColorAxisInternal = ColorAxis;
using ContourLayerInternal = ContourLayer;
using DataSetInternal = DataSet;
using DrawAreaInternal = DrawArea;
using DrawObjInternal = DrawObj;
using FinanceSimulatorInternal = FinanceSimulator;
using HLOCLayerInternal = HLOCLayer;
using ImageMapHandlerInternal = ImageMapHandler;
using InterLineLayerInternal = InterLineLayer;
using LayerInternal = Layer;
using LegendBoxInternal = LegendBox;
using LineInternal = Line;
using LineLayerInternal = LineLayer;
using LineObjInternal = LineObj;
using LinearMeterInternal = LinearMeter;
using MarkInternal = Mark;
using MeterPointerInternal = MeterPointer;
using MultiChartInternal = MultiChart;
using PieChartInternal = PieChart;
using PlotAreaInternal = PlotArea;
using PolarAreaLayerInternal = PolarAreaLayer;
using PolarChartInternal = PolarChart;
using PolarLayerInternal = PolarLayer;
using PolarLineLayerInternal = PolarLineLayer;
using PolarSplineAreaLayerInternal = PolarSplineAreaLayer;
using PolarSplineLineLayerInternal = PolarSplineLineLayer;
using PolarVectorLayerInternal = PolarVectorLayer;
using PyramidChartInternal = PyramidChart;
using PyramidLayerInternal = PyramidLayer;
using RanSeriesInternal = RanSeries;
using RanTableInternal = RanTable;
using SectorInternal = Sector;
using SplineLayerInternal = SplineLayer;
using StepLineLayerInternal = StepLineLayer;
using SurfaceChartInternal = SurfaceChart;
using TTFTextInternal = TTFText;
using TextBoxInternal = TextBox;
using ThreeDChartInternal = ThreeDChart;
using ThreeDScatterChartInternal = ThreeDScatterChart;
using ThreeDScatterGroupInternal = ThreeDScatterGroup;
using TrendLayerInternal = TrendLayer;
using VectorLayerInternal = VectorLayer;
using ViewPortManagerInternal = ViewPortManager;
using XYChartInternal = XYChart;
using ZVMLTableInternal = ZVMLTable;
