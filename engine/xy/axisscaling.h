#pragma once

#include "engine/xy/axisset.h"
#include "engine/xy/layerstack.h"

namespace zovella {

/// What an XY chart mainly shows. It decides how much room the automatic scales leave around the data.
enum class ChartKind { kPlain, kScatter, kVector, kFinance, kContour };

/// What the chart's settings add to the data in scaling its axes.
struct ScalingOptions {
    ChartKind kind = ChartKind::kPlain;
    int originMode = 0;    ///< `AxisAtOrigin` flags.
    int symmetryMode = 0;  ///< `AxisSymmetry` flags.
};

/// Lays every axis out for the data of the layers, given from front to back. The axes must have their lengths.
void scaleAxes(const AxisSet& axes, LayerSpan layers, const ScalingOptions& options);

}  // namespace zovella
