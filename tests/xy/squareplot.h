#pragma once

#include <zovella/axis.h>
#include <zovella/dataset.h>
#include <zovella/drawarea.h>
#include <zovella/layer.h>
#include <zovella/owned.h>
#include <zovella/textbox.h>
#include <zovella/xychart.h>

#include <random>
#include <vector>

#include "engine/kel/views.h"
#include "tests/support/areas.h"
#include "tests/support/picture.h"

namespace zovella::test {

/// A bare white chart whose plot area runs from 50 to 250 both ways, with one pixel per y unit from -100 to 100. The
/// value v lies on row 150 - v or, when swapped, on column 150 + v.
class SquarePlot {
public:
    using Values = std::vector<double>;
    using Coords = std::vector<int>;
    static constexpr int kWhite = 0xFFFFFF, kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

    explicit SquarePlot(bool swapped = false) : chart_(XYChart::create(300, 300, kWhite)) {
        chart_->setPlotArea(50, 50, 200, 200, kTransparent, kAutoColor, kTransparent, kTransparent, kTransparent);
        chart_->yAxis()->setLinearScale(-100, 100, NoValue, NoValue);
        chart_->swapXY(swapped);
    }

    XYChart* operator->() const { return chart_.get(); }
    XYChart& operator*() const { return *chart_; }

    /// Adds data sets in red, green and blue.
    template <class Kind>
    static Kind* fill(Kind* layer, const std::vector<Values>& sets) {
        constexpr int colors[] = {kRed, kGreen, kBlue};
        for (const Values& values : sets) layer->addDataSet(kel::view(values), colors[layer->getDataSetCount() % 3]);
        return layer;
    }

    int pixel(int x, int y) const { return chart_->makeChart()->getPixel(x, y); }

    Coords hotSpot(Layer* layer, int dataSet, int item) const {
        chart_->makeChart();
        const char* text = layer->getImageCoor(dataSet, item);
        return text ? parseImageCoor(text).coords : Coords{};
    }

    /// Random values from `low` to `high`, the same on every call with the same `seed`.
    static Values randomValues(std::size_t count, double low, double high, unsigned seed = 3) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> value(low, high);
        Values values(count);
        for (double& v : values) v = value(random);
        return values;
    }

    /// The box around the pixels of one colour.
    Rect extentOf(int color) const { return test::extentOf(*chart_->makeChart(), color); }

private:
    Owned<XYChart> chart_;
};

}  // namespace zovella::test
