#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace zovella {

/// The rows that the edges of an outline cross, for a sweep that looks only at the edges on the current row.
class EdgeTable {
public:
    struct Entry {
        int edge;  ///< the owner's index of the edge
        int firstRow, lastRow;
    };

    void clear() { entries_.clear(); }

    /// Both rows are included.
    void add(int edge, int firstRow, int lastRow) { entries_.push_back({edge, firstRow, lastRow}); }

    /// Divides the rows from `top` to `bottom` into bands that the same edges cross throughout, and calls
    /// `visit(firstRow, lastRow, entries)` for each. The entries come in no particular order.
    template <class Visit>
    void sweep(int top, int bottom, Visit visit) {
        std::ranges::sort(entries_, {}, &Entry::firstRow);
        active_.clear();
        auto next = entries_.cbegin();
        for (int row = top; row <= bottom;) {
            for (; next != entries_.cend() && next->firstRow <= row; ++next) active_.push_back(*next);
            std::erase_if(active_, [row](const Entry& entry) { return entry.lastRow < row; });

            int last = next == entries_.cend() ? bottom : std::min(bottom, next->firstRow - 1);
            for (const Entry& entry : active_) last = std::min(last, entry.lastRow);
            if (!active_.empty()) visit(row, last, std::span<const Entry>(active_));
            row = last + 1;
        }
    }

private:
    std::vector<Entry> entries_, active_;
};

}  // namespace zovella
