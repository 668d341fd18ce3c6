/*
 * Builds a surface chart in stages: the setters store data and style, the layout turns the data
 * into a grid, and painting draws that grid into the plot box. The stored data are moved into the
 * layout, so data and interpolation have to be set before it runs, whereas the style is not read
 * until painting.
 */
#include <zovella/surfacechart.h>

#include "engine/chart/pointgrid.h"
#include "engine/kel/convert.h"
#include "engine/kel/views.h"
#include "engine/threed/surfacepainter.h"
#include "engine/threed/threedchartimpl.h"

namespace zovella {
namespace {

class SurfaceChartImpl final : public SurfaceChart, public ThreeDChartImpl {
public:
    using ThreeDChartImpl::ThreeDChartImpl;

    void setData(DoubleArray xData, DoubleArray yData, DoubleArray zData) override {
        data_ = {kel::copyData(xData), kel::copyData(yData), kel::copyData(zData)};
        convertToGrid(data_.x, data_.y, data_.z);
    }

    void setInterpolation(int xSamples, int ySamples, bool isSmooth) override {
        // A y count below 2 follows the x count, so (50, 0) asks for 50 by 50 samples. The reverse
        // does not hold: (0, 40) leaves complete gridded data at their own nodes, because
        // resampling them takes both counts.
        interpolation_ = {xSamples, ySamples >= 2 ? ySamples : xSamples, isSmooth};
    }

    void setLighting(double ambient, double diffuse, double specular, double shininess) override {
        style_.lighting.setFront({ambient, diffuse, specular, shininess});
    }

    void setShadingMode(int shadingMode, int wireWidth) override {
        style_.shading = shadingMode;
        style_.wireWidth = kel::limitPixels(wireWidth);
    }

    void setSurfaceAxisGrid(int majorXColor, int majorYColor, int minorXColor, int minorYColor) override {
        style_.axisGrid.x.update(majorXColor, minorXColor);
        // The major y colour falls back on the x one, but the minor y colour is passed on as
        // given.
        style_.axisGrid.y.update(givenOr(majorYColor, majorXColor), minorYColor);
    }

    void setSurfaceDataGrid(int xColor, int yColor) override {
        style_.xDataGridColor = givenOr(xColor, style_.xDataGridColor);
        // An omitted y colour takes the x colour, and if both are omitted the y lines keep the
        // colour they had.
        style_.yDataGridColor = givenOr(givenOr(yColor, xColor), style_.yDataGridColor);
    }

    void setContourColor(int majorColor, int minorColor) override { style_.axisGrid.z.update(majorColor, minorColor); }

    void setBackSideBrightness(double brightness) override { style_.lighting.setBackBrightness(brightness); }
    void setBackSideColor(int color) override { style_.lighting.setBackColor(color); }
    void setBackSideLighting(double ambient, double diffuse, double specular, double shininess) override {
        style_.lighting.setBack({ambient, diffuse, specular, shininess});
    }

private:
    // A chart is laid out only once, so the data are not needed again.
    void onLayoutContents() override { grid_ = layoutSurface(std::move(data_), interpolation_, region(), axes()); }
    void onPaintContents(const PlotBox& box) override { paintSurface(*canvas(), grid_, style_, box, axes()); }

    SurfaceData data_;
    Interpolation interpolation_;
    SurfaceStyle style_;
    SurfaceGrid grid_;
};

}  // namespace
}  // namespace zovella

SurfaceChart* SurfaceChart::create(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    return zovella::createChart<zovella::SurfaceChartImpl>(width, height, bgColor, edgeColor, raisedEffect,
                                                           zovella::Size{width, height});
}
