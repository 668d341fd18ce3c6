/*
 * Defines the records that describe the wrapper classes to the host, as writable data built at
 * compile time. Root records carry a name and the size of the block in each object, and roots for
 * chart parts also get a destructor that clears the block. The other records only name their
 * superclass, so the hierarchy is joined by text. Because constinit rules out run-time
 * initialization, the records are ready before any method table with a dynamic initializer refers
 * to them.
 */
#include "host/classrecords.h"

#include "host/hostclass.h"

namespace zovella {
namespace {

// Sets no block size or destructor, since the wrapper's block belongs to the root of the chain.
// The compiler does not check superName against the other records, so a misspelled name would
// still build.
constexpr TAVLclassDefinition subclass(const char* name, const char* superName) {
    return {.name = name, .superName = superName};
}

/// A root class whose objects may own their wrapper. Its source supplies the destructor.
template <class Wrapper>
constexpr TAVLclassDefinition owningRoot() {
    // Name and size both come from HostClass<Wrapper>, which keeps them in step with the block
    // type. Growing the block changes the size here without further edits.
    return {.name = HostClass<Wrapper>::name, .dataSize = sizeof(typename HostClass<Wrapper>::Block)};
}

/// The destructor of an object that only borrows its wrapper.
template <class Wrapper>
void releasePart(TAVLobject object) {
    // Clears the block and does not delete the wrapper, which would otherwise be destroyed while
    // its chart still uses it.
    clearBlock(blockOf<Wrapper>(object));
}

/// A root class for parts of a chart.
template <class Wrapper>
constexpr TAVLclassDefinition partRoot() {
    // Parts have the same kind of name and block as owning classes, so only the destructor has to
    // be added.
    TAVLclassDefinition record = owningRoot<Wrapper>();
    // Each wrapper type gets its own instance of releasePart, so the destructor finds the block by
    // the right type.
    record.destructor = releasePart<Wrapper>;
    return record;
}

}  // namespace

// From here to the first part class, the destructor is left unset. For TTFText and
// ViewPortManager, destroyOwned is passed along with the method table.
constinit TAVLclassDefinition ArrayMathClass = owningRoot<abc::ArrayMath>();
constinit TAVLclassDefinition BaseChartClass = owningRoot<abc::BaseChart>();
constinit TAVLclassDefinition DrawAreaClass = owningRoot<abc::DrawArea>();
constinit TAVLclassDefinition FinanceSimulatorClass = owningRoot<abc::FinanceSimulator>();
constinit TAVLclassDefinition ImageMapHandlerClass = owningRoot<abc::ImageMapHandler>();
constinit TAVLclassDefinition RanSeriesClass = owningRoot<abc::RanSeries>();
constinit TAVLclassDefinition RanTableClass = owningRoot<abc::RanTable>();
constinit TAVLclassDefinition TTFTextClass = owningRoot<abc::TTFText>();
constinit TAVLclassDefinition ViewPortManagerClass = owningRoot<abc::ViewPortManager>();
// These roots borrow their wrappers, and so do the classes derived from them.
constinit TAVLclassDefinition AngularAxisClass = partRoot<abc::AngularAxis>();
constinit TAVLclassDefinition AxisClass = partRoot<abc::Axis>();
constinit TAVLclassDefinition DataSetClass = partRoot<abc::DataSet>();
constinit TAVLclassDefinition DrawObjClass = partRoot<abc::DrawObj>();
constinit TAVLclassDefinition LayerClass = partRoot<abc::Layer>();
constinit TAVLclassDefinition LineObjClass = partRoot<abc::LineObj>();
constinit TAVLclassDefinition PlotAreaClass = partRoot<abc::PlotArea>();
constinit TAVLclassDefinition PolarLayerClass = partRoot<abc::PolarLayer>();
constinit TAVLclassDefinition PyramidLayerClass = partRoot<abc::PyramidLayer>();
constinit TAVLclassDefinition SectorClass = partRoot<abc::Sector>();
constinit TAVLclassDefinition ThreeDScatterGroupClass = partRoot<abc::ThreeDScatterGroup>();
// The superclass is the host's own exception class and has no record here.
constinit TAVLclassDefinition ZVNotInitialzedExceptionClass =
    subclass("ZVNotInitialzedExceptionRuv", "RuntimeException");
constinit TAVLclassDefinition ColorAxisClass = subclass("ZVColorAxisRuv", "ZVAxisRuv");
constinit TAVLclassDefinition RadialAxisClass = subclass("ZVRadialAxisRuv", "ZVAxisRuv");
constinit TAVLclassDefinition BoxWhiskerLayerClass = subclass("ZVBoxWhiskerLayerRuv", "ZVBaseBoxLayerRuv");
constinit TAVLclassDefinition CandleStickLayerClass = subclass("ZVCandleStickLayerRuv", "ZVBaseBoxLayerRuv");
constinit TAVLclassDefinition HLOCLayerClass = subclass("ZVHLOCLayerRuv", "ZVBaseBoxLayerRuv");
constinit TAVLclassDefinition BaseMeterClass = subclass("ZVBaseMeterRuv", "ZVBaseChartRuv");
constinit TAVLclassDefinition MultiChartClass = subclass("ZVMultiChartRuv", "ZVBaseChartRuv");
constinit TAVLclassDefinition PieChartClass = subclass("ZVPieChartRuv", "ZVBaseChartRuv");
constinit TAVLclassDefinition PolarChartClass = subclass("ZVPolarChartRuv", "ZVBaseChartRuv");
constinit TAVLclassDefinition PyramidChartClass = subclass("ZVPyramidChartRuv", "ZVBaseChartRuv");
constinit TAVLclassDefinition ThreeDChartClass = subclass("ZVThreeDChartRuv", "ZVBaseChartRuv");
// Charts descend from an owning root, unlike the layers and axes they hand out.
constinit TAVLclassDefinition XYChartClass = subclass("ZVXYChartRuv", "ZVBaseChartRuv");
constinit TAVLclassDefinition AngularMeterClass = subclass("ZVAngularMeterRuv", "ZVBaseMeterRuv");
constinit TAVLclassDefinition LinearMeterClass = subclass("ZVLinearMeterRuv", "ZVBaseMeterRuv");
// This stands before the record of its superclass, which is harmless in C++ because the link is a
// string and not a reference.
constinit TAVLclassDefinition TextBoxClass = subclass("ZVTextBoxRuv", "ZVBoxRuv");
constinit TAVLclassDefinition BoxClass = subclass("ZVBoxRuv", "ZVDrawObjRuv");
constinit TAVLclassDefinition LineClass = subclass("ZVLineRuv", "ZVDrawObjRuv");
constinit TAVLclassDefinition ZVMLTableClass = subclass("ZVMLTableRuv", "ZVDrawObjRuv");
constinit TAVLclassDefinition MeterPointerClass = subclass("ZVMeterPointerRuv", "ZVDrawObjRuv");
constinit TAVLclassDefinition AreaLayerClass = subclass("ZVAreaLayerRuv", "ZVLayerRuv");
constinit TAVLclassDefinition BarLayerClass = subclass("ZVBarLayerRuv", "ZVLayerRuv");
constinit TAVLclassDefinition BaseBoxLayerClass = subclass("ZVBaseBoxLayerRuv", "ZVLayerRuv");
constinit TAVLclassDefinition ContourLayerClass = subclass("ZVContourLayerRuv", "ZVLayerRuv");
constinit TAVLclassDefinition InterLineLayerClass = subclass("ZVInterLineLayerRuv", "ZVLayerRuv");
constinit TAVLclassDefinition LineLayerClass = subclass("ZVLineLayerRuv", "ZVLayerRuv");
constinit TAVLclassDefinition TrendLayerClass = subclass("ZVTrendLayerRuv", "ZVLayerRuv");
constinit TAVLclassDefinition VectorLayerClass = subclass("ZVVectorLayerRuv", "ZVLayerRuv");
// Scatter layers derive from line layers, so the chain is ZVScatterLayerRuv, ZVLineLayerRuv,
// ZVLayerRuv.
constinit TAVLclassDefinition ScatterLayerClass = subclass("ZVScatterLayerRuv", "ZVLineLayerRuv");
constinit TAVLclassDefinition SplineLayerClass = subclass("ZVSplineLayerRuv", "ZVLineLayerRuv");
constinit TAVLclassDefinition StepLineLayerClass = subclass("ZVStepLineLayerRuv", "ZVLineLayerRuv");
constinit TAVLclassDefinition FinanceChartClass = subclass("ZVFinanceChartRuv", "ZVMultiChartRuv");
constinit TAVLclassDefinition PolarSplineAreaLayerClass = subclass("ZVPolarSplineAreaLayerRuv", "ZVPolarAreaLayerRuv");
constinit TAVLclassDefinition PolarAreaLayerClass = subclass("ZVPolarAreaLayerRuv", "ZVPolarLayerRuv");
constinit TAVLclassDefinition PolarLineLayerClass = subclass("ZVPolarLineLayerRuv", "ZVPolarLayerRuv");
constinit TAVLclassDefinition PolarVectorLayerClass = subclass("ZVPolarVectorLayerRuv", "ZVPolarLayerRuv");
// The chain here runs through ZVPolarLineLayerRuv to ZVPolarLayerRuv, so renaming a class means
// changing its name in each record that derives from it.
constinit TAVLclassDefinition PolarSplineLineLayerClass = subclass("ZVPolarSplineLineLayerRuv", "ZVPolarLineLayerRuv");
constinit TAVLclassDefinition LegendBoxClass = subclass("ZVLegendBoxRuv", "ZVTextBoxRuv");
constinit TAVLclassDefinition MarkClass = subclass("ZVMarkRuv", "ZVTextBoxRuv");
constinit TAVLclassDefinition SurfaceChartClass = subclass("ZVSurfaceChartRuv", "ZVThreeDChartRuv");
constinit TAVLclassDefinition ThreeDScatterChartClass = subclass("ZVThreeDScatterChartRuv", "ZVThreeDChartRuv");

}  // namespace zovella
