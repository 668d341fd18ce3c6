/*
 * Joins several charts into one picture and passes layout, painting, image maps, JSON and plot
 * area queries on to them, adding their positions where needed. The charts are held by weak links,
 * so one that is gone is skipped while its index stays taken. As containment can be circular,
 * queries up to the container and down to the charts each hold a Visit on a flag, and one that
 * comes back gets a neutral answer.
 */
#include <zovella/drawarea.h>
#include <zovella/multichart.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/canvas/drawareaimpl.h"
#include "engine/canvas/svg/drawsvg.h"
#include "engine/chart/alignment.h"
#include "engine/chart/basechartimpl.h"
#include "engine/chart/jsonbuilder.h"
#include "engine/kel/convert.h"

namespace zovella {
namespace {

/// Marks a query as running for as long as it lives. Multi-charts can contain each other, so a query can come back.
class Visit {
public:
    explicit Visit(bool& running) : running_(running), reentered_(std::exchange(running, true)) {}
    Visit(const Visit&) = delete;
    // Puts back the former value, not false: a nested visit must leave the flag set for the outer
    // one that is still running.
    ~Visit() { running_ = reentered_; }

    bool reentered() const { return reentered_; }

private:
    bool& running_;
    bool reentered_;
};

class MultiChartImpl final : public MultiChart, public BaseChartImpl {
public:
    void addChart(int x, int y, BaseChart* chart) override {
        if (!chart) return;
        entries_.push_back({limitPoint(x, y), linkTo(chart)});
        chart->setContainer(this);
        if (canvas()->hasVectorOutput()) chart->enableVectorOutput();
    }
    /// The charts held, and those added later, draw shapes too: as pixels they would be images in the document.
    void enableVectorOutput() override {
        // A multi-chart may hold itself, or one that holds it.
        if (canvas()->hasVectorOutput()) return;
        // Comes before the charts, because the check above ends a circular walk only once this
        // canvas has vector output.
        BaseChartImpl::enableVectorOutput();
        forEachChart([](BaseChart& chart, Point) { chart.enableVectorOutput(); });
    }
    // Index -1 stands for the main chart. A bad index or a chart that no longer exists gives null.
    BaseChart* getChart(int index) override {
        if (index == -1) return mainChart_.lock().get();
        return index >= 0 && index < getChartCount() ? entries_[index].chart.lock().get() : nullptr;
    }
    int getChartCount() override { return static_cast<int>(entries_.size()); }
    void setMainChart(const BaseChart* chart) override { mainChart_ = linkTo(chart); }

    int getAbsOffsetX() const override { return BaseChartImpl::getAbsOffsetX(); }
    int getAbsOffsetY() const override { return BaseChartImpl::getAbsOffsetY(); }
    int getAbsOffsetX(const BaseChart* chart) const override { return absOffset(chart, &Point::x); }
    int getAbsOffsetY(const BaseChart* chart) const override { return absOffset(chart, &Point::y); }

    double getProperty(int code) const override;
    void onJSONize(JSONBuilder& json) override;

private:
    struct Entry {
        Point position;
        std::weak_ptr<BaseChart> chart;
    };

    /// Calls `visit(chart, position)` for the charts that still exist.
    template <class Visitor>
    void forEachChart(Visitor visit) const {
        // A visitor must not add charts here, since growing entries_ would invalidate the loop.
        for (const Entry& entry : entries_)
            if (BaseChart* chart = entry.chart.lock().get()) visit(*chart, entry.position);
    }

    void onLayoutLegend() override {
        forEachChart([](BaseChart& chart, Point) { chart.layoutLegend(); });
    }
    void onLayoutChart() override {
        forEachChart([](BaseChart& chart, Point) { chart.layout(); });
    }
    void onPaint() override {
        forEachChart([this](BaseChart& chart, Point at) {
            // Painting itself would call makeChart from within its own painting.
            if (&chart != this) paintChart(chart, at);
        });
    }
    const char* onGetHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                  int offsetY) override;

    void paintChart(BaseChart& chart, Point at);
    std::optional<Point> positionOf(const BaseChart* chart) const;
    int absOffset(const BaseChart* chart, int Point::*coordinate) const;
    std::optional<double> outermostEdge(int side) const;

    std::vector<Entry> entries_;
    std::weak_ptr<BaseChart> mainChart_;
    // Two flags are needed because onJSONize asks for absolute offsets during its own visit. With
    // a single flag, those would look like re-entry and come out as 0.
    mutable bool askingContainer_ = false, askingCharts_ = false;
};

/// How a chart's position shifts the edge `side` of the union of all plot areas: by x for the left and right, by y for
/// any other code.
int acrossSide(Point position, int side) { return isVerticalSide(side) ? position.x : position.y; }
/// How the main chart's position shifts the edge `side` of its plot area: by y for the top and bottom, by x for any
/// other code.
int mainChartShift(Point position, int side) { return isHorizontalSide(side) ? position.y : position.x; }

void MultiChartImpl::paintChart(BaseChart& chart, Point at) {
    DrawArea* const painted = chart.makeChart();
    // The failure is noted, and the walk goes on to the remaining charts.
    if (!painted) return notePictureFailed();
    DrawAreaImpl& picture = DrawAreaImpl::of(*painted);
    canvas()->merge(&picture, at.x, at.y, kTopLeft, 0);
}

std::optional<Point> MultiChartImpl::positionOf(const BaseChart* chart) const {
    // The null test matters: the link of a chart that is gone also yields null and would match.
    // For a chart added twice, the first position counts.
    for (const Entry& entry : entries_)
        if (chart && entry.chart.lock().get() == chart) return entry.position;
    return std::nullopt;
}

// Adds the chart's position to this multi-chart's own offset: 30 inside one that itself lies at
// 100 gives 130. The chart itself, one it does not hold and a circular query give 0.
int MultiChartImpl::absOffset(const BaseChart* chart, int Point::*coordinate) const {
    const Visit visit(askingContainer_);
    const auto position = positionOf(chart);
    if (visit.reentered() || chart == this || !position) return 0;
    const int ownOffset = coordinate == &Point::x ? getAbsOffsetX() : getAbsOffsetY();
    return kel::saturate(std::int64_t{ownOffset} + *position.*coordinate);
}

double MultiChartImpl::getProperty(int code) const {
    const Visit visit(askingCharts_);
    const BaseChart* main = mainChart_.lock().get();
    const int side = propertyPlace(code);
    // Only plot area edges are taken from the charts. Other codes, a missing main chart and a
    // query that has come back get the base answer.
    if (code - side != kPlotAreaEdge || !main || visit.reentered()) return BaseChartImpl::getProperty(code);
    // As its own main chart, it reports the union of the plot areas. If it also holds itself, the
    // inner query is a re-entry and ends in the base answer.
    if (main == this) return outermostEdge(side).value_or(BaseChartImpl::getProperty(code));
    // A main chart that was never added has no position here and counts as lying at the origin.
    return main->getProperty(code) + mainChartShift(positionOf(main).value_or(Point{}), side);
}

// Left and top take the smallest edge, other sides the largest. Two charts at x = 0 and 200, each
// with a plot area from 50 to 180, give 50 and 380. Without a chart there is no value, and the
// caller falls back on the base.
std::optional<double> MultiChartImpl::outermostEdge(int side) const {
    std::optional<double> outermost;
    forEachChart([&](const BaseChart& chart, Point at) {
        const double edge = chart.getProperty(kPlotAreaEdge + side) + acrossSide(at, side);
        if (!outermost || (side == kLeft || side == kTop ? edge < *outermost : edge > *outermost)) outermost = edge;
    });
    return outermost;
}

const char* MultiChartImpl::onGetHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                              int offsetX, int offsetY) {
    const Visit visit(askingCharts_);
    // Must precede the clearing, or a nested call would wipe the text that the outer call is still
    // writing.
    if (visit.reentered()) return nullptr;
    kel::ostrstream& out = outputStream();
    out.clear();
    forEachChart([&](BaseChart& chart, Point at) {
        out << chart.getHTMLImageMap(url, queryFormat, extraAttr, kel::saturate(std::int64_t{offsetX} + at.x),
                                     kel::saturate(std::int64_t{offsetY} + at.y));
    });
    return out.ensureNullTerminated();
}

void MultiChartImpl::onJSONize(JSONBuilder& json) {
    const Visit visit(askingCharts_);
    if (visit.reentered()) return;
    json.startObj().attr("charts").startArray();
    forEachChart([&](BaseChart& chart, Point) {
        // The offsets are absolute, so they include that of this multi-chart within its container.
        json.startObj().av("x", getAbsOffsetX(&chart)).av("y", getAbsOffsetY(&chart)).attr("c");
        // A chart may write nothing, as this method does on re-entry. The member "c" would then
        // lack its value, so an unchanged size is made up for with null.
        const std::size_t before = json.size();
        chart.onJSONize(json);
        if (json.size() == before) json.null();
        json.endObj();
    });
    json.endArray().endObj();
}

}  // namespace
}  // namespace zovella

MultiChart* MultiChart::create(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    return zovella::createChart<zovella::MultiChartImpl>(width, height, bgColor, edgeColor, raisedEffect);
}
