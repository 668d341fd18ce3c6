#include <zovella/threedscatterchart.h>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>
#include <ranges>
#include <span>
#include <tuple>
#include <utility>

#include "engine/axis/axismapping.h"
#include "engine/canvas/recordasimage.h"
#include "engine/chart/imagemap.h"
#include "engine/chart/maptemplates.h"
#include "engine/chart/zvparser.h"
#include "engine/kel/views.h"
#include "engine/threed/scattergroup.h"
#include "engine/threed/threedchartimpl.h"

namespace zovella {
namespace {

constexpr std::string_view kDefaultQuery = "x={x}&y={y}&z={z}&dataSet={dataSet}&dataSetName={name}";

/// How many times over the symbols may cover the picture for them to be recorded as shapes. Beyond it most of them lie
/// hidden under later ones, and a document that holds them all takes viewers many seconds to open.
constexpr double kMostRecordedCover = 2;

/// A spot on the canvas, and how near to the viewer it is.
struct Projected {
    PointF at;
    double nearness;
};

/// A point of a group where it lies in the picture.
struct Placement {
    ScatterItem item;
    Projected head, foot;  ///< The point itself, and the end of its drop line.

    Point pixel() const { return {kel::roundPixels(head.at.x), kel::roundPixels(head.at.y)}; }
};

/// A point that is painted, as small as it can be kept: millions of them may wait to be painted in order.
struct PlacedPoint {
    /// How near the point is, until the points are in order; then, where drop lines are drawn, how near its foot is.
    double nearness;
    int group, item;
};

/// Places the points of the groups in a picture.
class Placer {
public:
    Placer(const PlotBox& box, ThreeDChartImpl& chart)
        : engine_(box.engine()),
          xBounds_(*chart.xAxis()),
          yBounds_(*chart.yAxis()),
          zBounds_(*chart.zAxis()),
          x_(chart.xAxis()->getMapping()),
          y_(chart.yAxis()->getMapping()),
          z_(chart.zAxis()->getMapping()),
          floorLevel_(box.corner().y),
          depth_(box.region().yDepth) {}

    /// Nothing for a point outside the axes' ranges or at no finite place.
    std::optional<Placement> place(const ScatterItem& item) const {
        if (!xBounds_.contains(item.x) || !yBounds_.contains(item.y) || !zBounds_.contains(item.z)) return std::nullopt;
        const Point3D p{x_.exactCoor(item.x), z_.exactCoor(item.z), depth_ - y_.exactCoor(item.y)};
        const Projected head = project(p);
        if (!std::isfinite(head.nearness)) return std::nullopt;
        return Placement{item, head, project({p.x, floorLevel_, p.z})};
    }

private:
    Projected project(Point3D p) const {
        p = engine_.transformPoint(p);
        return {engine_.toDisplay(p), p.z};
    }

    const ThreeDEngine& engine_;
    ScaleBounds xBounds_, yBounds_, zBounds_;
    AxisMapping x_, y_, z_;
    double floorLevel_, depth_;
};

/// Draws drop lines from far to near by their feet, each no later than its own symbol. It keeps an `Index`, which
/// numbers all the points, and a bit a point: the order of the lines, and which have been drawn.
template <std::unsigned_integral Index>
class DropLineQueue {
public:
    using Place = std::function<Placement(const PlacedPoint&)>;

    /// Takes over the nearness of the points, which are in painting order, for that of their feet.
    DropLineQueue(std::vector<PlacedPoint>& points, Place place)
        : points_(points), place_(std::move(place)), order_(points.size()), drawn_(points.size()) {
        for (PlacedPoint& point : points) point.nearness = place_(point).foot.nearness;
        std::iota(order_.begin(), order_.end(), Index{0});
        std::ranges::sort(order_, {}, [&](Index i) { return std::tuple(points[i].nearness, points[i].item, i); });
    }

    void drawUpTo(std::size_t pointIndex, std::span<const std::unique_ptr<ThreeDScatterGroupImpl>> groups) {
        while (!drawn_[pointIndex]) {
            const Index next = order_[next_++];
            drawn_[next] = true;
            const Placement placed = place_(points_[next]);
            groups[points_[next].group]->paintDropLine(placed.head.at, placed.foot.at, placed.item.z);
        }
    }

private:
    const std::vector<PlacedPoint>& points_;
    Place place_;
    std::vector<Index> order_;
    std::vector<bool> drawn_;
    std::size_t next_ = 0;
};

class ThreeDScatterChartImpl final : public ThreeDScatterChart, public ThreeDChartImpl {
public:
    using ThreeDChartImpl::ThreeDChartImpl;

    ThreeDScatterGroup* addScatterGroup(DoubleArray xData, DoubleArray yData, DoubleArray zData, const char* name,
                                        int symbol, int symbolSize, int fillColor, int edgeColor) override {
        const int index = static_cast<int>(groups_.size());
        groups_.push_back(std::make_unique<ThreeDScatterGroupImpl>(*this, index, name, xData, yData, zData));
        groups_.back()->setDataSymbol(symbol, symbolSize, fillColor, edgeColor, 1);
        return groups_.back().get();
    }

private:
    void onLayoutLegend() override {
        for (const auto& group : groups_) group->layoutLegend();
    }
    void onLayoutContents() override;
    void onPaintContents(const PlotBox& box) override;
    const char* onGetHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                  int offsetY) override;

    void placePoints(const Placer& placer);
    /// Paints the points placed, and their drop lines, with `Index` numbering them.
    template <std::unsigned_integral Index>
    void paintPoints(const Placer& placer);
    Placement placed(const Placer& placer, const PlacedPoint& point) const {
        return *placer.place(groups_[point.group]->item(point.item));
    }
    /// Whether the symbols placed would cover the picture more than `kMostRecordedCover` times over.
    bool isDense() const;

    std::vector<std::unique_ptr<ThreeDScatterGroupImpl>> groups_;
    std::vector<PlacedPoint> points_;  // From far to near, as they were painted.
    /// Where they were painted, for their hot spots.
    std::optional<std::pair<PlotRegion, ViewSettings>> paintedIn_;
};

void ThreeDScatterChartImpl::onLayoutContents() {
    ScatterExtent extent;
    for (const auto& group : groups_) group->widen(extent);
    xAxis()->layout(extent.x.low, extent.x.high);
    yAxis()->layout(extent.y.low, extent.y.high);
    zAxis()->layout(extent.z.low, extent.z.high);
    colorAxis()->layout(extent.z.low, extent.z.high);
    for (Axis* axis : {xAxis(), yAxis(), zAxis()}) axis->syncLayout();
    for (const auto& group : groups_) group->layoutChart();
}

void ThreeDScatterChartImpl::placePoints(const Placer& placer) {
    std::size_t count = 0;
    for (const auto& group : groups_) count += group->itemCount();
    points_.clear();
    points_.reserve(count);
    for (int g = 0; g < std::ssize(groups_); ++g) {
        for (std::size_t i = 0, items = groups_[g]->itemCount(); i < items; ++i)
            if (const std::optional<Placement> placed = placer.place(groups_[g]->item(i)))
                points_.push_back({placed->head.nearness, g, placed->item.index});
    }
    // The points come group by group, so ordering equals by their group keeps them as they came, as a stable sort
    // would, without its buffer of them all.
    std::ranges::sort(points_, {}, [](const PlacedPoint& p) { return std::tuple(p.nearness, p.item, p.group); });
}

void ThreeDScatterChartImpl::onPaintContents(const PlotBox& box) {
    // Groups and symbols may have been added since the layout.
    for (const auto& group : groups_) group->layoutChart();
    paintedIn_.emplace(region(), view());
    const Placer placer(box, *this);
    placePoints(placer);

    std::optional<RecordAsImage> image;
    if (canvas()->hasVectorOutput() && isDense()) image.emplace(*canvas());
    // Groups of up to two billion points each can together outnumber thirty-two bits on a large machine.
    if (points_.size() <= std::numeric_limits<std::uint32_t>::max())
        paintPoints<std::uint32_t>(placer);
    else
        paintPoints<std::uint64_t>(placer);
    if (image) image->finish();
}

template <std::unsigned_integral Index>
void ThreeDScatterChartImpl::paintPoints(const Placer& placer) {
    std::optional<DropLineQueue<Index>> dropLines;
    if (std::ranges::any_of(groups_, &ThreeDScatterGroupImpl::hasDropLine))
        dropLines.emplace(points_, [&](const PlacedPoint& point) { return placed(placer, point); });
    for (std::size_t i = 0; i < points_.size(); ++i) {
        if (dropLines) dropLines->drawUpTo(i, groups_);
        const Placement point = placed(placer, points_[i]);
        groups_[points_[i].group]->paintSymbol(point.pixel(), point.item.z);
    }
}

bool ThreeDScatterChartImpl::isDense() const {
    double cover = 0;
    for (const PlacedPoint& point : points_) {
        const Size size = groups_[point.group]->symbolSize();
        cover += static_cast<double>(size.width) * size.height;
    }
    // Each pixel that a symbol covers takes one of the canvas's, which the symbols may cover this many times over.
    return overfills(cover, 1, kMostRecordedCover * canvas()->getWidth() * canvas()->getHeight());
}

const char* ThreeDScatterChartImpl::onGetHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                                      int offsetX, int offsetY) {
    const std::optional<AreaTemplates> templates =
        combineTemplates({}, MapTemplates::of(url, queryFormat, extraAttr), kDefaultQuery);
    if (!templates) return nullptr;
    ZVParser link(templates->link, kEscapeUrl), attributes(templates->attributes, kEscapeHtml);

    kel::ostrstream& out = outputStream();
    out.clear();
    if (points_.empty()) return out.ensureNullTerminated();
    const PlotBox box(paintedIn_->first, paintedIn_->second);
    const Placer placer(box, *this);
    for (auto at = points_.rbegin(); at != points_.rend(); ++at) {
        const ThreeDScatterGroupImpl& group = *groups_[at->group];
        if (!group.picture()) continue;
        const Placement point = placed(placer, *at);
        const auto fill = [&](ZVParser& parser) -> const std::string& {
            return parser.fill(getFormatter(), [&](const char* name) {
                if (std::string_view(name) == "dataSet")
                    parser.replaceNumber(*getFormatter(), group.index());
                else
                    group.answerField(parser, name, point.item);
            });
        };
        const Size size = group.symbolSize();
        const Point corner = point.pixel() - Point{size.width / 2, size.height / 2};
        const int coords[] = {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
        makeHTMLImageMap(out, kel::view(coords), offsetX, offsetY, fill(link), fill(attributes));
    }
    return out.ensureNullTerminated();
}

}  // namespace
}  // namespace zovella

ThreeDScatterChart* ThreeDScatterChart::create(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    return zovella::createChart<zovella::ThreeDScatterChartImpl>(width, height, bgColor, edgeColor, raisedEffect,
                                                                 zovella::Size{width, height});
}
