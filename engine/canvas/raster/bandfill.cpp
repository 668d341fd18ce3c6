#include "engine/canvas/raster/bandfill.h"

#include <zovella/lineobj.h>

#include <cmath>

#include "engine/canvas/linegeometry.h"
#include "engine/canvas/raster/smoothspan.h"
#include "engine/kel/convert.h"
#include "engine/kel/views.h"

namespace zovella {
namespace {

/// Reads a line position by position, one position ahead.
class LineReader {
public:
    /// Stands before position `first`, which must be at least 1.
    LineReader(LineObj& line, int first, int count) : line_(line), count_(count), position_(first - 1) {
        current_ = read(position_);
        next_ = read(first);
    }

    void advance() {
        previous_ = current_;
        current_ = next_;
        next_ = read(++position_ + 1);
    }

    double value() const { return current_.value; }
    bool flagged() const { return current_.flagged; }

    /// The line as the border of a band that reaches to the value `facing`.
    Crossing border(double facing, const BandPlacement& placement) const {
        double v = value();
        const double before = previous_.value == NoValue ? v : previous_.value;
        const double after = next_.value == NoValue ? v : next_.value;

        // Only a neighbour inside the band makes the line cut into the pixels of this position.
        const double inwards = facing > v ? 1 : -1;
        double slope = 0;
        if (inwards * before > inwards * v || inwards * after > inwards * v)
            slope = inwards * after >= inwards * before ? v - before : after - v;
        if (liesAtBandEnd(v, placement.extent)) {
            v = limited(placement);
            slope = 0;
        }
        const double origin = placement.valueOffset;
        return {origin + v, 1 / std::sqrt(1 + slope * slope), origin + std::min({v, before, after}),
                origin + std::max({v, before, after})};
    }

    double limited(const BandPlacement& placement) const { return valueInsideBand(value(), placement.extent); }

private:
    struct Sample {
        double value = NoValue;
        bool flagged = false;
    };

    Sample read(int position) {
        if (position >= count_) return {};
        const double value = kel::dataValue(line_.getY(position));
        return {value, line_.inGap()};
    }

    LineObj& line_;
    int count_, position_;
    Sample previous_, current_, next_;
};

template <bool kTransposed>
void fillAcross(Surface& surface, int row, const Crossing& low, const Crossing& high, Color color) {
    const Rect clip = surface.clip();
    if (row < (kTransposed ? clip.left : clip.top) || row > (kTransposed ? clip.right : clip.bottom)) return;
    SmoothSpanFiller<kTransposed>(surface, color, false).fill(row, low, high);
}

}  // namespace

void fillBand(Surface& surface, LineObj& line1, LineObj& line2, BandColors normal, BandColors flagged,
              const BandPlacement& placement) {
    if (placement.count < 2) return;
    const int offset = kel::limitPixels(placement.offset);
    const int first = std::max(1, -offset);
    const int last = std::min(placement.count, (placement.swapXY ? surface.height() : surface.width()) - offset) - 1;
    const auto fill = placement.swapXY ? fillAcross<false> : fillAcross<true>;

    LineReader a(line1, first, placement.count), b(line2, first, placement.count);
    for (int position = first; position <= last; ++position) {
        a.advance();
        b.advance();
        if (a.value() == NoValue || b.value() == NoValue || a.limited(placement) == b.limited(placement)) continue;

        const bool rises = b.value() < a.value();
        const BandColors colors = a.flagged() || b.flagged() ? flagged : normal;
        const Color color = surface.colors().resolve(rises ? colors.up : colors.down);
        if (color == kClear) continue;
        const LineReader &low = rises ? b : a, &high = rises ? a : b;
        fill(surface, offset + position, low.border(high.value(), placement), high.border(low.value(), placement),
             color);
    }
}

}  // namespace zovella
