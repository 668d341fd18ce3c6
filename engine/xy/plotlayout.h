#pragma once

#include "engine/xy/axisset.h"
#include "engine/xy/layerstack.h"
#include "engine/xy/plotframe.h"

// The positions of the layers and the axes of an XY chart, and of the plot area itself.

namespace zovella {

/// Gives each layer, from front to back, its rectangle behind the depths of those before it. Their sum becomes the
/// depth of the frame.
void placeLayers(LayerSpan layers, PlotFrame& frame, bool swapXY);

/// Gives each axis its start and its length, by the side that it stands on.
void placeAxes(const AxisSet& axes, const PlotFrame& frame);

/// Moves the primary axes named by the `AxisAtOrigin` flags as near to the origin as the scales allow.
void moveAxesToOrigin(const AxisSet& axes, const PlotFrame& frame, int originMode);

/// The frame that fills `box` together with its depth and its four standard axes. The box grows where the frame would
/// be smaller than `minSize`. A direction in which the box has no extent is left as it is.
PlotFrame packFrame(PlotFrame frame, const AxisSet& axes, Rect box, Size minSize);

}  // namespace zovella
