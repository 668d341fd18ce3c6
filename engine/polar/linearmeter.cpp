/*
 * Draws a straight meter, lying or upright, by working in coordinates along and across its bar and
 * swapping them for x and y when something goes onto the canvas. The base class decides when the
 * axis, ticks and labels are painted; the overrides here decide where. Scale values become pixels
 * in `getExactCoor`, which zones and pointers reach through `getCoor` as they are painted. Both
 * refer to the meter's one bar and not to a copy, so they follow geometry that is set after they
 * were added.
 */
#include <zovella/drawarea.h>

#include "engine/chart/alignment.h"
#include "engine/chart/textboximpl2.h"
#include "engine/kel/convert.h"
#include "engine/polar/basemeterimpl.h"
#include "engine/polar/meterpointerimpl.h"

namespace zovella {
namespace {

using kel::limitPixels;

// Tick lengths that stand for a share of the bar's thickness.
constexpr int kFullTick = 32767, kMediumTick = 32766, kShortTick = 32765;
/// The label alignment that leaves the choice to the meter.
constexpr int kAutoAlignment = -1;

/// The meter's bar, in coordinates along the scale and across it.
struct MeterBar {
    Point corner;
    Size size;
    int axisSide = kLeft;
    bool reversed = false;
    // Counts from the side of the bar opposite the axis. With the axis on the left at x 10 and a
    // thickness of 20, the rail is at 10 + 20 + 6 = 36.
    int railOffset = 6;

    bool isHorizontal() const { return axisSide == kTop || axisSide == kBottom; }
    int start() const { return isHorizontal() ? corner.x : corner.y; }
    int length() const { return isHorizontal() ? size.width : size.height; }
    int thickness() const { return isHorizontal() ? size.height : size.width; }

    /// The sign of the direction from the rail to the axis.
    int outwards() const { return axisSide == kLeft || axisSide == kTop ? -1 : 1; }
    /// The left or top side.
    int nearSide() const { return isHorizontal() ? corner.y : corner.x; }
    int axis() const { return outwards() < 0 ? nearSide() : nearSide() + thickness(); }
    int rail() const { return axis() - outwards() * (thickness() + railOffset); }

    Point toCanvas(int along, int across) const { return isHorizontal() ? Point{along, across} : Point{across, along}; }

    /// Draws a line between two points whose x runs along the scale.
    void drawLine(DrawArea& canvas, PointF from, PointF to, int color, int width) const {
        if (isHorizontal())
            canvas.line(from.x, from.y, to.x, to.y, color, width);
        else
            canvas.line(from.y, from.x, to.y, to.x, color, width);
    }
};

class MeterZone final : public TextBoxImpl2 {
public:
    MeterZone(DrawArea* canvas, const BaseMeter& meter, const MeterBar& bar, double startValue, double endValue)
        : TextBoxImpl2(canvas), meter_(meter), bar_(bar), startValue_(startValue), endValue_(endValue) {}

    using TextBoxImpl2::paint;
    void paint(DrawArea* canvas) override {
        // Half the usual limit, so that the length too is within it.
        const auto coor = [this](double value) {
            return std::clamp(meter_.getCoor(value), -kel::kMaxPixels / 2, kel::kMaxPixels / 2);
        };
        const int a = coor(startValue_), b = coor(endValue_);
        const Point corner = bar_.toCanvas(std::min(a, b), bar_.nearSide());
        // Both end pixels belong to the zone, so pixels 30 to 50 make a length of 21, and a zone
        // with equal ends is still one pixel long.
        const Point extent = bar_.toCanvas(std::abs(a - b) + 1, bar_.thickness() + 1);
        setOrigin(corner.x, corner.y, kAutoAlignment);
        setSize(extent.x, extent.y);
        TextBoxImpl2::paint(canvas);
    }

private:
    const BaseMeter& meter_;
    const MeterBar& bar_;
    double startValue_, endValue_;
};

// In these outlines y is 0 on the rail and 1000 at the tip, and x is in tenths of a pixel at a
// width ratio of 1. A negative y, such as the diamond's -150, lies behind the rail.
constexpr int kDiamond[] = {0, -150, -50, 0, 0, 1000, 50, 0};
constexpr int kTriangle[] = {-60, 0, 60, 0, 0, 1000};
constexpr int kArrow[] = {-20, 0, 20, 0, 20, 650, 50, 650, 0, 1000, -50, 650, -20, 700};
constexpr int kBarbed[] = {-20, 0, 20, 0, 20, 650, 50, 500, 0, 1000, -50, 500, -20, 650};
constexpr int kLine[] = {-5, -50, 5, -50, 5, 1000, -5, 1000};
constexpr int kPencil[] = {-30, 0, 30, 0, 30, 768, 0, 1000, -30, 768};
constexpr PointerOutlines kOutlines{kDiamond, kTriangle, kArrow, kBarbed, kLine, kPencil};

class LinearPointer final : public MeterPointerImpl {
public:
    LinearPointer(const BaseMeter& meter, const MeterBar& bar)
        : MeterPointerImpl(kOutlines, kPencilPointer, 0.75), meter_(meter), bar_(bar) {}

    void paint(DrawArea* canvas) override {
        if (!canvas) return;
        // The outline is turned towards the axis, never mirrored.
        const double widthScale = (bar_.axisSide == kRight || bar_.axisSide == kTop ? 0.1 : -0.1) * widthRatio_;
        // The rail's gap is added unscaled, so a length ratio of 1 puts the tip on the axis and 0
        // puts it on the far edge of the bar. With a gap of 6, a thickness of 20 and a ratio of
        // 0.75 the tip is 21 pixels from the rail, 5 short of the axis.
        const double lengthScale = (bar_.railOffset + bar_.thickness() * lengthRatio_) / kOutlineLength;
        const int position = meter_.getCoor(value_);
        const std::span<const int> pairs = outline();
        std::vector<int> xs, ys;
        // A caller's outline may have an odd number of coordinates; the last one is then left out.
        for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
            const int along = kel::truncatePixels(widthScale * pairs[i] + position);
            const int offRail = kel::truncatePixels(lengthScale * pairs[i + 1]);
            const Point corner = bar_.toCanvas(along, bar_.rail() + bar_.outwards() * offRail);
            xs.push_back(corner.x);
            ys.push_back(corner.y);
        }
        canvas->polygon(xs.data(), ys.data(), static_cast<int>(xs.size()), edgeColor_, fillColor_);
    }

private:
    const BaseMeter& meter_;
    const MeterBar& bar_;
};

class LinearMeterImpl final : public LinearMeter, public BaseMeterImpl {
public:
    LinearMeterImpl() {
        setMeterColors(kTransparent, kAutoColor, kAutoColor);
        setLineWidth(2, 2, 1, 1);
        // These stay unresolved until painting, so the ticks fit whatever bar `setMeter` gives
        // later.
        setTickLength(kFullTick, kMediumTick, kShortTick);
        labelStyle_.setAlignment(kAutoAlignment);
    }

    void setMeter(int leftX, int topY, int width, int height, int axisPos, bool isReversed) override {
        bar_.corner = limitPoint(leftX, topY);
        bar_.size = {limitPixels(width), limitPixels(height)};
        // Other values count as left, so the rest of the code can rely on one of four sides.
        bar_.axisSide = axisPos == kRight || axisPos == kTop || axisPos == kBottom ? axisPos : kLeft;
        bar_.reversed = isReversed;
    }

    void setRail(int railColor, int railWidth, int railOffset) override {
        rail_ = {railColor, limitPixels(railWidth)};
        bar_.railOffset = limitPixels(railOffset);
    }

    TextBox* addZone(double startValue, double endValue, int color, const char* label) override {
        TextBox* zone = adopt(std::make_unique<MeterZone>(canvas(), *this, bar_, startValue, endValue));
        zone->setBackground(color);
        zone->setText(label);
        zone->setFontStyle("bold");
        zone->setZOrder(kBehindScaleZ);
        return zone;
    }

    double getExactCoor(double value) const override {
        const double fraction = scaleFraction(value);
        // Pixels grow downwards, so an upright bar has to run backwards for its values to rise,
        // and `reversed` undoes that. From pixel 10, 200 long, with limits 0 and 100, the value 25
        // lies at 160 on an upright bar and at 60 on a lying one. Values outside the limits are
        // not held back and end up off the bar.
        return bar_.start() + (bar_.isHorizontal() == bar_.reversed ? 1 - fraction : fraction) * bar_.length();
    }

private:
    std::unique_ptr<MeterPointer> createPointer() const override {
        return std::make_unique<LinearPointer>(*this, bar_);
    }

    // Negative lengths point from the axis into the bar. A thickness of 15 gives -15, -9 and -4,
    // the last one cut towards zero.
    int translateTickLen(int length) const {
        switch (length) {
            case kFullTick: return -bar_.thickness();
            case kMediumTick: return -bar_.thickness() * 6 / 10;
            case kShortTick: return -bar_.thickness() * 3 / 10;
            default: return length;
        }
    }

    void drawAxis(DrawArea& canvas, Stroke stroke) const override {
        constexpr int kRailOverhang = 3;
        const auto drawAlong = [&](int across, int overhang, Stroke line) {
            bar_.drawLine(canvas, toPointF({bar_.start() - overhang, across}),
                          toPointF({bar_.start() + bar_.length() + overhang, across}), line.color, line.width);
        };
        drawAlong(bar_.axis(), 0, stroke);
        drawAlong(bar_.rail(), kRailOverhang, rail_);
    }

    void drawTick(DrawArea& canvas, double value, int length, Stroke stroke) const override {
        const int reach = bar_.outwards() * translateTickLen(length);
        if (reach == 0 || !stroke.isVisible()) return;
        // Not rounded, unlike the places of pointers, zones and labels, so closely spaced ticks
        // keep even distances.
        const double along = getExactCoor(value), axis = bar_.axis();
        bar_.drawLine(canvas, {along, axis}, {along, axis + reach}, stroke.color, stroke.width);
    }

    void placeLabel(TextBoxImpl& label, double value) const override {
        // With the default full ticks, outside labels start at the axis, as the ticks take no room
        // there, while inside labels start at the far side of the bar.
        const int distance = labelDistance(translateTickLen(majorTickLength()));
        const Point at = bar_.toCanvas(limitPixels(getCoor(value)), bar_.axis() + bar_.outwards() * distance);
        label.setPos(at.x + label.getLeftX(), at.y + label.getTopY());
        // The label is a copy made for one scale entry, so the choice made here does not stick to
        // the style. An alignment that the caller has set is kept.
        if (label.settings().alignment == kAutoAlignment)
            label.setAlignment(labelsInside() ? bar_.axisSide : reflectAlignment(bar_.axisSide));
    }

    MeterBar bar_;
    Stroke rail_{kLineColor, 2};
};

}  // namespace
}  // namespace zovella

LinearMeter* LinearMeter::create(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    return zovella::createChart<zovella::LinearMeterImpl>(width, height, bgColor, edgeColor, raisedEffect);
}
