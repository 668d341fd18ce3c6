/*
 * Lays out and paints a table whose grid of positions points at cells, where one cell may cover
 * several positions. A cell takes what it leaves unset from the styles of its starting column and
 * row, then from the table's style. Measuring is lazy: a size query or a paint measures columns,
 * then rows, and the result is kept until a track is inserted or `layout` is called. A change to
 * text, spans or styles after a measurement therefore needs `layout` before the sizes follow it.
 */
#include <zovella/drawarea.h>
#include <zovella/zvmltable.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <span>
#include <vector>

#include "engine/canvas/anchor.h"
#include "engine/chart/textboximpl2.h"
#include "engine/kel/convert.h"

namespace zovella {
namespace {

/// Bounds the memory of a table's grid. A larger table is cut to it, and a full one takes no more columns or rows.
constexpr int kMaxPositions = 1 << 22;

/// Columns and rows follow the same rules. A track is either, and this says which.
enum Dimension { kColumns, kRows };

/// Adjacent tracks.
struct Span {
    // The default span covers no position, and its index of -1 finds no track style. A new cell
    // thus inherits from the table's style until `setCell` gives it its spans.
    int first = -1, count = 0;

    int end() const { return first + count; }
};

/// What cells and styles share: a width never becomes their wrap width for good, because the table keeps changing it.
class TableBox : public TextBoxImpl2 {
public:
    using TextBoxImpl2::TextBoxImpl2;

    // Measuring passes 0 here and painting passes the column width. A wrap width that was set on
    // the box itself has to outlast both, so it is put back after the base call.
    void setWidth(int width) override {
        const int maxWidth = own_.maxWidth;
        TextBoxImpl2::setWidth(width);
        own_.maxWidth = maxWidth;
    }
    void setSize(int width, int height) override {
        setHeight(height);
        setWidth(width);
    }
    // A wrap width from the cascade wins. Otherwise text within 5 degrees of horizontal wraps at
    // the given width: 183 degrees leaves 3 and wraps, 90 does not. Without a positive width the
    // result is INT_MAX, so that columns are measured with unwrapped text.
    int getMaxWidth() const override {
        if (const auto given = findMaxWidth()) return *given;
        const double slant = std::fmod(getTextAngle(), 180);
        const bool horizontal = slant < 5 || slant > 175;
        return horizontal && getGivenWidth() > 0 ? getGivenWidth() : INT_MAX;
    }
};

/// The style of one column or row.
class TrackStyle final : public TableBox {
public:
    TrackStyle(Dimension dimension, int serial, const TableBox& tableStyle)
        : TableBox(nullptr), dimension_(dimension), serial_(serial), tableStyle_(tableStyle) {}

    const TextBoxImpl2* getDefault() const override { return &tableStyle_; }
    // Drops the size across the track: on a column style, 80 by 20 sets the width of 80 alone.
    void setSize(int width, int height) override { dimension_ == kColumns ? setWidth(width) : setHeight(height); }

    int givenExtent() const { return dimension_ == kColumns ? getGivenWidth() : getGivenHeight(); }
    // Compares when the styles were made, not when they were last changed.
    bool isNewerThan(const TrackStyle& other) const { return serial_ > other.serial_; }

private:
    Dimension dimension_;
    int serial_;
    const TableBox& tableStyle_;
};

/// The styles of a table. A track has none until it is asked for.
struct Styles {
    // Track styles refer to this box, so it is declared before them and destroyed after them.
    TableBox table{nullptr};
    // Indexed by `Dimension`. The lengths of the two vectors are the table's column and row
    // counts, so a null entry still counts as a track. The pointers keep a style's address fixed
    // when tracks are inserted.
    std::array<std::vector<std::unique_ptr<TrackStyle>>, 2> tracks;

    const TrackStyle* find(Dimension dimension, int index) const {
        return index >= 0 && index < std::ssize(tracks[dimension]) ? tracks[dimension][index].get() : nullptr;
    }
    /// Below 1 when the track follows its cells.
    int givenExtent(Dimension dimension, int index) const {
        const TrackStyle* style = find(dimension, index);
        return style ? style->givenExtent() : 0;
    }
};

class Cell final : public TableBox {
public:
    Cell(DrawArea* canvas, const Styles& styles) : TableBox(canvas), styles_(styles) {}

    const TextBoxImpl2* getDefault() const override { return nextInCascade(*this); }
    bool startsAt(int col, int row) const { return spans[kColumns].first == col && spans[kRows].first == row; }

    std::array<Span, 2> spans;
    // While this is false the spans may be out of date, and measuring and inserting pass the cell
    // over.
    bool inGrid = false;

private:
    // With a column style of serial 0 and a row style of serial 3, the order is cell, row, column,
    // table, root. A track style's own default is the table's style, so the step from the newer to
    // the older one has to be made here, where both tracks are known.
    const TextBoxImpl2* nextInCascade(const TextBoxImpl2& box) const override {
        const TrackStyle* newer = styles_.find(kColumns, spans[kColumns].first);
        const TrackStyle* older = styles_.find(kRows, spans[kRows].first);
        // After this, `newer` is null only if neither track has a style.
        if (!newer || (older && older->isNewerThan(*newer))) std::swap(newer, older);

        if (&box == this && newer) return newer;
        if (&box == this) return &styles_.table;
        return &box == newer && older ? older : box.getDefault();
    }

    const Styles& styles_;
};

class ZVMLTableImpl final : public ZVMLTable {
public:
    ZVMLTableImpl(DrawArea* canvas, int cols, int rows) : canvas_(canvas) {
        cols = std::clamp(cols, 0, kMaxPositions);
        // Keeps columns times rows within the limit: 3000 by 3000 becomes 3000 by 1398. The
        // divisor is at least 1 for a table without columns.
        rows = std::clamp(rows, 0, kMaxPositions / std::max(cols, 1));
        styles_.tracks[kColumns].resize(cols);
        styles_.tracks[kRows].resize(rows);
        grid_.resize(cols * rows);
        styles_.table.setBackground(kTransparent, kLineColor, 0);
    }

    void setPos(int x, int y, int alignment) override {
        position_ = limitPoint(x, y);
        alignment_ = alignment;
    }
    void setOrigin(int x, int y) override { origin_ = limitPoint(x, y); }

    TextBox* insertCol(int col) override { return insertTrack(kColumns, col); }
    TextBox* appendCol() override { return insertCol(INT_MAX); }
    int getColCount() const override { return trackCount(kColumns); }
    TextBox* insertRow(int row) override { return insertTrack(kRows, row); }
    TextBox* appendRow() override { return insertRow(INT_MAX); }
    int getRowCount() const override { return trackCount(kRows); }

    TextBox* setText(int col, int row, const char* text) override;
    TextBox* setCell(int col, int row, int colSpan, int rowSpan, const char* text) override;
    TextBox* getCell(int col, int row) override;
    TextBox* getColStyle(int col) override { return trackStyle(kColumns, col); }
    TextBox* getRowStyle(int row) override { return trackStyle(kRows, row); }
    TextBox* getStyle() override { return &styles_.table; }

    void layout() override { needsMetrics_ = true; }
    int getColWidth(int col) override { return hasTrack(kColumns, col) ? measuredExtent(kColumns, {col, 1}) : 0; }
    int getRowHeight(int row) override { return hasTrack(kRows, row) ? measuredExtent(kRows, {row, 1}) : 0; }
    int getWidth() override { return measuredExtent(kColumns, {0, getColCount()}); }
    int getHeight() override { return measuredExtent(kRows, {0, getRowCount()}); }

    void paint(DrawArea* canvas) override;

private:
    int trackCount(Dimension dimension) const { return static_cast<int>(styles_.tracks[dimension].size()); }
    bool hasTrack(Dimension dimension, int index) const { return index >= 0 && index < trackCount(dimension); }
    bool hasPosition(int col, int row) const { return hasTrack(kColumns, col) && hasTrack(kRows, row); }
    // Does not check the position, so callers do that first.
    Cell*& at(int col, int row) { return grid_[row * getColCount() + col]; }

    TextBox* trackStyle(Dimension dimension, int index);
    TextBox* insertTrack(Dimension dimension, int index);
    void setInGrid(Cell& cell, bool inGrid);

    // Valid only once the edges are measured. A span of `{0, col}` gives the distance from the
    // table's left edge to that column.
    int extent(Dimension dimension, Span span) const {
        return kel::saturatePixels(edges_[dimension][span.end()] - edges_[dimension][span.first]);
    }
    int measuredExtent(Dimension dimension, Span span);
    void measureTracks(Dimension dimension);
    int measureCell(Dimension dimension, Cell& cell) const;
    void widenForSpan(Dimension dimension, Cell& cell, std::span<const int> natural, std::span<int> widened) const;

    DrawArea* canvas_;
    Point position_, origin_;
    int alignment_ = kTopLeft;
    // Declared before `cells_`, because the cells refer to it as long as they live.
    Styles styles_;
    int stylesMade_ = 0;
    std::vector<std::unique_ptr<Cell>> cells_;  // Those that left the grid stay, since callers may still hold them.
    std::vector<Cell*> grid_;                   // Row by row; a cell stands at every position that it covers.
    bool needsMetrics_ = true;
    std::array<std::vector<std::int64_t>, 2> edges_;  // Where each track starts, and where the last one ends.
};

TextBox* ZVMLTableImpl::setText(int col, int row, const char* text) {
    TextBox* cell = getCell(col, row);
    if (cell) cell->setText(text);
    return cell;
}

// A position inside a spanning cell gives that cell, and an empty one gets a new cell. Outside the
// table the result is null.
TextBox* ZVMLTableImpl::getCell(int col, int row) {
    if (hasPosition(col, row) && at(col, row)) return at(col, row);
    return setCell(col, row, 1, 1, nullptr);
}

TextBox* ZVMLTableImpl::setCell(int col, int row, int colSpan, int rowSpan, const char* text) {
    if (!hasPosition(col, row)) return nullptr;
    const Span cols{col, std::clamp(colSpan, 1, getColCount() - col)};
    const Span rows{row, std::clamp(rowSpan, 1, getRowCount() - row)};

    Cell* cell = at(col, row);
    // A cell is reused, with its settings, only at the position where it starts. Elsewhere in its
    // span a new cell replaces it.
    if (!cell || !cell->startsAt(col, row)) cell = cells_.emplace_back(std::make_unique<Cell>(canvas_, styles_)).get();
    cell->setText(text);

    // A covered cell leaves as a whole: if it spans columns 0 to 2, a single cell set at column 1
    // also empties columns 0 and 2. This must precede the change of spans, since `setInGrid`
    // clears by the spans that a cell still has.
    for (int r = rows.first; r < rows.end(); ++r)
        for (int c = cols.first; c < cols.end(); ++c)
            if (Cell* covered = at(c, r)) setInGrid(*covered, false);
    cell->spans = {cols, rows};
    setInGrid(*cell, true);
    return cell;
}

void ZVMLTableImpl::setInGrid(Cell& cell, bool inGrid) {
    cell.inGrid = inGrid;
    const auto [cols, rows] = cell.spans;
    for (int row = rows.first; row < rows.end(); ++row)
        std::fill_n(&at(cols.first, row), cols.count, inGrid ? &cell : nullptr);
}

TextBox* ZVMLTableImpl::trackStyle(Dimension dimension, int index) {
    if (!hasTrack(dimension, index)) return nullptr;
    auto& style = styles_.tracks[dimension][index];
    // The serial is taken at the first request, so merely asking for a style settles its rank
    // among the others.
    if (!style) style = std::make_unique<TrackStyle>(dimension, stylesMade_++, styles_.table);
    return style.get();
}

TextBox* ZVMLTableImpl::insertTrack(Dimension dimension, int index) {
    const int across = trackCount(dimension == kColumns ? kRows : kColumns);
    // A new track adds `across` positions. With 1000 rows the table stops at 4194 columns.
    if (trackCount(dimension) >= kMaxPositions / std::max(across, 1)) return nullptr;

    index = std::clamp(index, 0, trackCount(dimension));
    auto& tracks = styles_.tracks[dimension];
    tracks.insert(tracks.begin() + index, nullptr);
    // A new column changes the index of later positions, so the grid is emptied and refilled from
    // the spans. The track vector has to grow first, since `at` takes the column count from it.
    grid_.assign(grid_.size() + across, nullptr);
    for (const auto& cell : cells_) {
        if (!cell->inGrid) continue;
        // For a cell over columns 2 to 4, an insertion at 2 moves it to 3, one at 4 widens it to
        // four columns, and one at 5 leaves it alone.
        Span& span = cell->spans[dimension];
        if (span.first >= index)
            ++span.first;
        else if (span.end() > index)
            ++span.count;
        setInGrid(*cell, true);
    }
    needsMetrics_ = true;
    return trackStyle(dimension, index);
}

int ZVMLTableImpl::measuredExtent(Dimension dimension, Span span) {
    if (needsMetrics_) {
        // Cells are not told of changes to the styles they inherit from, so their laid-out text
        // may be stale.
        for (const auto& cell : cells_) cell->invalidate();
        measureTracks(kColumns);
        measureTracks(kRows);
        needsMetrics_ = false;
    }
    return extent(dimension, span);
}

void ZVMLTableImpl::measureTracks(Dimension dimension) {
    std::vector<int> natural;
    for (int i = 0; i < trackCount(dimension); ++i) natural.push_back(std::max(styles_.givenExtent(dimension, i), 0));
    for (const auto& cell : cells_) {
        const Span span = cell->spans[dimension];
        // A track with a given size ignores its cells, even when their content needs more.
        if (cell->inGrid && span.count == 1 && styles_.givenExtent(dimension, span.first) < 1)
            natural[span.first] = std::max(natural[span.first], measureCell(dimension, *cell));
    }

    // Spanning cells share by `natural` and write to `widened`, so the result does not depend on
    // the order of the cells.
    std::vector<int> widened = natural;
    for (const auto& cell : cells_)
        if (cell->inGrid && cell->spans[dimension].count > 1) widenForSpan(dimension, *cell, natural, widened);

    auto& edges = edges_[dimension];
    edges.assign(1, 0);
    for (const int size : widened) edges.push_back(edges.back() + size);
}

/// The room that a cell needs. Its height depends on the widths of the columns, so those come first.
int ZVMLTableImpl::measureCell(Dimension dimension, Cell& cell) const {
    if (dimension == kColumns) {
        // Clears the width left by an earlier measurement or paint, which would otherwise be
        // measured again.
        cell.setWidth(0);
        return cell.getWidth();
    }
    // The same extra pixel as in `paint`, so that text wraps here as it will when painted.
    if (const int width = extent(kColumns, cell.spans[kColumns]); width > 0) cell.setWidth(width + 1);
    cell.setHeight(0);
    return cell.getHeight();
}

/// Shares what a spanning cell lacks among its tracks without a given size, in proportion to their natural sizes.
void ZVMLTableImpl::widenForSpan(Dimension dimension, Cell& cell, std::span<const int> natural,
                                 std::span<int> widened) const {
    const Span span = cell.spans[dimension];
    std::vector<int> freeTracks;
    double fixedTotal = 0, freeTotal = 0;
    for (int i = span.first; i < span.end(); ++i) {
        const bool fixed = styles_.givenExtent(dimension, i) > 0;
        (fixed ? fixedTotal : freeTotal) += natural[i];
        if (!fixed) freeTracks.push_back(i);
    }
    if (freeTracks.empty()) return;

    const double needed = measureCell(dimension, cell) - fixedTotal;
    if (needed <= freeTotal) return;
    for (const int i : freeTracks) {
        // If a cell needs 200 over a fixed track of 40 and free ones of 20 and 60, `needed` is 160
        // and the shares are 40 and 120. Free tracks that are all 0 wide share equally.
        const double share =
            freeTotal > 0 ? natural[i] * needed / freeTotal : needed / static_cast<double>(freeTracks.size());
        // Rounding up keeps the sum from falling short, and the maximum keeps what another
        // spanning cell asked for.
        widened[i] = std::max(widened[i], kel::ceilToInt(share));
    }
}

void ZVMLTableImpl::paint(DrawArea* canvas) {
    // The size queries also bring the edges up to date, which the `extent` calls below rely on.
    const Point topLeft = position_ + origin_ - anchorOffset({getWidth(), getHeight()}, alignment_);
    Cell emptyCell(canvas_, styles_);
    for (int row = 0; row < getRowCount(); ++row) {
        for (int col = 0; col < getColCount(); ++col) {
            // Positions without a cell still show the background and border of their styles, which
            // are looked up by these spans.
            emptyCell.spans = {Span{col, 1}, Span{row, 1}};
            Cell& cell = at(col, row) ? *at(col, row) : emptyCell;
            const Size size{extent(kColumns, cell.spans[kColumns]), extent(kRows, cell.spans[kRows])};
            // A spanning cell is painted once, from its first position, and tracks without extent
            // are left out.
            if (!cell.startsAt(col, row) || size.width < 1 || size.height < 1) continue;
            // The extra pixel lets neighbours share their border.
            cell.setSize(size.width + 1, size.height + 1);
            cell.setPos(topLeft.x + extent(kColumns, {0, col}), topLeft.y + extent(kRows, {0, row}));
            cell.paint(canvas);
        }
    }
}

}  // namespace
}  // namespace zovella

// The caller owns the returned table.
ZVMLTable* ZVMLTable::create(DrawArea* canvas, int cols, int rows) {
    return new zovella::ZVMLTableImpl(canvas, cols, rows);
}
