/*
 * Gathers what a plot area needs between being set up and being painted: the frame, the look, the
 * scaling options, the axes and the layers. Setters record values, `layoutAxes` or `pack` derives
 * the places from them, and `painter` passes the results on for drawing. Calls about stacking go
 * to the layer stack, and axis indices come from the axis set.
 */
#pragma once

#include <zovella/plotarea.h>
#include <zovella/xychart.h>

#include "engine/xy/axisscaling.h"
#include "engine/xy/axisset.h"
#include "engine/xy/layerstack.h"
#include "engine/xy/plotframe.h"
#include "engine/xy/plotpainter.h"

namespace zovella {

/// The plot area of an XY chart: its place and look, and the axes and layers that it lays out.
class PlotAreaImpl final : public PlotArea {
public:
    // The chart is held by reference, so it must outlive the plot area.
    explicit PlotAreaImpl(XYChart& chart) : chart_(chart), axes_(chart) {}

    void setBackground(int color, int altBgColor, int edgeColor) override;
    void setBackground(const char* img, int align) override;
    void set4QBgColor(int q1Color, int q2Color, int q3Color, int q4Color, int edgeColor) override;
    void setAltBgColor(bool horizontal, int color1, int color2, int edgeColor) override;
    void setGridColor(int hGridColor, int vGridColor, int minorHGridColor, int minorVGridColor) override;
    void setGridWidth(int hGridWidth, int vGridWidth, int minorHGridWidth, int minorVGridWidth) override;
    void setGridAxis(const Axis* xGridAxis, const Axis* yGridAxis) override;
    void moveGridBefore(Layer* layer) override { layers_.moveGridBefore(layer); }

    int getLeftX() const override { return frame_.left; }
    int getTopY() const override { return frame_.top; }
    int getWidth() const override { return frame_.width; }
    int getHeight() const override { return frame_.height; }
    // The right edge is itself part of the plot: left 50 and width 200 give 250, and 201 columns.
    int getRightX() const override { return frame_.right(); }
    int getBottomY() const override { return frame_.bottom(); }

    void moveFront(Layer* layer, Layer* other) override { layers_.moveFront(layer, other); }
    void moveBack(Layer* layer, Layer* other) override { layers_.moveBack(layer, other); }
    int getAxisIndex(const Axis* axis) const override { return axes_.indexOf(axis); }
    // `rect` has room for four numbers: left, top, right, bottom. The result is null when layers
    // are not clipped.
    int* getClipRect(int* rect) const override;

    AxisSet& axes() { return axes_; }
    const AxisSet& axes() const { return axes_; }
    // A layer changed through this reference takes its new place, and the frame its new depth, at
    // the next `layoutAxes`.
    LayerStack& layers() { return layers_; }
    const LayerStack& layers() const { return layers_; }
    const PlotFrame& frame() const { return frame_; }

    void setPosition(Point topLeft, Size size);
    void setClipMargin(int margin) { clipMargin_ = margin; }
    // Only the first `layoutAxes` reads the kind, as it is the one that scales.
    void setChartKind(ChartKind kind) { scaling_.kind = kind; }
    void setAxisAtOrigin(int originMode, int symmetryMode);

    /// Places the layers and the axes. The first call also scales the axes.
    void layoutAxes();
    void pack(Rect box, Size minSize);
    // An origin mode other than 0 makes the border transparent unless an edge color was set. The
    // depth in the frame is right only after `layoutAxes`.
    PlotPainter painter(DrawArea& canvas) const { return {canvas, frame_, look_, axes_, scaling_.originMode != 0}; }

private:
    /// From this margin on, layers are not clipped.
    static constexpr int kNoClipping = 0x3FFFFFFF;

    XYChart& chart_;
    AxisSet axes_;
    LayerStack layers_;
    // Its depths stay 0 until `layoutAxes` adds up those of the layers.
    PlotFrame frame_;
    PlotLook look_;
    ScalingOptions scaling_;
    int clipMargin_ = kNoClipping;
    // Never goes back to false, so the axes are scaled at most once.
    bool scaled_ = false;
};

}  // namespace zovella
