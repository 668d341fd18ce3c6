#include "engine/canvas/svg/svglivebrush.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/canvas/brightness.h"
#include "engine/canvas/brush/colorbrush.h"
#include "engine/canvas/svg/svggradients.h"
#include "engine/canvas/svg/svgregion.h"
#include "engine/kel/convert.h"
#include "engine/kel/views.h"

namespace zovella {

class SVGLiveBrush::Twin final : public SVGDefinitionSource {
public:
    Twin(std::shared_ptr<const SVGLiveBrush> brush, SVGColorForm form) : brush_(std::move(brush)), form_(form) {}
    SVGSizedDefinition getDefinition() const override { return brush_->twinDefinition(form_); }

private:
    std::shared_ptr<const SVGLiveBrush> brush_;
    SVGColorForm form_;
};

void SVGLiveBrush::detach() {
    detached_ = getDefinition();
    for (const SVGColorForm form : {SVGColorForm::kOpaque, SVGColorForm::kOpacity})
        if (twinOf(form).id != kNoSVGId) twinOf(form).detached = twinDefinition(form);
}

SVGId SVGLiveBrush::idFor(SVGShading& shading) {
    const SVGColorForm form = shading.form();
    if (form == SVGColorForm::kAsIs) return id_;
    SVGId& twin = twinOf(form).id;
    if (twin == kNoSVGId) {
        twin = getUniqueId();
        shading.paints().definitions().add(twin, std::make_shared<const Twin>(shared_from_this(), form));
    }
    return twin;
}

SVGSizedDefinition SVGLiveBrush::twinDefinition(SVGColorForm form) const {
    const FormTwin& twin = twinOf(form);
    return twin.detached ? twin.detached : capture(twin.id, form);
}

namespace {

class SVGXYZoneBrush final : public SVGLiveBrush {
public:
    SVGXYZoneBrush(SplitLine& line, Color belowColor, Color aboveColor)
        : line_(line), belowColor_(belowColor), aboveColor_(aboveColor) {}

    void shade(SVGShading& shading, std::string_view transform) override {
        const int dash = shading.dash();
        shadeZone(shading, kAbove, aboveColor_, transform);
        shading.setDash(dash);
        shadeZone(shading, kBelow, belowColor_, transform);
    }
    bool isOpaque(const SVGPaints& paints, int depth) const override {
        return paints.isOpaque(belowColor_, depth) && paints.isOpaque(aboveColor_, depth);
    }
    // Each side takes the form itself, so that a veil over a translucent side shades its colour and not what shows
    // through it.
    std::optional<Color> sharedTransparency(const SVGPaints& paints, int depth) const override {
        const std::optional<Color> below = paints.sharedTransparency(belowColor_, depth);
        return below == paints.sharedTransparency(aboveColor_, depth) ? below : std::nullopt;
    }
    bool hasEveryForm(const SVGPaints& paints, int depth) const override {
        return paints.hasEveryForm(belowColor_, depth) && paints.hasEveryForm(aboveColor_, depth);
    }
    bool changesAcross(const SVGPaints& paints, PointF from, PointF to, double halfWidth, int depth) const override {
        return (belowColor_ != aboveColor_ && isSplitAcross(from, to, halfWidth)) ||
               paints.changesAcross(belowColor_, from, to, halfWidth, depth) ||
               paints.changesAcross(aboveColor_, from, to, halfWidth, depth);
    }
    std::vector<SVGSide> sides(const SVGPaints& paints, int depth) const override {
        const std::optional<Color> below = paints.sharedTransparency(belowColor_, depth);
        const std::optional<Color> above = paints.sharedTransparency(aboveColor_, depth);
        if (!below || !above) return {};
        return {{idText(getId(), kAbove), *above}, {idText(getId(), kBelow), *below}};
    }
    bool followsDrawingOrder(const SVGPaints& paints, int depth) const override {
        return paints.followsDrawingOrder(belowColor_, depth) || paints.followsDrawingOrder(aboveColor_, depth);
    }

private:
    static constexpr const char *kBelow = "lcp", *kAbove = "ucp";

    bool isSplitAcross(PointF from, PointF to, double halfWidth) const {
        const bool vertical = line_.isVertical();
        // A cross-section along the split's own axis changes where each pixel does, as the clipped copies do.
        const double along = vertical ? std::abs(to.y - from.y) : std::abs(to.x - from.x);
        const double across = vertical ? std::abs(to.x - from.x) : std::abs(to.y - from.y);
        if (along > across) return false;
        // A pixel more on each side for the smoothed edges.
        const double reach = halfWidth + 1;
        const double low = vertical ? std::min(from.y, to.y) : std::min(from.x, to.x);
        const double high = vertical ? std::max(from.y, to.y) : std::max(from.x, to.x);
        const double split = kel::floorToInt(line_.getCoor());
        return low - reach <= split && high + reach >= split + 1;
    }

    void shadeZone(SVGShading& shading, const char* zone, Color color, std::string_view transform) {
        const SVGId clips = transform.empty() ? getId() : clipsThrough(shading, transform);
        shading.out().tag("g").url("clip-path", idText(clips, zone));
        // A dashed colour counts its dashes from the first pixel that it paints in a row, which past a split across
        // the rows is the one after the split's own.
        const bool pastSplit = !line_.isVertical() && (zone == kAbove) != line_.isReversed();
        const double split = kel::floorToInt(line_.getCoor()) + 1.0;
        const double rowStart = pastSplit ? shading.setRowStart(std::max(shading.rowStart(), split)) : 0;
        shading.shade(color, transform);
        if (pastSplit) shading.setRowStart(rowStart);
        shading.out().close();
    }

    SVGSizedDefinition capture(SVGId /*id*/, SVGColorForm /*form*/) const override {
        return [id = getId(), split = splitNow()](SVGBuilder& out, Size document) {
            writeSplitClips(out, id, split, document, {});
        };
    }

    /// The clip paths of the split seen through `transform`, which a face in depth looks at its colours through: the
    /// picture shears the split with them.
    SVGId clipsThrough(SVGShading& shading, std::string_view transform) {
        const auto known = throughTransforms_.find(transform);
        if (known != throughTransforms_.end()) return known->second;
        const SVGId id = getUniqueId();
        throughTransforms_.emplace(std::string(transform), id);
        shading.paints().definitions().add(
            id, [id, split = splitNow(), transform = std::string(transform)](SVGBuilder& out, Size document) {
                writeSplitClips(out, id, split, document, transform);
            });
        return id;
    }

    struct Split {
        int coordinate;
        bool vertical, reversed;
    };
    Split splitNow() const { return {kel::floorToInt(line_.getCoor()), line_.isVertical(), line_.isReversed()}; }

    /// The clip paths either side of `split` under `id`, with `transform` taking the canvas's pixels to the document's.
    static void writeSplitClips(SVGBuilder& out, SVGId id, Split split, Size document, std::string_view transform) {
        // The row or column of the split's own pixel goes with those before it, as in the picture. A negative size
        // would be an error in the document, and some viewers draw nothing of a clip path that reaches far beyond
        // it. Seen through a transform, the clips reach as far as the brush is looked at.
        const Rect span = transform.empty() ? Rect{0, 0, document.width, document.height} : recordedRegion(document);
        const bool vertical = split.vertical;
        const int low = vertical ? span.top : span.left, high = vertical ? span.bottom : span.right;
        const int at = std::clamp(split.coordinate, low - 1, std::max(high, low) - 1) + 1;
        const int width = std::max(span.right - span.left, 0), height = std::max(span.bottom - span.top, 0);
        const auto clip = [&](const char* zone, double x, double y, double w, double h) {
            out.tag("clipPath", idText(id, zone)).tag("rect");
            if (!transform.empty()) out.av("transform", transform);
            out.xywh(x, y, w, h).close().close();
        };
        clip(split.reversed ? kAbove : kBelow, span.left, span.top, vertical ? width : at - low,
             vertical ? at - low : height);
        clip(split.reversed ? kBelow : kAbove, vertical ? span.left : at, vertical ? at : span.top, width, height);
    }

    SplitLine& line_;
    Color belowColor_, aboveColor_;
    std::map<std::string, SVGId, std::less<>> throughTransforms_;
};

/// Where a colour scale lies in its gradient: from position 1 to 255, which leaves room at both ends for the colours of
/// what is outside the scale.
struct ScaleRange {
    static constexpr double kPositions = 254;

    ScaleRange(double firstThreshold, double lastThreshold) : first(firstThreshold), last(lastThreshold) {
        if (first != last) return;
        --first;
        ++last;
    }
    double positionsPerUnit() const { return kPositions / (last - first); }
    /// Whether the scale's last threshold steps a position late. Widened about one value, a position is a fixed share
    /// of a unit, which may span any number of pixels of the values' own size.
    static bool stepsLate(const double& threshold, const std::vector<double>& thresholds) {
        return &threshold == &thresholds.back() && thresholds.size() > 1;
    }

    double first, last;
};

/// A colour scale as a linear gradient.
class ScaleGradient {
public:
    ScaleGradient(SVGId id, PointF from, PointF to, SVGColorForm form) : id_(id), from_(from), to_(to), form_(form) {}

    void addStop(double position, Color color) { stops_.push_back({position, color}); }

    /// `distance` is counted in positions from the first threshold.
    void addThreshold(double distance, Color color, bool smooth, bool isLast) {
        if (smooth) return addStop(distance + 1, color);
        // The last threshold still belongs to the scale, so its step comes one position late.
        const double position = distance + 0.999 + (isLast ? 1 : 0);
        addStop(position, stops_.back().color);
        addStop(position + 0.001, color);
    }

    /// Ends the scale in `beyond`, the colour past its last threshold. The colours outside a scale take over next to
    /// its thresholds, as in the picture; only a scale of one value, widened about it, leaves room between them and
    /// the ends of the gradient for a ramp that the picture doesn't show.
    void addEnds(Color beyond) {
        constexpr double kEnd = 256, kStep = 0.001;
        const bool rampsIn = stops_.size() > 1 && stops_[1].color != stops_[0].color;
        if (rampsIn && stops_[1].position - 1 > stops_[0].position)
            stops_.insert(stops_.begin() + 1, Stop{stops_[1].position - 1, stops_[0].color});
        if (stops_.back().position + 1 < kEnd) addStop(stops_.back().position + kStep, beyond);
        addStop(kEnd, beyond);
    }

    /// Adds stops where a smooth scale bends between two of its stops that lie from position `low` to `high`: its
    /// colours follow a list of their own, which need not bend at its thresholds. `colorAt` gives the picture's colour
    /// at a position.
    template <class ColorAt>
    void addBends(double low, double high, const ColorAt& colorAt) {
        std::vector<Stop> bent;
        for (std::size_t i = 0; i < stops_.size(); ++i) {
            constexpr double kSlack = 1e-6;
            if (i > 0 && stops_[i - 1].position >= low - kSlack && stops_[i].position <= high + kSlack)
                bendBetween(stops_[i - 1], stops_[i], colorAt, bent);
            bent.push_back(stops_[i]);
        }
        stops_ = std::move(bent);
    }

    void operator()(SVGBuilder& out, Size /*document*/) const {
        openLinearGradient(out, id_, from_, to_, false);
        for (const Stop& stop : stops_) writeColorStop(out, stop.position, inForm(stop.color, form_));
    }

private:
    struct Stop {
        double position;
        Color color;
    };

    /// Whether `color` lies within a few levels of the colour `share` of the way from `from` to `to`, in every channel.
    /// The picture steps through a thousand bands or more, so a few levels off the chord are a band's step, not a bend.
    static bool isOnChord(Color color, Color from, Color to, double share) {
        constexpr int kLevels = 4;
        return std::ranges::all_of(std::array{0, 8, 16, 24}, [&](int shift) {
            const auto channel = [&](Color c) { return static_cast<double>(c >> shift & 0xFF); };
            return std::abs(channel(color) - (channel(from) + (channel(to) - channel(from)) * share)) <= kLevels;
        });
    }

    /// The stops between `from` and `to` at which the scale bends, halving the span until it runs straight.
    template <class ColorAt>
    static void bendBetween(Stop from, Stop to, const ColorAt& colorAt, std::vector<Stop>& out) {
        constexpr double kFinest = 1;
        const double span = to.position - from.position;
        if (!(span > kFinest)) return;
        const auto straight = [&](double share) {
            return isOnChord(colorAt(from.position + span * share), from.color, to.color, share);
        };
        if (straight(0.25) && straight(0.5) && straight(0.75)) return;
        const Stop middle{from.position + span / 2, colorAt(from.position + span / 2)};
        bendBetween(from, middle, colorAt, out);
        out.push_back(middle);
        bendBetween(middle, to, colorAt, out);
    }

    SVGId id_;
    PointF from_, to_;
    SVGColorForm form_;
    std::vector<Stop> stops_;
};

/// The thresholds of a scale; never none.
template <class Gradient>
std::vector<double> thresholdsOf(Gradient& gradient) {
    std::vector<double> thresholds = kel::toVector(gradient.getThresholds());
    if (thresholds.empty()) thresholds.push_back(0);
    return thresholds;
}

/// The transparency of every colour of a scale, also of those beyond its ends, if they share one.
template <class Gradient>
std::optional<Color> scaleTransparency(const SVGPaints& paints, Gradient& gradient) {
    const std::vector<double> thresholds = thresholdsOf(gradient);
    const double beyond = std::max(1.0, thresholds.back() - thresholds.front());
    const auto transparencyAt = [&](double value) {
        return static_cast<Color>(transparencyOf(paints.resolve(gradient.getColor(value))));
    };
    const Color shared = transparencyAt(thresholds.front() - beyond);
    if (transparencyAt(thresholds.back() + beyond) != shared ||
        !std::ranges::all_of(thresholds, [&](double value) { return transparencyAt(value) == shared; }))
        return std::nullopt;
    if (!gradient.isSmooth()) return shared;
    // A smooth scale's colours between its thresholds are of a list of their own, whose colours may be translucent
    // where those at the thresholds are not; each of them spans more than one of these samples.
    constexpr int kSamples = 256;
    const double step = (thresholds.back() - thresholds.front()) / kSamples;
    for (int i = 1; i < kSamples; ++i)
        if (transparencyAt(thresholds.front() + step * i) != shared) return std::nullopt;
    return shared;
}

template <class Gradient>
bool isOpaqueScale(const SVGPaints& paints, Gradient& gradient) {
    return scaleTransparency(paints, gradient) == Color{0};
}

class SVGZColor final : public SVGLiveBrush {
public:
    SVGZColor(const SVGPaints& paints, DynamicGradient& gradient) : paints_(paints), gradient_(gradient) {}

    void shade(SVGShading& shading, std::string_view transform) override {
        shading.shadeRef(kLinearGradient, idFor(shading), transform);
    }
    bool isOpaque(const SVGPaints& paints, int) const override { return isOpaqueScale(paints, gradient_); }
    std::optional<Color> sharedTransparency(const SVGPaints& paints, int) const override {
        return scaleTransparency(paints, gradient_);
    }
    bool hasEveryForm(const SVGPaints& /*paints*/, int /*depth*/) const override { return true; }

private:
    Color colorOf(double value) const { return paints_.resolve(gradient_.getColor(value)); }

    PointF pointAt(double coordinate) const {
        const double origin = gradient_.getPos();
        return gradient_.isHorizontal() ? PointF{origin + coordinate, 0} : PointF{0, origin - coordinate};
    }

    SVGSizedDefinition capture(SVGId id, SVGColorForm form) const override {
        const std::vector<double> thresholds = thresholdsOf(gradient_);
        const ScaleRange range(gradient_.getCoor(thresholds.front()), gradient_.getCoor(thresholds.back()));
        const double scale = range.positionsPerUnit(), outwards = scale > 0 ? 1 : -1;

        ScaleGradient result(id, pointAt(range.first - 1 / scale), pointAt(range.last + 1 / scale), form);
        result.addStop(0, colorOf(gradient_.getValue(range.first - outwards)));
        for (const double& threshold : thresholds) {
            result.addThreshold((gradient_.getCoor(threshold) - range.first) * scale, colorOf(threshold),
                                gradient_.isSmooth(), range.stepsLate(threshold, thresholds));
        }
        result.addEnds(colorOf(gradient_.getValue(range.last + outwards)));
        if (gradient_.isSmooth())
            result.addBends(1, 255, [&](double position) {
                return colorOf(gradient_.getValue(range.first + (position - 1) / scale));
            });
        return result;
    }

    const SVGPaints& paints_;
    DynamicGradient& gradient_;
};

/// Widens a gradient about its middle to at least a quarter of a pixel. That still looks like a step, and a much
/// steeper one makes some renderers reject the whole document.
void limitSteepness(AffineMap& map) {
    constexpr double kLength = 256, kSteepest = 4 * kLength;
    const double excess = std::hypot(map.a, map.b) / kSteepest;
    if (!(excess > 1)) return;
    map.a /= excess;
    map.b /= excess;
    map.c = kLength / 2 + (map.c - kLength / 2) / excess;
}

/// Renderers with 16.16 numbers cope with a large offset only if the second axis neither collapses nor overflows. It
/// runs across the gradient, so its scale changes no colour.
void balanceAxes(AffineMap& map) {
    constexpr double kLargeOffset = 8192, kCrossScale = 2;
    const double slope = std::hypot(map.a, map.b);
    if (std::abs(map.c) < kLargeOffset || slope == 0) return;
    map.d = -map.b / slope * kCrossScale;
    map.e = map.a / slope * kCrossScale;
}

/// How long the second axis of a plane's map may be, in positions of the gradient per pixel. Some renderers refuse the
/// whole document when it is much longer than the first.
constexpr double kShortestAcross = 1e-9, kLongestAcross = 1;
/// How far from the origin the shapes of a square picture of the most pixels may lie, in pixels, and the least change
/// of position along a gradient that can show as another colour.
constexpr double kFarthestShape = 1 << 17, kLeastColorStep = 1.0 / 64;

/// The transform that takes the canvas's pixels to the positions of a gradient along x, the position of pixel (x, y)
/// being `map.a` x + `map.b` y + `map.c`; empty where the positions can't change within any document. The gradient is
/// the same at every y, so the second row need only be perpendicular to the first, and long enough for the map to have
/// an inverse in the numbers of a document.
std::string planeTransform(AffineMap map) {
    limitSteepness(map);
    balanceAxes(map);
    // Inverting the map of a plane whose colour can't change within any document would overflow.
    const bool level = !(std::hypot(map.a, map.b) * kFarthestShape >= kLeastColorStep);
    return level ? std::string() : SVGTransformedBrush::getTransform(map);
}

/// Its gradient is fixed along x, and each shape refers to it through the transform of its own plane of values.
class SVGTransformedZColor final : public SVGLiveBrush {
public:
    SVGTransformedZColor(const SVGPaints& paints, TransformableGradient& gradient)
        : paints_(paints), gradient_(gradient) {}

    void shade(SVGShading& shading, std::string_view transform) override {
        followPlane();
        // A transform moves the plane off the outline.
        const std::optional<Interval> values =
            transform.empty() ? valuesOver(shading.outline()) : std::optional<Interval>();
        // Over a shape that spans less than a position of the gradient, the rounded map moves a step within it by
        // pixels, and the map of a plane nearly level there is one that some renderers can't invert.
        const double span = values ? (values->high - values->low) * positionsPerUnit_ : HUGE_VAL;
        const bool ownGradient = span < kLeastColorStep || (span < 1 && crossesThreshold(*values));
        if (!planeTransform_.empty() && !ownGradient)
            return shading.shadeRef(kLinearGradient, litIdFor(shading),
                                    SVGTransformedBrush::compose(planeTransform_, transform));
        // Where the scale is too wide for the plane's values to move along its gradient, they can still cross its
        // thresholds within the shape, as the picture shows. No transform can spread one point of the gradient over a
        // whole shape.
        if (!values) return shading.shade(litColorOf(c_), transform);
        if (!crossesThreshold(*values)) return shading.shade(litColorOf((values->low + values->high) / 2), transform);
        const SVGId id = getUniqueId();
        shading.paints().definitions().add(id, shapeGradient(id, *values, shading.form()));
        // The document's pixels lie half a pixel on from the canvas's, which would move a step that runs nearly along
        // a row pixels away.
        const double scale = kShapePositions / (values->high - values->low);
        const double a = a_ * scale, b = b_ * scale, slope = std::hypot(a, b);
        const double atOrigin = (c_ - (a_ + b_) / 2 - values->low) * scale;
        const std::string own = planeTransform({a, b, atOrigin, -b / slope, a / slope, 0});
        shading.shadeRef(kLinearGradient, id, SVGTransformedBrush::compose(own, transform));
    }
    bool isOpaque(const SVGPaints& paints, int) const override { return isOpaqueScale(paints, gradient_); }
    std::optional<Color> sharedTransparency(const SVGPaints& paints, int) const override {
        return scaleTransparency(paints, gradient_);
    }
    bool hasEveryForm(const SVGPaints& /*paints*/, int /*depth*/) const override { return true; }

private:
    Color colorOf(double value) const { return paints_.resolve(gradient_.getColor(value)); }
    /// As the picture colours a line, which the plane lights alone.
    Color litColorOf(double value) const {
        const Color color = colorOf(value);
        return brightness_ == kUnitBrightness ? color : adjustBrightness(color, brightness_);
    }

    void followPlane() {
        double brightness = kUnitBrightness;
        const bool changed = gradient_.getParam(&a_, &b_, &c_, &brightness);
        brightness_ = kel::roundToInt(brightness);
        if (!changed) return;

        const std::vector<double> thresholds = thresholdsOf(gradient_);
        const ScaleRange range(thresholds.front(), thresholds.back());
        const double scale = range.positionsPerUnit();
        positionsPerUnit_ = scale;
        const double across = std::hypot(a_, b_) / PixelMap::kOne;
        const double length = std::clamp(across, kShortestAcross, kLongestAcross);
        const PointF sideways = PointF{-b_, a_} / PixelMap::kOne * (length == across ? 1 : length / across);
        planeTransform_ =
            planeTransform({a_ * scale, b_ * scale, 1 - range.first * scale + c_ * scale, sideways.x, sideways.y, 0});
    }

    /// The values of the plane over a shape, between which the picture also keeps the pixels on its rim; none where the
    /// outline isn't known or they aren't all numbers.
    std::optional<Interval> valuesOver(std::span<const SVGEdge> outline) const {
        Interval values{HUGE_VAL, -HUGE_VAL};
        const auto include = [&](PointF at) {
            const PointF pixel = at - PointF{0.5, 0.5};
            const double value = a_ * pixel.x + b_ * pixel.y + c_;
            values = {std::min(values.low, value), std::max(values.high, value)};
        };
        for (const SVGEdge& edge : outline) {
            include(edge.from);
            include(edge.to);
            if (!edge.arc) continue;
            const PointF centre = edge.arc->centre, radii = toPointF({edge.arc->rx, edge.arc->ry});
            for (const PointF corner : {radii, PointF{-radii.x, radii.y}, radii * -1, PointF{radii.x, -radii.y}})
                include(centre + corner);
        }
        if (!std::isfinite(values.low) || !std::isfinite(values.high)) return std::nullopt;
        return values;
    }

    bool crossesThreshold(Interval values) const {
        const std::vector<double> thresholds = thresholdsOf(gradient_);
        return std::ranges::any_of(thresholds, [&](double t) { return t > values.low && t < values.high; });
    }

    /// The scale over `values` alone, from position 0 to `kShapePositions`, stepping where the picture does.
    ScaleGradient shapeGradient(SVGId id, Interval values, SVGColorForm form) const {
        const double scale = kShapePositions / (values.high - values.low);
        ScaleGradient result(id, {0, 0}, {kShapePositions, 0}, form);
        result.addStop(0, litColorOf(values.low));
        for (const double threshold : thresholdsOf(gradient_)) {
            if (!(threshold > values.low && threshold < values.high)) continue;
            const double position = (threshold - values.low) * scale;
            result.addStop(position, litColorOf(std::nextafter(threshold, -HUGE_VAL)));
            result.addStop(position, litColorOf(threshold));
        }
        result.addStop(kShapePositions, litColorOf(values.high));
        if (gradient_.isSmooth())
            result.addBends(0, kShapePositions,
                            [&](double position) { return litColorOf(values.low + position / scale); });
        return result;
    }

    SVGSizedDefinition capture(SVGId id, SVGColorForm form) const override {
        return litCapture(id, form, kUnitBrightness);
    }

    /// The scale with every colour lit by `brightness`, as the picture lights a line.
    ScaleGradient litCapture(SVGId id, SVGColorForm form, int brightness) const {
        const auto margin = [](double value) { return value == 0 ? 0.01 : std::abs(value) * 0.01; };
        const auto lit = [&](double value) {
            const Color color = colorOf(value);
            return brightness == kUnitBrightness ? color : adjustBrightness(color, brightness);
        };
        const std::vector<double> thresholds = thresholdsOf(gradient_);
        const ScaleRange range(thresholds.front(), thresholds.back());

        ScaleGradient result(id, {0, 0}, {256, 0}, form);
        result.addStop(0, lit(range.first - margin(range.first)));
        for (const double& threshold : thresholds) {
            result.addThreshold((threshold - range.first) * range.positionsPerUnit(), lit(threshold),
                                gradient_.isSmooth(), range.stepsLate(threshold, thresholds));
        }
        result.addEnds(lit(range.last + margin(range.last)));
        if (gradient_.isSmooth())
            result.addBends(
                1, 255, [&](double position) { return lit(range.first + (position - 1) / range.positionsPerUnit()); });
        return result;
    }

    /// The shared gradient, or for a lit line a copy of it in the line's brightness. The copy is taken at once, as
    /// the scale is laid out by the time lines are drawn, and the line's brightness is gone by the time of writing.
    SVGId litIdFor(SVGShading& shading) {
        if (brightness_ == kUnitBrightness) return idFor(shading);
        const auto key = std::pair{brightness_, shading.form()};
        if (const auto found = litIds_.find(key); found != litIds_.end()) return found->second;
        const SVGId id = getUniqueId();
        shading.paints().definitions().add(id, litCapture(id, shading.form(), brightness_));
        litIds_.emplace(key, id);
        return id;
    }

    /// The length of a face's scale in its own space: the 256 positions in which every gradient of the document places
    /// its stops, as the picture's colour tables hold 256 entries. The plane's transform lays them over the face's
    /// values, so that a scale whose values span a hair is as ordinary to a viewer as any other.
    static constexpr double kShapePositions = 256;

    const SVGPaints& paints_;
    TransformableGradient& gradient_;
    double a_ = 0, b_ = 0, c_ = 0;      ///< The value at pixel (x, y) is a x + b y + c.
    double positionsPerUnit_ = 0;       ///< Of the gradient, for the values of the scale.
    int brightness_ = kUnitBrightness;  ///< Of a line, which the picture lights; faces are lit apart.
    std::string planeTransform_;        ///< Empty while the plane is level.
    /// The lit copies of the shared gradient, by brightness and form.
    std::map<std::pair<int, SVGColorForm>, SVGId> litIds_;
};

}  // namespace

std::shared_ptr<SVGLiveBrush> makeSVGZoneBrush(SplitLine& line, Color belowColor, Color aboveColor) {
    return std::make_shared<SVGXYZoneBrush>(line, belowColor, aboveColor);
}

std::shared_ptr<SVGLiveBrush> makeSVGScaleBrush(const SVGPaints& paints, DynamicGradient& gradient) {
    return std::make_shared<SVGZColor>(paints, gradient);
}

std::shared_ptr<SVGLiveBrush> makeSVGScaleBrush(const SVGPaints& paints, TransformableGradient& gradient) {
    return std::make_shared<SVGTransformedZColor>(paints, gradient);
}

}  // namespace zovella
