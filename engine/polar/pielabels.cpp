/*
 * Places sector labels around a pie and draws them with their join lines. placeSectorLabel comes
 * first, as it lays out the box and sets the joinPoint that the later steps read.
 * arrangeSideLabels then needs the measured boxes of all sectors to build its two columns, and
 * paintSectorLabel comes last because it takes the end of the join line from the box's current
 * position. A negative labelPos puts the label inside the rim, centred and without a join line.
 */
#include "engine/polar/pielabels.h"

#include <zovella/drawarea.h>

#include "engine/canvas/anchor.h"
#include "engine/kel/convert.h"
#include "engine/polar/labelcolumn.h"

namespace zovella {
namespace {

bool isOnRight(const SectorImpl& sector) { return sector.geometry.arc.middle() <= kel::pi; }

/// How far the join line of a side label runs straight out from the rim, and straight into the label.
int elbowLength(const SectorImpl& sector) { return sector.style.labelPos / 10; }

/// The point `distance` pixels outside the middle of the rim. Outside the front half it also clears the wall.
Point pointOffRim(const SectorImpl& sector, int distance) {
    // The front half is the half turn that begins a quarter turn before the depth's direction.
    // With front at pi, a middle at 100 degrees is measured from the bottom face and one at 80
    // degrees from the top face.
    const SectorGeometry& g = sector.geometry;
    const double angle = g.arc.middle();
    const bool inFront = wrapRadians(angle - wrapRadians(g.front - kQuarterTurn)) < kel::pi;
    const Point center = sector.style.labelPos >= 0 && inFront ? g.center + g.depth : g.center;
    const int radiusX = g.outer.x + distance;
    // The distance shrinks with the ellipse: 20 pixels off half axes of 70 and 35 add 10
    // vertically. The product is 64 bits wide so that it can't overflow.
    const int radiusY = g.outer.y + static_cast<int>(std::int64_t{distance} * g.outer.y / g.outer.x);
    return center + Point{kel::roundToInt(radiusX * std::sin(angle)), -kel::roundToInt(radiusY * std::cos(angle))};
}

/// The point of the label's box that faces the pie.
int labelAlignment(const SectorImpl& sector) {
    if (sector.style.labelPos < 0) return kCenter;
    if (sector.style.labelLayout == kSideLayout) return isOnRight(sector) ? kLeft : kRight;

    constexpr double kTopRightAngle = 0.7853981633974475, kBottomRightAngle = 2.3561944901923426;
    constexpr double kBottomLeftAngle = 3.9269908169872374, kTopLeftAngle = 5.497787143782133;
    // The box touches its anchor with the side or corner nearest the pie, so it extends outwards.
    // A middle of 1 radian lies between the first two limits and gives kLeft.
    const double angle = sector.geometry.arc.middle();
    if (angle < kTopRightAngle) return kBottomLeft;
    if (angle <= kBottomRightAngle) return kLeft;
    if (angle <= kel::pi) return kTopLeft;
    if (angle < kBottomLeftAngle) return kTopRight;
    return angle <= kTopLeftAngle ? kRight : kBottomRight;
}

/// Where, in data order, the run of sectors on the right-hand side begins.
std::size_t firstOnRight(const SectorList& sectors) {
    const auto onRight = [](const auto& sector) { return isOnRight(*sector); };
    if (onRight(sectors.front()))
        return std::find_if_not(sectors.rbegin(), sectors.rend(), onRight).base() - sectors.begin();
    return std::ranges::find_if(sectors, onRight) - sectors.begin();
}

bool joinsColumn(const SectorImpl& sector) {
    return sector.style.labelLayout == kSideLayout && sector.joinPoint.x >= 0;
}

// Only the vertical positions change. The labels must keep the order of the boxes, since the new
// tops are written back by index.
void separateBoxes(std::span<TextBoxImpl* const> boxes, int topBound, int bottomBound) {
    std::vector<ColumnLabel> labels;
    for (const TextBoxImpl* box : boxes) labels.push_back({box->getTopY(), box->getHeight()});
    separateLabels(labels, topBound, bottomBound);
    for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i]->setPos(boxes[i]->getLeftX(), kel::saturate(labels[i].top));
}

void drawJoinSegment(const SectorImpl& sector, DrawArea& canvas, Point from, Point to) {
    canvas.line(from.x, from.y, to.x, to.y, sector.style.joinLineColor, sector.style.joinLineWidth);
}

/// The line to a side label: out from the rim to the elbow, level, at 45 degrees or steeper to the knee, level again.
void drawBentJoinLine(const SectorImpl& sector, DrawArea& canvas, Point end) {
    const Point elbow = pointOffRim(sector, elbowLength(sector));
    // A height difference of up to a quarter of the box is dropped, which leaves a level line
    // instead of a tiny kink.
    if (std::abs(end.y - elbow.y) <= sector.labelBox.getHeight() / 4) end.y = elbow.y;

    const int outwards = isOnRight(sector) ? 1 : -1;
    const int reach = outwards * (end.x - elbow.x);
    // Multiplying by outwards lets both sides share the same arithmetic. The clamp keeps the last
    // level piece from starting before the elbow, and needs a labelPos that isn't negative.
    const Point knee{end.x - outwards * std::clamp(reach, 0, elbowLength(sector)), end.y};
    // What the 45 degree slope doesn't use is run level first. From an elbow at (100, 50) to an
    // end at (130, 60) with an elbow length of 5, the knee is (125, 60), levelRun is 15 and the
    // slope starts at (115, 50). A negative levelRun makes the slope steeper.
    const int levelRun = outwards * (knee.x - elbow.x) - std::abs(end.y - elbow.y);
    const Point slopeStart{elbow.x + outwards * std::max(levelRun, 0), elbow.y};

    drawJoinSegment(sector, canvas, sector.joinPoint, elbow);
    if (slopeStart != elbow) drawJoinSegment(sector, canvas, elbow, slopeStart);
    if (knee != slopeStart) drawJoinSegment(sector, canvas, slopeStart, knee);
    if (end != knee) drawJoinSegment(sector, canvas, knee, end);
}

void drawJoinLine(const SectorImpl& sector, DrawArea& canvas) {
    const TextBoxSettings& box = sector.labelBox.settings();
    const Point end = Point{box.x, box.y} + anchorOffset({box.width, box.height}, box.alignment);
    if (sector.style.labelLayout == kCircleLayout)
        drawJoinSegment(sector, canvas, end, sector.joinPoint);
    else
        drawBentJoinLine(sector, canvas, end);
}

}  // namespace

void placeSectorLabel(SectorImpl& sector, DrawArea& canvas) {
    const SectorStyle& style = sector.style;
    const Point anchor = pointOffRim(sector, style.labelLayout == kSideLayout ? elbowLength(sector) : style.labelPos);
    if (style.labelPos >= 0) sector.joinPoint = pointOffRim(sector, 0);
    sector.labelBox.setPos(anchor.x, anchor.y);
    sector.labelBox.setAlignment(labelAlignment(sector));
    sector.labelBox.layout(&canvas);
}

void arrangeSideLabels(const SectorList& sectors, const PieShape& shape, int topBound, int bottomBound) {
    if (sectors.empty()) return;
    std::vector<TextBoxImpl*> rightColumn, leftColumn;
    const std::size_t first = firstOnRight(sectors);
    bool right = true;
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        SectorImpl& sector = *sectors[(first + i) % sectors.size()];
        // Once a sector on the left is met, the rest stay on the left, so each column remains one
        // unbroken run. Sectors without a column label count here too.
        right = right && isOnRight(sector);
        if (!joinsColumn(sector)) continue;
        TextBoxImpl& box = sector.labelBox;
        const int distance = shape.radius + sector.style.labelPos;
        // The pie's own centre is used, so exploded sectors don't shift the column. With centre
        // 150, radius 70, labelPos 20 and a box 30 wide, the left edge is at 240 on the right and
        // at 30 on the left.
        box.setPos(shape.center.x + (right ? distance : -distance - box.getWidth()), box.getTopY());
        (right ? rightColumn : leftColumn).push_back(&box);
    }
    // Clockwise data runs down the right side and up the left one, and anticlockwise data the
    // other way round. Reversing the rising column puts both in order from top to bottom.
    std::ranges::reverse(shape.isClockwise() ? leftColumn : rightColumn);
    separateBoxes(rightColumn, topBound, bottomBound);
    separateBoxes(leftColumn, topBound, bottomBound);
}

void paintSectorLabel(SectorImpl& sector, DrawArea& canvas) {
    sector.makeMainColor(canvas);
    // The line goes first so that the box is painted over its end.
    if (sector.style.labelPos >= 0 && sector.style.joinLineColor != kTransparent) drawJoinLine(sector, canvas);
    sector.labelBox.paint(&canvas);
}

}  // namespace zovella
