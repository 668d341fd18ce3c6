#pragma once

// The wrapper classes by name, for code that keeps or passes wrappers without calling them, such as the host's records
// of its objects. It depends on no library.

#include "api/flat/handles.h"

namespace abc {

/// The line of a layer or a mark, for `XYChart::addInterLineLayer`. It is opaque and belongs to where it came from.
using LineObj = LineObjInternal;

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
class FinanceChart;
class FinanceSimulator;
class HLOCLayer;
class ImageMapHandler;
class InterLineLayer;
class Layer;
class LegendBox;
class LineLayer;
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
class ZVLine;
class ZVMLTable;

}  // namespace abc
