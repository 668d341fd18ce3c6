// Bars, areas, boxes and arrows must give a chart whatever their data and settings are.

#include <gtest/gtest.h>
#include <zovella/arealayer.h>
#include <zovella/barlayer.h>
#include <zovella/boxlayers.h>
#include <zovella/chart.h>
#include <zovella/vectorlayer.h>

#include <climits>
#include <cmath>
#include <random>

#include "tests/support/svgcheck.h"
#include "tests/xy/squareplot.h"

namespace zovella::test {
namespace {

// Draws settings from a fixed seed, so that a failing chart can be made again from the number in
// the trace. The standard fixes the output of mt19937, and the plain remainder avoids
// distributions, whose results differ between libraries. An added or removed draw changes the
// later choices for the same seed.
class AwkwardChoices {
public:
    explicit AwkwardChoices(unsigned seed) : random_(seed) {}

    template <class T>
    T oneOf(std::initializer_list<T> choices) {
        // The list must not be empty, as the remainder would then divide by zero.
        return choices.begin()[random_() % choices.size()];
    }
    bool flag() { return oneOf({false, true}); }
    int integer() { return oneOf({0, 1, -1, 7, 20, -20, INT_MAX, INT_MIN}); }
    double number() {
        // The type is named because a list that mixes int and double would not let it be deduced.
        // Beside the library's own markers, the values include ones whose sums or scaled results
        // overflow.
        return oneOf<double>({0, 1, -1, 0.5, 40, -70, 1e12, -1e300, NoValue, DataBound, NAN, INFINITY, -INFINITY});
    }
    std::vector<double> series() {
        // A length of 0 to 5 makes empty series and series of unequal length common.
        std::vector<double> values(random_() % 6);
        for (double& v : values) v = number();
        return values;
    }

private:
    std::mt19937 random_;
};

// The gap is given on every run and a width on about half of them, so both ways to size a bar come
// up.
Layer* addBars(XYChart& chart, AwkwardChoices& any) {
    BarLayer* layer = chart.addBarLayer();
    layer->setBarGap(any.number(), any.number());
    if (any.flag()) layer->setBarWidth(any.integer(), any.integer());
    layer->setMinImageMapSize(any.integer());
    layer->setIconSize(any.integer(), any.integer());
    std::vector<int> shape(any.oneOf({0, 1, 4, 7, 10}));
    for (int& v : shape) v = any.integer();
    layer->setBarShape(kel::view(shape));
    return layer;
}

Layer* addLayer(XYChart& chart, int kind, AwkwardChoices& any) {
    if (kind == 0) return addBars(chart, any);
    if (kind == 1) {
        AreaLayer* layer = chart.addAreaLayer();
        layer->setGapColor(any.oneOf({kTransparent, kSameAsMainColor}));
        return layer;
    }
    if (kind == 2) {
        // The series are temporaries that end with this statement, so the views of them are valid
        // for this call alone.
        VectorLayer* layer =
            chart.addVectorLayer({}, {}, kel::view(any.series()), kel::view(any.series()), any.oneOf({0, 1, 2, 3}));
        if (any.flag()) layer->setVectorMargin(any.number(), any.number());
        return layer;
    }
    // The choice is between functions, not layers, so one layer is created and goes to the chart.
    // Creating all three first would leave two without an owner.
    BaseBoxLayer* layer =
        any.oneOf<BaseBoxLayer* (*)()>({[]() -> BaseBoxLayer* { return HLOCLayer::create(); },
                                        []() -> BaseBoxLayer* { return CandleStickLayer::create(); },
                                        []() -> BaseBoxLayer* { return BoxWhiskerLayer::create(); }})();
    chart.addLayer(layer);
    layer->setDataGap(any.number());
    if (any.flag()) layer->setDataWidth(any.integer());
    layer->setMinImageMapSize(any.integer());
    return layer;
}

TEST(AwkwardData, StillGivesAChart) {
    // The kind of layer is the seed modulo 4, so each of the four kinds gets 100 of the 400
    // charts.
    for (unsigned seed = 0; seed < 400; ++seed) {
        SCOPED_TRACE(seed);
        AwkwardChoices any(seed);
        SquarePlot plot(any.flag());
        if (any.flag()) plot->enableVectorOutput();
        plot->xAxis()->setReverse(any.flag());
        plot->addLegend(0, 0);

        Layer* layer = addLayer(*plot, seed % 4, any);
        layer->setDataCombineMethod(any.oneOf({kOverlay, kStack, kSide, kPercentage}));
        if (any.flag()) layer->set3D(any.integer(), any.integer(), 0, 0);
        layer->setBorderColor(any.oneOf({-1, 0}), any.oneOf({0, Chart::barLighting(), Chart::glassEffect()}));
        layer->setBaseLine(any.number());
        // A count of 0 leaves the layer without data, which must give a chart too.
        for (int count = any.oneOf({0, 1, 2, 5}); count > 0; --count) {
            if (any.flag()) layer->addDataGroup("");
            layer->addDataSet(kel::view(any.series()), kAutoColor, "Name");
        }
        if (any.flag()) layer->setXData(kel::view(any.series()));
        layer->setDataLabelStyle();
        layer->setAggregateLabelStyle();

        // The SVG is checked where vector output was turned on. In the other case the condition
        // still makes the chart, and that has to succeed.
        EXPECT_TRUE(plot->makeChart()->hasVectorOutput() ? isSoundSvg(plot->makeChart(kSVG))
                                                         : testing::AssertionSuccess());
        EXPECT_NO_THROW(parseImageMap(plot->getHTMLImageMap("page")));
        // The result does not matter; the call has to return for a layer that may have no data set
        // at all.
        layer->getImageCoor2(0);
    }
}

}  // namespace
}  // namespace zovella::test
