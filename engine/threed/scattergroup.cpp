/*
 * Keeps one group's points, symbol and legend key, and paints the points one at a time. Layout has
 * two stages: `layoutLegend` makes the symbol's picture and hands the key to the legend, and
 * `layoutChart` settles the colours, which may depend on the colour axis. Painting sets the
 * canvas's main colour for a point before it draws, so that `kSameAsMainColor` means that point's
 * colour. The key's icon and text hold references to the group, which must outlive them.
 */
#include "engine/threed/scattergroup.h"

#include <zovella/coloraxis.h>

#include <cmath>
#include <utility>

#include "engine/canvas/maincolor.h"
#include "engine/canvas/shape.h"
#include "engine/chart/formatter.h"
#include "engine/chart/legendboximpl.h"
#include "engine/chart/zvparser.h"
#include "engine/kel/convert.h"
#include "engine/kel/views.h"
#include "engine/threed/fielddata.h"

namespace zovella {
namespace {

/// A symbol keeps only `kSameAsMainColor`, which follows each point. Other colours are handed over at the layout.
int earlyColor(int color) { return color == kSameAsMainColor ? color : kAutoColor; }

void include(Interval& range, Interval more) {
    range = {std::min(range.low, more.low), std::max(range.high, more.high)};
}

/// The range of a grid's positions that count from 0, when the other side of the grid is `given`.
void includeImplied(Interval& range, const std::vector<double>& given, const std::vector<double>& z) {
    // With 3 given positions and 12 heights the other side has 12 / 3 = 4 positions, 0 to 3. Fewer
    // heights than positions would end the range below 0 and are passed over.
    if (!given.empty() && z.size() >= given.size())
        include(range, Interval{0, static_cast<double>(z.size()) / static_cast<double>(given.size()) - 1});
}

double middleOfScale(const Axis& axis) {
    const double low = axis.getMinValue(), high = axis.getMaxValue();
    if (!axis.isLogScale()) return (low + high) / 2;
    // The middle of a logarithmic scale is the geometric mean: 10 for 1 to 100, and -10 for -100
    // to -1. Ends of opposite sign have none, and 1 stands in.
    return low * high >= 0 ? std::copysign(std::sqrt(low * high), low) : 1;
}

}  // namespace

/// The symbol in the legend, at a fixed size or else at its own. It asks the group each time, because the caller may
/// still replace the symbol.
class ThreeDScatterGroupImpl::KeyIcon final : public Shape {
public:
    KeyIcon(ThreeDScatterGroupImpl& group, Size size, bool resized) : group_(group), size_(size), resized_(resized) {}

    int getWidth() const override { return size_.width; }
    int getHeight() const override { return size_.height; }

    void paintAt(DrawArea* canvas, int x, int y) const override {
        if (resized_) {
            group_.useIconColor();
            // `paint` takes the centre of the symbol, whereas x and y are the icon's corner.
            group_.symbol_.paint(canvas, x + size_.width / 2, y + size_.height / 2, size_.width, size_.height);
        } else if (const auto icon = makeSymbolShape(group_.symbol_)) {
            // A shape drawn in place takes the colour that its picture would have been rendered in.
            if (group_.symbol_.outgrowsPicture()) group_.useIconColor();
            icon->paintAt(canvas, x, y);
        }
    }

private:
    ThreeDScatterGroupImpl& group_;
    Size size_;
    bool resized_;
};

class ThreeDScatterGroupImpl::KeyText final : public LegendText {
public:
    explicit KeyText(const ThreeDScatterGroupImpl& group) : group_(group) {}

    std::string getText(const char* format, int escapeMode) override {
        ZVParser parser(format, escapeMode);
        // A legend entry has no point of its own, so the fields of a point are answered from a
        // default item, with 0 for x, y and z.
        return parser.fill(group_.chart_.getFormatter(),
                           [&](const char* name) { group_.answerField(parser, name, {}); });
    }

private:
    const ThreeDScatterGroupImpl& group_;
};

ThreeDScatterGroupImpl::ThreeDScatterGroupImpl(ThreeDChart& chart, int index, const char* name, DoubleArray x,
                                               DoubleArray y, DoubleArray z)
    : chart_(chart),
      canvas_(*chart.getRawDrawArea()),
      index_(index),
      name_(kel::textOf(name)),
      x_(kel::copyData(x)),
      y_(kel::copyData(y)),
      z_(kel::copyData(z)) {}

void ThreeDScatterGroupImpl::setDataSymbol(int symbol, int size, int fillColor, int edgeColor, int lineWidth) {
    // The symbol is told of no real colour yet; `setSymbolColors` keeps those for `layoutChart`.
    // An automatic fill becomes a palette colour by group, `kDataColor` + 2 for index 2.
    symbol_.setSymbol(symbol, size, earlyColor(fillColor), earlyColor(edgeColor), lineWidth);
    setSymbolColors(fillColor == kAutoColor ? kDataColor + index_ : fillColor, edgeColor);
}

void ThreeDScatterGroupImpl::setDataSymbol(const char* imageFile) {
    symbol_.setSymbol(imageFile);
    setSymbolColors(kTransparent, kLineColor);
}

void ThreeDScatterGroupImpl::setDataSymbol(const DrawArea* image) {
    symbol_.setSymbol(image);
    setSymbolColors(kTransparent, kLineColor);
}

void ThreeDScatterGroupImpl::setDataSymbol(IntArray polygon, int size, int fillColor, int edgeColor) {
    symbol_.setSymbol(polygon, size, earlyColor(fillColor), earlyColor(edgeColor));
    setSymbolColors(fillColor, edgeColor);
}

void ThreeDScatterGroupImpl::setSymbolColors(int mainColor, int edgeColor) {
    mainColor_ = mainColor;
    edgeColor_ = edgeColor == kAutoColor ? kLineColor : edgeColor;
    // Each stage of the layout does its work once per symbol, so a new symbol has to open both
    // again.
    pictureMade_ = colorsSettled_ = false;
}

void ThreeDScatterGroupImpl::setDropLine(int dropLineColor, int dropLineWidth) {
    dropLineColor_ = dropLineColor;
    dropLineWidth_ = kel::limitPixels(dropLineWidth);
}

void ThreeDScatterGroupImpl::setLegendIcon(int width, int height, int color) {
    iconSize_ = {kel::limitPixels(width), kel::limitPixels(height)};
    iconColor_ = color;
}

void ThreeDScatterGroupImpl::widen(ScatterExtent& extent) const {
    include(extent.x, rangeOf(x_));
    include(extent.y, rangeOf(y_));
    include(extent.z, rangeOf(z_));
    if (x_.empty()) includeImplied(extent.x, y_, z_);
    if (y_.empty()) includeImplied(extent.y, x_, z_);
}

std::size_t ThreeDScatterGroupImpl::itemCount() const {
    if (!FieldView{x_, y_, z_}.isGrid()) return std::min({x_.size(), y_.size(), z_.size()});
    // A grid of heights alone would be divided by a length of 0 below. With 4 x values, no y and
    // 12 heights there are 4 columns and 12 / 4 = 3 rows.
    if (x_.empty() && y_.empty()) return 0;
    const std::size_t columns = x_.empty() ? z_.size() / y_.size() : x_.size();
    const std::size_t rows = y_.empty() ? z_.size() / x_.size() : y_.size();
    return columns * rows;
}

ScatterItem ThreeDScatterGroupImpl::item(std::size_t index) const {
    const int item = static_cast<int>(index);
    if (!FieldView{x_, y_, z_}.isGrid()) return {x_[index], y_[index], z_[index], item};
    // The heights of a grid run row by row.
    const std::size_t columns = x_.empty() ? z_.size() / y_.size() : x_.size();
    // The columns must be derived as in `itemCount`, or the indices would not fit. With 4 columns,
    // index 6 is column 2 of row 1.
    const std::size_t column = index % columns, row = index / columns;
    const auto position = [](const std::vector<double>& given, std::size_t i) {
        return given.empty() ? static_cast<double>(i) : given[i];
    };
    return {position(x_, column), position(y_, row), z_[index], item};
}

void ThreeDScatterGroupImpl::makePicture() {
    // Both stages of the layout call this, and the flag lets only the first of them make the
    // picture.
    if (!std::exchange(pictureMade_, true)) symbol_.layoutLegend(&canvas_);
}

void ThreeDScatterGroupImpl::layoutLegend() {
    // Comes before the early return because `paintSymbol` needs the picture even when the group
    // has no key.
    makePicture();
    LegendBoxImpl* legend = chart_.findLegend();
    // A width or height of 0 leaves the group out of the legend. A negative width keeps the
    // symbol's own size, and a negative height follows the width, so 20 by -1 becomes 20 by 20.
    if (!legend || name_.empty() || iconSize_.width == 0 || iconSize_.height == 0) return;

    std::unique_ptr<const Shape> icon;
    if (iconSize_.width > 0) {
        const int height = iconSize_.height > 0 ? iconSize_.height : iconSize_.width;
        icon = std::make_unique<KeyIcon>(*this, Size{iconSize_.width, height}, true);
    } else if (picture()) {
        icon = std::make_unique<KeyIcon>(*this, symbol_.naturalSize(), false);
    }
    legend->addEntry(LegendBoxImpl::positionOfSeries(index_), std::make_unique<KeyText>(*this), kTransparent, 0,
                     std::move(icon));
}

void ThreeDScatterGroupImpl::layoutChart() {
    if (std::exchange(colorsSettled_, true)) return;
    makePicture();
    // The main colour is set first, so that a symbol in `kSameAsMainColor` is laid out in the
    // colour of its icon.
    useIconColor();
    symbol_.layoutChart(&canvas_, mainColor_, edgeColor_);
}

void ThreeDScatterGroupImpl::usePointColor(double z) const {
    // The main colour stays on the canvas after the call, so each drawing has to set it anew.
    setMainColor(canvas_, mainColor_ == kSameAsMainColor ? chart_.colorAxis()->getColor(z) : mainColor_);
}

void ThreeDScatterGroupImpl::useIconColor() const {
    // The automatic icon of a group coloured by z takes the colour halfway along the colour axis,
    // that of 5 on a linear scale from 0 to 10.
    if (iconColor_ == kAutoColor)
        usePointColor(middleOfScale(*chart_.colorAxis()));
    else
        setMainColor(canvas_, iconColor_);
}

void ThreeDScatterGroupImpl::paintSymbol(Point center, double z) {
    if (!picture()) return;
    usePointColor(z);
    const Size size = symbolSize();
    symbol_.paint(&canvas_, center.x, center.y, size.width, size.height);
}

void ThreeDScatterGroupImpl::paintDropLine(PointF from, PointF to, double z) const {
    if (!hasDropLine()) return;
    usePointColor(z);
    canvas_.line(from.x, from.y, to.x, to.y, dropLineColor_, dropLineWidth_);
}

void ThreeDScatterGroupImpl::answerField(ZVParser& parser, const char* name, const ScatterItem& item) const {
    const Formatter& formatter = *chart_.getFormatter();
    const auto number = [&](double value) { parser.replaceNumber(formatter, value); };
    // A label is written by its axis with the format string of the current field, a plain number
    // by way of the chart's formatter.
    const auto label = [&](const Axis* axis, double value) {
        parser.replaceAttr(axis->internalGetFormattedLabel(parser.getFormatString(), value));
    };
    const std::string_view field = name;
    if (field == "x") return number(item.x);
    if (field == "y") return number(item.y);
    if (field == "z") return number(item.z);
    if (field == "xLabel") return label(chart_.xAxis(), item.x);
    if (field == "yLabel") return label(chart_.yAxis(), item.y);
    if (field == "zLabel") return label(chart_.zAxis(), item.z);
    if (field == "dataSetName" || field == "name") return parser.replaceAttr(name_);
    if (field == "dataItem") return number(item.index);
    if (field == "dataSetNo") return number(index_);
    // A name not known here is left to the chart, with the numbers of the group and the point.
    chart_.formatCustomAttr(&parser, &formatter, index_, item.index, name);
}

}  // namespace zovella
