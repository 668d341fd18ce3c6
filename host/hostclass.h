#pragma once

// Which host class stands for which wrapper, and where in a host object that wrapper is kept.

#include <memory>
#include <type_traits>

#include "host/blocks.h"
#include "host/classrecords.h"

namespace zovella {

/// Has the class's `name`, its `root` record, its `Block`, its `slot` in the block and the wrapper's `Base`.
template <class Wrapper>
struct HostClass;

template <class Block, class Member>
Block blockWith(Member Block::*);

template <TAVLclassDefinition& record, auto member>
struct RootClass {
    using Base = void;
    using Block = decltype(blockWith(member));
    static constexpr TAVLclassDefinition* root = &record;
    static constexpr auto slot = member;
};

template <TAVLclassDefinition& record, class Wrapper>
using PlainClass = RootClass<record, &ObjectClassData<Wrapper>::wrapper>;

/// A subclass without a slot of its own shares that of its base.
template <class BaseWrapper, auto member = HostClass<BaseWrapper>::slot>
struct Subclass : HostClass<BaseWrapper> {
    using Base = BaseWrapper;
    static constexpr auto slot = member;
};

template <>
struct HostClass<abc::BaseChart> : RootClass<BaseChartClass, &BaseChartClassData::baseChart> {
    static constexpr char name[] = "ZVBaseChartRuv";
};
template <>
struct HostClass<abc::BaseMeter> : Subclass<abc::BaseChart, &BaseChartClassData::baseMeter> {
    static constexpr char name[] = "ZVBaseMeterRuv";
};
template <>
struct HostClass<abc::MultiChart> : Subclass<abc::BaseChart, &BaseChartClassData::multiChart> {
    static constexpr char name[] = "ZVMultiChartRuv";
};
template <>
struct HostClass<abc::PieChart> : Subclass<abc::BaseChart, &BaseChartClassData::pieChart> {
    static constexpr char name[] = "ZVPieChartRuv";
};
template <>
struct HostClass<abc::PolarChart> : Subclass<abc::BaseChart, &BaseChartClassData::polarChart> {
    static constexpr char name[] = "ZVPolarChartRuv";
};
template <>
struct HostClass<abc::PyramidChart> : Subclass<abc::BaseChart, &BaseChartClassData::pyramidChart> {
    static constexpr char name[] = "ZVPyramidChartRuv";
};
template <>
struct HostClass<abc::ThreeDChart> : Subclass<abc::BaseChart, &BaseChartClassData::threeDChart> {
    static constexpr char name[] = "ZVThreeDChartRuv";
};
template <>
struct HostClass<abc::XYChart> : Subclass<abc::BaseChart, &BaseChartClassData::xyChart> {
    static constexpr char name[] = "ZVXYChartRuv";
};
template <>
struct HostClass<abc::AngularMeter> : Subclass<abc::BaseMeter, &BaseChartClassData::angularMeter> {
    static constexpr char name[] = "ZVAngularMeterRuv";
};
template <>
struct HostClass<abc::FinanceChart> : Subclass<abc::MultiChart, &BaseChartClassData::financeChart> {
    static constexpr char name[] = "ZVFinanceChartRuv";
};
template <>
struct HostClass<abc::LinearMeter> : Subclass<abc::BaseMeter, &BaseChartClassData::linearMeter> {
    static constexpr char name[] = "ZVLinearMeterRuv";
};
template <>
struct HostClass<abc::SurfaceChart> : Subclass<abc::ThreeDChart, &BaseChartClassData::surfaceChart> {
    static constexpr char name[] = "ZVSurfaceChartRuv";
};
template <>
struct HostClass<abc::ThreeDScatterChart> : Subclass<abc::ThreeDChart, &BaseChartClassData::threeDScatterChart> {
    static constexpr char name[] = "ZVThreeDScatterChartRuv";
};

template <>
struct HostClass<abc::Layer> : RootClass<LayerClass, &LayerClassData::layer> {
    static constexpr char name[] = "ZVLayerRuv";
};
template <>
struct HostClass<abc::AreaLayer> : Subclass<abc::Layer, &LayerClassData::areaLayer> {
    static constexpr char name[] = "ZVAreaLayerRuv";
};
template <>
struct HostClass<abc::BarLayer> : Subclass<abc::Layer, &LayerClassData::barLayer> {
    static constexpr char name[] = "ZVBarLayerRuv";
};
template <>
struct HostClass<abc::BaseBoxLayer> : Subclass<abc::Layer, &LayerClassData::baseBoxLayer> {
    static constexpr char name[] = "ZVBaseBoxLayerRuv";
};
template <>
struct HostClass<abc::ContourLayer> : Subclass<abc::Layer, &LayerClassData::contourLayer> {
    static constexpr char name[] = "ZVContourLayerRuv";
};
template <>
struct HostClass<abc::InterLineLayer> : Subclass<abc::Layer, &LayerClassData::interLineLayer> {
    static constexpr char name[] = "ZVInterLineLayerRuv";
};
template <>
struct HostClass<abc::LineLayer> : Subclass<abc::Layer, &LayerClassData::lineLayer> {
    static constexpr char name[] = "ZVLineLayerRuv";
};
template <>
struct HostClass<abc::TrendLayer> : Subclass<abc::Layer, &LayerClassData::trendLayer> {
    static constexpr char name[] = "ZVTrendLayerRuv";
};
template <>
struct HostClass<abc::VectorLayer> : Subclass<abc::Layer, &LayerClassData::vectorLayer> {
    static constexpr char name[] = "ZVVectorLayerRuv";
};
template <>
struct HostClass<abc::BoxWhiskerLayer> : Subclass<abc::BaseBoxLayer, &LayerClassData::boxWhiskerLayer> {
    static constexpr char name[] = "ZVBoxWhiskerLayerRuv";
};
template <>
struct HostClass<abc::CandleStickLayer> : Subclass<abc::BaseBoxLayer, &LayerClassData::candleStickLayer> {
    static constexpr char name[] = "ZVCandleStickLayerRuv";
};
template <>
struct HostClass<abc::HLOCLayer> : Subclass<abc::BaseBoxLayer, &LayerClassData::hlocLayer> {
    static constexpr char name[] = "ZVHLOCLayerRuv";
};
template <>
struct HostClass<abc::SplineLayer> : Subclass<abc::LineLayer, &LayerClassData::splineLayer> {
    static constexpr char name[] = "ZVSplineLayerRuv";
};
template <>
struct HostClass<abc::StepLineLayer> : Subclass<abc::LineLayer, &LayerClassData::stepLineLayer> {
    static constexpr char name[] = "ZVStepLineLayerRuv";
};

template <>
struct HostClass<abc::PolarLayer> : RootClass<PolarLayerClass, &PolarLayerClassData::polarLayer> {
    static constexpr char name[] = "ZVPolarLayerRuv";
};
template <>
struct HostClass<abc::PolarAreaLayer> : Subclass<abc::PolarLayer, &PolarLayerClassData::polarAreaLayer> {
    static constexpr char name[] = "ZVPolarAreaLayerRuv";
};
template <>
struct HostClass<abc::PolarLineLayer> : Subclass<abc::PolarLayer, &PolarLayerClassData::polarLineLayer> {
    static constexpr char name[] = "ZVPolarLineLayerRuv";
};
template <>
struct HostClass<abc::PolarVectorLayer> : Subclass<abc::PolarLayer, &PolarLayerClassData::polarVectorLayer> {
    static constexpr char name[] = "ZVPolarVectorLayerRuv";
};
template <>
struct HostClass<abc::PolarSplineAreaLayer>
    : Subclass<abc::PolarAreaLayer, &PolarLayerClassData::polarSplineAreaLayer> {
    static constexpr char name[] = "ZVPolarSplineAreaLayerRuv";
};
template <>
struct HostClass<abc::PolarSplineLineLayer>
    : Subclass<abc::PolarLineLayer, &PolarLayerClassData::polarSplineLineLayer> {
    static constexpr char name[] = "ZVPolarSplineLineLayerRuv";
};

template <>
struct HostClass<abc::Axis> : RootClass<AxisClass, &AxisClassData::axis> {
    static constexpr char name[] = "ZVAxisRuv";
};
template <>
struct HostClass<abc::ColorAxis> : Subclass<abc::Axis, &AxisClassData::colorAxis> {
    static constexpr char name[] = "ZVColorAxisRuv";
};

template <>
struct HostClass<abc::DrawObj> : PlainClass<DrawObjClass, abc::DrawObj> {
    static constexpr char name[] = "ZVDrawObjRuv";
};
template <>
struct HostClass<abc::Box> : Subclass<abc::DrawObj> {
    static constexpr char name[] = "ZVBoxRuv";
};
template <>
struct HostClass<abc::ZVLine> : Subclass<abc::DrawObj> {
    static constexpr char name[] = "ZVLineRuv";
};
template <>
struct HostClass<abc::ZVMLTable> : Subclass<abc::DrawObj> {
    static constexpr char name[] = "ZVMLTableRuv";
};
template <>
struct HostClass<abc::MeterPointer> : Subclass<abc::DrawObj> {
    static constexpr char name[] = "ZVMeterPointerRuv";
};
template <>
struct HostClass<abc::TextBox> : Subclass<abc::Box> {
    static constexpr char name[] = "ZVTextBoxRuv";
};
template <>
struct HostClass<abc::LegendBox> : Subclass<abc::TextBox> {
    static constexpr char name[] = "ZVLegendBoxRuv";
};
template <>
struct HostClass<abc::Mark> : Subclass<abc::TextBox> {
    static constexpr char name[] = "ZVMarkRuv";
};

template <>
struct HostClass<abc::AngularAxis> : PlainClass<AngularAxisClass, abc::AngularAxis> {
    static constexpr char name[] = "ZVAngularAxisRuv";
};
template <>
struct HostClass<abc::ArrayMath> : RootClass<ArrayMathClass, &ArrayMathClassData::arrayMath> {
    static constexpr char name[] = "ZVArrayRuv";
};
template <>
struct HostClass<abc::DataSet> : PlainClass<DataSetClass, abc::DataSet> {
    static constexpr char name[] = "ZVDataSetRuv";
};
template <>
struct HostClass<abc::DrawArea> : RootClass<DrawAreaClass, &DrawAreaClassData::drawArea> {
    static constexpr char name[] = "ZVDrawAreaRuv";
};
template <>
struct HostClass<abc::FinanceSimulator> : PlainClass<FinanceSimulatorClass, abc::FinanceSimulator> {
    static constexpr char name[] = "ZVFinanceSimulatorRuv";
};
template <>
struct HostClass<abc::ImageMapHandler> : PlainClass<ImageMapHandlerClass, abc::ImageMapHandler> {
    static constexpr char name[] = "ZVImageMapHandlerRuv";
};
template <>
struct HostClass<abc::LineObj> : PlainClass<LineObjClass, abc::LineObj> {
    static constexpr char name[] = "ZVLineObjRuv";
};
template <>
struct HostClass<abc::PlotArea> : PlainClass<PlotAreaClass, abc::PlotArea> {
    static constexpr char name[] = "ZVPlotAreaRuv";
};
template <>
struct HostClass<abc::PyramidLayer> : PlainClass<PyramidLayerClass, abc::PyramidLayer> {
    static constexpr char name[] = "ZVPyramidLayerRuv";
};
template <>
struct HostClass<abc::RanSeries> : PlainClass<RanSeriesClass, abc::RanSeries> {
    static constexpr char name[] = "ZVRanSeriesRuv";
};
template <>
struct HostClass<abc::RanTable> : PlainClass<RanTableClass, abc::RanTable> {
    static constexpr char name[] = "ZVRanTableRuv";
};
template <>
struct HostClass<abc::Sector> : PlainClass<SectorClass, abc::Sector> {
    static constexpr char name[] = "ZVSectorRuv";
};
template <>
struct HostClass<abc::TTFText> : PlainClass<TTFTextClass, abc::TTFText> {
    static constexpr char name[] = "ZVTTFTextRuv";
};
template <>
struct HostClass<abc::ThreeDScatterGroup> : PlainClass<ThreeDScatterGroupClass, abc::ThreeDScatterGroup> {
    static constexpr char name[] = "ZVThreeDScatterGroupRuv";
};
template <>
struct HostClass<abc::ViewPortManager> : PlainClass<ViewPortManagerClass, abc::ViewPortManager> {
    static constexpr char name[] = "ZVViewPortManagerRuv";
};

/// The instance data of `object`, which must be of `Wrapper`'s host class.
template <class Wrapper>
typename HostClass<Wrapper>::Block& blockOf(TAVLobject object) {
    using Class = HostClass<Wrapper>;
    return *reinterpret_cast<typename Class::Block*>(reinterpret_cast<char*>(object) + Class::root->dataOffset);
}

/// The wrapper that `object` holds; null when it is nil or not initialised.
template <class Wrapper>
Wrapper* wrapperOf(TAVLobject object) {
    return object ? static_cast<Wrapper*>(blockOf<Wrapper>(object).*HostClass<Wrapper>::slot) : nullptr;
}

/// The object that handed `object` out; nil when there is none or `object` is nil.
template <class Wrapper>
TAVLobject ownerOf(TAVLobject object) {
    return object ? blockOf<Wrapper>(object).owner : nullptr;
}

/// Puts `wrapper` in the slot of its class and in those of its base classes.
template <class Wrapper>
void fillSlots(typename HostClass<Wrapper>::Block& block, Wrapper* wrapper) {
    using Base = typename HostClass<Wrapper>::Base;
    block.*HostClass<Wrapper>::slot = wrapper;
    if constexpr (!std::is_void_v<Base>) fillSlots<Base>(block, wrapper);
}

/// Locks `owner`, which may be nil, for something of the plug-in that may point into what it holds: an object that the
/// owner handed out, or a chart that uses the owner. `slot` is where that something keeps it; the plug-in remembers
/// where, so that a new construction of the owner can hand every lock on it to the object that keeps the old one.
void retainOwner(TAVLobject& slot, TAVLobject owner);

/// Forgets the lock held through `slot`, empties it and gives what it held, for `unlockDetached` once the caller has
/// put its own house in order: the last unlock of an owner may end it.
[[nodiscard]] TAVLobject detachOwner(TAVLobject& slot);
void unlockDetached(TAVLobject owner);

/// Unlocks what `slot` holds, if anything, and empties it.
void releaseOwner(TAVLobject& slot);

/// Remembers the lock held through `from` as held through `to`, which takes it over; `from` is left empty.
void moveOwnerSlot(TAVLobject& from, TAVLobject& to);

/// Whether the plug-in holds a lock on `object`.
bool isHeld(TAVLobject object);

/// Has everything of the plug-in that holds `from` hold `to` instead.
void handOverHolds(TAVLobject from, TAVLobject to);

/// One lock that `retainOwner` took, in a place of its own. It stays where it was made.
class OwnerReference {
public:
    OwnerReference() = default;
    OwnerReference(const OwnerReference&) = delete;
    OwnerReference& operator=(const OwnerReference&) = delete;
    ~OwnerReference() { releaseOwner(object_); }

    TAVLobject get() const { return object_; }

    /// Holds `object` in place of what was held before.
    void reset(TAVLobject object) {
        if (object == object_) return;
        const TAVLobject old = detachOwner(object_);
        retainOwner(object_, object);
        unlockDetached(old);
    }

private:
    TAVLobject object_ = nullptr;
};

/// Empties `block` and lets go of its owner.
template <class Block>
void clearBlock(Block& block) {
    TAVLobject owner = nullptr;
    if constexpr (requires { block.owner; }) owner = detachOwner(block.owner);
    block = {};
    unlockDetached(owner);
}

}  // namespace zovella
