// What the chart classes add to the engine: ownership, nil and missing values, palettes and the shared methods.

#include <zovella/chart.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>

#include "tests/host/hostfixture.h"
#include "tests/support/tempfile.h"

namespace zovella::test {
namespace {

using standin::FileRoute;
using testing::Contains;

// Gives each test its own chart, made before the test body runs. Tests that expect nothing to be
// outstanding on the host must release that chart first.
class HostChart : public HostTest {
protected:
    // Some tests compute with these numbers: the plot area is 80 by 60 pixels with its corner at
    // (25, 10), so it spans y from 10 to 70.
    Object newChart() const {
        const Object made = host.create("ZVXYChartRuv", 120, 90);
        made.call("setPlotArea", 25, 10, 80, 60);
        return made;
    }

    static std::vector<uint32_t> pixelsOf(const Object& c) { return c.call("makeChartPicture").asPicture().pixels; }
    // A 5 by 5 picture in one colour, which a test can then look for among the pixels of a drawn
    // chart.
    Object swatch(uint32_t color) const { return host.picture({5, 5, std::vector<uint32_t>(25, color)}); }

    // Initialised after the base class, whose `host` newChart needs.
    Object chart = newChart();
};

// Holds a chart, its layer, the layer's data set and a mark on that data set's axis, and releases
// them in each of the 24 possible orders.
TEST_F(HostChart, PartsWorkWhateverWasReleasedBeforeThem) {
    chart = {};
    // Has to start sorted: next_permutation then passes through all orders, and reports none found
    // when it is back at this one.
    int order[] = {0, 1, 2, 3};
    do {
        std::vector<Object> objects = {newChart()};
        objects.push_back(objects[0].call("addLineLayer", {3, 8}));
        objects.push_back(objects[1].call("getDataSet", 0));
        objects.push_back(objects[2].call("getUseYAxis").call("addMark", 5, 0));
        // Entry i is a method of objects[i], so both lists must keep the same order.
        const char* const getters[] = {"getWidth", "getDataSetCount", "getDataColor", "getLeftX"};
        for (const int released : order) {
            objects[released] = {};
            // After each release, the objects still held must answer, including those that were
            // reached through the one just released.
            for (size_t i = 0; i < objects.size(); ++i) {
                if (!objects[i].isNil()) objects[i].call(getters[i]);
            }
        }
        // Stops at the first order that leaves something behind, as later rounds would report the
        // same objects again.
        ASSERT_THAT(host.outstanding(), testing::IsEmpty());
    } while (std::ranges::next_permutation(order).found);
}

TEST_F(HostChart, MultiChartKeepsItsMembersAndHandsThemBack) {
    const Object multi = host.create("ZVMultiChartRuv", 130, 100);
    // Neither nil nor a chart that was only instantiated becomes a member: the count stays 0, and
    // asking for the main chart with -1 gives nil.
    multi.call("addChart", 0, 0, nullptr);
    multi.call("addChart", 0, 0, host.instantiate("ZVXYChartRuv"));
    EXPECT_EQ(multi.call("getChartCount").asInt(), 0);
    EXPECT_TRUE(multi.call("getChart", -1).isNil());

    multi.call("addChart", 7, 4, chart);
    // Three calls in a row: the multi-chart itself, its member and nil. Afterwards -1 must still
    // lead to the XY chart.
    multi.call("setMainChart", multi);
    multi.call("setMainChart", multi.call("getChart", 0));
    multi.call("setMainChart", nullptr);
    // Drops the test's own hold on the member, so from here on only the multi-chart can keep it
    // alive.
    chart = {};
    EXPECT_EQ(multi.call("getChart", -1).className(), "ZVXYChartRuv");
    EXPECT_TRUE(multi.call("getChart", 1).isNil());

    // The symbol outlives the borrowed chart object through which it was set.
    multi.call("getChart", 0)
        .call("addLineLayer", {3, 8, 5})
        .call("getDataSet", 0)
        .call("setDataSymbol", swatch(0x12AB34));
    // Finding the swatch's colour in the drawn multi-chart shows that the symbol is still there
    // when the member is drawn.
    EXPECT_THAT(pixelsOf(multi), Contains(0x12AB34u));
    EXPECT_EQ(multi.call("getChart", 0).call("getAbsOffsetX").asInt(), 7);
}

// Fills the inner multi-chart only through objects that the outer one hands out, then releases the
// outer one.
TEST_F(HostChart, NestedMultiChartKeepsWhatItWasGivenThroughTheOuterOne) {
    const Object inner = host.create("ZVMultiChartRuv");
    Object outer = host.create("ZVMultiChartRuv");
    outer.call("addChart", 0, 0, inner);
    outer.call("addChart", 0, 0, host.create("ZVPolarChartRuv", 31, 20));
    // The widths 47 and 31 serve to tell the two charts apart at the end.
    outer.call("getChart", 0).call("addChart", 0, 0, host.create("ZVPieChartRuv", 47, 20));
    // The polar chart is now a member of both multi-charts, so releasing the outer one must not
    // take it from the inner.
    outer.call("getChart", 0).call("addChart", 0, 0, outer.call("getChart", 1));
    inner.call("addChart", 0, 0, outer);  // Ignored: the two would hold each other for ever.
    outer = {};

    // Two, not three: the attempt to add the outer multi-chart did not count.
    ASSERT_EQ(inner.call("getChartCount").asInt(), 2);
    EXPECT_EQ(inner.call("getChart", 0).call("getWidth").asInt(), 47);
    EXPECT_EQ(inner.call("getChart", 1).call("getWidth").asInt(), 31);
}

// A small drawing area for the entries below that use a canvas as a picture. The caller gets the
// only hold on it.
Object canvas(const standin::Host& host) {
    const Object made = host.create("ZVDrawAreaRuv");
    made.call("setSize", 6, 6, 0x12AB34);
    return made;
}

/// Ways in which a chart uses parts of another, which may be itself, or a canvas.
const struct {
    const char* what;
    // Both charts already have a line layer when this is called, so layer 0 and its data set 0
    // exist. The two arguments may be the same chart, so an entry must not rely on their being
    // distinct.
    void (*lend)(const standin::Host& host, const Object& borrower, const Object& lender);
} kLendings[] = {
    {"a layer's axis", [](const standin::Host&, const Object& a,
                          const Object& b) { a.call("getLayer", 0).call("setUseYAxis", b.call("yAxis")); }},
    {"a data set's axis",
     [](const standin::Host&, const Object& a, const Object& b) {
         // Borrows an axis that was added for the purpose, where the entry before uses one that
         // the chart has from the start.
         a.call("getLayer", 0).call("getDataSet", 0).call("setUseYAxis", b.call("addAxis", kLeft, 20));
     }},
    {"the grid's axes",
     [](const standin::Host&, const Object& a, const Object& b) {
         a.call("getPlotArea").call("setGridAxis", b.call("xAxis"), b.call("yAxis"));
     }},
    {"a chart's zone colour",
     [](const standin::Host&, const Object& a, const Object& b) {
         // The borrower makes the colour, but its threshold is measured on the lender's axis, so
         // the colour depends on the other chart.
         a.call("addBarLayer", {4, 6, 2}, a.call("yZoneColor", 5, 0xCC2211, 0x2244DD, b.call("yAxis")));
     }},
    {"a layer's zone colour",
     [](const standin::Host&, const Object& a, const Object& b) {
         // As before, but made by a layer and given to an existing data set instead of to a new
         // layer.
         const Object layer = a.call("getLayer", 0);
         layer.call("getDataSet", 0)
             .call("setDataColor", layer.call("yZoneColor", 5, 0xCC2211, 0x2244DD, b.call("yAxis")));
     }},
    {"an aligned layer", [](const standin::Host&, const Object& a,
                            const Object& b) { a.call("getLayer", 0).call("alignLayer", b.call("getLayer", 0), 0); }},
    {"the lines of a layer and a mark",
     [](const standin::Host&, const Object& a, const Object& b) {
         // Both lines belong to the lender, one through a layer and one through a mark; the
         // borrower gets only the layer between them.
         const Object mark = b.call("yAxis").call("addMark", 5, 0xCC2211);
         a.call("addInterLineLayer", b.call("addLineLayer", {6, 1, 7}).call("getLine", 0), mark.call("getLine"),
                0x2244DD);
     }},
    {"a threshold",
     [](const standin::Host& host, const Object& a, const Object& b) {
         // The finance chart is held for this statement alone, so the threshold must work after
         // that object is gone, as well as after the lender is.
         const Object layer = b.call("addLineLayer", {6, 1, 7});
         host.create("ZVFinanceChartRuv", 300).call("addThreshold", a, layer, 6, 0xCC2211, 2, 0x2244DD);
     }},
    {"the axis that a data set uses",
     [](const standin::Host&, const Object& a, const Object& b) {
         // Reaches the axis through the data set instead of asking the chart for it, so the hold
         // on the chart has to pass through each of those steps.
         a.call("getLayer", 0).call("setUseYAxis", b.call("getLayer", 0).call("getDataSet", 0).call("getUseYAxis"));
     }},
    {"a contour layer's colour axis",
     [](const standin::Host&, const Object& a, const Object& b) {
         const Object contour = b.call("addContourLayer", {1, 2, 3}, {3, 1, 2}, {7, 8, 9});
         a.call("getLayer", 0).call("setUseYAxis", contour.call("colorAxis"));
     }},
    {"the line of a mark on the axis that a data set uses",
     [](const standin::Host&, const Object& a, const Object& b) {
         // One line is the borrower's own and the other the lender's, so one layer depends on two
         // charts.
         const Object axis = b.call("getLayer", 0).call("getDataSet", 0).call("getUseYAxis");
         const Object line = axis.call("addMark", 5, 0xCC2211).call("getLine");
         a.call("addInterLineLayer", a.call("addLineLayer", {6, 1, 7}).call("getLine", 0), line, 0x2244DD);
     }},
    {"a canvas as a symbol",
     [](const standin::Host& host, const Object& a, const Object&) {
         // The canvas is released when this statement ends, before the chart is drawn. There is no
         // lender, so that parameter has no name.
         a.call("getLayer", 0).call("getDataSet", 0).call("setDataSymbol", canvas(host));
     }},
    {"a canvas as a key's icon",
     [](const standin::Host& host, const Object& a, const Object&) {
         a.call("addLegend", 0, 0).call("addKey", "Key", 0xCC2211, 1, canvas(host));
     }},
    {"the canvas of a chart as a symbol",
     [](const standin::Host&, const Object& a, const Object& b) {
         // Draws the lender and uses the canvas that comes back, which must stay usable after the
         // lender is released.
         a.call("getLayer", 0).call("getDataSet", 0).call("setDataSymbol", b.call("makeChart"));
     }},
};

// Runs each entry of kLendings twice, once with two charts and once with one chart that borrows
// from itself.
TEST_F(HostChart, BorrowedPartsOutliveTheChartThatLentThem) {
    chart = {};
    for (const auto& lending : kLendings) {
        SCOPED_TRACE(lending.what);
        for (const bool itself : {false, true}) {
            // In the second round both names hold the same chart, and the loop below gives it two
            // line layers.
            Object borrower = newChart(), lender = itself ? borrower : newChart();
            for (const Object& c : {borrower, lender}) c.call("addLineLayer", {3, 8, 5});
            lending.lend(host, borrower, lender);
            // Comes before any output, so that drawing has to reach the borrowed parts without the
            // test's hold on their chart.
            lender = {};
            EXPECT_FALSE(borrower.call("makeChart", host.constant("kPNG")).isNil());
            EXPECT_FALSE(borrower.call("getHTMLImageMap", "page").isNil());
            borrower = {};
            // Shows that the borrower let go of the lender, and that a chart which borrows from
            // itself does not keep itself alive.
            ASSERT_THAT(host.outstanding(), testing::IsEmpty()) << "itself: " << itself;
        }
    }
}

// Two charts that borrowed from each other would each keep the other alive, so the second
// direction has to be refused while the first still works.
TEST_F(HostChart, RefusesToBorrowFromAChartThatBorrowsFromIt) {
    const Object other = newChart();
    for (const Object& c : {chart, other}) c.call("addLineLayer", {3, 8, 5});
    // Sets the direction: from here on `chart` depends on `other`.
    chart.call("getLayer", 0).call("setUseYAxis", other.call("yAxis"));

    const Object line = chart.call("addLineLayer", {6, 1, 7}).call("getLine", 0);
    // Each kind of refusal shows in its own way: a new layer is nil, a colour is transparent, and
    // setUseYAxis gives nothing to check.
    EXPECT_TRUE(other.call("addInterLineLayer", line, line, 0x2244DD).isNil());
    EXPECT_EQ(other.call("yZoneColor", 5, 0xCC2211, 0x2244DD, chart.call("yAxis")).asInt(), kTransparent);
    other.call("getLayer", 0).call("setUseYAxis", chart.call("yAxis"));
    // Borrowing again in the direction that already exists is still allowed.
    EXPECT_FALSE(
        chart.call("addInterLineLayer", line, other.call("addLineLayer", {6, 1, 7}).call("getLine", 0), 0).isNil());
}

/// Charts whose destructor the program calls itself, each made with objects that it goes on using.
const struct {
    const char* what;
    /// The chart object to end first, then the others.
    std::vector<Object> (*make)(const standin::Host& host);
    // Uses everything but objects[0], which has been ended. It can run twice on the same objects,
    // so it must not depend on being the first call.
    void (*useOthers)(const std::vector<Object>& objects);
} kEndedCharts[] = {
    {"an XY chart",
     [](const standin::Host& host) -> std::vector<Object> {
         const Object c = host.create("ZVXYChartRuv", 200, 100);
         const Object layer = c.call("addLineLayer", {1, 2, 3});
         return {c,
                 layer,
                 layer.call("getDataSet", 0),
                 c.call("xAxis"),
                 c.call("addTitle", "Title"),
                 c.call("getDrawArea")};
     },
     [](const std::vector<Object>& o) {
         // Uses one object of each kind made above. The third value of {1, 2, 3} is 3, and 200 is
         // the width that the chart was created with.
         o[1].call("setLineWidth", 3);
         EXPECT_EQ(o[2].call("getValue", 2).asDouble(), 3);
         o[3].call("setTitle", "Days");
         o[4].call("setText", "Other");
         EXPECT_EQ(o[5].call("getWidth").asInt(), 200);
     }},
    {"a finance chart",
     [](const standin::Host& host) -> std::vector<Object> {
         const Object c = host.create("ZVFinanceChartRuv", 300);
         const Object pane = c.call("addMainChart", 100);
         return {c, pane, pane.call("addLineLayer", {1, 2, 3})};
     },
     [](const std::vector<Object>& o) {
         // Compared with the count before the call, not with a fixed number, because a second run
         // finds the bar layer that the first one added.
         const int layers = o[1].call("getLayerCount").asInt();
         o[1].call("addBarLayer", {4, 5});
         EXPECT_EQ(o[1].call("getLayerCount").asInt(), layers + 1);
         o[2].call("setLineWidth", 3);
     }},
    {"a chart that a multi-chart hands out",
     [](const standin::Host& host) -> std::vector<Object> {
         const Object multi = host.create("ZVMultiChartRuv", 200, 100);
         multi.call("addChart", 0, 0, host.create("ZVXYChartRuv", 200, 100));
         // Ends the object that the multi-chart handed out, not the one that was added, which is
         // already released here.
         const Object c = multi.call("getChart", 0);
         return {c, c.call("addLineLayer", {1, 2, 3}), multi};
     },
     [](const std::vector<Object>& o) {
         o[1].call("setLineWidth", 3);
         EXPECT_FALSE(o[2].call("makeChartPicture").isNil());
     }},
    // The multi-chart keeps what it was given.
    {"a chart that was added to a multi-chart",
     [](const standin::Host& host) -> std::vector<Object> {
         // This object is both added to the multi-chart and then ended by the program. The member
         // must still be there, with its width of 120.
         const Object c = host.create("ZVXYChartRuv", 120, 90);
         const Object multi = host.create("ZVMultiChartRuv", 200, 100);
         multi.call("addChart", 0, 0, c);
         return {c, multi};
     },
     [](const std::vector<Object>& o) { EXPECT_EQ(o[1].call("getChart", 0).call("getWidth").asInt(), 120); }},
};

// Calls a chart's destructor while other objects made from it are in use, then releases them with
// the chart first or last.
TEST_F(HostChart, ObjectsOutliveTheDestructorOfTheirChartWhenTheProgramCallsIt) {
    chart = {};
    for (const auto& ended : kEndedCharts) {
        SCOPED_TRACE(ended.what);
        for (const bool chartFirst : {true, false}) {
            std::vector<Object> objects = ended.make(host);
            // Called twice, since a program may do so; the second call must change nothing that
            // the checks below look at.
            objects[0].call("Destructor");
            objects[0].call("Destructor");
            // The ended object itself must refuse further calls, while the others go on working.
            EXPECT_EQ(raisedBy([&] { objects[0].call("getWidth"); }), kNotInitialised);
            ended.useOthers(objects);
            if (chartFirst) {
                objects[0] = {};
                ended.useOthers(objects);
            } else {
                // Releases all but the ended chart, which must still refuse calls and not come
                // back to life.
                objects.resize(1);
                EXPECT_EQ(raisedBy([&] { objects[0].call("getWidth"); }), kNotInitialised);
            }
            objects.clear();
            ASSERT_THAT(host.outstanding(), testing::IsEmpty()) << "chart first: " << chartFirst;
        }
    }
}

// The chart has been ended by its destructor, yet its layer can still be lent to another chart.
TEST_F(HostChart, LendsWhatItHandedOutAfterTheProgramCalledItsDestructor) {
    Object layer = chart.call("addLineLayer", {3, 8, 5});
    chart.call("Destructor");
    const Object borrower = newChart();
    borrower.call("addLineLayer", {6, 1, 7}).call("alignLayer", layer, 0);
    // With both objects released, the borrower's alignment is the last thing that needs the layer
    // when it is drawn.
    layer = {};
    chart = {};
    EXPECT_FALSE(borrower.call("makeChart", host.constant("kPNG")).isNil());
}

TEST_F(HostChart, PaintsWithPictures) {
    chart.call("addLineLayer", {3, 8, 5}).call("getDataSet", 0).call("setDataSymbol", swatch(0x12AB34));
    // The pattern is 2 pixels wide and 1 high, so the first two pixels of the chart must show its
    // two colours in order.
    chart.call("setBackground", chart.call("patternColor", host.picture({2, 1, {0x102030, 0x405060}})));
    const std::vector<uint32_t> pixels = pixelsOf(chart);
    EXPECT_THAT(pixels, Contains(0x12AB34u));
    EXPECT_EQ(pixels[0], 0x102030u);
    EXPECT_EQ(pixels[1], 0x405060u);
}

// Asks for things past the end or never set up. These must come back as nil, not as an object
// around nothing or as an exception.
TEST_F(HostChart, GivesNilForWhatDoesNotExist) {
    const Object layer = chart.call("addBarLayer", {3, 8});
    EXPECT_TRUE(chart.call("getLayer", 1).isNil());
    EXPECT_TRUE(layer.call("getDataSet", 1).isNil());
    EXPECT_TRUE(chart.call("yAxis").call("getTicks").isNil());
    EXPECT_TRUE(chart.call("xAxis").call("getLabelTable").isNil());
    // The table has one column, so column 1 is just past it.
    EXPECT_TRUE(chart.call("addTable", 0, 0, kTopLeft, 1, 1).call("getCell", 1, 0).isNil());
    EXPECT_TRUE(newChart().call("layoutLegend").isNil());
    // A layer added as a bar layer comes back under the general layer class.
    EXPECT_EQ(chart.call("getLayer", 0).className(), "ZVLayerRuv");
}

// The sizes that fail are beyond the canvas's limits, so that nothing as large is allocated.
TEST_F(HostChart, EveryKindFailsEveryOutputWhereTheCanvasCannotTakeItsSize) {
    const char* const kinds[] = {
        "ZVXYChartRuv",      "ZVPieChartRuv",           "ZVPolarChartRuv",   "ZVAngularMeterRuv", "ZVLinearMeterRuv",
        "ZVSurfaceChartRuv", "ZVThreeDScatterChartRuv", "ZVPyramidChartRuv", "ZVMultiChartRuv",   "ZVFinanceChartRuv",
    };
    // Besides sizes where both sides are too large, INT_MAX by 1 has one side too large alone.
    const struct {
        int width, height;
        bool fits;
    } sizes[] = {{300, 200, true}, {100000, 100000, false}, {INT_MAX, INT_MAX, false}, {INT_MAX, 1, false}};
    const std::string path = test::tempPath("host-kind.bmp");
    for (const char* kind : kinds) {
        for (const auto& size : sizes) {
            SCOPED_TRACE(testing::Message() << kind << " " << size.width << " x " << size.height);
            // A finance chart is created from a width only; its height comes from the main chart
            // that is added to it.
            const bool finance = std::string_view(kind) == "ZVFinanceChartRuv";
            const Object c = finance ? host.create(kind, size.width) : host.create(kind, size.width, size.height);
            if (finance) c.call("addMainChart", size.height);
            EXPECT_EQ(c.call("makeChart").isNil(), !size.fits);
            EXPECT_EQ(c.call("makeChartPicture").isNil(), !size.fits);
            // Counts on the format constants from kPNG to kSVGZ being consecutive.
            for (int format = kPNG; format <= kSVGZ; ++format)
                EXPECT_EQ(c.call("makeChart", format).isNil(), !size.fits) << format;
            EXPECT_EQ(c.call("makeChart", host.file(path)).asBool(), size.fits);
            // remove is true only when there was a file, so this checks that a failed output
            // leaves none behind. It also clears the path for the next round.
            EXPECT_EQ(std::filesystem::remove(path), size.fits);
        }
    }
}

TEST_F(HostChart, DoesNothingWithAFolderItemThatHasNoPath) {
    const Object nowhere = host.file("chart.png", FileRoute::None);
    EXPECT_FALSE(chart.call("makeChart", nowhere).asBool());
    EXPECT_EQ(chart.call("patternColor", nowhere).asInt(), kTransparent);
    EXPECT_TRUE(host.call("GetPath", nowhere).isNil());
    // Nil is treated differently from an item without a path: it raises the host's own exception.
    EXPECT_EQ(raisedBy([&] { chart.call("setWallpaper", nullptr); }), "NilObjectException: folderitem is nil");
}

// An axis or array object that was only instantiated counts as left out, so it must neither fail
// nor replace what was set before.
TEST_F(HostChart, TakesAnAbsentAxisOrArrayObjectAsNotGiven) {
    const Object layer = chart.call("addLineLayer", {3, 8});
    layer.call("setXData", {10, 20});
    // Must leave {10, 20} in place, which the position of point 1 shows below.
    layer.call("setXData", host.instantiate("ZVArrayRuv"));
    layer.call("setUseYAxis2");
    chart.call("yAxis").call("setLinearScale", 0, 100);
    // The positions and coordinates below are asked for after the layout, once the scales are
    // settled.
    chart.call("layout");
    EXPECT_EQ(layer.call("getXPosition", 1).asDouble(), 20);
    // The absent axis must give the same coordinate as the call that passes true instead of an
    // axis.
    EXPECT_EQ(layer.call("getYCoor", 5, host.instantiate("ZVAxisRuv")).asInt(),
              layer.call("getYCoor", 5, true).asInt());
    // The scale from 0 to 100 covers y from 70 up to 10, so 50 lies at 70 - 30 = 40.
    EXPECT_EQ(layer.call("getYCoor", 50, chart.call("yAxis")).asInt(), 40);
}

// The palette that the host hands out ends in -1. If that marker were installed as a colour, the
// data sets would reach it before the colours repeat.
TEST_F(HostChart, InstallsPalettesWithoutTheirEndMarker) {
    for (const char* setter : {"setDefaultColors", "setWhiteOnBlackColors", "setTransparentColors"}) {
        const Object c = newChart();
        c.call(setter);
        const Object layer = c.call("addBarLayer");
        // One more than the 32 colours after which the palette must start again, so data set 32
        // has to look like data set 0.
        for (int i = 0; i < 33; ++i) layer.call("addDataSet", {1, 2});
        // Compares the colours as the drawing area resolves them, since a data set's own value may
        // be a reference into the palette.
        const auto colorOf = [&](int i) {
            return c.call("getDrawArea").call("getARGBColor", layer.call("getDataSet", i).call("getDataColor")).asInt();
        };
        EXPECT_EQ(colorOf(32), colorOf(0)) << setter;
    }
    const std::vector<int> palette = host.call("defaultPalette").asInts();
    ASSERT_EQ(palette.size(), 41u);
    EXPECT_EQ(palette.back(), -1);
}

TEST_F(HostChart, FormatsNumbersWithTheFirstCharactersOfTheSigns) {
    // Only the apostrophe, the comma and the exclamation mark are used, for the thousands, the
    // decimals and the minus sign; the second characters are dropped.
    chart.call("setNumberFormat", "'x", ",y", "!z");
    EXPECT_EQ(chart.call("formatValue", -1234.5, "{value|1}").asString(), "!1'234,5");
    // A character up to U+00FF travels whole, though the engine takes one byte.
    chart.call("setNumberFormat", "\u00A0", "\u00B7", "-");
    EXPECT_EQ(chart.call("formatValue", -1234.5, "{value|1}").asString(), "-1\u00A0234\u00B75");
}

// Pins the edge cases. RGB does not clamp: 256 in red gives 0x1000203. ColorToInteger keeps the
// low byte of 0x180, which is 0x80. PolygonShape caps 150 at 100, or 0x64. The weekday is the
// number of days plus 1, modulo 7 with the sign kept: day -3 gives -2. Day counts beyond 32 bits
// must work as well.
TEST_F(HostChart, ComputesCodesInSharedMethods) {
    const struct {
        Value actual;
        int expected;
    } cases[] = {
        {host.call("CrossShape"), 0x800008},
        {host.call("CrossShape", -1), 8},
        {host.call("CrossShape", NAN), 8},
        {host.call("Cross2Shape", 2), 0xFFF009},
        {host.call("PolygonShape", 150), 0x6400B},
        {host.call("Polygon2Shape", -1), 12},
        {host.call("RGB", 256, 2, 3), 0x1000203},
        {host.call("RGB", 1, 2, 3, 255), static_cast<int>(0xFF010203)},
        {host.call("ColorToInteger", standin::Color{0x123456}, 0x180), static_cast<int>(0x80123456)},
        {host.call("getChartWeekDay", 0), 1},
        {host.call("getChartWeekDay", host.call("chartTime", 2024, 2, 29, 23)), 4},
        {host.call("getChartWeekDay", -3 * 86400), -2},
        {host.call("getChartWeekDay", 86400 * (0x1p40 * 7 - 1)), 0},
        {host.call("getChartWeekDay", -86400 * (0x1p40 * 7 + 2)), -1},
        {host.call("getChartWeekDay", INFINITY), 0},
        {host.call("brushedGoldColor"), Chart::metalColor(0xFFEE44, 90) | 0x80000},
        {host.call("brushedMetalColor", 0x336699, INT_MAX, 45), Chart::metalColor(0x336699, 45) | 0xC0000},
        {host.call("StartOfWeekFilter", 2), Chart::encodeFilter(3, 2, 0.05)},
        {host.call("RegularSpacingFilter", 4, 3), Chart::encodeFilter(6, 4, 3 / 4095.0)},
        {host.call("SelectItemFilter", 12), Chart::encodeFilter(9, 12, 0)},
    };
    // The difference of the two addresses is the index of the failing case, as the table has no
    // names.
    for (const auto& c : cases) EXPECT_EQ(c.actual.asInt(), c.expected) << "case " << &c - cases;
    // For 1e300 just the range is checked, since a day count of that size has no exact weekday to
    // expect.
    EXPECT_LT(std::abs(host.call("getChartWeekDay", 1e300).asInt()), 7);
}

// The host call gets a pointer to `log`, and what it writes must show up in that variable, not
// only in a result.
TEST_F(HostChart, ReportsTheFontSearchInTheCallersVariable) {
    std::string log = "before";
    host.call("testFont", "nosuchfont.ttf", 0, 8, 8, 0, Value(&log));
    EXPECT_THAT(log, testing::HasSubstr("nosuchfont"));
}

}  // namespace
}  // namespace zovella::test
