#pragma once

// The instance data of host objects. The host hands out a block filled with zeros, and a subclass uses its root's.
//
// An object made by a constructor has no owner and owns its wrapper. An object handed out by a method borrows its
// wrapper and holds a reference on its owner, the object whose method it was, so that the wrapper outlives it.
// A wrapper stands in the slot of its own class and in those of all its base classes.

#include "api/wrappers/declarations.h"
#include "host/records.h"

namespace zovella {

struct ReleaseList;

struct BaseChartClassData {
    TAVLobject owner;
    abc::BaseChart* baseChart;
    abc::ThreeDChart* threeDChart;
    abc::SurfaceChart* surfaceChart;
    abc::ThreeDScatterChart* threeDScatterChart;
    abc::PyramidChart* pyramidChart;
    abc::PieChart* pieChart;
    abc::XYChart* xyChart;
    abc::PolarChart* polarChart;
    abc::MultiChart* multiChart;
    abc::FinanceChart* financeChart;
    abc::BaseMeter* baseMeter;
    abc::AngularMeter* angularMeter;
    abc::LinearMeter* linearMeter;
    ReleaseList* releaseList;  ///< What must outlive the chart; null until there is something.
    Word spare;
};

struct LayerClassData {
    TAVLobject owner;
    abc::Layer* layer;
    abc::BarLayer* barLayer;
    abc::InterLineLayer* interLineLayer;
    abc::LineLayer* lineLayer;
    abc::SplineLayer* splineLayer;
    abc::StepLineLayer* stepLineLayer;
    abc::AreaLayer* areaLayer;
    abc::BaseBoxLayer* baseBoxLayer;
    abc::HLOCLayer* hlocLayer;
    abc::CandleStickLayer* candleStickLayer;
    abc::BoxWhiskerLayer* boxWhiskerLayer;
    abc::TrendLayer* trendLayer;
    abc::VectorLayer* vectorLayer;
    abc::ContourLayer* contourLayer;
};

struct PolarLayerClassData {
    TAVLobject owner;
    abc::PolarLayer* polarLayer;
    abc::PolarAreaLayer* polarAreaLayer;
    abc::PolarSplineAreaLayer* polarSplineAreaLayer;
    abc::PolarLineLayer* polarLineLayer;
    abc::PolarSplineLineLayer* polarSplineLineLayer;
    abc::PolarVectorLayer* polarVectorLayer;
};

struct AxisClassData {
    TAVLobject owner;
    abc::Axis* axis;
    abc::ColorAxis* colorAxis;
};

struct DrawAreaClassData {
    TAVLobject owner;
    abc::DrawArea* drawArea;
    Boolean owns;
    Word spare;
};

struct ArrayMathClassData {
    abc::ArrayMath* arrayMath;
};

/// The block of every other root class.
template <class Wrapper>
struct ObjectClassData {
    TAVLobject owner;
    Wrapper* wrapper;
};

static_assert(sizeof(BaseChartClassData) == words(16) && offsetof(BaseChartClassData, releaseList) == words(14));
static_assert(sizeof(LayerClassData) == words(15));
static_assert(sizeof(PolarLayerClassData) == words(7));
static_assert(sizeof(AxisClassData) == words(3));
static_assert(sizeof(DrawAreaClassData) == words(4) && offsetof(DrawAreaClassData, owns) == words(2));
static_assert(sizeof(ArrayMathClassData) == words(1));
static_assert(sizeof(ObjectClassData<void>) == words(2));

}  // namespace zovella
