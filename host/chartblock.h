#pragma once

// What a chart's host object keeps alive besides its wrapper, and how it all ends.

#include "host/blocks.h"

namespace zovella {

/// Deletes the wrapper unless it is borrowed, then what is on the release list, then lets go of the owner.
void BaseChartDestructor(TAVLobject chart);

/// A surface that shows `picture` and lives as long as the chart that the host object `chart` stands for.
///
/// A nil picture raises "Picture parameter is nil". That, a nil chart and a picture without pixels give null.
abc::DrawArea* makePictureSymbol(TAVLpicture picture, TAVLobject chart);

/// Makes sure that the chart of the object `member` lives as long as the multi-chart of the object `chart`.
///
/// False when `member` is nil or not initialised, and when it is another multi-chart that contains `chart`: two that
/// held each other would never be released.
bool keepChartAlive(TAVLobject chart, TAVLobject member);

}  // namespace zovella
