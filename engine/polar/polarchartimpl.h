#pragma once

#include <zovella/polarchart.h>

#include <memory>
#include <vector>

#include "engine/axis/polaraxes.h"
#include "engine/chart/basechartimpl.h"
#include "engine/polar/polarbackdrop.h"
#include "engine/polar/polarplacement.h"

namespace zovella {

class PolarLayerImpl;

class PolarChartImpl final : public PolarChart, public BaseChartImpl {
public:
    PolarChartImpl();
    ~PolarChartImpl() override;

    void setPlotArea(int x, int y, int r, int bgColor, int edgeColor, int edgeWidth) override;
    void setPlotAreaBg(int bgColor1, int bgColor2, bool altRings) override {
        background_ = {bgColor1, bgColor2, altRings};
    }
    void setGridColor(int rGridColor, int rGridWidth, int aGridColor, int aGridWidth) override;
    void setGridStyle(bool polygonGrid, bool gridOnTop) override;
    void setStartAngle(double startAngle, bool clockwise) override;

    AngularAxis* angularAxis() override { return angularAxis_.get(); }
    Axis* radialAxis() override { return radialAxis_.get(); }
    int getXCoor(double r, double a) const override { return pixelAt(r, a).x; }
    int getYCoor(double r, double a) const override { return pixelAt(r, a).y; }

    PolarAreaLayer* addAreaLayer(DoubleArray data, int color, const char* name) override;
    PolarLineLayer* addLineLayer(DoubleArray data, int color, const char* name) override;
    PolarSplineLineLayer* addSplineLineLayer(DoubleArray data, int color, const char* name) override;
    PolarSplineAreaLayer* addSplineAreaLayer(DoubleArray data, int color, const char* name) override;
    PolarVectorLayer* addVectorLayer(DoubleArray rData, DoubleArray aData, DoubleArray lengths, DoubleArray directions,
                                     int lengthScale, int color, const char* name) override;

    /// Where a radial value lies at an angular value.
    PointF positionAt(double r, double a) const;
    Point pixelAt(double r, double a) const;
    /// Valid while the axes keep their scales.
    PolarPlacement placement() const;
    /// The radius of the plot area, in pixels.
    int plotRadius() const { return plot_.radius; }

private:
    void onLayoutLegend() override;
    void onLayoutChart() override;
    void onPaint() override;
    const char* onGetHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                  int offsetY) override;

    template <class Kind>
    Kind* addLayer(DoubleArray data, int color, const char* name);

    PolarPlot plot_{{150, 100}, 70};
    PolarBackground background_;
    PolarGrid grid_{{kDefaultGridColor}, {kDefaultGridColor}, {kTransparent}};
    bool polygonGrid_ = true, gridOnTop_ = true;
    Owned<Axis> radialAxis_;
    Owned<AngularAxis> angularAxis_;
    std::vector<std::unique_ptr<PolarLayerImpl>> layers_;
};

}  // namespace zovella
