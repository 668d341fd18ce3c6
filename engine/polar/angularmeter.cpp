/*
 * A round meter is drawn from a dial, which holds centre, radius and two angles, and from a scale
 * that turns values into fractions. getExactCoor joins the two, and pointers, zones, ticks and
 * labels all get their angles from it. Rings and zones are stored as painters that run when the
 * chart is painted, so they follow later changes of the dial's centre and the scale. The cap is
 * kept apart and added when painting starts.
 */
#include <zovella/drawarea.h>

#include <functional>

#include "engine/axis/polaraxes.h"
#include "engine/kel/angle.h"
#include "engine/kel/convert.h"
#include "engine/polar/basemeterimpl.h"
#include "engine/polar/meterpointerimpl.h"

namespace zovella {
namespace {

using kel::limitPixels;

struct Dial {
    Point center;
    int radius = 0;
    // In degrees. The end may be below the start, which makes the scale run the other way; hence
    // the absolute value in span().
    double startAngle = -90, endAngle = 90;

    double span() const { return std::abs(endAngle - startAngle); }
};

/// A coloured ring around the dial's centre.
struct Band {
    int startRadius, endRadius;
    int fillColor, edgeColor;

    void paintRing(DrawArea& canvas, Point center) const {
        canvas.ring(center.x, center.y, startRadius, startRadius, endRadius, endRadius, edgeColor, fillColor);
    }

    void paintSector(DrawArea& canvas, Point center, double from, double to) const {
        // The canvas reduces angles to one turn, which would leave nothing of a full one.
        if (std::abs(to - from) >= 360) return paintRing(canvas, center);
        canvas.ringSector(center.x, center.y, startRadius, startRadius, endRadius, endRadius, from, to, edgeColor,
                          fillColor);
    }
};

Band makeBand(int startRadius, int endRadius, int fillColor, int edgeColor) {
    // The automatic edge is resolved here, so that the painting code gets a plain colour and the
    // edge blends into the fill.
    return {limitPixels(startRadius), limitPixels(endRadius), fillColor,
            edgeColor == kAutoColor ? fillColor : edgeColor};
}

/// A ring, a zone or the cap. It is drawn to the dial and the scale as they are when the chart is painted.
class Decoration final : public DrawObj {
public:
    using Painter = std::function<void(DrawArea&)>;

    explicit Decoration(Painter painter) : painter_(std::move(painter)) {}
    void paint(DrawArea* canvas) override { painter_(*canvas); }

private:
    // The painters made by the meter hold its `this` pointer, so the meter must outlive its
    // decorations.
    Painter painter_;
};

// The outlines are pairs of numbers: the offset across the pointer, then the position along it.
// The dial's centre is at 0 and the tip at 1000, and negative positions lie behind the centre.
constexpr int kDiamond[] = {0, -100, -50, -50, 0, 1000, 50, -50};
constexpr int kTriangle[] = {-50, -50, 50, -50, 0, 1000};
constexpr int kArrow[] = {-20, -150, 20, -150, 20, 800, 64, 800, 0, 1000, -64, 800, -20, 800};
constexpr int kBarbed[] = {-75, -250, 0, -100, 75, -250, 20, 750, 75, 650, 0, 1000, -75, 650, -20, 750};
constexpr int kLine[] = {-5, -50, 5, -50, 5, 1000, -5, 1000};
constexpr int kPencil[] = {0, -100, -35, -50, -20, 800, 0, 1000, 20, 800, 35, -50};
constexpr PointerOutlines kOutlines{kDiamond, kTriangle, kArrow, kBarbed, kLine, kPencil};

class AngularPointer final : public MeterPointerImpl {
public:
    AngularPointer(const BaseMeterImpl& meter, const Dial& dial)
        : MeterPointerImpl(kOutlines, kDiamondPointer, 1), meter_(meter), dial_(dial) {}

    void paint(DrawArea* canvas) override {
        if (!canvas) return;
        // The angle and the size are worked out at each painting, so a pointer follows a dial that
        // is set after the pointer was added. Width and length scale separately, each as a share
        // of the radius.
        canvas->polygonEx(kel::view(outline()), dial_.center.x, dial_.center.y, meter_.getExactCoor(value_),
                          dial_.radius * widthRatio_ / kOutlineLength, dial_.radius * lengthRatio_ / kOutlineLength,
                          edgeColor_, fillColor_);
    }

private:
    // These refer to the meter and its dial and are not copies, so a pointer must not be used
    // after its meter is gone.
    const BaseMeterImpl& meter_;
    const Dial& dial_;
};

class AngularMeterImpl final : public AngularMeter, public BaseMeterImpl {
public:
    AngularMeterImpl() {
        // drawTick adds the length to the radius, so these negative lengths run from the rim
        // towards the centre.
        setTickLength(-10, -6, -3);
        setLabelPos(true, 0);
        labelStyle_.setFontSize(10);
        labelStyle_.setMargin(0);
    }

    void setMeter(int cx, int cy, int radius, double startAngle, double endAngle) override {
        // The dial is assigned in place, which keeps the references held by the pointers valid.
        dial_ = {limitPoint(cx, cy), limitPixels(radius), startAngle, endAngle};
    }

    void setCap(int radius, int fillColor, int edgeColor) override {
        // Starting at radius 0 makes the ring a full disc. Nothing is added to the chart until
        // onPaint, so a later call replaces the cap.
        cap_ = {0, limitPixels(radius), fillColor, edgeColor};
    }

    void addRing(int startRadius, int endRadius, int fillColor, int edgeColor) override {
        const Band band = makeBand(startRadius, endRadius, fillColor, edgeColor);
        // The band is copied into the painter, but the centre is read through `this` when it runs.
        decorate(kBehindScaleZ, [=, this](DrawArea& canvas) { band.paintRing(canvas, dial_.center); });
    }

    void addRingSector(int startRadius, int endRadius, double a1, double a2, int fillColor, int edgeColor) override {
        const Band band = makeBand(startRadius, endRadius, fillColor, edgeColor);
        decorate(kBehindScaleZ, [=, this](DrawArea& canvas) { band.paintSector(canvas, dial_.center, a1, a2); });
    }

    void addZone(double startValue, double endValue, int startRadius, int endRadius, int fillColor,
                 int edgeColor) override {
        // In a zone a transparent edge also means the fill colour; makeBand does the same for the
        // automatic one.
        const Band band =
            makeBand(startRadius, endRadius, fillColor, edgeColor == kTransparent ? fillColor : edgeColor);
        decorate(kBehindScaleZ, [=, this](DrawArea& canvas) {
            const double a = getExactCoor(startValue), b = getExactCoor(endValue);
            // The angles are sorted because a dial may run backwards: on one from 90 to -90, the
            // fractions 0 and 0.5 give 90 and 0, and the sector goes from 0 to 90.
            band.paintSector(canvas, dial_.center, std::min(a, b), std::max(a, b));
        });
    }

    void addZone(double startValue, double endValue, int fillColor, int edgeColor) override {
        // The radius and the tick length are read now, not at painting, so the dial and the ticks
        // must be set before. A radius of 100 with ticks of -10 gives a band between 100 and 90.
        addZone(startValue, endValue, dial_.radius, dial_.radius + majorTickLength(), fillColor, edgeColor);
    }

    double getExactCoor(double value) const override {
        // On a dial from -90 to 90, the fraction 0.25 gives -90 + 0.25 * 180 = -45. When the end
        // is below the start the difference is negative, so the scale reverses without a special
        // case.
        return dial_.startAngle + scaleFraction(value) * (dial_.endAngle - dial_.startAngle);
    }

private:
    /// How far, in degrees, a dial may be from a full turn and still count as one.
    static constexpr double kTurnTolerance = 0.1;

    void decorate(int z, Decoration::Painter painter) {
        adopt(std::make_unique<Decoration>(std::move(painter)))->setZOrder(z);
    }

    // A dial from 0 to 359.95 counts as circular, but one of two turns does not, although drawAxis
    // closes its ring.
    bool isCircular() const override { return std::abs(dial_.span() - 360) < kTurnTolerance; }

    std::unique_ptr<MeterPointer> createPointer() const override {
        return std::make_unique<AngularPointer>(*this, dial_);
    }

    // A transparent fill or a transparent edge is each enough to leave out the whole cap.
    void onPaint() override {
        // Added this late, the cap follows every pointer.
        if (cap_.endRadius >= 0 && cap_.fillColor != kTransparent && cap_.edgeColor != kTransparent)
            decorate(kChartFrontZ, [this](DrawArea& canvas) { cap_.paintRing(canvas, dial_.center); });
        BaseMeterImpl::onPaint();
    }

    void drawAxis(DrawArea& canvas, Stroke stroke) const override {
        if (!stroke.isVisible()) return;
        const auto [x, y] = dial_.center;
        const int r = dial_.radius;
        // minmax returns references; they stay valid because they refer to members of the dial and
        // not to temporaries.
        const auto [from, to] = std::minmax(dial_.startAngle, dial_.endAngle);
        const bool closed = dial_.span() > 360 - kTurnTolerance;
        // The line grows inwards from the rim: a radius of 100 and a width of 3 cover 98 to 100.
        const Band band{r - stroke.width + 1, r, stroke.color, stroke.color};
        if (stroke.width > 1 && closed)
            band.paintRing(canvas, dial_.center);
        else if (stroke.width > 1)
            band.paintSector(canvas, dial_.center, from, to);
        else if (closed)
            canvas.circle(x, y, r, r, stroke.color, kTransparent);
        else
            canvas.arc(x, y, r, r, from, to, stroke.color);
    }

    void drawTick(DrawArea& canvas, double value, int length, Stroke stroke) const override {
        if (length == 0 || !stroke.isVisible()) return;
        const double angle = getExactCoor(value);
        const PointF foot = polarPoint(dial_.center, dial_.radius, angle);
        if (stroke.width == 1) {
            const PointF tip = polarPoint(dial_.center, dial_.radius + length, angle);
            return canvas.line(foot.x, foot.y, tip.x, tip.y, stroke.color);
        }
        // The outline adds the last pixel of the width. The corners are in half pixels.
        const int side = stroke.width - 1;
        // A width of 3 gives a side of 2, which is one pixel to either side of the middle. The
        // length is doubled to make up for the scale of 0.5.
        const int corners[] = {-side, 0, side, 0, side, 2 * length, -side, 2 * length};
        canvas.polygonEx(kel::view(corners), foot.x, foot.y, angle, 0.5, 0.5, stroke.color, stroke.color);
    }

    void placeLabel(TextBoxImpl& label, double value) const override {
        const double fontSize = std::max(label.settings().fontHeight, label.settings().fontWidth);
        const int edge = dial_.radius + labelDistance(majorTickLength());
        // The label moves one font size away from the edge, towards the centre when inside and
        // outwards otherwise: an edge of 90 and a size of 10 give 80 or 100.
        const int radius = kel::toInt(labelsInside() ? edge - fontSize : edge + fontSize);
        const PointF at = polarPoint(dial_.center, radius, kel::normalizeDegrees(getExactCoor(value)));
        label.setPos(kel::roundPixels(at.x) + label.getLeftX(), kel::roundPixels(at.y) + label.getTopY());
    }

    Dial dial_;
    Band cap_{0, 3, 0xDDDDDD, 0x000000};
};

}  // namespace
}  // namespace zovella

AngularMeter* AngularMeter::create(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    return zovella::createChart<zovella::AngularMeterImpl>(width, height, bgColor, edgeColor, raisedEffect);
}
