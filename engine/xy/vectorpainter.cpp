/*
 * Turns an arrow, given as a tail, a clockwise angle and a length, into a stem and a head on a
 * canvas, and measures the same arrow for image maps and legend icons. The setters store each
 * polygon together with its extent; drawing reads the polygons and measuring reads the extents, so
 * the two have to change together. The front of the head takes its share of the arrow's length,
 * and the stem ends at the head's origin. A legend icon keeps a reference to its painter and draws
 * through drawScaledArrow.
 */
#include "engine/xy/vectorpainter.h"

#include <zovella/drawarea.h>

#include <cmath>

#include "engine/canvas/raster/coordinates.h"
#include "engine/kel/angle.h"
#include "engine/kel/convert.h"
#include "engine/kel/views.h"
#include "engine/xy/hotspot.h"

namespace zovella {

namespace {

// At the default size of 8 the scale is 0.8, so this head reaches 4 pixels to each side, 4 behind
// its origin and 4 ahead. The point 0, 0 is the notch that meets the stem.
constexpr int kBuiltInHead[] = {-5, -5, 0, 0, 5, -5, 0, 5};
constexpr int kBuiltInStem[] = {-5, 0, -5, 100, 5, 100, 5, 0};
// Applies to a custom stem whatever the style's stem width, so an x of 20 is drawn one pixel off
// the arrow's axis.
constexpr double kCustomStemScale = 0.05;
constexpr int kHeadlessIconLength = 20;

/// The whole points of a caller's polygon; none when it has fewer than three.
std::vector<int> copyPolygon(IntArray polygon) {
    std::vector<int> copy = kel::toVector(polygon);
    // Seven values keep six and five keep none; an empty copy is what selects the built-in shape
    // later.
    copy.resize(copy.size() < 6 ? 0 : copy.size() / 2 * 2);
    for (int& v : copy) v = kel::limitPixels(v);
    return copy;
}

/// The pixel that lies `across` to the right of an arrow and `along` it from the tail.
Point pointOn(const Arrow& arrow, double across, double along) {
    // Canvas y grows downwards, so a step along the arrow is (sin, -cos) and a step to its right
    // is (cos, sin). At 90 degrees an `along` of 10 adds 10 to x and an `across` of 3 adds 3 to y.
    const double sine = std::sin(kel::toRadians(arrow.angle)), cosine = std::cos(kel::toRadians(arrow.angle));
    return {kel::roundToInt(arrow.tail.x + across * cosine + along * sine),
            kel::roundToInt(arrow.tail.y + across * sine - along * cosine)};
}

class VectorShape final : public Shape {
public:
    /// `arrow` counts from the top-left corner of the shape.
    VectorShape(const VectorPainter& painter, Size size, Arrow arrow, Size headSize, const ArrowStyle& style)
        : painter_(painter), size_(size), arrow_(arrow), headSize_(headSize), style_(style) {}

    int getWidth() const override { return size_.width; }
    int getHeight() const override { return size_.height; }
    void paintAt(DrawArea* canvas, int x, int y) const override {
        painter_.drawScaledArrow(canvas, {arrow_.tail + Point{x, y}, arrow_.angle, arrow_.length}, headSize_, style_);
    }

private:
    // The polygons are read from here at each painting, while the size and the head size stay as
    // they were when the icon was made.
    const VectorPainter& painter_;
    Size size_;
    Arrow arrow_;
    Size headSize_;
    ArrowStyle style_;
};

}  // namespace

Arrow Arrow::between(Point tail, Point tip) {
    // Swapping the usual atan2 arguments measures clockwise from the top. A tip 10 pixels left of
    // the tail gives -90, which becomes 270; a tip on the tail gives angle 0 and length 0.
    const double right = tip.x - tail.x, up = tail.y - tip.y;
    return {tail, std::fmod(kel::toDegrees(std::atan2(right, up)) + 360, 360), std::sqrt(right * right + up * up)};
}

Point Arrow::pointAt(double distance) const {
    const double radians = kel::toRadians(angle);
    const Point point{tail.x + roundCoordinate(std::sin(radians) * distance),
                      tail.y - roundCoordinate(std::cos(radians) * distance)};
    return {std::clamp(point.x, -kMaxCoordinate, kMaxCoordinate), std::clamp(point.y, -kMaxCoordinate, kMaxCoordinate)};
}

std::optional<Arrow> ArrowPlacement::place(Arrow arrow) const {
    // Taken from the full length, before the margins shorten it. A centred arrow of length 100
    // with margins 10 and 20 has its tail moved by 10 - 50 = -40 and keeps a length of 70, so it
    // runs from -40 to 30 around its point.
    const double behind = alignment == kTop ? arrow.length : alignment == kCenter ? arrow.length / 2 : 0;
    arrow.tail = arrow.pointAt(startMargin - behind);
    arrow.length -= startMargin + endMargin;
    if (arrow.length > 0 && std::isfinite(arrow.length) && std::isfinite(arrow.angle)) return arrow;
    return std::nullopt;
}

VectorPainter::Extent VectorPainter::extentOf(const std::vector<int>& polygon, Extent builtIn) {
    if (polygon.empty()) return builtIn;
    const Rect box = boundsOf(kel::view(polygon));
    const PointF low = toPointF({box.left, box.top}), high = toPointF({box.right, box.bottom});
    return {low.x, high.x, low.y, high.y};
}

void VectorPainter::setArrowHead(int width, int height) {
    // The polygon stays, so a size set after a custom head multiplies it: 2 by 2 doubles its drawn
    // size.
    headSize_ = {kel::limitPixels(width), kel::limitPixels(height < 1 ? width : height)};
}

void VectorPainter::setArrowHead(IntArray polygon) {
    head_ = copyPolygon(polygon);
    headExtent_ = extentOf(head_, kBuiltInHeadExtent);
    // A custom head starts at scale 1, which discards a size set earlier. Call the overload with
    // width and height after this one.
    headSize_ = head_.empty() ? Size{kDefaultHeadSize, kDefaultHeadSize} : Size{1, 1};
}

IntArray VectorPainter::getArrowHead() const { return head_.empty() ? kel::view(kBuiltInHead) : kel::view(head_); }

void VectorPainter::setArrowStem(IntArray polygon) {
    stem_ = copyPolygon(polygon);
    stemExtent_ = extentOf(stem_, kBuiltInStemExtent);
}

void VectorPainter::setIconSize(int headWidth, int length) {
    iconHeadWidth_ = kel::limitPixels(headWidth);
    iconLength_ = kel::limitPixels(length);
}

void VectorPainter::drawScaledArrow(DrawArea* canvas, Arrow arrow, Size headSize, const ArrowStyle& style) const {
    // With the default head an arrow of length 30 gets a stem of 30 - 8 * 5 / 10 = 26. A head
    // longer than the arrow leaves no stem, and then sits with its origin on the tail.
    const double stem = std::max(stemLength(arrow.length, headSize.height), 0.0);
    const Point neck = pointOn(arrow, 0, stem);
    const auto drawStem = [&](IntArray polygon, double xScale) {
        canvas->polygonEx(polygon, arrow.tail.x, arrow.tail.y, arrow.angle, xScale, stem * 0.01, style.stemEdgeColor,
                          style.stemFillColor);
    };
    if (stem > 0) {
        if (!stem_.empty())
            drawStem(kel::view(stem_), kCustomStemScale);
        else if (style.stemWidth == 1)
            canvas->line(arrow.tail.x, arrow.tail.y, neck.x, neck.y, style.stemFillColor, 1);
        else
            drawStem(kel::view(kBuiltInStem), style.stemWidth * 0.1);
    }
    // Painted after the stem, over the point where they meet. A size of 0 by 0 draws no head and
    // lets the stem run the full length.
    if (headSize.width >= 1 && headSize.height >= 1)
        canvas->polygonEx(getArrowHead(), neck.x, neck.y, arrow.angle, headSize.width * 0.1, headSize.height * 0.1,
                          style.headEdgeColor, style.headFillColor);
}

Interval VectorPainter::sideways(int headWidth) const {
    return {std::min(headWidth * headExtent_.minX, stemExtent_.minX),
            std::max(headWidth * headExtent_.maxX, stemExtent_.maxX)};
}

std::array<int, 8> VectorPainter::getImageMap(Arrow arrow) const {
    const double stem = stemLength(arrow.length, headSize_.height);
    const Interval sides = sideways(headSize_.width);
    const double left = sides.low / 10, right = sides.high / 10;
    // The head's y is measured from the end of the stem and the stem's y is a percentage of its
    // length, so both are brought to pixels from the tail. For the default shape and length 30,
    // `back` is min(22, 0) = 0 and `front` is max(30, 26) = 30.
    const double back = std::min(headSize_.height * headExtent_.minY / 10 + stem, stemExtent_.minY * stem / 100);
    const double front = std::max(headSize_.height * headExtent_.maxY / 10 + stem, stemExtent_.maxY * stem / 100);
    const Point a = pointOn(arrow, left, back), b = pointOn(arrow, left, front);
    const Point c = pointOn(arrow, right, front), d = pointOn(arrow, right, back);
    return {a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y};
}

std::unique_ptr<Shape> VectorPainter::getVectorIcon(const ArrowStyle& style) const {
    // A head without width has no proportions to keep; testing it here also avoids dividing by
    // zero below.
    const bool headless = headSize_.width == 0;
    Size head{iconHeadWidth_ >= 1 ? iconHeadWidth_ : headSize_.width, 0};
    if (!headless)
        head.height = kel::truncatePixels(static_cast<double>(head.width) * headSize_.height / headSize_.width);

    int length = iconLength_;
    // The extent is in tenths, so dividing by 4 makes the arrow 2.5 times as long as its head: (5
    // + 5) * 8 / 4 = 20 by default.
    if (length < 1)
        length = headless ? kHeadlessIconLength
                          : kel::truncatePixels((headExtent_.maxY - headExtent_.minY) * head.height / 4);

    const int stem = std::max(0, length - kel::truncatePixels(head.height * headExtent_.maxY / 10));
    const Interval sides = sideways(head.width);
    const int left = kel::truncatePixels(sides.low / 10), right = kel::truncatePixels(sides.high / 10);
    const int back = std::min(stem + kel::truncatePixels(head.height * headExtent_.minY / 10),
                              kel::truncatePixels(stem * stemExtent_.minY / 100));
    // At 90 degrees the arrow's right side faces down, so `back` offsets x and `left` offsets y to
    // bring the box to the corner. The default icon has its tail at 0, 4.
    const Arrow pointingRight{{-back, -left}, 90, static_cast<double>(length)};
    // Both end pixels count, hence the added ones: the default icon measures 21 by 9.
    return std::make_unique<VectorShape>(*this, Size{length + 1, right - left + 1}, pointingRight, head, style);
}

}  // namespace zovella
