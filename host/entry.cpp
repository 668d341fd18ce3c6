// The plug-in's one exported function, and the registration of its classes.

#include "host/classrecords.h"
#include "host/services.h"

namespace zovella {
namespace {

/// The first host that can use pictures in console programs.
constexpr double kConsolePicturesVersion = 2010.029;

// The multiple to which `MyTAVLRegisterClass` rounds up the size of a class's instance data.
constexpr Word kDataAlignment = 16;

/// The host finds superclasses by name once all are registered, so a class may come before its superclass.
// clang-format off
TAVLclassDefinition* const kRegistrationOrder[] = {
    &ThreeDChartClass,
    &ZVMLTableClass,
    &PlotAreaClass,
    &ScatterLayerClass,
    &LinearMeterClass,
    &BaseChartClass,
    &PolarSplineLineLayerClass,
    &MultiChartClass,
    &BoxWhiskerLayerClass,
    &PolarChartClass,
    &DataSetClass,
    &SectorClass,
    &LegendBoxClass,
    &PolarLineLayerClass,
    &ViewPortManagerClass,
    &BaseMeterClass,
    &StepLineLayerClass,
    &AxisClass,
    &DrawAreaClass,
    &ThreeDScatterGroupClass,
    &RanTableClass,
    &RanSeriesClass,
    &PolarLayerClass,
    &DrawObjClass,
    &MarkClass,
    &PolarAreaLayerClass,
    &TextBoxClass,
    &TTFTextClass,
    &LayerClass,
    &MeterPointerClass,
    &XYChartClass,
    &BarLayerClass,
    &AngularAxisClass,
    &LineClass,
    &CandleStickLayerClass,
    &LineObjClass,
    &SplineLayerClass,
    &PolarVectorLayerClass,
    &ImageMapHandlerClass,
    &FinanceSimulatorClass,
    &AngularMeterClass,
    &AreaLayerClass,
    &InterLineLayerClass,
    &PieChartClass,
    &PolarSplineAreaLayerClass,
    &BoxClass,
    &TrendLayerClass,
    &LineLayerClass,
    &ArrayMathClass,
    &VectorLayerClass,
    &BaseBoxLayerClass,
    &HLOCLayerClass,
    &RadialAxisClass,
    &ThreeDScatterChartClass,
    &ZVNotInitialzedExceptionClass,
    &PyramidChartClass,
    &SurfaceChartClass,
    &PyramidLayerClass,
    &ContourLayerClass,
    &ColorAxisClass,
    &FinanceChartClass,
};
// clang-format on

void fixFlags(Word& flags) {
    // Relies on `tqversion`, which `TAVLPluginMain` sets beforehand. On an older host the two
    // conditional flags add nothing.
    if (tqversion >= kConsolePicturesVersion) {
        if (flags & kConsoleSafeOnNewHosts) flags |= kConsoleSafe;
        if (flags & kConsoleOnlyOnNewHosts) flags |= kConsoleOnly;
    }
    // Comes after the tests, because they read flags that this mask may clear. No `kPluginFlags`
    // bit is left for the host to see.
    flags &= ~kPluginFlags;
}

template <class Record>
void fixFlags(TAVLtable<Record> table) {
    // The table is passed by value, but its `records` pointer leads to the class's own entries, so
    // the flags change in place. A table with null `records` is skipped whatever its count.
    for (Word i = 0; table.records && i < table.count; ++i) fixFlags(table.records[i].flags);
}

void FixConsoleFlags(TAVLclassDefinition* record) {
    fixFlags(record->flags);
    fixFlags(record->methods);
    fixFlags(record->sharedMethods);
    fixFlags(record->properties);
    fixFlags(record->sharedProperties);
}

void MyTAVLRegisterClass(TAVLclassDefinition* record) {
    // Rounds up by integer division: 40 gives 55 / 16 = 3, hence 48, while 48 gives 63 / 16 = 3
    // and stays 48. Zero stays zero.
    record->dataSize = (record->dataSize + kDataAlignment - 1) / kDataAlignment * kDataAlignment;
    TAVLRegisterClass(record);
}

void PluginEntry() {
    // A record's flags must be final before it is registered; here all of them are settled before
    // the host is given the first record.
    for (TAVLclassDefinition* record : kRegistrationOrder) FixConsoleFlags(record);
    for (TAVLclassDefinition* record : kRegistrationOrder) MyTAVLRegisterClass(record);
}

}  // namespace
}  // namespace zovella

extern "C" [[gnu::visibility("default")]] void TAVLPluginMain(zovella::TAVLresolver resolver) {
    using namespace zovella;
    // Stored before the first call to the host.
    gResolver = resolver;
    RegisterPluginVersion(kRecordVersion);
    // Must precede `PluginEntry`, whose flag changes compare this version with
    // `kConsolePicturesVersion`.
    tqversion = TAVLGetTQVersion();
    PluginEntry();
}
