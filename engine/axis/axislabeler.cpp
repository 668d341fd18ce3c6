/*
 * Turns tick values into label texts and lists an axis's finished labels as a one-row or
 * one-column table. The labels that still lack a text are gathered first, because the number
 * precision, the date test and the format plan depend on all their values together. Each label
 * then gets its text from a template, either a single default one or the one the plan picks for
 * it.
 */
#include "engine/axis/axislabeler.h"

#include <zovella/axis.h>
#include <zovella/textbox.h>
#include <zovella/zvmltable.h>

#include <algorithm>

#include "engine/axis/labeltable.h"
#include "engine/axis/tickwalk.h"
#include "engine/chart/formatter.h"
#include "engine/kel/numeric.h"
#include "engine/kel/views.h"

namespace zovella {
namespace {

/// The shortest of the usual date formats that tells the values apart.
const char* defaultDateFormat(std::span<const double> values, bool twoLines) {
    // An hour other than 0 in one value settles the format for all. Otherwise 1 January and 1
    // March give "mm/yyyy", as a month differs from 1 but no day does.
    bool showDays = false, showMonths = false;
    for (const double value : values) {
        // Rounding first keeps a value a hair below midnight from counting as the day before.
        const kel::DateTime date = calendarOf(kel::roundToWhole(value));
        if (date.getHour() != 0) return twoLines ? "{value|mm/dd/yy\nhh:nn:ss}" : "{value|mm/dd/yy hh:nn:ss}";
        showDays |= date.getDay() != 1;
        showMonths |= date.getMonth() != 1;
    }
    return showDays ? "{value|mm/dd/yyyy}" : showMonths ? "{value|mm/yyyy}" : "{value|yyyy}";
}

// Needs one plan entry per label, in the same order; an entry is an index into `templates` or one
// of the two markers.
void followPlan(std::span<AxisLabel* const> labels, std::span<const int> plan, std::span<LabelTemplate> templates) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
        AxisLabel& label = *labels[i];
        // Set also for labels that get no text, so that a later `layoutLabels` passes over them.
        label.textFinal = true;
        if (plan[i] == kNoFormat) {
            label.noTick = label.hidden = true;
        } else if (plan[i] == kCrowdedOut) {
            label.minorTick = true;
        } else {
            // Earlier templates give higher levels: of three, index 0 yields level 2 and index 2
            // yields level 0.
            label.level = static_cast<int>(templates.size()) - plan[i] - 1;
            label.setDirectedText(templates[plan[i]].formatLabel(label.value));
        }
    }
}

}  // namespace

// Only a reference to the formatter is kept, so it must outlive the template.
LabelTemplate::LabelTemplate(const Formatter& formatter, std::string_view format, double tickInc)
    : formatter_(formatter),
      parser_(format.empty()  ? "{value}"
              : format == "@" ? "{value|@}"
                              : format,
              kAmpersandFields),
      asksForMinorTick_(format.starts_with('-')),
      tickInc_(tickInc) {}

std::string LabelTemplate::formatLabel(double value) {
    if (value == NoValue) return "";
    // This "-" goes out without the escape, unlike a minus sign that comes from a number.
    if (AxisLabel::ofValue(value).minorTick) return "-";
    const std::string& text = parser_.fill(&formatter_, [&](std::string_view name) {
        if (name == "value") parser_.replaceNumber(formatter_, value);
        if (name == "tickInc") parser_.replaceNumber(formatter_, tickInc_);
    });
    // With the format "{value}", -5 becomes "\-5"; a format that itself starts with "-" keeps its
    // text as it is.
    return text.starts_with('-') && !asksForMinorTick_ ? '\\' + text : text;
}

void layoutLabels(const Axis& axis, TickTable& labels, const LabelFormats& formats, const Formatter& formatter,
                  bool twoLines) {
    std::vector<AxisLabel*> pending;
    std::vector<double> values;
    for (auto& [position, label] : labels) {
        // The range test uses the table position, not the label's value. Labels out of range stay
        // without a text and influence neither precision nor plan.
        if (label.hidden || label.textFinal || label.value == NoValue || !axis.isInRange(position)) continue;
        pending.push_back(&label);
        // Both vectors grow in step, since the plan computed from `values` is matched to `pending`
        // by index.
        values.push_back(label.value);
    }
    // Without this, `all_of` would report an empty list as dates.
    if (pending.empty()) return;

    // The precision belongs to this axis alone, so it is set on a copy of the chart's formatter.
    const bool dates = std::all_of(values.begin(), values.end(), lookLikeDate);
    Formatter precise = formatter;
    precise.setContextPrecision(dates ? -1 : guessPrecision(values, axis.isLogScale()));

    if (formats.entries().empty()) {
        LabelTemplate format(precise, dates ? defaultDateFormat(values, twoLines) : "@", labels.majorTickInc());
        for (AxisLabel* label : pending) label->setDirectedText(format.formatLabel(label->value));
        return;
    }
    // Kept in the order of the entries, which the plan's indexes refer to. All of them share
    // `precise`, which lives until the end of this function.
    std::vector<LabelTemplate> templates;
    for (const AxisFormat& format : formats.entries())
        templates.emplace_back(precise, format.text, labels.majorTickInc());
    followPlan(pending, formats.getFormatPlan(values), templates);
}

Owned<ZVMLTable> tabulateLabels(const Axis& axis, DrawArea* canvas) {
    const double labelOffset = axis.getLabelOffset();
    std::vector<double> positions = kel::toVector(axis.getTicks());
    // The offset counts only for the range test; the texts and markers below use the tick's own
    // position.
    std::erase_if(positions, [&](double position) {
        return !axis.isInRange(position + labelOffset) || !axis.getAxisLabel(position)->showsText();
    });
    // Rows count downwards, against the values.
    const bool vertical = axis.isVertical();
    // Ascending ticks 0, 50, 100 become 100, 50, 0 on a vertical axis, and likewise on a reversed
    // horizontal one; a reversed vertical axis keeps them as they are.
    if (vertical != axis.isReversed()) std::reverse(positions.begin(), positions.end());

    const int count = static_cast<int>(positions.size());
    Owned<ZVMLTable> table(ZVMLTable::create(canvas, vertical ? 1 : count, vertical ? count : 1));
    // The single column or row that holds all the labels is marked with 0; the positions go into
    // the styles that cross it.
    if (TextBox* labelLine = vertical ? table->getColStyle(0) : table->getRowStyle(0))
        labelLine->setText(positionMarker(0).c_str());
    for (int i = 0; i < count; ++i) {
        table->setText(vertical ? 0 : i, vertical ? i : 0, axis.getLabel(positions[i]));
        if (TextBox* style = vertical ? table->getRowStyle(i) : table->getColStyle(i))
            style->setText(positionMarker(positions[i]).c_str());
    }
    return table;
}

}  // namespace zovella
