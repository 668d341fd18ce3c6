#pragma once

#include <zovella/constants.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zovella {

struct Ticks;

/// What stands at one position of an axis: a tick, a label, or both.
struct AxisLabel {
    double value = NoValue;  ///< What the text is made from; `NoValue` for a plain text.
    std::string text;
    bool minorTick = false;
    bool noTick = false;
    bool hidden = false;     ///< The text is not shown.
    bool generated = false;  ///< It comes from the ticks of the scale, not from the caller.
    bool textFinal = false;  ///< The layout leaves the text alone.
    int level = 0;           ///< The rank of its format; a higher one wins a collision.
    /// Where the text was last painted, for the image map; empty when it was not.
    std::vector<int> outline;

    /// The label that shows `value`; `MinorTickOnly` and `MicroTickOnly` give a bare minor tick.
    static AxisLabel ofValue(double value);

    /// Settles the text, obeying a tick directive at its start. An empty text removes the tick.
    void setDirectedText(std::string_view directed);

    bool showsText() const { return !hidden && !text.empty(); }
};

/// The ticks and labels of an axis, by position.
class TickTable {
public:
    /// NaN is never a position: it finds nothing and stores nothing.
    AxisLabel* find(double position);
    const AxisLabel* find(double position) const;
    void set(double position, AxisLabel label);
    /// Stores a label unless the position has one.
    void setIfFree(double position, AxisLabel label);
    void remove(double position);
    /// Empties the table and hands over what it held.
    std::map<double, AxisLabel> takeLabels() { return std::exchange(labels_, {}); }

    /// Stores a caller's text. One that asks for neither text nor tick removes the label.
    void addAxisLabel(double position, std::string_view directedText);
    /// Stores the ticks of a scale, over whatever stands at their positions.
    void makeTicks(const Ticks& ticks);
    /// Hides the labels that are not on the step. See `Axis::setLabelStep`.
    void thin(int majorStep, int minorStep, int majorOffset, int minorOffset);

    /// The distance between the first two major ticks of the last scale, or 0.
    double majorTickInc() const { return majorTickInc_; }

    bool empty() const { return labels_.empty(); }
    auto begin() { return labels_.begin(); }
    auto end() { return labels_.end(); }
    auto begin() const { return labels_.begin(); }
    auto end() const { return labels_.end(); }

private:
    std::map<double, AxisLabel> labels_;
    double majorTickInc_ = 0;
};

}  // namespace zovella
