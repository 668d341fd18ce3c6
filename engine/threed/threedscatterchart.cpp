#include <zovella/threedscatterchart.h>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <numeric>
#include <optional>
#include <ranges>
#include <span>
#include <utility>
#include <variant>

#include "engine/axis/axismapping.h"
#include "engine/canvas/recordasimage.h"
#include "engine/chart/imagemap.h"
#include "engine/chart/maptemplates.h"
#include "engine/chart/zvparser.h"
#include "engine/kel/views.h"
#include "engine/threed/pointnumbers.h"
#include "engine/threed/scattergroup.h"
#include "engine/threed/threedchartimpl.h"

namespace zovella {
namespace {

constexpr std::string_view kDefaultQuery = "x={x}&y={y}&z={z}&dataSet={dataSet}&dataSetName={name}";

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

// Packed to four bytes, a point takes twelve where alignment would round it up to sixteen: millions of them may wait
// to be painted in order.
#pragma pack(push, 4)
/// A point that is painted, as small as it can be kept.
template <std::unsigned_integral Index>
struct PlacedPoint {
    /// How near the point is, until the points are in order; then, where drop lines are drawn, how near its foot is.
    double nearness;
    Index number;  ///< Of the `PointNumbers` of the picture.
};
#pragma pack(pop)
static_assert(sizeof(PlacedPoint<std::uint32_t>) == 12);

template <std::unsigned_integral Index>
using PlacedPoints = std::vector<PlacedPoint<Index>>;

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

/// Draws drop lines from far to near by their feet, each no later than its own symbol. It keeps an `Index` and a bit a
/// point: the order of the lines, and which have been drawn.
template <std::unsigned_integral Index>
class DropLineQueue {
public:
    /// Draws the drop line of a point numbered so.
    using Draw = std::function<void(std::uint64_t number)>;

    /// Takes over the nearness of the points, which are in painting order, for that of their feet.
    DropLineQueue(PlacedPoints<Index>& points, const PointNumbers& numbers,
                  const std::function<double(std::uint64_t number)>& footNearness, Draw draw)
        : points_(points), draw_(std::move(draw)), order_(points.size()), drawn_(points.size()) {
        for (PlacedPoint<Index>& point : points) point.nearness = footNearness(point.number);
        std::iota(order_.begin(), order_.end(), Index{0});
        std::ranges::sort(order_, [&](Index a, Index b) {
            const double nearA = points[a].nearness, nearB = points[b].nearness;
            if (nearA < nearB || nearB < nearA) return nearA < nearB;
            const int itemA = numbers.item(points[a].number), itemB = numbers.item(points[b].number);
            return itemA != itemB ? itemA < itemB : a < b;
        });
    }

    void drawUpTo(std::size_t pointIndex) {
        while (!drawn_[pointIndex]) {
            const Index next = order_[next_++];
            drawn_[next] = true;
            draw_(points_[next].number);
        }
    }

private:
    const PlacedPoints<Index>& points_;
    Draw draw_;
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

    template <std::unsigned_integral Index>
    PlacedPoints<Index> placePoints(const Placer& placer) const;
    /// Paints the points placed, and their drop lines.
    template <std::unsigned_integral Index>
    void paintPoints(const Placer& placer, PlacedPoints<Index>& points) const;
    ThreeDScatterGroupImpl& groupOf(std::uint64_t number) const { return *groups_[numbers_.group(number)]; }
    Placement placed(const Placer& placer, std::uint64_t number) const {
        return *placer.place(groupOf(number).item(numbers_.item(number)));
    }
    /// Whether the symbols placed would cover the picture more than `kMostRecordedCover` times over.
    template <std::unsigned_integral Index>
    bool isDense(const PlacedPoints<Index>& points) const;
    /// Writes a hot spot for each point that has a symbol, the nearest first.
    template <std::unsigned_integral Index>
    void writeHotSpots(kel::ostrstream& out, const Placer& placer, const PlacedPoints<Index>& points,
                       const AreaTemplates& templates, int offsetX, int offsetY);

    std::vector<std::unique_ptr<ThreeDScatterGroupImpl>> groups_;
    /// The points from far to near, as they were painted, and their numbers, which count the groups painted.
    std::variant<PlacedPoints<std::uint32_t>, PlacedPoints<std::uint64_t>> points_;
    PointNumbers numbers_{0};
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

template <std::unsigned_integral Index>
PlacedPoints<Index> ThreeDScatterChartImpl::placePoints(const Placer& placer) const {
    std::size_t count = 0;
    for (const auto& group : groups_) count += group->itemCount();
    PlacedPoints<Index> points;
    points.reserve(count);
    for (int g = 0; g < std::ssize(groups_); ++g) {
        for (std::size_t i = 0, items = groups_[g]->itemCount(); i < items; ++i)
            if (const std::optional<Placement> placed = placer.place(groups_[g]->item(i)))
                points.push_back({placed->head.nearness, static_cast<Index>(numbers_.of(g, placed->item.index))});
    }
    // Ordering equals by their number, which follows their item and then their group, keeps them as they came, as a
    // stable sort would, without its buffer of them all.
    std::ranges::sort(points, [](const PlacedPoint<Index>& a, const PlacedPoint<Index>& b) {
        const double nearA = a.nearness, nearB = b.nearness;
        return nearA < nearB || nearB < nearA ? nearA < nearB : a.number < b.number;
    });
    return points;
}

void ThreeDScatterChartImpl::onPaintContents(const PlotBox& box) {
    // Groups and symbols may have been added since the layout.
    for (const auto& group : groups_) group->layoutChart();
    paintedIn_.emplace(region(), view());
    const Placer placer(box, *this);
    points_ = {};
    numbers_ = PointNumbers(groups_.size());
    std::size_t mostItems = 0;
    for (const auto& group : groups_) mostItems = std::max(mostItems, group->itemCount());
    numbers_.visitIndex(mostItems, [&]<typename Index>(Index) { points_ = placePoints<Index>(placer); });

    std::visit(
        [&](auto& points) {
            std::optional<RecordAsImage> image;
            if (canvas()->hasVectorOutput() && isDense(points)) image.emplace(*canvas());
            paintPoints(placer, points);
            if (image) image->finish();
        },
        points_);
}

template <std::unsigned_integral Index>
void ThreeDScatterChartImpl::paintPoints(const Placer& placer, PlacedPoints<Index>& points) const {
    std::optional<DropLineQueue<Index>> dropLines;
    if (std::ranges::any_of(groups_, &ThreeDScatterGroupImpl::hasDropLine))
        dropLines.emplace(
            points, numbers_, [&](std::uint64_t number) { return placed(placer, number).foot.nearness; },
            [&](std::uint64_t number) {
                const Placement line = placed(placer, number);
                groupOf(number).paintDropLine(line.head.at, line.foot.at, line.item.z);
            });
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (dropLines) dropLines->drawUpTo(i);
        const Placement point = placed(placer, points[i].number);
        groupOf(points[i].number).paintSymbol(point.pixel(), point.item.z);
    }
}

template <std::unsigned_integral Index>
bool ThreeDScatterChartImpl::isDense(const PlacedPoints<Index>& points) const {
    double cover = 0;
    for (const PlacedPoint<Index>& point : points) {
        const Size size = groupOf(point.number).symbolSize();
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

    kel::ostrstream& out = outputStream();
    out.clear();
    if (std::visit([](const auto& points) { return points.empty(); }, points_)) return out.ensureNullTerminated();
    const PlotBox box(paintedIn_->first, paintedIn_->second);
    const Placer placer(box, *this);
    std::visit([&](const auto& points) { writeHotSpots(out, placer, points, *templates, offsetX, offsetY); }, points_);
    return out.ensureNullTerminated();
}

template <std::unsigned_integral Index>
void ThreeDScatterChartImpl::writeHotSpots(kel::ostrstream& out, const Placer& placer,
                                           const PlacedPoints<Index>& points, const AreaTemplates& templates,
                                           int offsetX, int offsetY) {
    ZVParser link(templates.link, kEscapeUrl), attributes(templates.attributes, kEscapeHtml);
    for (auto at = points.rbegin(); at != points.rend(); ++at) {
        const ThreeDScatterGroupImpl& group = groupOf(at->number);
        if (!group.picture()) continue;
        const Placement point = placed(placer, at->number);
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
}

}  // namespace
}  // namespace zovella

ThreeDScatterChart* ThreeDScatterChart::create(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    return zovella::createChart<zovella::ThreeDScatterChartImpl>(width, height, bgColor, edgeColor, raisedEffect,
                                                                 zovella::Size{width, height});
}
