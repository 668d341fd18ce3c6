/*
 * Declares one `TAVLclassDefinition` per host class, so that the sources filling the records and
 * the code reading them share the same objects. The table constructors in host/glue.cpp store
 * pointers to methods and constants in a record; host/entry.cpp then adjusts its flags and data
 * size and registers it. `blockOf` in host/hostclass.h reads `dataOffset` from a root record to
 * find the instance data inside an object. Registration covers only the records listed in
 * `kRegistrationOrder`, so a record added here must be added there too.
 */
#pragma once

// The record of every host class. A class's source in host/classes/ hangs its tables on it when the plug-in loads.

#include "host/records.h"

namespace zovella {

extern TAVLclassDefinition AngularAxisClass;
extern TAVLclassDefinition AngularMeterClass;
extern TAVLclassDefinition AreaLayerClass;
extern TAVLclassDefinition ArrayMathClass;
extern TAVLclassDefinition AxisClass;
extern TAVLclassDefinition BarLayerClass;
extern TAVLclassDefinition BaseBoxLayerClass;
// Root record for the chart and meter wrappers: `HostClass<abc::AngularMeter>` goes through
// `abc::BaseMeter` to `abc::BaseChart`, so its data is found with this record's `dataOffset`, not
// with that of `AngularMeterClass`.
extern TAVLclassDefinition BaseChartClass;
extern TAVLclassDefinition BaseMeterClass;
extern TAVLclassDefinition BoxClass;
extern TAVLclassDefinition BoxWhiskerLayerClass;
extern TAVLclassDefinition CandleStickLayerClass;
extern TAVLclassDefinition ColorAxisClass;
extern TAVLclassDefinition ContourLayerClass;
extern TAVLclassDefinition DataSetClass;
extern TAVLclassDefinition DrawAreaClass;
// Wrappers derived from `abc::DrawObj`, such as `abc::Mark`, use this record's offset and share
// its single wrapper slot.
extern TAVLclassDefinition DrawObjClass;
extern TAVLclassDefinition FinanceChartClass;
extern TAVLclassDefinition FinanceSimulatorClass;
extern TAVLclassDefinition HLOCLayerClass;
extern TAVLclassDefinition ImageMapHandlerClass;
extern TAVLclassDefinition InterLineLayerClass;
extern TAVLclassDefinition LayerClass;
extern TAVLclassDefinition LegendBoxClass;
extern TAVLclassDefinition LineClass;
extern TAVLclassDefinition LineLayerClass;
extern TAVLclassDefinition LineObjClass;
extern TAVLclassDefinition LinearMeterClass;
extern TAVLclassDefinition MarkClass;
extern TAVLclassDefinition MeterPointerClass;
extern TAVLclassDefinition MultiChartClass;
extern TAVLclassDefinition PieChartClass;
extern TAVLclassDefinition PlotAreaClass;
extern TAVLclassDefinition PolarAreaLayerClass;
extern TAVLclassDefinition PolarChartClass;
extern TAVLclassDefinition PolarLayerClass;
extern TAVLclassDefinition PolarLineLayerClass;
extern TAVLclassDefinition PolarSplineAreaLayerClass;
extern TAVLclassDefinition PolarSplineLineLayerClass;
extern TAVLclassDefinition PolarVectorLayerClass;
extern TAVLclassDefinition PyramidChartClass;
extern TAVLclassDefinition PyramidLayerClass;
extern TAVLclassDefinition RadialAxisClass;
extern TAVLclassDefinition RanSeriesClass;
extern TAVLclassDefinition RanTableClass;
extern TAVLclassDefinition ScatterLayerClass;
extern TAVLclassDefinition SectorClass;
extern TAVLclassDefinition SplineLayerClass;
extern TAVLclassDefinition StepLineLayerClass;
extern TAVLclassDefinition SurfaceChartClass;
extern TAVLclassDefinition TTFTextClass;
extern TAVLclassDefinition TextBoxClass;
extern TAVLclassDefinition ThreeDChartClass;
extern TAVLclassDefinition ThreeDScatterChartClass;
extern TAVLclassDefinition ThreeDScatterGroupClass;
extern TAVLclassDefinition TrendLayerClass;
extern TAVLclassDefinition VectorLayerClass;
extern TAVLclassDefinition ViewPortManagerClass;
extern TAVLclassDefinition XYChartClass;
extern TAVLclassDefinition ZVMLTableClass;
// `RaiseNotInitialzed` creates its exception by this record's `name`.
extern TAVLclassDefinition ZVNotInitialzedExceptionClass;

}  // namespace zovella
