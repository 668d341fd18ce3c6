/*
 * Turns a grid of values into a raster in two passes. Each grid row is first resampled to the
 * raster's width, and the raster rows between two neighbouring grid rows are then filled from
 * those results, column by column. The same walk serves straight and cubic pieces, which differ in
 * how they are built from the nodes and evaluated. It starts at the greatest y and moves towards
 * 0, keeping four resampled rows at a time, as many as one cubic interval needs.
 */
#include "engine/threed/gridinterpolator.h"

#include <algorithm>
#include <array>
#include <vector>

namespace zovella {
namespace {

/// The positions of an interval and of the nodes on either side of it. Where there is no such node, the end repeats.
struct Knots {
    int before, start, end, after;
};

/// The values at the four `Knots`.
struct KnotValues {
    double before, start, end, after;
};

// The straight line through `start` and `end`, as a function of the sample number. With a scale of
// 5, positions 10 to 30 and values 1 to 5, the step is 1 and the intercept -1, so sample 4, at
// position 20, gets 3.
class LinearPiece {
public:
    LinearPiece() = default;
    LinearPiece(const Knots& p, KnotValues z, int scale) {
        const double slope = (z.end - z.start) / (p.end - p.start);
        step_ = scale * slope;
        intercept_ = z.start - p.start * slope;
    }

    static double parameter(const Knots&, int sample, int) { return sample; }
    double operator()(double sample) const { return sample * step_ + intercept_; }

private:
    double step_ = 0, intercept_ = 0;
};

/// A Hermite curve whose tangents are those of the parabolas through each end and its two neighbours. An end without
/// an outer neighbour has no curvature.
class CubicPiece {
public:
    CubicPiece() = default;
    CubicPiece(const Knots& p, KnotValues z, int) : start_(z.start) {
        const double width = p.end - p.start, rise = z.end - z.start;
        const auto tangent = [&](double outerWidth, double outerRise) {
            // The nearer neighbour weighs more. Values 0, 1 and 4 at positions 0, 1 and 2 give (1
            // * 0.5 + 0.5 * 3) * 1 = 2, the slope of the parabola at 1. The last factor turns a
            // slope per position into one per unit of t.
            const double weight = width / (width + outerWidth);
            return (outerRise * weight / outerWidth + (1 - weight) * rise / width) * width;
        };
        // Positions are compared, not indices, so a node at the same place counts as none and
        // `outerWidth` is never 0.
        const bool hasStart = p.before != p.start, hasEnd = p.after != p.end;
        const double m0 = hasStart ? tangent(p.start - p.before, z.start - z.before) : 0;
        const double m1 = hasEnd ? tangent(p.after - p.end, z.after - z.end) : 0;
        if (hasStart && hasEnd) {
            a_ = m0 + m1 - 2 * rise;
            b_ = 3 * rise - 2 * m0 - m1;
            c_ = m0;
        } else if (hasStart) {
            // With b = -3a the second derivative, 6a + 2b, is 0 at t = 1, the end without a
            // neighbour.
            a_ = (m0 - rise) * 0.5;
            b_ = a_ * -3;
            c_ = m0;
        } else if (hasEnd) {
            // Leaving b at 0 takes the curvature away at t = 0, and 3a + c still gives the tangent
            // m1 at t = 1.
            a_ = (m1 - rise) * 0.5;
            c_ = a_ * -3 + m1;
        } else {
            c_ = rise;
        }
    }

    static double parameter(const Knots& p, int sample, int scale) {
        const double width = p.end - p.start;
        return static_cast<double>(sample) * scale / width - p.start / width;
    }
    double operator()(double t) const { return t * ((a_ * t + b_) * t + c_) + start_; }

private:
    double a_ = 0, b_ = 0, c_ = 0, start_ = 0;
};

/// A grid seen with its columns from left to right and its rows from the bottom up, however they were given.
class OrderedGrid {
public:
    OrderedGrid(std::span<const int> x, std::span<const int> y, std::span<const double> z)
        : x_(x), y_(y), z_(z), flipX_(x.back() < x.front()), flipY_(y.back() > y.front()) {}

    int columns() const { return static_cast<int>(x_.size()); }
    int rows() const { return static_cast<int>(y_.size()); }
    int x(int i) const { return x_[column(i)]; }
    int y(int j) const { return y_[row(j)]; }
    double z(int i, int j) const { return z_[row(j) * x_.size() + column(i)]; }

private:
    std::size_t column(int i) const { return flipX_ ? columns() - 1 - i : i; }
    std::size_t row(int j) const { return flipY_ ? rows() - 1 - j : j; }

    std::span<const int> x_, y_;
    std::span<const double> z_;
    bool flipX_, flipY_;
};

/// Brings each row of the grid to the raster's width, and fills the raster between each pair of such rows.
template <class Piece>
class Resampler {
public:
    Resampler(OrderedGrid grid, ValueRaster out) : grid_(grid), out_(out) {}

    void run() {
        if (!touchesRaster()) return;
        chooseColumns();
        for (auto& buffer : buffers_) buffer.resize(out_.width);
        pieces_.resize(out_.width);

        const int first = startRow();
        int row = first;
        resampleRow(row);
        if (row + 1 < grid_.rows()) resampleRow(row + 1);
        // Each turn brings in the row two further on, as the outer neighbour, before the interval
        // is filled. A row at a negative y lies beyond the raster's edge and ends the walk.
        for (; row + 1 < grid_.rows() && grid_.y(row) >= 0; ++row) {
            if (row + 2 < grid_.rows()) resampleRow(row + 2);
            fillAbove(row, row > first);
            copyIfOnSample(row);
        }
        if (grid_.rows() == 1)
            copyRow(0, nearestSample(grid_.y(0)));
        else
            copyIfOnSample(row);
    }

private:
    int maxX() const { return (out_.width - 1) * out_.scale; }
    int maxY() const { return (out_.height() - 1) * out_.scale; }
    int nearestSample(int position) const { return (position + out_.scale / 2) / out_.scale; }
    // Four consecutive rows get four different buffers, so row + 2 overwrites row - 2, which is no
    // longer read.
    std::vector<double>& buffer(int row) { return buffers_[static_cast<unsigned>(row) % buffers_.size()]; }

    bool touchesRaster() const {
        return grid_.y(0) >= 0 && grid_.y(grid_.rows() - 1) <= maxY() && grid_.x(0) <= maxX() &&
               grid_.x(grid_.columns() - 1) >= 0;
    }

    void chooseColumns() {
        firstColumn_ = out_.firstSampleFrom(grid_.x(0));
        lastColumn_ = std::min(out_.width - 1, grid_.x(grid_.columns() - 1) / out_.scale);
        if (grid_.columns() == 1) firstColumn_ = lastColumn_ = nearestSample(grid_.x(0));
    }

    /// The row that starts the interval across the raster's bottom edge, or else the lowest one.
    int startRow() const {
        // `touchesRaster` has found the last row within `maxY()`, so the search ends. For y of 50,
        // 30 and 10 and a `maxY()` of 40 it stops at row 1, and the walk starts at row 0 because
        // the interval from 50 to 30 crosses the edge.
        int row = 0;
        while (grid_.y(row) > maxY()) ++row;
        return row > 0 && grid_.y(row) < maxY() ? row - 1 : row;
    }

    void resampleRow(int row) {
        std::vector<double>& samples = buffer(row);
        const int last = grid_.columns() - 1;
        for (int k = 0; k < last && grid_.x(k) <= maxX(); ++k) {
            const int before = std::max(k - 1, 0), after = std::min(k + 2, last);
            const Knots p{grid_.x(before), grid_.x(k), grid_.x(k + 1), grid_.x(after)};
            const int begin = out_.firstSampleFrom(p.start), end = std::min(out_.width, out_.firstSampleFrom(p.end));
            // Skips an interval that holds no sample, which includes one between two nodes at the
            // same position, whose width of 0 the piece would divide by.
            if (begin >= end) continue;
            const Piece piece(p, {grid_.z(before, row), grid_.z(k, row), grid_.z(k + 1, row), grid_.z(after, row)},
                              out_.scale);
            for (int i = begin; i < end; ++i) samples[i] = piece(Piece::parameter(p, i, out_.scale));
        }
        // The intervals leave out their right end, so the last node is set here. A single column
        // goes to the nearest sample.
        if (const int x = grid_.x(last); x <= maxX() && (last == 0 || x % out_.scale == 0))
            samples[nearestSample(x)] = grid_.z(last, row);
    }

    /// Fills the raster's rows from the grid row after `row` down to, but without, `row` itself.
    void fillAbove(int row, bool hasRowBelow) {
        const int above = std::min(row + 2, grid_.rows() - 1), below = hasRowBelow ? row - 1 : row;
        const Knots p{grid_.y(above), grid_.y(row + 1), grid_.y(row), grid_.y(below)};
        const int begin = out_.firstSampleFrom(p.start), end = std::min(out_.height(), out_.firstSampleFrom(p.end));
        if (begin >= end) return;
        for (int i = firstColumn_; i <= lastColumn_; ++i)
            pieces_[i] = Piece(p, {buffer(above)[i], buffer(row + 1)[i], buffer(row)[i], buffer(below)[i]}, out_.scale);
        for (int j = begin; j < end; ++j) {
            const std::span<double> samples = out_.row(j);
            const double t = Piece::parameter(p, j, out_.scale);
            for (int i = firstColumn_; i <= lastColumn_; ++i) samples[i] = pieces_[i](t);
        }
    }

    // `fillAbove` leaves out the row at the interval's end, so a grid row that falls on a raster
    // row is copied.
    void copyIfOnSample(int row) {
        if (const int y = grid_.y(row); y >= 0 && y <= maxY() && y % out_.scale == 0) copyRow(row, y / out_.scale);
    }

    void copyRow(int row, int rasterRow) {
        const std::span<double> samples = out_.row(rasterRow);
        for (int i = firstColumn_; i <= lastColumn_; ++i) samples[i] = buffer(row)[i];
    }

    OrderedGrid grid_;
    ValueRaster out_;
    int firstColumn_ = 0, lastColumn_ = -1;
    std::array<std::vector<double>, 4> buffers_;  // The last four rows that were resampled.
    std::vector<Piece> pieces_;
};

template <class Piece>
void resample(std::span<const int> x, std::span<const int> y, std::span<const double> z, ValueRaster out) {
    if (!x.empty() && !y.empty() && out.height() > 0) Resampler<Piece>({x, y, z}, out).run();
}

}  // namespace

void GridInterpolator::linearInterpolate(std::span<const int> x, std::span<const int> y, std::span<const double> z,
                                         ValueRaster out) {
    resample<LinearPiece>(x, y, z, out);
}

void GridInterpolator::splineInterpolate(std::span<const int> x, std::span<const int> y, std::span<const double> z,
                                         ValueRaster out) {
    resample<CubicPiece>(x, y, z, out);
}

}  // namespace zovella
