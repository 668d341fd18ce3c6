#pragma once

#include <zovella/basechart.h>

/// A chart that shows other charts on its own canvas, in the order added.
///
/// It does not own them. Either may be destroyed first: a chart that is gone is left out from then on.
class MultiChart : public virtual BaseChart {
public:
    /// An empty multi-chart; the arguments are those of `setSize` and `setBackground`. Release it with `destroy()`.
    static MultiChart* create(int width, int height, int bgColor = kBackgroundColor, int edgeColor = kTransparent,
                              int raisedEffect = 0);

    /// Shows `chart` with its top-left corner at (x, y). A null chart is ignored. A multi-chart with vector output
    /// gives it vector output too, whether it is added before or after `enableVectorOutput`.
    virtual void addChart(int x, int y, BaseChart* chart) = 0;
    /// The chart added as number `index`, counting from 0, or the main chart for -1; null when there is none.
    virtual BaseChart* getChart(int index) = 0;
    /// The number of charts added.
    virtual int getChartCount() = 0;
    /// Names the chart whose plot area `getChartMetrics` reports. The multi-chart itself stands for the smallest
    /// rectangle around the plot areas of all its charts.
    virtual void setMainChart(const BaseChart* chart) = 0;

    using BaseChart::getAbsOffsetX;
    using BaseChart::getAbsOffsetY;
    /// The left edge of a contained chart on the outermost multi-chart; 0 for any other chart.
    virtual int getAbsOffsetX(const BaseChart* chart) const = 0;
    /// The top edge of a contained chart on the outermost multi-chart; 0 for any other chart.
    virtual int getAbsOffsetY(const BaseChart* chart) const = 0;
};
