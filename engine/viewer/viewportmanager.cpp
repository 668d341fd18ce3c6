/*
 * Keeps a chart's view port as one Dimension per direction, moves it in answer to mouse gestures,
 * and scales axes to it. A gesture turns pixels into a proposed Window, which State::setRange
 * either refuses or hands to Dimension::accept, where the limits are applied. Proposed starts are
 * relative to dragStart, so startDrag has to come before dragTo; the zoom methods call it
 * themselves. Axes find their full range by id: with a known range they are scaled at once,
 * otherwise they wait for commitPendingSyncAxis to derive it.
 */
#include <zovella/axis.h>
#include <zovella/basechart.h>
#include <zovella/constants.h>
#include <zovella/viewportmanager.h>

#include <cmath>
#include <map>

#include "engine/kel/views.h"
#include "engine/viewer/metrics.h"
#include "engine/viewer/viewport.h"

using namespace zovella;

namespace {

/// Unlike `std::clamp` it takes the bounds in either order, and gives the lower one for NaN.
double clampBetween(double value, double a, double b) {
    // The order of the bounds matters to accept: a zoom-out limit above 1 allows a window of size
    // 1.5, whose start is then held between 0 and 1 - 1.5 = -0.5.
    const auto [low, high] = b < a ? std::pair(b, a) : std::pair(a, b);
    if (value > high) value = high;
    return value > low ? value : low;
}

/// One direction of the chart. Pixel measures are held as doubles, in which no sum of two can overflow.
struct Dimension {
    double chartSize = 0, plotStart = 0, plotSize = 0;
    double marginBefore = 5, marginAfter = 5;
    Window window;
    double zoomInLimit = 0.01, zoomOutLimit = 1;
    double dragStart = 0;

    // Both ends count as inside: a plot that starts at 50 with size 200 takes in the pixels 50 to
    // 250.
    bool inPlot(int pixel) const { return clampBetween(pixel, plotStart, plotStart + plotSize) == pixel; }
    bool inExtendedPlot(int pixel) const {
        // The margins are cut off at the edges of the chart. While chartSize is still 0 the upper
        // bound is at most -1, so no pixel is inside.
        return pixel >= std::max(plotStart - marginBefore, 0.0) &&
               pixel <= std::min(plotStart + plotSize + marginAfter, chartSize - 1);
    }
    // If 400 pixels show half of the full range, 100 pixels are 100 * 0.5 / 400 = 0.125 of it. A
    // plot size of 0 gives infinity or NaN, which accept clamps to a bound.
    double toFraction(double pixels) const { return pixels * window.size / plotSize; }

    // Gestures propose a window whose start is relative to `dragStart`.
    Window draggedBy(double pixels) const { return {toFraction(-pixels), window.size}; }
    // The corners may come in either order. With the plot at 100, 400 pixels wide and showing a
    // size of 0.5, the pixels 200 to 300 give start 0.125 and size 0.125.
    Window zoomedTo(double a, double b) const {
        return {toFraction(std::min(a, b) - plotStart), toFraction(std::abs(a - b))};
    }
    // Puts the pixel at the centre of the new window. With the plot at 100, 400 pixels wide and
    // showing everything, pixel 300 and ratio 2 give size 0.5 and start 0.5 - 0.25 = 0.25.
    Window zoomedAt(int pixel, double ratio) const {
        const double size = window.size / ratio;
        return {toFraction(pixel - plotStart) + size * -0.5, size};
    }

    // A window can be below the limit already, since the setters do not check it. Zooming in from
    // 0.005 with a limit of 0.01 would make accept enlarge the window to 0.01, so such a step is
    // refused.
    bool blocks(Window proposed) const { return proposed.size < window.size && window.size < zoomInLimit; }

    void accept(Window proposed) {
        // A drag proposes the present size and so skips the limits: a window outside them keeps
        // its size while it moves.
        if (proposed.size != window.size) {
            window.size = clampBetween(proposed.size, zoomInLimit, zoomOutLimit);
            // A proposed start of 0.4975 and size of 0.005, raised to 0.01, moves the start to
            // 0.495, and the centre stays at 0.5.
            proposed.start += (window.size - proposed.size) * -0.5;  // Keeps the proposed centre.
        }
        window.start = clampBetween(dragStart + proposed.start, 0, 1 - window.size);
    }

    void validate() {
        // The size comes first because the bound of the start depends on it. The zoom limits play
        // no part here.
        window.size = clampBetween(window.size, 0, 1);
        window.start = clampBetween(window.start, 0, 1 - window.size);
    }
};

// A direction that is neither of the two constants passes both tests and so moves both ways.
bool includesHorizontal(int direction) { return direction != kDirectionVertical; }
bool includesVertical(int direction) { return direction != kDirectionHorizontal; }

}  // namespace

struct ViewPortManager::State {
    Dimension x, y;
    // The axes are not owned, so each must stay alive until commitPendingSyncAxis or
    // clearAllRanges empties the list.
    std::vector<PendingSyncAxis> pendingSyncs;
    std::map<std::string, Interval, std::less<>> fullRanges;

    ViewPort viewPort() const { return {x.window, y.window}; }

    Interval fullRange(const char* id) const {
        const auto found = fullRanges.find(kel::textOf(id));
        return found != fullRanges.end() ? found->second : Interval{};
    }

    bool setRange(int direction, Window horizontal, Window vertical) {
        const bool movesX = includesHorizontal(direction), movesY = includesVertical(direction);
        // Refuses only if every direction taking part is blocked; if just one is, both still go
        // through accept.
        if ((!movesX || x.blocks(horizontal)) && (!movesY || y.blocks(vertical))) return false;
        const ViewPort before = viewPort();
        if (movesX) x.accept(horizontal);
        if (movesY) y.accept(vertical);
        // The comparison comes after clamping, so a gesture that runs against a limit and moves
        // nothing reports false.
        return viewPort() != before;
    }

    void syncAxisWithViewPort(Axis* axis, const char* id, int scaleKind) {
        if (!axis) return;
        if (const Interval range = fullRange(id); isKnown(range))
            showViewPort(*axis, scaleKind, range, viewPort());
        else
            pendingSyncs.push_back({axis, std::string(kel::textOf(id))});
    }
};

ViewPortManager::ViewPortManager() : state_(std::make_unique<State>()) {}
ViewPortManager::~ViewPortManager() = default;

void ViewPortManager::setChartMetrics(const char* metrics) {
    Dimension &x = state_->x, &y = state_->y;
    // No metrics means no plot area, but the chart size stays. Otherwise each measure that the
    // text does not give keeps its earlier value.
    if (!metrics) {
        x.plotStart = x.plotSize = y.plotStart = y.plotSize = 0;
        return;
    }
    const ChartMetrics given = readChartMetrics(metrics);
    if (given.width) x.chartSize = *given.width;
    if (given.height) y.chartSize = *given.height;
    if (given.plotLeft) x.plotStart = *given.plotLeft;
    if (given.plotTop) y.plotStart = *given.plotTop;
    if (given.plotWidth) x.plotSize = *given.plotWidth;
    if (given.plotHeight) y.plotSize = *given.plotHeight;
}

int ViewPortManager::getPlotAreaLeft() const { return static_cast<int>(state_->x.plotStart); }
int ViewPortManager::getPlotAreaTop() const { return static_cast<int>(state_->y.plotStart); }
int ViewPortManager::getPlotAreaWidth() const { return static_cast<int>(state_->x.plotSize); }
int ViewPortManager::getPlotAreaHeight() const { return static_cast<int>(state_->y.plotSize); }

void ViewPortManager::setPlotAreaMouseMargin(int leftMargin, int rightMargin, int topMargin, int bottomMargin) {
    state_->x.marginBefore = leftMargin;
    state_->x.marginAfter = rightMargin;
    state_->y.marginBefore = topMargin;
    state_->y.marginAfter = bottomMargin;
}

bool ViewPortManager::inPlotArea(int x, int y) const { return state_->x.inPlot(x) && state_->y.inPlot(y); }

bool ViewPortManager::inExtendedPlotArea(int x, int y) const {
    return state_->x.inExtendedPlot(x) && state_->y.inExtendedPlot(y);
}

double ViewPortManager::getViewPortLeft() const { return state_->x.window.start; }
double ViewPortManager::getViewPortTop() const { return state_->y.window.start; }
double ViewPortManager::getViewPortWidth() const { return state_->x.window.size; }
double ViewPortManager::getViewPortHeight() const { return state_->y.window.size; }
// The setters store their values unchecked, so that they can be called in any order;
// validateViewPort then brings start and size into range together.
void ViewPortManager::setViewPortLeft(double left) { state_->x.window.start = left; }
void ViewPortManager::setViewPortTop(double top) { state_->y.window.start = top; }
void ViewPortManager::setViewPortWidth(double width) { state_->x.window.size = width; }
void ViewPortManager::setViewPortHeight(double height) { state_->y.window.size = height; }

void ViewPortManager::validateViewPort() {
    state_->x.validate();
    state_->y.validate();
}

double ViewPortManager::getZoomInWidthLimit() const { return state_->x.zoomInLimit; }
double ViewPortManager::getZoomOutWidthLimit() const { return state_->x.zoomOutLimit; }
double ViewPortManager::getZoomInHeightLimit() const { return state_->y.zoomInLimit; }
double ViewPortManager::getZoomOutHeightLimit() const { return state_->y.zoomOutLimit; }
void ViewPortManager::setZoomInWidthLimit(double viewPortWidth) { state_->x.zoomInLimit = viewPortWidth; }
void ViewPortManager::setZoomOutWidthLimit(double viewPortWidth) { state_->x.zoomOutLimit = viewPortWidth; }
void ViewPortManager::setZoomInHeightLimit(double viewPortHeight) { state_->y.zoomInLimit = viewPortHeight; }
void ViewPortManager::setZoomOutHeightLimit(double viewPortHeight) { state_->y.zoomOutLimit = viewPortHeight; }

bool ViewPortManager::canZoomIn(int direction) const {
    // When both directions take part, room to zoom in one of them is enough.
    return (includesHorizontal(direction) && getViewPortWidth() > getZoomInWidthLimit()) ||
           (includesVertical(direction) && getViewPortHeight() > getZoomInHeightLimit());
}

bool ViewPortManager::canZoomOut(int direction) const {
    return (includesHorizontal(direction) && getViewPortWidth() < getZoomOutWidthLimit()) ||
           (includesVertical(direction) && getViewPortHeight() < getZoomOutHeightLimit());
}

bool ViewPortManager::zoomAt(int direction, int x, int y, double zoomRatio) {
    // accept adds dragStart to the proposed start, so it must be that of the present window and
    // not one left over from an earlier drag.
    startDrag();
    return state_->setRange(direction, state_->x.zoomedAt(x, zoomRatio), state_->y.zoomedAt(y, zoomRatio));
}

bool ViewPortManager::zoomTo(int direction, int x1, int y1, int x2, int y2) {
    startDrag();
    return state_->setRange(direction, state_->x.zoomedTo(x1, x2), state_->y.zoomedTo(y1, y2));
}

void ViewPortManager::startDrag() {
    state_->x.dragStart = getViewPortLeft();
    state_->y.dragStart = getViewPortTop();
}

// Here x and y are the distance from where the drag began, not from the last call, because
// dragStart stays put in between. Moving right by 40 pixels shifts the window left by the share of
// the range that 40 pixels show.
bool ViewPortManager::dragTo(int direction, int x, int y) {
    return state_->setRange(direction, state_->x.draggedBy(x), state_->y.draggedBy(y));
}

void ViewPortManager::setFullRange(const char* id, double minValue, double maxValue) {
    // Replaces an earlier range of the same id. Equal ends count as not recorded, so axes of that
    // id would still be queued.
    state_->fullRanges[std::string(kel::textOf(id))] = {minValue, maxValue};
}

void ViewPortManager::clearAllRanges() {
    state_->fullRanges.clear();
    state_->pendingSyncs.clear();
}

double ViewPortManager::getValueAtViewPort(const char* id, double ratio, bool isLogScale) const {
    return valueAtFraction(state_->fullRange(id), ratio, isLogScale);
}

double ViewPortManager::getViewPortAtValue(const char* id, double value, bool isLogScale) const {
    // The fraction counts from the low end of the range, while getViewPortTop counts from the top:
    // on a vertical axis 0.9 here lies 0.1 below the top. The range must be known, or the division
    // is by zero.
    return fractionAtValue(state_->fullRange(id), value, isLogScale);
}

void ViewPortManager::syncLinearAxisWithViewPort(const char* id, Axis* axis) {
    state_->syncAxisWithViewPort(axis, id, kLinearScale);
}

void ViewPortManager::syncLogAxisWithViewPort(const char* id, Axis* axis) {
    state_->syncAxisWithViewPort(axis, id, kLogScale);
}

void ViewPortManager::syncDateAxisWithViewPort(const char* id, Axis* axis) {
    state_->syncAxisWithViewPort(axis, id, kDateScale);
}

void ViewPortManager::commitPendingSyncAxis(BaseChart* chart) {
    // The layout has to come first, since the range is derived from the limits that the automatic
    // scale gives the axis. Without a chart the axes must have their scales already.
    if (chart && !state_->pendingSyncs.empty()) chart->layout();
    for (const auto& [axis, id] : state_->pendingSyncs) {
        Interval& range = state_->fullRanges[id];
        // Axes that share an id share one range: the first to give a known one settles it, and a
        // range set since the axis was queued is kept.
        if (!isKnown(range)) range = impliedFullRange(*axis, state_->viewPort());
    }
    state_->pendingSyncs.clear();
}
