#pragma once

#include <cstdint>
#include <utility>

#include "engine/kel/convert.h"
#include "engine/kel/geometry.h"

namespace zovella {

/// Thins out a dense line to at most four points in each pixel column: the first, the highest, the lowest and the last.
/// Neighbouring columns are joined through their extremes alone.
///
/// It takes points and gaps through the same two calls as the `Sink` to which it passes them on.
template <class Sink>
class ColumnReducer {
public:
    explicit ColumnReducer(Sink& sink) : sink_(sink) {}

    /// `position` grows from one point to the next.
    void addPoint(PointF point, int position) {
        const std::int64_t column = kel::roundToInt(point.x);
        const Sample sample{point, position};
        if (open_ && column == column_) [[likely]] {
            if (point.y > lowest_.point.y) lowest_ = sample;
            if (point.y < highest_.point.y) highest_ = sample;
        } else {
            openColumn(column, sample);
        }
        last_ = sample;
    }

    void addGap() {
        finish();
        gapPending_ = true;
    }

    /// Passes on the column that is still open.
    void finish() {
        if (open_) closeColumn(false);
    }

private:
    struct Sample {
        PointF point;
        int position = 0;
    };

    void openColumn(std::int64_t column, const Sample& first) {
        const bool adjacent = open_ && (column == column_ + 1 || column == column_ - 1);
        if (open_) closeColumn(adjacent);
        if (std::exchange(gapPending_, false)) sink_.addGap();
        open_ = true;
        joined_ = adjacent;
        column_ = column;
        first_ = highest_ = lowest_ = first;
    }

    void closeColumn(bool joinsNext) {
        const bool lowestFirst = lowest_.position < highest_.position;
        const Sample &earlier = lowestFirst ? lowest_ : highest_, &later = lowestFirst ? highest_ : lowest_;
        if (!joined_) pass(first_);
        if (joined_ || earlier.point != first_.point) pass(earlier);
        if (later.point != earlier.point) pass(later);
        if (!joinsNext && last_.point != later.point) pass(last_);
        open_ = false;
    }

    void pass(const Sample& sample) { sink_.addPoint(sample.point, sample.position); }

    Sink& sink_;
    std::int64_t column_ = 0;
    Sample first_, highest_, lowest_, last_;
    bool open_ = false, joined_ = false, gapPending_ = false;
};

}  // namespace zovella
