#pragma once

#include <zovella/coloraxis.h>
#include <zovella/threedchart.h>

#include "engine/chart/basechartimpl.h"
#include "engine/threed/walls.h"

namespace zovella {

/// The base of the charts that plot into a box. It paints the walls and the axes, and leaves the contents to two hooks.
class ThreeDChartImpl : public virtual ThreeDChart, public BaseChartImpl {
public:
    /// The size of the chart decides the default plot region.
    explicit ThreeDChartImpl(Size size);

    void setPlotRegion(int cx, int cy, int xWidth, int yDepth, int zHeight) override;
    void setViewAngle(double elevation, double rotation, double twist) override;
    void setPerspective(double perspective) override;

    Axis* xAxis() override { return xAxis_.get(); }
    Axis* yAxis() override { return yAxis_.get(); }
    Axis* zAxis() override { return zAxis_.get(); }
    void setZAxisPos(int pos) override { zAxisPosition_ = pos; }
    ColorAxis* setColorAxis(int x, int y, int alignment, int length, int orientation) override;
    ColorAxis* colorAxis() override { return colorAxis_.get(); }

    void setWallVisibility(bool xyVisible, bool yzVisible, bool zxVisible) override;
    void setWallColor(int xyColor, int yzColor, int zxColor, int borderColor) override;
    void setWallThickness(int xyThickness, int yzThickness, int zxThickness) override;
    void setWallGrid(int majorXGridColor, int majorYGridColor, int majorZGridColor, int minorXGridColor,
                     int minorYGridColor, int minorZGridColor) override;

protected:
    /// Scales the axes to the data. They have their lengths by now.
    virtual void onLayoutContents() = 0;
    /// Paints the data, over the walls and the axes.
    virtual void onPaintContents(const PlotBox& box) = 0;

    void onLayoutLegend() override {}
    const char* onGetHTMLImageMap(const char*, const char*, const char*, int, int) override { return nullptr; }

    const PlotRegion& region() const { return region_; }
    const ViewSettings& view() const { return view_; }
    ThreeDAxes axes() const { return {*xAxis_, *yAxis_, *zAxis_, *colorAxis_}; }

private:
    Owned<Axis> makeAxis(int majorTickSpacing, int minorTickSpacing, int titleAlignment);
    void onLayoutChart() final;
    void onPaint() final;

    PlotRegion region_;
    ViewSettings view_;
    Walls walls_;
    Owned<Axis> xAxis_, yAxis_, zAxis_;
    Owned<ColorAxis> colorAxis_;
    int zAxisPosition_ = kTop;
};

}  // namespace zovella
