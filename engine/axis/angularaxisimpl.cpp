/*
 * Turns the values of a polar chart's angular axis into angles, and keeps, draws and reports its
 * labels and zones. Setters only store: labels go into a map sorted by position, and their leading
 * characters decide later, in `positions`, whether a query, the painting or the zones see them.
 * Angles are worked out from the scale when something is drawn or asked for, so scale and zones
 * may be set in either order. `paint` records the outline of each label it draws, and
 * `getHTMLImageMap` reads those, so it has to run after `paint`. Texts and arrays that queries
 * return point into members and last until those change.
 */
#include <zovella/basechart.h>
#include <zovella/drawarea.h>

#include <map>

#include "engine/axis/angularscale.h"
#include "engine/axis/areawriter.h"
#include "engine/axis/polaraxes.h"
#include "engine/axis/ticktable.h"
#include "engine/chart/labelfont.h"

namespace zovella {
namespace {

/// The label that stands for its own position.
constexpr const char* kOwnValue = "^";
// A text that begins with this sign marks a minor position, which `positions` leaves out on
// request.
constexpr const char* kMinorPosition = "-";
// These limits bound the work for tiny steps: over a range of 360, a major step of 0.01 is widened
// to 360 / 2000 = 0.18.
constexpr int kMaxMajorPositions = 2000;
constexpr int kMaxMinorPositions = 10000;
/// The share of a step by which repeated addition may fall short of the end of the scale.
constexpr double kStepSlack = 0.0001;
/// The value of an image-map segment snaps to a whole number within one part in this of the segment's range.
constexpr double kSegmentSnapParts = 10000;

/// The point of a label that faces the centre, when it stands at `angle`.
int alignmentFacingCenter(int angle) {
    constexpr struct {
        int below, alignment;
    } kSectors[] = {{5, kBottomCenter}, {60, kBottomLeft}, {120, kLeft},  {175, kTopLeft},
                    {185, kTopCenter},  {240, kTopRight},  {300, kRight}, {355, kBottomRight}};
    // The first sector whose bound exceeds the angle wins, so the bounds must ascend. 90 passes 5
    // and 60 and stops at 120: the label lies right of the centre and is held by its left side.
    for (const auto& sector : kSectors)
        if (angle < sector.below) return sector.alignment;
    // From 355 on the label is at the top again. An angle of 359.7 that was rounded to 360 also
    // ends here.
    return kBottomCenter;
}

/// A text with its directive taken off.
AxisLabel readDirective(std::string_view directed) {
    AxisLabel label;
    label.setDirectedText(directed);
    return label;
}

// Limits are kept as values of the two axes and become angles and pixels only in `drawZones`, so a
// later change of scale moves the zone too.
struct AngularZone {
    double startValue, endValue;
    double startRadius, endRadius;  ///< Values of the radial axis; `NoValue` for the centre and the edge.
    int fillColor, edgeColor;
};

class AngularAxisImpl final : public AngularAxis {
public:
    AngularAxisImpl(const BaseChart* chart, DrawArea* canvas, const Formatter* formatter, const PolarPlot& plot,
                    const Axis& radialAxis)
        : chart_(chart), canvas_(canvas), formatter_(formatter), plot_(plot), radialAxis_(radialAxis), style_(canvas) {
        style_.setFontStyle("bold");
        style_.setFontSize(10);
        style_.setText("{value}");
    }
    // The object deletes itself, so it must come from `new`, as in `createAngularAxis`, and must
    // not be used afterwards.
    void destroy() override { delete this; }

    TextBox* setLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) override;
    void setLabelGap(int d) override { labelGap_ = kel::limitPixels(d); }
    void setAngle(double angle) override { scale_.startAngle = angle; }
    void setReverse(bool reverse) override { scale_.reverse = reverse; }

    TextBox* setLabels(StringArray labels) override;
    TextBox* setLabels(DoubleArray labels, const char* formatString) override;
    void setLinearScale(double lowerLimit, double upperLimit, StringArray labels) override;
    void setLinearScale(double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc) override;
    void addLabel(double pos, const char* label) override {
        // NaN has no place in the order of the map and would break its lookups. A second label at
        // exactly the same position replaces the first.
        if (!std::isnan(pos)) labels_.insert_or_assign(pos, std::string(kel::textOf(label)));
    }

    void addZone(double startValue, double endValue, double startRadius, double endRadius, int fillColor,
                 int edgeColor) override {
        // An automatic edge colour is settled here as the fill colour, so the drawing code never
        // meets `kAutoColor` as an edge.
        zones_.push_back(
            {startValue, endValue, startRadius, endRadius, fillColor, edgeColor == kAutoColor ? fillColor : edgeColor});
    }
    void addZone(double startValue, double endValue, int fillColor, int edgeColor) override {
        addZone(startValue, endValue, NoValue, NoValue, fillColor, edgeColor);
    }

    int getCoor(double v) const override { return kel::roundToInt(getExactCoor(v)); }
    double getExactCoor(double v) const override { return scale_.angleOf(v); }
    const AngularScale& scale() const { return scale_; }
    bool isReversed() const override { return scale_.isReversed(); }
    const char* getLabel(double v) const override;
    const char* getFormattedLabel(double v) const override;
    DoubleArray getTicks() const override { return getTicks(true, true); }
    DoubleArray getTicks(bool withMinor, bool withUnspoked) const override {
        // The next call overwrites this buffer, so copy an earlier result before asking again.
        tickBuffer_ = positions(withMinor, withUnspoked);
        return kel::view(tickBuffer_);
    }

    void paint(int cx, int cy, int radius) override;
    void drawZones(int cx, int cy, int radius, bool polygonGrid) override;

    const char* getAxisImageMap(int noOfSegments, int mapWidth, const char* url, const char* queryFormat,
                                const char* extraAttr, int offsetX, int offsetY) const override;
    const char* getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                int offsetY) const override;
    /// Expands an image-map template for a position. The parser owns the result.
    const char* formatAttr(ZVParser* parser, double v) const;

private:
    std::vector<double> positions(bool withMinor, bool withUnspoked) const;
    std::string shownText(double position, bool keepHidden) const;
    std::string labelOfValue(double value, std::string_view format) const;
    void addMinorPositions(double after, double limit, double step);
    void drawCircularZone(const AngularZone& zone, Point center, int inner, int outer);
    void drawPolygonZone(const AngularZone& zone, std::span<const double> spokes, Point center, int inner, int outer);

    const BaseChart* chart_;
    DrawArea* canvas_;
    const Formatter* formatter_;
    const PolarPlot& plot_;
    const Axis& radialAxis_;

    AngularScale scale_;
    std::map<double, std::string> labels_;         ///< With their directives.
    std::map<double, std::vector<int>> outlines_;  ///< Of the labels that were last painted.
    int labelGap_ = 10;
    TextBoxImpl2 style_;  ///< Its text is the template of `kOwnValue`.
    std::vector<AngularZone> zones_;

    // What the results of the query operations point into.
    mutable std::vector<double> tickBuffer_;
    mutable std::string textBuffer_;
    mutable kel::ostrstream mapBuffer_;
};

TextBox* AngularAxisImpl::setLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) {
    return setLabelFont(style_, font, fontSize, fontColor, fontAngle);
}

TextBox* AngularAxisImpl::setLabels(StringArray labels) {
    // Gives each label one unit: of 12 labels, number 3 stands at 3 on a scale from 0 to 12, a
    // quarter turn from the start. An empty array leaves scale and labels as they were.
    if (!kel::elements(labels).empty()) setLinearScale(0, labels.len, labels);
    return &style_;
}

TextBox* AngularAxisImpl::setLabels(DoubleArray labels, const char* formatString) {
    const std::string_view format = formatString && *formatString ? formatString : "{value}";
    std::vector<std::string> texts;
    for (const double value : kel::elements(labels)) texts.push_back(labelOfValue(value, format));
    // Pointers are taken only once `texts` is complete, because a growing vector moves its strings
    // and short ones hold their characters inside themselves. Both vectors live until `setLabels`
    // has copied the texts.
    std::vector<const char*> pointers;
    for (const std::string& text : texts) pointers.push_back(text.c_str());
    return setLabels(StringArray{static_cast<int>(pointers.size()), pointers.data()});
}

std::string AngularAxisImpl::labelOfValue(double value, std::string_view format) const {
    // An empty text keeps its slot on the scale, so the labels after it do not shift, but
    // `positions` skips it.
    if (kel::dataValue(value) == NoValue) return "";
    if (AxisLabel::ofValue(value).minorTick) return kMinorPosition;
    // With the format "{value}", -5 is stored as "\-5"; a bare "-5" would count as a minor
    // position. A format that itself begins with "-" keeps its directive.
    const std::string text = formatValueTemplate(*formatter_, format, value);
    // The sign of a negative number is no directive.
    return text.starts_with('-') && !format.starts_with('-') ? '\\' + text : text;
}

void AngularAxisImpl::setLinearScale(double lowerLimit, double upperLimit, StringArray labels) {
    scale_.minValue = lowerLimit;
    scale_.maxValue = upperLimit;
    // The new texts may be results of `getLabel`.
    const auto replaced = std::exchange(labels_, {});
    // Label i stands i / n of the way, so the last one stops a step short of the upper limit,
    // which shares its angle with the lower one. Four labels from 0 to 360 stand at 0, 90, 180 and
    // 270. An empty array sets the limits and removes all labels.
    int index = 0;
    for (const char* text : kel::elements(labels))
        addLabel(lowerLimit + index++ * (upperLimit - lowerLimit) / labels.len, text);
}

void AngularAxisImpl::setLinearScale(double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc) {
    scale_.minValue = lowerLimit;
    scale_.maxValue = upperLimit;
    // Without a major step only the limits change; labels set before stay where they are.
    if (majorTickInc == 0 || majorTickInc == NoValue) return;

    labels_.clear();
    // The limits may come in falling order and the steps may be negative: the loop below always
    // climbs from the lower limit by the size of the step.
    const auto [low, high] = std::minmax(lowerLimit, upperLimit);
    const double major = std::max(std::abs(majorTickInc), (high - low) / kMaxMajorPositions);
    const double minor = std::max(std::abs(minorTickInc), (high - low) / kMaxMinorPositions);
    // For steps of 30 up to 360 the slack is 0.003, so the loop ends at 359.997. A sum that
    // arrives at 359.9999999 instead of 360 then adds no label on top of the one at 0.
    const double slack = major * kStepSlack;
    // A major step may be longer than the whole scale, so the slack at the upper limit is the minor step's.
    const double minorSlack = minor * kStepSlack;
    // The upper end gets no label, because it falls on the lower one.
    for (double v = low; v < high - slack; v += major) {
        // Only the marker is stored; `shownText` formats the number when it is needed, with the
        // text that `style_` has by then.
        addLabel(v, kOwnValue);
        // Past the upper limit a minor position would come round again inside the first step.
        if (minorTickInc != 0) addMinorPositions(v, std::min(v + major - slack, high - minorSlack), minor);
        // Beside a very large value a small step vanishes in rounding, and the loop would never
        // end.
        if (v + major == v) break;
    }
}

// A minor position is its major one plus a multiple of the step, not a sum of steps, so no error builds up along it.
void AngularAxisImpl::addMinorPositions(double after, double limit, double step) {
    // The limit itself is excluded. With a major step of 30 and a minor one of 10, the positions
    // after 0 are 10 and 20, while 30 lies past 29.997 and is left to the next major step.
    for (int count = 1; count <= kMaxMinorPositions; ++count) {
        const double v = after + count * step;
        if (!(v < limit)) break;
        // A step lost to rounding must not turn the major position into a minor one.
        if (v > after) addLabel(v, kMinorPosition);
    }
}

const char* AngularAxisImpl::getLabel(double v) const {
    // NaN compares false with everything, so `find` would take it for equal to some key. Other
    // values must match a position exactly, and the text comes back with its directive still on
    // it.
    const auto found = std::isnan(v) ? labels_.end() : labels_.find(v);
    return found == labels_.end() ? nullptr : found->second.c_str();
}

// `keepHidden` separates the two uses: painting passes false and gets an empty text for a hidden
// label, while queries and image maps pass true and still get its words.
std::string AngularAxisImpl::shownText(double position, bool keepHidden) const {
    const std::string_view stored = kel::textOf(getLabel(position));
    if (stored == kOwnValue) return formatValueTemplate(*formatter_, style_.getText(), position);
    const AxisLabel label = readDirective(stored);
    return label.hidden && !keepHidden ? "" : label.text;
}

const char* AngularAxisImpl::getFormattedLabel(double v) const {
    textBuffer_ = shownText(v, true);
    return textBuffer_.c_str();
}

// The result ascends because the map is sorted, and `walkPolygonGrid` relies on that for its
// binary search. Of the labels "A", "-", "~B" and "~~C", the call with two false flags returns
// only the position of "A", and the one with two true flags all but that of "~~C".
std::vector<double> AngularAxisImpl::positions(bool withMinor, bool withUnspoked) const {
    std::vector<double> result;
    for (const auto& [position, text] : labels_) {
        if (text.empty() || text.starts_with("~~")) continue;
        if ((text[0] == '-' && !withMinor) || (text[0] == '~' && !withUnspoked)) continue;
        result.push_back(position);
    }
    return result;
}

void AngularAxisImpl::paint(int cx, int cy, int radius) {
    // Cleared before the early return, so that an axis painted with transparent text leaves no
    // areas for the image map.
    outlines_.clear();
    if (style_.getTextColor() == kTransparent) return;
    // A copy takes the text, alignment and origin of each label, because the text of `style_` is
    // the template that `shownText` still needs for the next ones.
    TextBoxImpl2 box(style_);
    for (const double position : positions(true, true)) {
        const std::string text = shownText(position, false);
        if (text.empty()) continue;
        const int angle = getCoor(position);
        const int alignment = alignmentFacingCenter(angle);
        // Uses the same rounded angle as the alignment, so a label's anchor and its position
        // agree. The cast keeps the sum of radius and gap from overflowing an `int`.
        const PointF at = polarPoint({cx, cy}, static_cast<double>(radius) + labelGap_, angle);
        box.setText(text.c_str());
        box.setAlignment(alignment);
        box.setOrigin(kel::truncatePixels(at.x), kel::truncatePixels(at.y), alignment);
        box.paint(canvas_);
        int corners[kMaxQuadCoors];
        outlines_[position] = kel::toVector(box.getPreciseCoor(corners));
    }
}

void AngularAxisImpl::drawZones(int cx, int cy, int radius, bool polygonGrid) {
    // Zones bend only at the major positions with spokes, so minor and unspoked ones are left out.
    const std::vector<double> spokes = positions(false, false);
    for (const AngularZone& zone : zones_) {
        const int inner = zone.startRadius == NoValue ? 0 : radialAxis_.getCoor(zone.startRadius);
        const int outer = zone.endRadius == NoValue ? radius : radialAxis_.getCoor(zone.endRadius);
        // Fewer than 3 spokes enclose no polygon, and the grid is drawn in circles, so its zones are sectors.
        if (polygonGrid && !isCircularGrid(kel::view(spokes)))
            drawPolygonZone(zone, spokes, {cx, cy}, inner, outer);
        else
            drawCircularZone(zone, {cx, cy}, inner, outer);
    }
}

void AngularAxisImpl::drawCircularZone(const AngularZone& zone, Point center, int inner, int outer) {
    // The two angles of a whole turn are equal, which would make an empty sector.
    if (zone.endValue - zone.startValue == std::abs(scale_.maxValue - scale_.minValue))
        return canvas_->ring(center.x, center.y, outer, outer, inner, inner, zone.edgeColor, zone.fillColor);
    // On a reversed axis angles fall as values grow. With 0 to 360 starting at the top, a zone
    // from 30 to 60 gives 330 and 300; swapped, the sector runs from 300 to 330 rather than the
    // long way round.
    double from = getExactCoor(zone.startValue), to = getExactCoor(zone.endValue);
    if (isReversed()) std::swap(from, to);
    canvas_->ringSector(center.x, center.y, outer, outer, inner, inner, from, to, zone.edgeColor, zone.fillColor);
}

void AngularAxisImpl::drawPolygonZone(const AngularZone& zone, std::span<const double> spokes, Point center, int inner,
                                      int outer) {
    // The way is for a polygon whose corners lie at distance 1, so one walk serves both edges.
    // With spokes 60 degrees apart, the middle of a side is at cos 30 = 0.866, or 173 pixels for
    // an outer radius of 200.
    const std::vector<PointF> way = walkPolygonGrid(scale_, spokes, zone.startValue, zone.endValue);
    std::vector<double> x, y;
    const auto add = [&](PointF offset) {
        x.push_back(center.x + offset.x);
        y.push_back(center.y + offset.y);
    };
    for (const PointF point : way) add(point * outer);
    // The outline goes out along the outer edge and comes back along the inner one in the opposite
    // order; in the same order the polygon would cross itself. An inner radius of 0 shrinks the
    // way back to the centre point.
    if (inner == 0)
        add({});
    else
        std::for_each(way.rbegin(), way.rend(), [&](PointF point) { add(point * inner); });
    canvas_->polygon(kel::view(x), kel::view(y), zone.edgeColor, zone.fillColor);
}

const char* AngularAxisImpl::formatAttr(ZVParser* parser, double v) const {
    // Answers "value" and "label" from the axis and passes other names to the chart, if there is
    // one. The chart gets the rounded value, which for labels from `setLabels` is the label's
    // index.
    const auto answer = [&](const char* name) {
        const std::string_view field = name;
        if (field == "value")
            parser->replaceNumber(*formatter_, v);
        else if (field == "label")
            parser->replaceAttr(shownText(v, true));
        else if (chart_)
            chart_->formatCustomAttr(parser, formatter_, 0, kel::roundToInt(v), name);
    };
    return parser->fill(formatter_, answer).c_str();
}

const char* AngularAxisImpl::getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                             int offsetX, int offsetY) const {
    const ImageMapRequest request{url, queryFormat, extraAttr, {offsetX, offsetY}};
    if (isMapDisabled(kel::textOf(request.url))) return nullptr;
    AreaWriter areas(request, {}, mapBuffer_);
    // Labels added since the last `paint`, or whose text came out empty there, have no outline and
    // get no area.
    for (const double position : positions(true, true))
        if (const auto painted = outlines_.find(position); painted != outlines_.end())
            areas.write(*this, position, kel::view(painted->second));
    return areas.text();
}

const char* AngularAxisImpl::getAxisImageMap(int noOfSegments, int mapWidth, const char* url, const char* queryFormat,
                                             const char* extraAttr, int offsetX, int offsetY) const {
    const ImageMapRequest request{url, queryFormat, extraAttr, {offsetX, offsetY}};
    if (isMapDisabled(kel::textOf(request.url))) return nullptr;
    // At least two segments, so the divisions by `count` below are defined for zero and negative
    // requests too.
    const int count = std::clamp(noOfSegments, 2, kMaxAxisSegments);
    const int width = kel::limitPixels(mapWidth);
    // The band straddles the edge of the plot: with a radius of 200 and a width of 25 it reaches
    // from 187 to 212.
    const int outer = plot_.radius + width / 2, inner = outer - width;
    const int degrees = 360 / count;
    // A middle worked out through angles may miss a whole value by a rounding error. With 12
    // segments on 0 to 360 the tolerance is 0.003, so 14.9999999 is reported as 15.
    const double tolerance = std::abs(scale_.maxValue - scale_.minValue) / (count * kSegmentSnapParts);

    AreaWriter areas(request, plot_.center, mapBuffer_);
    for (int i = 0; i < count; ++i) {
        const double start = i * 360 / count + scale_.startAngle;
        // The start angle can push a segment past the full turn: 330 with a start angle of 90 is
        // 420, which becomes 60.
        const auto radians = [](double angle) { return kel::toRadians(kel::normalizeDegrees(angle)); };
        int outline[kMaxRingCoors];
        areas.write(*this, snapToIndex(scale_.valueAt(start + degrees / 2.0), tolerance),
                    getRingCoor(outline, outer, outer, inner, inner, radians(start), radians(start + degrees)));
    }
    return areas.text();
}

}  // namespace

// The cast is unchecked, so the axis must be one that `createAngularAxis` made. The scale is
// returned as a copy and does not follow later changes of the axis.
AngularScale angularScaleOf(const AngularAxis& axis) { return static_cast<const AngularAxisImpl&>(axis).scale(); }

// The axis keeps references to `plot` and `radialAxis` and the plain pointers, so all of these
// must outlive it. `chart` may be null; custom fields of image maps then stay unanswered.
Owned<AngularAxis> createAngularAxis(const BaseChart* chart, DrawArea* canvas, const Formatter* formatter,
                                     const PolarPlot& plot, const Axis& radialAxis) {
    return Owned<AngularAxis>(new AngularAxisImpl(chart, canvas, formatter, plot, radialAxis));
}

}  // namespace zovella
