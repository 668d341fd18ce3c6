#pragma once

#include <gtest/gtest.h>
#include <zovella/axis.h>
#include <zovella/owned.h>
#include <zovella/xychart.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/xy/layerimpl.h"

namespace zovella::test {

/// The layer base alone: it paints nothing, and its hot spots are whatever a test says.
class ProbeLayer final : public LayerImpl {
public:
    void paint() override {}
    IntArray getImageMap(int dataSet, int item) override { return kel::view(coords_ = hotSpots(dataSet, item)); }
    bool isDependOnDataSet(std::string_view) const override { return areaPerDataSet; }
    bool reverseImageMapOrder() const override { return lastSetFirst; }
    int getDataOffset(int dataSet) const override { return dataOffset(dataSet); }

    DataSet* add(const std::vector<double>& values, const char* name = nullptr) {
        return addDataSet(kel::view(values), kAutoColor, name);
    }
    void setX(const std::vector<double>& values) { setXData(kel::view(values)); }
    /// A template filled in for one item, with that item's own value unless another is given.
    std::string fill(const char* text, int dataSet, int item, std::optional<double> value = {}) {
        ZVParser parser(text, kEscapeNone);
        return fillTemplate(parser, {dataSet, item, value.value_or(data().value(dataSet, item))});
    }

    std::function<std::vector<int>(int dataSet, int item)> hotSpots = [](int dataSet, int item) {
        return std::vector{10 * item + 1, 10 * dataSet + 11, 10 * item + 9, 10 * dataSet + 19};
    };
    std::function<int(int dataSet)> dataOffset = [](int) { return 0; };
    bool areaPerDataSet = true, lastSetFirst = false;

private:
    std::vector<int> coords_;
};

/// A chart with one probe layer, in a plot area of 100 by 200 pixels at (50, 20).
class ProbeLayerTest : public testing::Test {
protected:
    ProbeLayerTest() { chart->setPlotArea(50, 20, 100, 200); }

    ProbeLayer& addLayer() {
        auto probe = std::make_unique<ProbeLayer>();
        chart->addLayer(probe.get());
        return *probe.release();
    }
    /// Lays the chart out with x from 0 to `maxX` and y from 0 to 100.
    void layOut(double maxX = 10) {
        chart->xAxis()->setLinearScale(0, maxX, NoValue);
        chart->yAxis()->setLinearScale(0, 100, NoValue);
        chart->layout();
    }

    Owned<XYChart> chart{XYChart::create(300, 300)};
    ProbeLayer& layer = addLayer();
};

}  // namespace zovella::test
