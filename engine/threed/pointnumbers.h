#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace zovella {

/// Numbers the points of all the groups of a 3D scatter together, item by item and within an item group by group, so
/// that one number orders the points as their item and then their group do.
class PointNumbers {
public:
    explicit PointNumbers(std::size_t groups) : groups_(std::max<std::size_t>(groups, 1)) {}

    /// Calls `visitor` with a value of the type that holds every number of `items` items a group: `Narrow` where it
    /// suffices, as 32 bits nearly always do, and 64 bits otherwise.
    template <std::unsigned_integral Narrow = std::uint32_t, typename Visitor>
    auto visitIndex(std::size_t items, Visitor&& visitor) const {
        if (items <= std::numeric_limits<Narrow>::max() / groups_) return visitor(Narrow{});
        return visitor(std::uint64_t{});
    }
    std::uint64_t of(int group, int item) const { return static_cast<std::uint64_t>(item) * groups_ + group; }
    int group(std::uint64_t number) const { return static_cast<int>(number % groups_); }
    int item(std::uint64_t number) const { return static_cast<int>(number / groups_); }

private:
    std::uint64_t groups_;
};

}  // namespace zovella
