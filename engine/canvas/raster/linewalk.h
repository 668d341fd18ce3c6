#pragma once

#include <cmath>

#include "engine/canvas/raster/coordinates.h"
#include "engine/canvas/raster/lineframe.h"

// A part of the painting of lines, local to each file that includes it: how the painter is inlined depends on it.

namespace zovella {
namespace {

/// `steps` in whole steps, plus `more`, but no more than `limit`; 1 when `steps` is NaN.
inline int atMost(double steps, int more, int limit) {
    if (steps >= limit - more) return limit;
    return steps >= 0 ? static_cast<int>(steps) + more : 1;
}

/// Bresenham's walk over the centre pixels of a clipped line, from its first end to its second.
template <class Number>
class LineWalk {
public:
    /// Above what the walk's own rounding can add up to over the steps that `straightAhead` vouches for: each of
    /// those sums rounds by at most 2^-53 of the decision that they start from, so the 16,384 steps of a walk across a
    /// large canvas stray by less than 2e-12 of it, and the 2^24 steps of the longest by less than 1.9e-9, within a
    /// slack of twice that. Larger, it only vouches for fewer steps at once. Integers are exact, and take none.
    static constexpr Number kSlack = 4e-9;

    /// `origin` is a point of the ideal line.
    LineWalk(const FramedLine& line, PointF origin)
        : u(toPixel(line.ends[0].x)),
          v(toPixel(line.ends[0].y)),
          stepsLeft((toPixel(line.ends[1].x) - u) * line.direction()),
          uStep_(line.direction()),
          vStep_(line.direction() * line.vStep),
          reversed_(line.reversed) {
        const auto du = static_cast<Number>(line.du), dv = static_cast<Number>(line.dv);
        const Number along = u - static_cast<Number>(origin.x), across = static_cast<Number>(origin.y) - v;
        decision = 2 * (along * dv + line.vStep * across * du + dv) - du;

        // Backwards, the walk undoes the step that the forward walk would have taken, so both give the same pixels.
        const Number straight = 2 * dv, diagonal = 2 * (dv - du);
        increments_[0] = uStep_ * straight;
        increments_[1] = uStep_ * diagonal;
        bias_ = reversed_ * diagonal;
        threshold_ = reversed_ * straight;
    }

    /// Returns whether v changed.
    bool step() {
        const bool diagonal = (decision - bias_ < threshold_) == reversed_;
        // Both sums are made while the comparison is, so that the next decision waits only for the choice.
        const Number straight = decision + increments_[0], across = decision + increments_[1];
        decision = diagonal ? across : straight;
        u += uStep_;
        v += diagonal * vStep_;
        --stepsLeft;
        return diagonal;
    }

    /// `step` for a walk known to go backwards or forwards, for a loop that tells the way once. Forwards, the bias and
    /// the threshold are zeros, so the comparison that decides the step waits for no subtraction. It repeats `step`
    /// rather than share a helper with it, through which GCC chose each decision with more instructions.
    template <bool kReversed>
    bool stepAs() {
        const bool diagonal = kReversed ? decision - bias_ < threshold_ : !(decision < 0);
        // Both sums are made while the comparison is, so that the next decision waits only for the choice.
        const Number straight = decision + increments_[0], across = decision + increments_[1];
        decision = diagonal ? across : straight;
        u += uStep_;
        v += diagonal * vStep_;
        --stepsLeft;
        return diagonal;
    }

    bool reversed() const { return reversed_; }
    int uStep() const { return uStep_; }
    /// What a step that changes v adds to it.
    int vStep() const { return vStep_; }
    /// What a step that keeps v adds to the decision value.
    Number straightIncrement() const { return increments_[0]; }

    /// How many pixels from the current one on, at most `limit`, surely keep v. Beyond rounding, a step keeps v while
    /// a margin stays, which each such step shrinks by the same amount.
    int straightAhead(int limit) const {
        const Number margin = reversed_ ? decision - bias_ - threshold_ : -decision;
        const Number safe = margin - kSlack * (std::abs(decision) + std::abs(bias_) + std::abs(threshold_) + 1);
        if (!(safe > 0)) return 1;
        return atMost(safe / std::abs(increments_[0]), 2, limit);
    }

    /// `count` of the steps that `straightAhead` vouches for. The decision value adds up as it does step by step.
    void straightSteps(int count) {
        Number sum = decision;
        for (int i = 0; i < count; ++i) sum += increments_[0];
        decision = sum;
        u += count * uStep_;
        stepsLeft -= count;
    }

    int u, v, stepsLeft;
    Number decision;

private:
    /// Clipped coordinates are not large, which spares the rounding the branches of the general one.
    static int toPixel(double coordinate) { return roundCoordinate(coordinate); }

    int uStep_, vStep_;
    bool reversed_;
    Number increments_[2], bias_, threshold_;
};

}  // namespace
}  // namespace zovella
