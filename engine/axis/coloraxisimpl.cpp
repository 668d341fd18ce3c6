/*
 * Draws a colour axis: a bar whose brush turns a pixel into a value and the value into a colour,
 * with the ticks and labels of the base axis and an optional box around them. The setters store
 * choices, and layout() then places the ticks and builds the colour mapper from their values.
 * Until that has happened there is no mapper, and single colours come out as kTransparent. Sizes
 * are measured on demand after the layout and cached. paint() does nothing without a position;
 * with one, it works from the size to the top left corner and from there to the origin of the bar.
 */
#include <zovella/coloraxis.h>
#include <zovella/drawarea.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "engine/axis/axisimpl.h"
#include "engine/axis/colormapper.h"
#include "engine/canvas/anchor.h"
#include "engine/canvas/brush/colorbrush.h"
#include "engine/chart/textboximpl.h"
#include "engine/kel/views.h"

namespace zovella {
namespace {

constexpr int kDefaultLevels = 16;
constexpr int kDefaultPixelsPerLevel = 50;
constexpr int kDefaultBarWidth = 15;

/// The brush of the colour bar. It keeps its own copy of the scale, because a canvas may outlive the axis.
class ZColor final : public DynamicGradient {
public:
    /// `pos` is the x or y coordinate at which the axis starts.
    ZColor(AxisMapping mapping, std::shared_ptr<const ColorMapper> mapper, bool horizontal, int pos)
        : mapping_(std::move(mapping)), mapper_(std::move(mapper)), horizontal_(horizontal), pos_(pos) {}

    // y grows downwards but a vertical axis grows upwards, hence the reversed difference: if the
    // axis starts at y = 300, pixel 250 lies 50 along it.
    int getColor(int x, int y) override {
        const double start = pos_;
        return getColor(getValue(horizontal_ ? x - start : start - y));
    }
    int getColor(double value) override { return mapper_ ? mapper_->color(value) : kTransparent; }
    DoubleArray getThresholds() override { return mapper_ ? kel::view(mapper_->thresholds()) : DoubleArray{}; }
    double getCoor(double value) override { return mapping_.exactCoor(value); }
    double getValue(double coor) override { return mapping_.value(coor); }
    bool isHorizontal() override { return horizontal_; }
    bool isSmooth() override { return mapper_ && mapper_->isSmooth(); }
    int getPos() override { return pos_; }

private:
    AxisMapping mapping_;
    // layout() puts a new mapper in place instead of changing the old one, so a brush already on a
    // canvas keeps its colours.
    std::shared_ptr<const ColorMapper> mapper_;
    bool horizontal_;
    int pos_;
};

class ColorAxisImpl final : public ColorAxis, public AxisImpl {
public:
    ColorAxisImpl(BaseChart* chart, DrawArea* canvas, const Formatter* formatter);

    void setColorGradient(bool isContinuous, IntArray colors, int underflowColor, int overflowColor) override;
    void setAxisPos(int x, int y, int alignment) override;
    void setLevels(int maxLevels) override { levels_ = maxLevels > 0 ? maxLevels : kDefaultLevels; }
    void setCompactAxis(bool compact) override { compact_ = compact; }
    void setAxisBorder(int edgeColor, int raisedEffect) override;
    void setBoundingBox(int fillColor, int edgeColor, int raisedEffect) override;
    void setBoxMargin(int m) override { setBoxMargin(m, m, m, m); }
    void setBoxMargin(int leftMargin, int rightMargin, int topMargin, int bottomMargin) override;
    void setRoundedCorners(int r1, int r2, int r3, int r4) override;
    // Without a box, only the length of the bar counts along the axis, so labels that hang over
    // its ends do not affect the alignment. Across the axis, labels and title are included.
    int getBoxWidth() override { return !hasBox_ && !isVertical() ? getLength() : boxSize().width; }
    int getBoxHeight() override { return !hasBox_ && isVertical() ? getLength() : boxSize().height; }
    int getColor(double z) const override { return mapper_ ? mapper_->color(z) : kTransparent; }
    void getColors(IntArray out, DoubleArray values, int stride, bool transpose) const override;
    DoubleArray getThresholds() const override { return mapper_ ? kel::view(mapper_->thresholds()) : DoubleArray{}; }
    bool isSmooth() const override { return mapper_ && mapper_->isSmooth(); }

    void setLength(int length) override;
    void setWidth(int width) override;
    void layout(double lower, double upper) override;
    void paint() override;

private:
    /// Spreads the ticks so that there are no more bands than levels.
    void limitTickDensity();
    /// The extent of the bar, the labels and the title; nothing before the layout.
    Bounds contentBounds();
    Margins boxMargins();
    Size boxSize();
    Point originInBox(Point topLeft);
    void paintBar();

    ColorGradient gradient_;
    std::shared_ptr<const ColorMapper> mapper_;  ///< Null before the layout.
    int levels_ = kDefaultLevels;
    bool compact_ = false;
    std::optional<Point> position_;
    int positionAlignment_ = kTopLeft;
    int barEdgeColor_ = kTransparent;
    int barRaisedEffect_ = 0;
    bool hasBox_ = false;
    TextBoxImpl box_;  ///< It never has a text.
    std::optional<Margins> margins_;
    // Filled by contentBounds() once there is a mapper, and dropped when the length or the width
    // changes.
    std::optional<Bounds> measured_;
};

ColorAxisImpl::ColorAxisImpl(BaseChart* chart, DrawArea* canvas, const Formatter* formatter)
    : AxisImpl(chart, canvas, formatter) {
    look().colorAxisMode = true;
    setAutoScale(0, 0, 0);
    setWidth(kDefaultBarWidth);
    setLabelGap(3);
    setLength(kDefaultLevels * kDefaultPixelsPerLevel);
    setVisible(true);
    box_.setContainer(chart);
    box_.setBackground(kTransparent, kLineColor);
}

// Read as a 16-bit number, 0xFF00 is -256, and the mask turns it back into 0xFF00. The range stops
// short of -1, which stays as given.
void ColorAxisImpl::setColorGradient(bool isContinuous, IntArray colors, int underflowColor, int overflowColor) {
    gradient_ = {kel::toVector(colors), isContinuous, underflowColor, overflowColor};
    // Some hosts read a literal such as &hFF00 as a negative 16-bit number.
    for (int& color : gradient_.colors)
        if (color >= -0x8000 && color < -1) color &= 0xFFFF;
}

void ColorAxisImpl::setAxisPos(int x, int y, int alignment) {
    position_ = limitPoint(x, y);
    positionAlignment_ = alignment;
}

void ColorAxisImpl::setAxisBorder(int edgeColor, int raisedEffect) {
    barEdgeColor_ = edgeColor;
    barRaisedEffect_ = raisedEffect;
}

void ColorAxisImpl::setBoundingBox(int fillColor, int edgeColor, int raisedEffect) {
    box_.setBackground(fillColor, edgeColor, raisedEffect);
    hasBox_ = true;
}

void ColorAxisImpl::setBoxMargin(int leftMargin, int rightMargin, int topMargin, int bottomMargin) {
    margins_ = {kel::limitPixels(leftMargin), kel::limitPixels(rightMargin), kel::limitPixels(topMargin),
                kel::limitPixels(bottomMargin)};
    hasBox_ = true;
}

void ColorAxisImpl::setRoundedCorners(int r1, int r2, int r3, int r4) {
    box_.setRoundedCorners(r1, r2, r3, r4);
    hasBox_ = true;
}

void ColorAxisImpl::getColors(IntArray out, DoubleArray values, int stride, bool transpose) const {
    // A stride of 0 would divide by zero below. Before the layout there is no mapper, and the
    // output stays untouched.
    if (!mapper_ || (transpose && stride < 1)) return;
    const auto source = kel::elements(values);
    const std::span target(const_cast<int*>(out.data), kel::elements(out).size());
    // Transposing reads rows of `stride` values and writes them column by column: 6 values with a
    // stride of 3 make 2 rows, and the value at index 1 goes to 1 * 2 + 0 = 2. An incomplete last
    // row is dropped.
    const std::size_t columns = transpose ? stride : 1, rows = source.size() / columns;
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t column = 0; column < columns; ++column) {
            const double z = source[row * columns + column];
            const std::size_t index = column * rows + row;
            // A NoValue leaves its output slot as the caller filled it, and an output that is too
            // short gets what fits.
            if (z != NoValue && index < target.size()) target[index] = mapper_->color(z);
        }
    }
}

void ColorAxisImpl::setLength(int length) {
    if (length != getLength()) measured_.reset();
    AxisImpl::setLength(length);
}

void ColorAxisImpl::setWidth(int width) {
    if (width != getWidth()) measured_.reset();
    AxisImpl::setWidth(width);
    setTickLength(width, width);
}

void ColorAxisImpl::limitTickDensity() {
    // 800 pixels and 16 levels allow one band per 50 pixels. Minor ticks count as well, because
    // layout() makes a threshold of each placed tick: spacings of 40 and 10 both become 50.
    const int perLevel = getLength() / levels_;
    const int major = majorTickSpacing(), minor = tickDensity().minor;
    if (minor < 1) {
        if (major < perLevel) setTickDensity(perLevel, -1);
    } else if (std::min(major, minor) < perLevel) {
        setTickDensity(std::max(major, perLevel), std::max(minor, perLevel));
    }
}

void ColorAxisImpl::layout(double lower, double upper) {
    // A scale set after the following began (a 3D chart's axis follows z) came last, and following would undo it.
    dropOverruledLeader();
    // This is read before limitTickDensity() can widen it, because the compact length goes by the
    // spacing that was asked for.
    const int spacing = majorTickSpacing();
    limitTickDensity();
    AxisImpl::layout(lower, upper);
    syncLayout();

    std::vector<double> thresholds;
    std::int64_t majorTicks = 0;
    for (const auto [value, minor] : placedTicks()) {
        thresholds.push_back(value);
        majorTicks += !minor;
    }
    // Nine major ticks at a spacing of 30 make the bar 8 * 30 = 240 pixels long; one tick or none
    // still counts as one interval. The thresholds are values, not pixels, so the new length does
    // not affect them.
    if (compact_) setLength(kel::saturate(std::max<std::int64_t>(majorTicks - 1, 1) * spacing));
    mapper_ = std::make_shared<ColorMapper>(std::move(thresholds), gradient_);
}

Bounds ColorAxisImpl::contentBounds() {
    // Before the layout the empty result is not stored, so a later call can still measure.
    if (!measured_ && mapper_) measured_ = measure();
    return measured_.value_or(Bounds{});
}

Margins ColorAxisImpl::boxMargins() {
    if (!hasBox_) return {};
    if (margins_) return *margins_;
    // The side of the bar without labels gets up to half as much again.
    const auto margin = [this](double fontSize, int labelsOpposite, int overhang) {
        // With a font size of 8 and an overhang of 3, the bare side gets max(8, 12 - 3) = 9; from
        // an overhang of 4 on it gets 8.
        const bool bare = getOrientation() == labelsOpposite;
        return kel::truncatePixels(bare ? std::max(fontSize, 1.5 * fontSize - overhang) : fontSize);
    };
    const Bounds bounds = contentBounds();
    const double fontWidth = look().labelStyle.getFontWidth(), fontHeight = look().labelStyle.getFontHeight();
    return {margin(fontWidth, kRight, -bounds.left), margin(fontWidth, kLeft, bounds.right),
            margin(fontHeight, kBottom, -bounds.top), margin(fontHeight, kTop, bounds.bottom)};
}

Size ColorAxisImpl::boxSize() {
    const Bounds bounds = contentBounds();
    const Margins margins = boxMargins();
    return {bounds.right - bounds.left + margins.left + margins.right,
            bounds.bottom - bounds.top + margins.top + margins.bottom};
}

Point ColorAxisImpl::originInBox(Point topLeft) {
    const Bounds bounds = contentBounds();
    if (hasBox_) {
        const Margins margins = boxMargins();
        return topLeft + Point{margins.left - bounds.left, margins.top - bounds.top};
    }
    // The origin is where the axis starts, which for a vertical bar is its lower end, one length
    // below the top.
    return topLeft + (isVertical() ? Point{-bounds.left, getLength()} : Point{0, -bounds.top});
}

void ColorAxisImpl::paint() {
    if (!position_) return;
    const Size size{getBoxWidth(), getBoxHeight()};
    const Point topLeft = *position_ - anchorOffset(size, positionAlignment_);
    if (hasBox_) {
        box_.setSize(size.width, size.height);
        box_.paintBox(drawArea(), topLeft.x, topLeft.y);
    }
    const Point origin = originInBox(topLeft);
    // paintBar() reads the origin that is set here. The box is painted before the bar, and the
    // ticks and labels after it, so that nothing covers what belongs on top.
    setRefPos(origin.x, origin.y, 0);
    paintBar();
    AxisImpl::paint();
}

void ColorAxisImpl::paintBar() {
    const auto [x, y] = look().origin();
    const bool vertical = isVertical();
    // release() gives up ownership, so nothing here deletes the brush afterwards.
    const int fill =
        drawArea()->zColor(std::make_unique<ZColor>(getMapping(), mapper_, !vertical, vertical ? y : x).release());
    // The sign picks the side of the axis line on which the bar lies. A vertical bar at x = 100
    // with a width of 15 runs from 99 to 115 for kRight, and from 101 to 85 for kLeft.
    const int side = getOrientation() == kBottom || getOrientation() == kRight ? 1 : -1;
    if (vertical)
        drawArea()->rect(x - side, y, x + side * getWidth(), y - getLength(), barEdgeColor_, fill, barRaisedEffect_);
    else
        drawArea()->rect(x, y - side, x + getLength(), y + side * getWidth(), barEdgeColor_, fill, barRaisedEffect_);
}

}  // namespace
}  // namespace zovella

ColorAxis* ColorAxis::create(BaseChart* chart, DrawArea* drawArea, const zovella::Formatter* formatter) {
    return new zovella::ColorAxisImpl(chart, drawArea, formatter);
}
