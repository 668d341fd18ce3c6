/*
 * Fits a table of labels to the scale of an axis, and finds the label cells in such a table. The
 * style text of a row or column links it to the axis: positionMarker writes that text and
 * TableLines::value reads it, so the two must agree. TableLines lets the same code serve the rows
 * of a vertical axis and the columns of a horizontal one. layoutLabelTable sizes the lines, then
 * has the table lay itself out, and only then reads the measures that place it.
 */
#include "engine/axis/labeltable.h"

#include <zovella/axis.h>
#include <zovella/zvmltable.h>

#include <cstdlib>
#include <optional>

#include "engine/kel/convert.h"
#include "engine/kel/numbertext.h"
#include "engine/kel/views.h"

namespace zovella {
namespace {

constexpr std::string_view kMarker = "*!";

/// The rows of a table, or its columns.
struct TableLines {
    ZVMLTable& table;
    bool rows;

    int count() const { return rows ? table.getRowCount() : table.getColCount(); }
    TextBox* style(int i) const { return rows ? table.getRowStyle(i) : table.getColStyle(i); }
    int size(int i) const { return rows ? table.getRowHeight(i) : table.getColWidth(i); }
    void setSize(int i, int pixels) const { rows ? style(i)->setHeight(pixels) : style(i)->setWidth(pixels); }

    /// The axis position that a line stands for.
    std::optional<double> value(int i) const {
        // An index past the last line reads as a line without a value, which fitToScale needs to
        // end its loop and to look at `i + 1`.
        const std::string_view text = i < count() ? kel::textOf(style(i)->getText()) : "";
        if (!text.starts_with(kMarker)) return std::nullopt;
        return kel::atofCLocale(text.substr(kMarker.size()));
    }

    /// `count()` when no line has a value.
    int firstWithValue() const {
        int i = 0;
        while (i < count() && !value(i)) ++i;
        return i;
    }
};

/// Makes the lines from `first` on end where the ticks would be.
void fitToScale(TableLines lines, int first, const Axis& axis) {
    const double offset = axis.getTickOffset();
    // Rows count from the far end of the axis. A line whose own tick lies at its start ends at that of the next.
    const bool ticksTowardsFarEnd = (offset > 0) != axis.isReversed();
    const bool endsAtNextTick = offset != 0 && ticksTowardsFarEnd == lines.rows;
    const int tableEnd = lines.rows ? 0 : axis.getLength();

    // Rows start at the far end of the axis and run towards 0; columns go the other way.
    int start = axis.getLength() - tableEnd;
    for (int i = first; lines.value(i); ++i) {
        // The last line has no next value and runs to the end of the table. Where columns end at
        // the next tick, a 300 pixel axis with next ticks at 100 and 200 gives three widths of
        // 100.
        const std::optional<double> value = lines.value(endsAtNextTick ? i + 1 : i);
        const int end = value ? axis.getCoor(*value + offset) : tableEnd;
        lines.setSize(i, std::abs(end - start));
        start = end;
    }
}

}  // namespace

// 17 significant digits are enough to restore a double exactly.
std::string positionMarker(double position) { return std::string(kMarker) + kel::formatGeneral(position, 17); }

void layoutLabelTable(ZVMLTable& table, const Axis& axis, const AxisLook& look) {
    const TableLines lines{table, look.isVertical()};
    const int first = lines.firstWithValue();
    fitToScale(lines, first, axis);
    table.layout();

    int header = 0;
    // Lines ahead of the first position are headers. The table moves back by their size, so that
    // the first label line begins at the end of the axis.
    for (int i = 0; i < first; ++i) header = kel::limitPixels(header + lines.size(i));
    const int thickness = lines.rows ? table.getWidth() : table.getHeight();
    const bool afterAxis = look.orientation == kRight || look.orientation == kBottom;
    const int across = afterAxis ? (look.axisWidth - 1) / 2 : -(look.axisWidth / 2) - kel::limitPixels(thickness);
    const Point corner =
        look.origin() + (lines.rows ? Point{across, -axis.getLength() - header} : Point{-header, across});
    table.setOrigin(corner.x, corner.y);
}

std::vector<LabelCell> findLabelCells(ZVMLTable& table, bool vertical) {
    const TableLines along{table, vertical}, across{table, !vertical};
    // Both directions carry markers: the first marked line across the axis holds the labels, and
    // the marked lines along it give their values.
    const int labelLine = across.firstWithValue();
    if (labelLine == across.count()) return {};

    std::vector<LabelCell> cells;
    for (int i = 0; i < along.count(); ++i)
        if (const std::optional<double> value = along.value(i))
            cells.push_back({*value, vertical ? table.getCell(labelLine, i) : table.getCell(i, labelLine)});
    return cells;
}

}  // namespace zovella
