#pragma once

namespace zovella {

/// A font size in points as it is drawn: an absurdly large one becomes 100.
constexpr double saneFontSize(double points) { return points > 4096 ? 100 : points; }

}  // namespace zovella
