#pragma once

// What a chart's host object keeps alive besides its wrapper, and how it all ends.
//
// The object that owns the wrapper of a chart is its keeper: the chart's own object, or for a chart that a multi-chart
// or a finance chart handed out, the keeper of the chart that was added or of the finance chart. Keepers hold one
// another, because an object that only borrows its chart may go long before the chart does.

#include <initializer_list>

#include "host/blocks.h"

namespace zovella {

/// Deletes the wrapper unless it is borrowed, then what is on the release list, then lets go of the owner. While the
/// plug-in holds `chart` for objects that it handed out or for charts that use it, all of that moves to an object of
/// the plug-in's own instead, which those holders then hold, and `chart` is left empty.
void BaseChartDestructor(TAVLobject chart);

/// A surface that shows `picture` and lives as long as the chart that the host object `chart` stands for.
///
/// A nil picture raises "Picture parameter is nil". That, a nil chart and a picture without pixels give null.
abc::DrawArea* makePictureSymbol(TAVLpicture picture, TAVLobject chart);

/// Makes sure that the chart of the object `member` lives as long as the multi-chart of the object `chart`.
///
/// False when `member` is nil or not initialised, and when it already keeps `chart` alive, as a multi-chart that
/// contains it does: two that held each other would never be released.
bool keepChartAlive(TAVLobject chart, TAVLobject member);

/// The keeper of the chart of a chart object, an axis, a layer or a line object; nil for nil and for an object that is
/// not initialised.
TAVLobject keeperOfChart(TAVLobject chart);
TAVLobject keeperOfAxis(TAVLobject axis);
TAVLobject keeperOfLayer(TAVLobject layer);
TAVLobject keeperOfLine(TAVLobject line);

/// Notes that `part`, an axis wrapper or a line that a part of a chart hands out rather than the chart itself, belongs
/// to the chart with the keeper `keeper`. The owner of its host object is then no chart, and can't tell which it is.
void notePartOfChart(const void* part, TAVLobject keeper);

/// Makes sure that the charts with the keepers `lenders` live as long as the chart of the object `chart`, which is to
/// use parts of them. Nil lenders and the chart's own keeper need nothing.
///
/// False, and nothing is kept, when a lender already keeps the chart alive: the two would never be released.
bool keepLendersAlive(TAVLobject chart, std::initializer_list<TAVLobject> lenders);

/// Makes sure that the canvas of the object `canvas` lives as long as the chart of the object `chart`, which is to
/// show it. A canvas that a chart handed out is kept through that chart, as by `keepLendersAlive`, and false means
/// the same. A nil canvas needs nothing.
bool keepCanvasAlive(TAVLobject chart, TAVLobject canvas);

/// The same for a canvas that must be given: a nil one, or one that is not initialised, raises "drawarea is nil" and
/// gives false.
bool keepSymbolAlive(TAVLobject chart, TAVLobject canvas);

}  // namespace zovella
