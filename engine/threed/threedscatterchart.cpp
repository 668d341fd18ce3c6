#include <zovella/threedscatterchart.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <ranges>
#include <tuple>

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

struct PlacedPoint {
    ThreeDScatterGroupImpl* group;
    ScatterItem item;
    Projected head, foot;  ///< The point itself, and the end of its drop line.

    Point pixel() const { return {kel::roundPixels(head.at.x), kel::roundPixels(head.at.y)}; }
};

/// Draws drop lines from far to near by their feet, each no later than its own symbol.
class DropLineQueue {
public:
    explicit DropLineQueue(const std::vector<PlacedPoint>& points)
        : points_(points), order_(points.size()), placeOf_(points.size()) {
        std::iota(order_.begin(), order_.end(), 0);
        std::ranges::sort(order_, {},
                          [&](std::size_t i) { return std::tuple(points[i].foot.nearness, points[i].item.index, i); });
        for (std::size_t place = 0; place < order_.size(); ++place) placeOf_[order_[place]] = place;
    }

    void drawUpTo(std::size_t pointIndex) {
        for (; next_ <= placeOf_[pointIndex]; ++next_) {
            const PlacedPoint& point = points_[order_[next_]];
            point.group->paintDropLine(point.head.at, point.foot.at, point.item.z);
        }
    }

private:
    const std::vector<PlacedPoint>& points_;
    std::vector<std::size_t> order_, placeOf_;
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

    void placePoints(const PlotBox& box);
    /// Whether the symbols placed would cover the picture more than `kMostRecordedCover` times over.
    bool isDense() const;

    std::vector<std::unique_ptr<ThreeDScatterGroupImpl>> groups_;
    std::vector<PlacedPoint> points_;  // From far to near, as they were painted.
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

void ThreeDScatterChartImpl::placePoints(const PlotBox& box) {
    const ScaleBounds xBounds(*xAxis()), yBounds(*yAxis()), zBounds(*zAxis());
    const AxisMapping x = xAxis()->getMapping(), y = yAxis()->getMapping(), z = zAxis()->getMapping();
    const auto project = [&engine = box.engine()](Point3D p) {
        p = engine.transformPoint(p);
        return Projected{engine.toDisplay(p), p.z};
    };
    const double floorLevel = box.corner().y;

    points_.clear();
    for (const auto& group : groups_) {
        for (const ScatterItem& item : group->items()) {
            if (!xBounds.contains(item.x) || !yBounds.contains(item.y) || !zBounds.contains(item.z)) continue;
            const Point3D p{x.exactCoor(item.x), z.exactCoor(item.z), region().yDepth - y.exactCoor(item.y)};
            const Projected head = project(p);
            if (std::isfinite(head.nearness))
                points_.push_back({group.get(), item, head, project({p.x, floorLevel, p.z})});
        }
    }
    std::ranges::stable_sort(points_, {},
                             [](const PlacedPoint& p) { return std::pair(p.head.nearness, p.item.index); });
}

void ThreeDScatterChartImpl::onPaintContents(const PlotBox& box) {
    // Groups and symbols may have been added since the layout.
    for (const auto& group : groups_) group->layoutChart();
    placePoints(box);

    std::optional<RecordAsImage> image;
    if (canvas()->hasVectorOutput() && isDense()) image.emplace(*canvas());
    std::optional<DropLineQueue> dropLines;
    if (std::ranges::any_of(groups_, &ThreeDScatterGroupImpl::hasDropLine)) dropLines.emplace(points_);
    for (std::size_t i = 0; i < points_.size(); ++i) {
        if (dropLines) dropLines->drawUpTo(i);
        points_[i].group->paintSymbol(points_[i].pixel(), points_[i].item.z);
    }
    if (image) image->finish();
}

bool ThreeDScatterChartImpl::isDense() const {
    double cover = 0;
    for (const PlacedPoint& point : points_) {
        const Size size = point.group->symbolSize();
        cover += static_cast<double>(size.width) * size.height;
    }
    return cover > kMostRecordedCover * canvas()->getWidth() * canvas()->getHeight();
}

const char* ThreeDScatterChartImpl::onGetHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                                      int offsetX, int offsetY) {
    const std::optional<AreaTemplates> templates =
        combineTemplates({}, MapTemplates::of(url, queryFormat, extraAttr), kDefaultQuery);
    if (!templates) return nullptr;
    ZVParser link(templates->link, kEscapeUrl), attributes(templates->attributes, kEscapeHtml);

    kel::ostrstream& out = outputStream();
    out.clear();
    for (auto at = points_.rbegin(); at != points_.rend(); ++at) {
        const PlacedPoint& point = *at;
        if (!point.group->picture()) continue;
        const auto fill = [&](ZVParser& parser) -> const std::string& {
            return parser.fill(getFormatter(), [&](const char* name) {
                if (std::string_view(name) == "dataSet")
                    parser.replaceNumber(*getFormatter(), point.group->index());
                else
                    point.group->answerField(parser, name, point.item);
            });
        };
        const Size size = point.group->symbolSize();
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
