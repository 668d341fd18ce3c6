#pragma once

#include <memory>

class Axis;
class BaseChart;

/// The zoom and scroll state of an interactive chart.
///
/// The full data range is a unit square, and the view port is the part of it that the chart shows. Its left, top, width
/// and height are fractions; top 0 is the upper end of the vertical range. The manager outlives the charts drawn for
/// it: give it each chart's metrics and the mouse gestures, and draw a new chart when a gesture returns true.
///
/// A `direction` is a `Direction`; any other value means both. Positions are pixels of the chart image.
class ViewPortManager {
public:
    /// The whole range is in view, and zooming in stops at 1 % of it.
    ViewPortManager();
    ~ViewPortManager();

    /// Takes the chart's size and plot area from the text of `BaseChart::getChartMetrics`. Null clears the plot area.
    void setChartMetrics(const char* metrics);
    /// The plot area of the last metrics, in pixels.
    int getPlotAreaLeft() const;
    int getPlotAreaTop() const;
    int getPlotAreaWidth() const;
    int getPlotAreaHeight() const;
    /// How many pixels around the plot area still count for `inExtendedPlotArea`; 5 at first.
    void setPlotAreaMouseMargin(int leftMargin, int rightMargin, int topMargin, int bottomMargin);
    /// Whether a point lies in the plot area or on its border.
    bool inPlotArea(int x, int y) const;
    /// Whether a point lies on the chart, and in the plot area or its mouse margins.
    bool inExtendedPlotArea(int x, int y) const;

    /// The view port, as fractions of the full range.
    double getViewPortLeft() const;
    double getViewPortTop() const;
    double getViewPortWidth() const;
    double getViewPortHeight() const;
    /// These check nothing; follow them with `validateViewPort`.
    void setViewPortLeft(double left);
    void setViewPortTop(double top);
    void setViewPortWidth(double width);
    void setViewPortHeight(double height);
    /// Shrinks and moves the view port until it lies inside the unit square.
    void validateViewPort();

    /// The smallest (zoom-in) and largest (zoom-out) view port that gestures may reach, as fractions.
    double getZoomInWidthLimit() const;
    double getZoomOutWidthLimit() const;
    double getZoomInHeightLimit() const;
    double getZoomOutHeightLimit() const;
    void setZoomInWidthLimit(double viewPortWidth);
    void setZoomOutWidthLimit(double viewPortWidth);
    void setZoomInHeightLimit(double viewPortHeight);
    void setZoomOutHeightLimit(double viewPortHeight);
    /// Whether the limits leave room for zooming in at least one of the directions.
    bool canZoomIn(int direction) const;
    bool canZoomOut(int direction) const;

    /// Zooms by `zoomRatio` (above 1 zooms in) and centres the view on a pixel. True when the view port changed.
    bool zoomAt(int direction, int x, int y, double zoomRatio);
    /// Zooms to the rectangle between two opposite corners. True when the view port changed.
    bool zoomTo(int direction, int x1, int y1, int x2, int y2);
    /// Begins a drag at the present view port.
    void startDrag();
    /// Scrolls so that the content follows a mouse that has moved by (x, y) since `startDrag`. True when the view port
    /// changed.
    bool dragTo(int direction, int x, int y);

    /// Records the values that the fractions 0 and 1 stand for on the axis called `id`.
    void setFullRange(const char* id, double minValue, double maxValue);
    /// Forgets all full ranges and pending syncs.
    void clearAllRanges();
    /// The value at a fraction of the full range `id`; 0 when there is no such range.
    double getValueAtViewPort(const char* id, double ratio, bool isLogScale = false) const;
    /// The inverse of `getValueAtViewPort`.
    double getViewPortAtValue(const char* id, double value, bool isLogScale = false) const;

    /// Scales `axis` to the visible part of the full range `id`. When there is no such range yet, the axis is left
    /// alone and the sync stays pending: call `commitPendingSyncAxis` or `clearAllRanges` before its chart goes.
    /// A null axis is ignored.
    void syncLinearAxisWithViewPort(const char* id, Axis* axis);
    void syncLogAxisWithViewPort(const char* id, Axis* axis);
    void syncDateAxisWithViewPort(const char* id, Axis* axis);
    /// Derives the missing full ranges from the scales of the pending axes, after laying out `chart` unless it is null.
    void commitPendingSyncAxis(BaseChart* chart);

private:
    struct State;
    std::unique_ptr<State> state_;
};
