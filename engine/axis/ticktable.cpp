/*
 * Keeps the ticks and labels of an axis in a map ordered by position. Entries come from the ticks
 * of a scale or from a caller's text, whose leading characters can change the tick or hide the
 * text. Thinning then works on whatever entries the map holds, in ascending order.
 */
#include "engine/axis/ticktable.h"

#include <zovella/constants.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/axis/tickwalk.h"

namespace zovella {
// For the two tick-only constants `value` stays `NoValue`, so that the constant is not taken for a
// number to show.
AxisLabel AxisLabel::ofValue(double value) {
    AxisLabel label;
    label.minorTick = value == MinorTickOnly || value == MicroTickOnly;
    if (!label.minorTick) label.value = value;
    return label;
}

// "-Jan" gives a minor tick with the text "Jan", "~Jan" the text without a tick, and "-~Jan" a
// minor tick with its text hidden. A backslash keeps the next sign as text: "\-5" shows "-5" at a
// normal tick.
void AxisLabel::setDirectedText(std::string_view directed) {
    const auto take = [&directed](char mark) {
        const bool found = directed.starts_with(mark);
        if (found) directed.remove_prefix(1);
        return found;
    };
    if (directed.empty()) {
        noTick = true;
    } else if (directed.starts_with('-') || directed.starts_with('~')) {
        if (take('-'))
            minorTick = true;
        else
            noTick = take('~');
        if (directed.starts_with("\\~"))
            take('\\');
        else if (take('~'))
            hidden = true;
    } else if (directed.starts_with("\\-") || directed.starts_with("\\~")) {
        take('\\');
    }
    text = directed;
    textFinal = true;
}

// The cast removes just the const that `as_const` added to reach the other overload.
AxisLabel* TickTable::find(double position) { return const_cast<AxisLabel*>(std::as_const(*this).find(position)); }

const AxisLabel* TickTable::find(double position) const {
    // NaN compares false with every key, so the map would take it for equal to an unrelated one.
    const auto found = std::isnan(position) ? labels_.end() : labels_.find(position);
    return found == labels_.end() ? nullptr : &found->second;
}

void TickTable::set(double position, AxisLabel label) {
    // Positions mostly come in ascending order.
    if (!std::isnan(position)) labels_.insert_or_assign(labels_.end(), position, std::move(label));
}

void TickTable::setIfFree(double position, AxisLabel label) {
    if (!std::isnan(position)) labels_.try_emplace(labels_.end(), position, std::move(label));
}

void TickTable::remove(double position) {
    if (!std::isnan(position)) labels_.erase(position);
}

void TickTable::addAxisLabel(double position, std::string_view directedText) {
    AxisLabel label;
    label.setDirectedText(directedText);
    // This holds for "" and "~". A lone "-" is stored, as a minor tick without text.
    if (label.noTick && label.text.empty())
        remove(position);
    else
        set(position, std::move(label));
}

void TickTable::makeTicks(const Ticks& ticks) {
    majorTickInc_ = ticks.major.size() < 2 ? 0 : std::abs(ticks.major[1] - ticks.major[0]);
    const auto enter = [this](double position, bool minor) {
        if (position == NoValue) return remove(position);
        AxisLabel label = AxisLabel::ofValue(position);
        label.generated = true;
        if (minor) label.minorTick = label.hidden = true;
        set(position, std::move(label));
    };
    // Minor ticks are entered last, so a position in both lists ends up as a minor tick.
    for (const double position : ticks.major) enter(position, false);
    for (const double position : ticks.minor) enter(position, true);
}

void TickTable::thin(int majorStep, int minorStep, int majorOffset, int minorOffset) {
    const std::int64_t step = std::max(majorStep, 1);
    // The remainder of a negative number is negative in C++, so it is shifted into range: offset
    // -1 with step 5 gives 4.
    const std::int64_t majorStart = (majorOffset % step + step) % step;
    const std::int64_t givenMinorStart = minorOffset == kNotGiven ? majorOffset : minorOffset;
    const std::int64_t minorStart = givenMinorStart < 0 ? majorStart : givenMinorStart;

    std::int64_t index = 0;
    for (auto& [position, label] : labels_) {
        if ((index - majorStart) % step != 0) {
            // With steps 4 and 2 and both offsets 0, entries 0 and 4 stay as they are, 2 and 6
            // become minor ticks, and 1, 3 and 5 lose their ticks.
            const bool keepsMinorTick = minorStep > 0 && (index - minorStart) % minorStep == 0;
            (keepsMinorTick ? label.minorTick : label.noTick) = true;
            label.hidden = true;
        }
        // Every entry counts, including those that are already minor ticks.
        ++index;
    }
}

}  // namespace zovella
