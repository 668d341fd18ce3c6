#pragma once

#include <zovella/owned.h>

#include <string>
#include <string_view>

#include "engine/axis/formatplan.h"
#include "engine/axis/ticktable.h"
#include "engine/chart/zvparser.h"

class Axis;
class DrawArea;
class ZVMLTable;

// How the values in a tick table become texts.

namespace zovella {

/// A label format that is parsed once and then filled for many values.
class LabelTemplate {
public:
    LabelTemplate(const Formatter& formatter, std::string_view format, double tickInc);

    /// The text as `AxisLabel::setDirectedText` takes it: a minus sign that comes from the number is escaped.
    std::string formatLabel(double value);

private:
    const Formatter& formatter_;
    ZVParser parser_;
    bool asksForMinorTick_;
    double tickInc_;
};

/// Gives a text to every label within the range of `axis` that has none yet. `twoLines` puts times below their dates.
void layoutLabels(const Axis& axis, TickTable& labels, const LabelFormats& formats, const Formatter& formatter,
                  bool twoLines);

/// A table of the visible labels of `axis`, in the order in which they stand on the chart. The style of each label's
/// column or row holds its position as a `positionMarker`.
Owned<ZVMLTable> tabulateLabels(const Axis& axis, DrawArea* canvas);

}  // namespace zovella
