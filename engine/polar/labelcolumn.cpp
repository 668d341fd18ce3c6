#include "engine/polar/labelcolumn.h"

#include <algorithm>
#include <vector>

namespace zovella {
namespace {

using Pixels = std::int64_t;

/// How an overlap is shared between the label that is being placed and those above it.
struct Sharing {
    Pixels up;       ///< What is asked of the labels above.
    Pixels down;     ///< What the new label takes on itself.
    Pixels maxDown;  ///< Its distance from the lower bound.

    /// Keeps a label that has been moved by `shift` from ending farther above its own place than the new label below,
    /// as far as the bound allows. What is asked only shrinks, so for a run of labels this is the same once, for the
    /// least shift among them, as label by label.
    void balanceFor(Pixels shift) {
        const Pixels half = (down + up + shift + 1) / 2;
        if (half >= up) return;
        const Pixels total = up + down;
        down = std::min(total - half, maxDown);
        up = total - down;
    }
};

/// Labels that touch, each one's bottom the next one's top. Pushed from below, they move together.
struct Run {
    std::size_t first;  ///< Its top label.
    Pixels room;        ///< Between its top label and the bottom of the one above, or the top bound.
    Pixels minShift;    ///< The least that any of its labels has moved down so far.
};

/// The labels are left where they came in until `finish`; meanwhile runs hold where they are.
class Column {
public:
    Column(std::span<ColumnLabel> labels, int topBound, int bottomBound)
        : labels_(labels), topBound_(topBound), bottomBound_(bottomBound) {}

    void placeFirst() {
        const ColumnLabel& label = labels_.front();
        const Pixels move = std::max(topBound_ - label.top, std::min<Pixels>(bottomBound_ - label.bottom(), 0));
        runs_.push_back({0, label.top + move - topBound_, label.shift + move});
        lastBottom_ = label.bottom() + move;
    }

    void placeBelowPrevious(std::size_t index) {
        const ColumnLabel& label = labels_[index];
        const Pixels overlap = lastBottom_ - label.top;
        const Pixels roomBelow = bottomBound_ - label.bottom();
        Pixels move = std::min<Pixels>(roomBelow, 0);
        if (overlap > 0 || overlap > roomBelow) {
            const Pixels down = overlap > 0 ? std::min(overlap / 2, roomBelow) : roomBelow;
            move = overlap - moveUp({overlap - down, down, roomBelow});
        }
        const Pixels room = label.top + move - lastBottom_;
        if (room == 0)
            runs_.back().minShift = std::min(runs_.back().minShift, label.shift + move);
        else
            runs_.push_back({index, room, label.shift + move});
        lastBottom_ = label.bottom() + move;
    }

    /// Moves each label to the place of its run.
    void finish() {
        for (std::size_t r = 0; r < runs_.size(); ++r) {
            const std::size_t first = runs_[r].first, end = r + 1 < runs_.size() ? runs_[r + 1].first : labels_.size();
            Pixels top = (first == 0 ? topBound_ : labels_[first - 1].bottom()) + runs_[r].room;
            for (std::size_t k = first; k < end; ++k) {
                labels_[k].shift += top - labels_[k].top;
                labels_[k].top = top;
                top = labels_[k].bottom();
            }
        }
    }

private:
    /// Moves the labels above the new one up by at most their shares, pushing those that are in their way, and
    /// returns how far the lowest got. Runs are asked from the bottom up until one has room enough or an end is met.
    Pixels moveUp(Sharing sharing) {
        asked_.clear();
        for (std::size_t r = runs_.size(); r-- > 0;) {
            sharing.balanceFor(runs_[r].minShift);
            // Some label in this run would move by nothing, and so would the labels below it in the run.
            if (sharing.up <= 0) break;
            asked_.push_back(sharing.up);
            sharing.up -= runs_[r].room;
            if (r == 0 || sharing.up <= 0) break;
        }

        // From the highest run asked down, each moves by what it was asked as far as the room above it allows. Every
        // run but the highest then closes the gap above it, and joins the run there.
        const std::size_t highest = runs_.size() - asked_.size();
        Pixels movedAbove = 0;
        std::size_t kept = highest;
        for (std::size_t r = highest; r < runs_.size(); ++r) {
            Run& run = runs_[r];
            const Pixels moved = std::max<Pixels>(std::min(asked_[runs_.size() - 1 - r], run.room + movedAbove), 0);
            run.room += movedAbove - moved;
            run.minShift -= moved;
            movedAbove = moved;
            if (run.room == 0 && r > 0)
                runs_[kept - 1].minShift = std::min(runs_[kept - 1].minShift, run.minShift);
            else
                runs_[kept++] = run;
        }
        runs_.resize(kept);
        lastBottom_ -= movedAbove;
        return movedAbove;
    }

    std::span<ColumnLabel> labels_;
    Pixels topBound_, bottomBound_;
    std::vector<Run> runs_;
    Pixels lastBottom_ = 0;      ///< Where the last label placed ends now.
    std::vector<Pixels> asked_;  ///< What each run was asked to move, from the lowest up.
};

}  // namespace

void separateLabels(std::span<ColumnLabel> labels, int topBound, int bottomBound) {
    if (labels.empty()) return;
    Column column(labels, topBound, bottomBound);
    column.placeFirst();
    for (std::size_t i = 1; i < labels.size(); ++i) column.placeBelowPrevious(i);
    column.finish();
}

}  // namespace zovella
