/*
 * Paints layers whose items each join several data sets: paint finds the x pixels, then hands
 * every item that has an x value to the derived drawItem through an ItemPainter, which turns data
 * values into canvas shapes. The painter gathers the extent of what it drew, and the item's label
 * is anchored to that. Hot spots do not use the extent; getImageMap builds them from the data
 * values and the half widths that prepareImageMap stored.
 */
#include "engine/xy/baseboxlayerimpl.h"

#include <zovella/drawarea.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/canvas/recordasimage.h"
#include "engine/chart/alignment.h"
#include "engine/kel/convert.h"

namespace zovella {

void ItemPainter::stem(double value1, double value2, int color) {
    if (value1 == NoValue || value2 == NoValue) return;
    // Dashes start at the bottom or left end.
    const auto [smaller, larger] = std::minmax({yMapping_.coor(value1), yMapping_.coor(value2)});
    if (layer_.frame().swapped)
        line({x_, smaller}, {x_, larger}, color);
    else
        line({x_, larger}, {x_, smaller}, color);
}

void ItemPainter::crossLine(double value, int fromOffset, int toOffset, int color) {
    if (value == NoValue) return;
    const int y = yMapping_.coor(value);
    line({x_ + fromOffset, y}, {x_ + toOffset, y}, color);
}

// Fills with the layer's main colour, so drawItem has to set that before it calls this.
void ItemPainter::box(double value1, double value2, int edgeColor) {
    if (value1 == NoValue || value2 == NoValue) return;
    const Point a = layer_.frame().toCanvas(Point{x_ - half_.left, yMapping_.coor(value1)});
    const Point b = layer_.frame().toCanvas(Point{x_ + half_.right, yMapping_.coor(value2)});
    layer_.canvas()->rect(a.x, a.y, b.x, b.y, edgeColor, kSameAsMainColor, layer_.borderEffect());
    include(a, b);
}

void ItemPainter::line(Point from, Point to, int color) {
    const Point a = layer_.frame().toCanvas(from), b = layer_.frame().toCanvas(to);
    layer_.canvas()->line(a.x, a.y, b.x, b.y, color, layer_.lineWidth());
    include(a, b);
}

void ItemPainter::include(Point a, Point b) {
    const Rect drawn = Rect::between(a, b);
    extent_ = extent_ ? extent_->united(drawn) : drawn;
}

// Whichever of this and setDataGap is called last applies.
void BaseBoxLayerImpl::setDataWidth(int width) {
    dataWidth_ = kel::limitPixels(width);
    dataGap_ = NoValue;
}

HalfWidths BaseBoxLayerImpl::halfWidths() const {
    // The centre pixel counts too: a width of 5 gives 2 and 2, 4 gives 2 and 1, and 0 gives 0 and
    // -1.
    if (dataGap_ == NoValue) return {dataWidth_ / 2, dataWidth_ - dataWidth_ / 2 - 1};
    if (data().pointCount() < 1) return {};
    const int width = kel::truncatePixels(slotSpan() * (1 - dataGap_) / data().pointCount());
    if (width <= 0) return {};
    const int half = (width - 1) / 2;
    // A width of 6 gives 3 and 2, but 4 gives 1 and 1.
    return {half % 2 == 0 && width % 2 == 0 ? half + 1 : half, half};
}

void BaseBoxLayerImpl::paint() {
    if (data().count() < 2) return;
    const HalfWidths half = halfWidths();
    // One y mapping serves all sets, that of the first set's axis.
    const CoorMapping xs = xMapping(), ys = yMapping(data()[0].getUseYAxis());
    const bool labelled = hasLabels(0);
    std::vector<std::optional<int>> xCoors;
    std::vector<int> placed;
    for (int item = 0; item < data().pointCount(); ++item) {
        const double x = data().x(item);
        xCoors.push_back(x == NoValue ? std::nullopt : std::optional(xs.coor(x)));
        if (xCoors.back()) placed.push_back(*xCoors.back());
    }
    // The choice needs the pixels of all items, so they are gathered in a pass of their own before
    // anything is drawn.
    std::optional<RecordAsImage> image;
    if (canvas()->hasVectorOutput() && outnumbersXPixels(placed)) image.emplace(*canvas());
    for (int item = 0; item < data().pointCount(); ++item) {
        const std::optional<int> xCoor = xCoors[static_cast<std::size_t>(item)];
        if (!xCoor) continue;
        ItemPainter painter(*this, ys, *xCoor, half);
        drawItem(painter, item);
        if (labelled && painter.extent()) drawLabel(item, *xCoor, *painter.extent());
    }
    finishLabels();
    if (image) image->finish();
}

void BaseBoxLayerImpl::drawLabel(int item, int xCoor, Rect extent) {
    const LabelStyle* style = getDataLabelStyle(0, item);
    // The first set with a value supplies the label's number, though the style is that of set 0.
    const auto source = std::ranges::find_if(data(), [&](const auto& set) { return set->getValue(item) != NoValue; });
    if (!style || source == data().end()) return;

    const int alignment = style->alignment();
    Point anchor = frame().swapped ? Point{(extent.left + extent.right) / 2, xCoor}
                                   : Point{xCoor, (extent.top + extent.bottom) / 2};
    // The label's named edge touches the opposite edge of the extent: a bottom-aligned label
    // stands on top of the item.
    if (isBottom(alignment)) anchor.y = extent.top;
    if (isTop(alignment)) anchor.y = extent.bottom;
    if (alignment == kLeft) anchor.x = extent.left;
    if (alignment == kRight) anchor.x = extent.right;
    paintLabel(*style, {(*source)->index(), item, (*source)->getValue(item)}, anchor, alignment);
}

void BaseBoxLayerImpl::formatAttr(ZVParser& parser, const char* field, const DataItem& item) {
    const auto found = std::ranges::find(fields_, field);
    if (found == fields_.end()) return LayerImpl::formatAttr(parser, field, item);
    parser.replaceNumber(*formatter(), data().value(static_cast<int>(found - fields_.begin()), item.item));
}

IntArray BaseBoxLayerImpl::getImageMap(int, int item) {
    std::optional<Interval> range;
    for (const auto& dataSet : data()) {
        const double v = dataSet->getValue(item);
        if (v != NoValue) range = range ? Interval{std::min(range->low, v), std::max(range->high, v)} : Interval{v, v};
    }
    if (!range || data().x(item) == NoValue) return {};

    const Axis* axis = data()[0].getUseYAxis();
    const int x = getXCoor(data().x(item));
    // Clipped to the frame along x; an item fully outside ends up with left beyond right and gets
    // no hot spot.
    Rect spot{std::max(frame().xOrigin, x - half_.left), getYCoor(range->high, axis),
              std::min(x + half_.right, frame().xEnd()), getYCoor(range->low, axis)};
    if (spot.left > spot.right) return {};

    if (const int height = std::abs(spot.top - spot.bottom); height < minImageMapSize_) {
        // With a minimum of 10 and a height of 3, 3 of the missing 7 pixels go above and 4 below.
        // When top and bottom come out reversed, their roles are swapped so that the spot still
        // grows.
        const int missing = minImageMapSize_ - height;
        const bool upright = spot.top <= spot.bottom;
        (upright ? spot.top : spot.bottom) -= missing / 2;
        (upright ? spot.bottom : spot.top) += missing - missing / 2;
    }
    return hotSpot_.setRect(spot, frame().swapped);
}

}  // namespace zovella
