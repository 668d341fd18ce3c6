#include <cmath>

#include "engine/axis/axispainter.h"
#include "engine/axis/axisparts.h"
#include "engine/axis/labelplacement.h"
#include "engine/axis/projection3d.h"
#include "engine/chart/alignment.h"
#include "engine/kel/angle.h"
#include "engine/kel/convert.h"
#include "engine/kel/numeric.h"

namespace zovella {
namespace {

/// A component of a unit vector beyond this puts the vector within 10 degrees of that direction.
const double kNearlyAll = std::sin(kel::toRadians(80));
/// A component below this puts it within 10 degrees of the other direction.
const double kNearlyNone = std::cos(kel::toRadians(80));

int flippedIf(bool flip, int alignment) { return flip ? vReflectAlignment(alignment) : alignment; }
void anchor(TextBoxImpl2& box, PointF at, int alignment) {
    box.setOrigin(kel::roundPixels(at.x), kel::roundPixels(at.y), alignment);
}

/// How an axis lies in the space of a 3D chart.
struct AxisFrame {
    enum Kind { kUnknown, kOnFloor, kUpright };

    explicit AxisFrame(const AxisLook& look) : sign(kel::signOf(look.orientation)) {
        const PointF start = toPointF(look.origin());
        origin = {start.x, start.y, static_cast<double>(look.referenceZ)};
        const double side = sign;
        const Point3D offFloor{0, look.reference.y == 0 ? -1.0 : 1.0, 0};
        switch (std::abs(kel::limitPixels(look.orientation))) {
            case kAlongX: kind = kOnFloor, along = {1, 0, 0}, tick = offFloor; break;
            case kUpWithTicksAlongX: kind = kUpright, along = {0, 1, 0}, tick = {-side, 0, 0}; break;
            case kUpWithTicksAlongZ: kind = kUpright, along = {0, 1, 0}, tick = {0, 0, -side}; break;
            case kAgainstZ: kind = kOnFloor, along = {0, 0, -1}, tick = offFloor; break;
        }
    }

    /// The point `coor` along the axis and `distance` along a tick, in view space.
    Point3D inView(const Projection3D& projection, double coor, double distance = 0) const {
        return projection.transformPoint(along * coor + tick * distance + origin);
    }

    Kind kind = kUnknown;
    int sign;  ///< On the floor: 1 when the labels lie right of the axis, -1 when left.
    Point3D origin, along, tick;
};

/// Whether a tick label reaches more than a pixel or two into the label of a mark.
bool covers(const TextBoxImpl2& label, const TextBoxImpl2& mark) {
    return std::ranges::all_of(std::array{true, false}, [&](bool sideways) {
        const auto spanOf = [sideways](const TextBoxImpl2& box) {
            const int start = sideways ? box.getLeftX() : box.getTopY();
            return Span{start, start + (sideways ? box.getWidth() : box.getHeight()) - 1};
        };
        return spanOf(label).overlaps(spanOf(mark), kLabelOverlapTolerance);
    });
}

/// Paints what lies behind the data of a 3D chart: the ticks, labels and marks of one axis.
class Axis3DPainter {
public:
    Axis3DPainter(Axis& axis, AxisLook& look, DrawArea& canvas, const Projection3D& projection, int extraLength)
        : axis_(axis),
          look_(look),
          canvas_(canvas),
          projection_(projection),
          frame_(look),
          major_(look.majorTick),
          minor_(look.minorTick()),
          viewAlong_(projection.transformVector(frame_.along)),
          viewTick_(projection.transformVector(frame_.tick)),
          start_(onScreen(0)),
          end_(onScreen(axis.getLength())) {
        major_.length += extraLength;
        minor_.length += extraLength / 2;
        const PointF run = end_ - start_;
        if (length(run) > 0) direction_ = run / length(run);
    }

    void draw() {
        const std::vector<Tick> ticks = beginTickPass(axis_);
        std::vector<MarkImpl*> marks;
        for (const auto& mark : look_.marks) {
            if (!showsLabel(*mark)) continue;
            placeLabel(*mark, axis_.getCoor(mark->getValue()));
            include(*mark);
            marks.push_back(mark.get());
        }
        if (showsTicks(look_)) drawTicksAndLabels(ticks, marks);
        for (MarkImpl* mark : marks) {
            drawTick(axis_.getCoor(mark->getValue()), tickOf(*mark, look_));
            mark->paint(&canvas_);
        }
        if (look_.hasTitle()) placeTitle();
    }

private:
    PointF onScreen(double coor, double distance = 0) const {
        return projection_.toDisplay(frame_.inView(projection_, coor, distance));
    }
    PointF middle() const { return (start_ + end_) * 0.5; }
    bool ticksPointLeft() const { return viewTick_.x < 0; }

    void drawTick(double coor, TickStyle style) const {
        if (!style.isVisible()) return;
        projection_.line(&canvas_, frame_.inView(projection_, coor), frame_.inView(projection_, coor, style.length),
                         style.color, style.width);
    }

    void drawTicksAndLabels(const std::vector<Tick>& ticks, const std::vector<MarkImpl*>& marks) {
        const TickOffsets offsets(axis_);
        TextBoxImpl2 box(look_.labelStyle);
        box.setAlignment(innerLabelAlignment(box, {true, labelsOnPositiveSide(look_)}));
        for (const Tick tick : ticks) {
            forEachTickLine(axis_, offsets, tick, [this](double value, bool minor) {
                drawTick(axis_.getExactCoor(value), minor ? minor_ : major_);
            });
            const double value = tick.value + offsets.label;
            if (!tick.label->showsText() || !axis_.isInRange(value)) continue;
            box.setText(tick.label->text.c_str());
            placeLabel(box, axis_.getExactCoor(value));
            if (std::ranges::any_of(marks, [&box](const MarkImpl* mark) { return covers(box, *mark); })) continue;
            paintLabel(box, *tick.label, canvas_);
            include(box);
        }
    }

    void placeLabel(TextBoxImpl2& box, double coor) const {
        if (frame_.kind == AxisFrame::kUpright)
            anchor(box, onScreen(coor, major_.length + look_.labelGap), ticksPointLeft() ? kRight : kLeft);
        else if (frame_.kind == AxisFrame::kOnFloor)
            placeFloorLabel(box, onScreen(coor, major_.length));
    }

    /// The steeper the axis is seen, the further its labels swing from below the ticks to beside them.
    void placeFloorLabel(TextBoxImpl2& box, PointF tickEnd) const {
        const double gap = look_.labelGap;
        const bool ticksPointUp = viewTick_.y > 0;
        const double outwards = ticksPointUp ? -1 : 1;
        const double flatness = std::abs(viewAlong_.x);
        if (flatness >= kNearlyAll)
            return anchor(box, tickEnd + PointF{0, outwards * gap}, flippedIf(ticksPointUp, kTopCenter));

        const double steepness = std::sqrt(1 - flatness * flatness);
        const int corner = flippedIf(ticksPointUp, frame_.sign < 0 ? kTopRight : kTopLeft);
        if (steepness >= kNearlyAll)
            return anchor(box, tickEnd + PointF{frame_.sign * gap, 0}, vReflectAlignment(corner));

        const double inwards = kel::roundToWhole((1 - flatness) * 1.35 * box.getFontHeight() - gap * flatness);
        const double sideways = kel::roundToWhole(flatness * 6.0 * steepness + steepness * gap);
        anchor(box, tickEnd + PointF{frame_.sign * sideways, -outwards * inwards}, corner);
    }

    /// Widens `labelExtent_` to the corner of a box that lies farthest from the axis.
    void include(const TextBoxImpl2& box) {
        const PointF normal = frame_.kind == AxisFrame::kUpright ? PointF{1, 0} : PointF{direction_.y, -direction_.x};
        const int left = box.getLeftX(), top = box.getTopY();
        for (const int x : {left, left + box.getWidth()}) {
            for (const int y : {top, top + box.getHeight()}) {
                const double distance = std::abs(normal.x * (x - start_.x) + normal.y * (y - start_.y));
                labelExtent_ = std::max(labelExtent_, kel::limitPixels(kel::ceilToInt(distance)));
            }
        }
    }

    void placeTitle() const {
        const int distance = look_.titleGap + labelExtent_;
        const int alignment = look_.title.getAlignment();
        if (frame_.kind == AxisFrame::kOnFloor)
            placeFloorTitle(distance);
        else if (frame_.kind == AxisFrame::kUnknown)
            look_.title.setOrigin(0, 0, alignment);
        else if (isVerticalSide(alignment))
            placeTitleBesideAxis(distance);
        else
            placeTitleAtEnd();
    }

    void placeTitleBesideAxis(int distance) const {
        look_.title.setDefaultFontAngle(90);
        anchor(look_.title, {start_.x + (ticksPointLeft() ? -distance : distance), middle().y},
               ticksPointLeft() ? kRight : kLeft);
    }

    void placeTitleAtEnd() const {
        look_.title.setDefaultFontAngle(0);
        const bool below = (viewAlong_.y <= 0) != (viewAlong_.z < 0);
        const PointF end = viewAlong_.z >= 0 ? end_ : start_;
        const int clearance = kel::roundPixels(2 * look_.labelStyle.getFontHeight());
        look_.title.setOrigin(kel::truncatePixels(end.x), kel::truncatePixels(end.y) + (below ? clearance : -clearance),
                              flippedIf(below, ticksPointLeft() ? kBottomRight : kBottomLeft));
    }

    /// Whether a direction on the canvas leads from the axis against its ticks and towards the centre of the box.
    bool pointsIntoBox(PointF direction) const {
        const PointF center = projection_.toDisplay({});
        return dot(direction, projection_.toDisplay(viewTick_) - center) < -kNearlyNone &&
               dot(direction, center - middle()) > 0;
    }

    void placeFloorTitle(int distance) const {
        const auto [ux, uy] = direction_;
        const bool level = std::abs(uy) <= 0.0001;
        int side = level ? kel::signOf(ux) * (viewTick_.y < 0 ? 1 : -1) : frame_.sign * (uy > 0 ? -1 : 1);
        // The orientation knows nothing of a twist, which can tip the axis past the horizontal.
        const bool tipped = pointsIntoBox(PointF{-uy, ux} * side);
        if (tipped) side = -side;
        PointF offset = PointF{-uy, ux} * (distance * side);

        int alignment = kTopCenter;
        if (std::abs(uy) > kNearlyNone) {
            const bool steep = std::abs(ux) <= std::sin(kel::toRadians(30));
            if (steep) offset.x = kel::signOf(offset.x) * std::abs(distance);
            alignment = steep ? kLeft : kTopLeft;
            if ((frame_.sign < 0) != tipped) alignment = hReflectAlignment(alignment);
        }
        anchor(look_.title, middle() + offset, flippedIf(offset.y < 0, alignment));
    }

    Axis& axis_;
    AxisLook& look_;
    DrawArea& canvas_;
    const Projection3D& projection_;
    const AxisFrame frame_;
    TickStyle major_, minor_;
    const Point3D viewAlong_, viewTick_;  ///< The frame's directions in view space, where y grows upwards.
    const PointF start_, end_;            ///< The ends of the axis on the canvas.
    PointF direction_{1, 0};              ///< From `start_` to `end_`. An axis that is seen end-on counts as level.
    int labelExtent_ = 0;
};

}  // namespace

void draw3DBack(Axis& axis, AxisLook& look, DrawArea& d, const Projection3D& projection, int extraLength) {
    Axis3DPainter(axis, look, d, projection, extraLength).draw();
}

void draw3DFront(const Axis& axis, AxisLook& look, DrawArea& d, const Projection3D& projection) {
    const AxisFrame frame(look);
    projection.line(&d, frame.inView(projection, 0), frame.inView(projection, axis.getLength()), look.axisColor,
                    look.axisWidth);
    if (look.hasTitle()) look.title.paint(&d);
}

}  // namespace zovella
