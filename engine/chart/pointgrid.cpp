/*
 * Recognises a complete rectangular grid in three parallel arrays of points and turns them into
 * two axes and a matrix. Incomplete points are moved out first, then the distinct x and y values
 * become columns and rows, and each z is placed by the ranks of its coordinates. The arrays
 * receive the grid only after the last check has passed.
 */
#include "engine/chart/pointgrid.h"

#include <algorithm>
#include <span>

#include "engine/chart/data/series.h"

namespace zovella {
namespace {

constexpr std::size_t kSmallestGrid = 4;

/// Moves the complete points to the front, fills the rest with `NoValue`, and gives their number.
std::size_t dropIncompletePoints(std::vector<double>& x, std::vector<double>& y, std::vector<double>& z) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (!isValidData(x[i]) || !isValidData(y[i]) || !isValidData(z[i])) continue;
        // `count` never exceeds `i`, so no value is overwritten before it is read.
        x[count] = x[i];
        y[count] = y[i];
        z[count++] = z[i];
    }
    for (auto* values : {&x, &y, &z}) std::ranges::fill(std::span(*values).subspan(count), NoValue);
    return count;
}

std::vector<double> distinctValues(std::span<const double> values) {
    std::vector<double> sorted(values.begin(), values.end());
    std::ranges::sort(sorted);
    // Equality is exact: coordinates that differ by a rounding error make separate columns or
    // rows.
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    return sorted;
}

std::size_t rankOf(double value, const std::vector<double>& sorted) {
    return std::ranges::lower_bound(sorted, value) - sorted.begin();
}

}  // namespace

bool convertToGrid(std::vector<double>& x, std::vector<double>& y, std::vector<double>& z) {
    if (x.size() != y.size() || x.size() != z.size() || x.size() < kSmallestGrid) return false;
    const std::size_t count = dropIncompletePoints(x, y, z);

    std::vector<double> columns = distinctValues(std::span(x).first(count));
    // The size test comes first, which keeps the remainder from dividing by 0 when no point is
    // left.
    if (columns.size() < 2 || count % columns.size() != 0) return false;
    std::vector<double> rows = distinctValues(std::span(y).first(count));
    if (rows.size() < 2 || columns.size() * rows.size() != count) return false;

    // There are as many points as cells, so the grid is complete unless two share a cell.
    std::vector<double> grid(count, NoValue);
    for (std::size_t i = 0; i < count; ++i) {
        // With 3 columns, a point in row 1 and column 2 goes to cell 1 * 3 + 2 = 5.
        double& cell = grid[rankOf(y[i], rows) * columns.size() + rankOf(x[i], columns)];
        if (cell != NoValue) return false;
        cell = z[i];
    }
    x = std::move(columns);
    y = std::move(rows);
    z = std::move(grid);
    return true;
}

}  // namespace zovella
