#include "engine/polar/labelcolumn.h"

#include <algorithm>
#include <vector>

namespace zovella {
namespace {

using Pixels = std::int64_t;

void moveDown(ColumnLabel& label, Pixels distance) {
    label.top += distance;
    label.shift += distance;
}

/// How an overlap is shared between the label that is being placed and those above it.
struct Sharing {
    Pixels up;       ///< What is asked of the labels above.
    Pixels down;     ///< What the new label takes on itself.
    Pixels maxDown;  ///< Its distance from the lower bound.

    /// Keeps `label` from ending farther above its own place than the new label below, as far as the bound allows.
    void balanceFor(const ColumnLabel& label) {
        const Pixels half = (down + up + label.shift + 1) / 2;
        if (half >= up) return;
        const Pixels total = up + down;
        down = std::min(total - half, maxDown);
        up = total - down;
    }
};

class Column {
public:
    Column(std::span<ColumnLabel> labels, int topBound, int bottomBound)
        : labels_(labels), topBound_(topBound), bottomBound_(bottomBound) {}

    void placeFirst() {
        ColumnLabel& label = labels_.front();
        moveDown(label, std::max(topBound_ - label.top, std::min<Pixels>(bottomBound_ - label.bottom(), 0)));
        growStuck(0);
    }

    void placeBelowPrevious(std::size_t index) {
        placeBelow(index);
        growStuck(index);
    }

private:
    struct Request {
        std::size_t index;
        Pixels distance;
    };

    void placeBelow(std::size_t index) {
        ColumnLabel& label = labels_[index];
        const Pixels overlap = -roomAbove(index);
        const Pixels roomBelow = bottomBound_ - label.bottom();
        if (overlap <= 0 && overlap <= roomBelow) return moveDown(label, std::min<Pixels>(roomBelow, 0));

        const Pixels down = overlap > 0 ? std::min(overlap / 2, roomBelow) : roomBelow;
        moveDown(label, overlap - moveUp(index - 1, {overlap - down, down, roomBelow}));
    }

    Pixels roomAbove(std::size_t index) const {
        return labels_[index].top - (index == 0 ? topBound_ : labels_[index - 1].bottom());
    }

    /// Takes the labels up to `placed` that can no longer move into the stuck run at the top.
    void growStuck(std::size_t placed) {
        while (stuck_ <= placed && roomAbove(stuck_) <= 0) ++stuck_;
    }

    /// Moves a label up by at most its share, pushing those that are in its way, and returns how far it got.
    Pixels moveUp(std::size_t index, Sharing sharing) {
        requests_.clear();
        // Once a column overflows, every label pushes against the full column above it; the stuck run ends the push
        // there, or the search would walk back over every packed label for each new one.
        for (; index >= stuck_; --index) {
            sharing.balanceFor(labels_[index]);
            requests_.push_back({index, sharing.up});
            sharing.up -= roomAbove(index);
            if (index == 0 || sharing.up <= 0) break;
        }
        Pixels moved = 0;
        for (auto request = requests_.rbegin(); request != requests_.rend(); ++request) {
            moved = std::max<Pixels>(std::min(request->distance, roomAbove(request->index)), 0);
            moveDown(labels_[request->index], -moved);
        }
        return moved;
    }

    std::span<ColumnLabel> labels_;
    Pixels topBound_, bottomBound_;
    std::vector<Request> requests_;
    /// The labels before this one touch the top bound or the label above, and so none of them can move up again.
    std::size_t stuck_ = 0;
};

}  // namespace

void separateLabels(std::span<ColumnLabel> labels, int topBound, int bottomBound) {
    if (labels.empty()) return;
    Column column(labels, topBound, bottomBound);
    column.placeFirst();
    for (std::size_t i = 1; i < labels.size(); ++i) column.placeBelowPrevious(i);
}

}  // namespace zovella
