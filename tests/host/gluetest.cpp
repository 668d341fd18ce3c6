/*
 * Checks the layer between host objects and the wrappers they hold: how arguments and results are
 * converted, which exceptions are raised, and who keeps whom alive. Some tests load the probe,
 * whose small functions exercise one conversion at a time, and others use the plug-in's own
 * classes. The table near the end lists objects whose Constructor is called a second time, and the
 * last test takes each entry through the same sequence. The hosts check on destruction that no
 * reference is left, so they are declared before the objects they make.
 */
#include "tests/host/hostfixture.h"

namespace zovella::test {
namespace {

using testing::ElementsAre;

class Glue : public testing::Test {
protected:
    ProbeHost host;
    Object chart = host.create("ZVXYChartRuv", 120, 80);
};

// All three arguments are empty, but only the first and the last arrive as null. The middle one
// arrives as an empty text, shown as <>.
TEST_F(Glue, PassesOnlyTheNamedTextsAsNull) { EXPECT_EQ(chart.call("show", "", "", "").asString(), "null<>null"); }

TEST_F(Glue, WrapsResultsAsTheirMostSpecificClass) {
    EXPECT_EQ(chart.call("bar").className(), "ZVBarLayerRuv");
    EXPECT_EQ(chart.call("spline").className(), "ZVSplineLayerRuv");
    EXPECT_EQ(chart.call("scatter").className(), "ZVScatterLayerRuv");
    EXPECT_EQ(chart.call("radial").className(), "ZVRadialAxisRuv");
    // Looking a layer up by index gives the general layer class, while the calls above give the
    // class of the kind they name.
    EXPECT_EQ(chart.call("getLayer", 0).className(), "ZVLayerRuv");
    EXPECT_TRUE(chart.call("getLayer", 3).isNil());
}

TEST_F(Glue, PartsKeepTheirOwnerAlive) {
    const Object layer = chart.call("bar");
    chart = nullptr;
    // The test has dropped its chart, so the reference still counted for it is the one held by the
    // layer.
    EXPECT_THAT(host.outstanding(), ElementsAre("ZVBarLayerRuv", "ZVXYChartRuv"));
}

TEST_F(Glue, RaisesForTheFirstMissingObjectOnly) {
    const Object empty = host.instantiate("ZVXYChartRuv");
    // The chart is unconstructed and the layer nil, yet only the chart is reported: checking stops
    // at the first missing argument. An unconstructed object counts as nil here.
    EXPECT_EQ(raisedBy([&] { host.call("need", empty, nullptr, ""); }),
              "NilObjectException: The chart parameter is nil.");
    EXPECT_EQ(raisedBy([&] { host.call("need", chart, nullptr, ""); }),
              "NilObjectException: The layer parameter is nil.");
    EXPECT_EQ(host.call("need", chart, chart.call("spline"), "").asInt(), 1);
}

TEST_F(Glue, MultiChartsKeepTheirMembersWithoutKeepingThemselves) {
    const Object multi = host.create("ZVMultiChartRuv", 200, 200);
    multi.call("add", chart);
    chart = nullptr;
    const Object member = multi.call("getChart", 0);
    EXPECT_EQ(member.className(), "ZVXYChartRuv");
    EXPECT_EQ(member.call("getWidth").asInt(), 120);
    // A member added twice and a multi-chart added to itself must not leave a reference behind. A
    // multi-chart that held itself could never be released, and the host's final check would fail.
    multi.call("add", member);
    multi.call("add", multi);
}

TEST_F(Glue, MakesSymbolsFromPictures) {
    const Object picture = host.picture({2, 1, {0x112233, 0x445566}, {0, 0xFF}});
    const Object multi = host.create("ZVMultiChartRuv", 200, 200);
    multi.call("add", chart);
    // The symbol must work both on a chart the test created and on one handed out by a
    // multi-chart.
    for (const Object& target : {chart, multi.call("getChart", 0)}) {
        const Object symbol = target.call("symbol", picture);
        EXPECT_EQ(symbol.call("getPixel", 0, 0).asInt(), 0x112233);
        // The second pixel has mask 0xFF, which lands in the top byte. asInt is signed, so
        // shifting that byte down gives -1 and not 255.
        EXPECT_EQ(symbol.call("getPixel", 1, 0).asInt() >> 24, -1);
    }
    // A picture without pixels gives nil, whereas a missing picture raises.
    EXPECT_TRUE(chart.call("symbol", host.picture({})).isNil());
    EXPECT_EQ(raisedBy([&] { chart.call("symbol", nullptr); }), "NilObjectException: Picture parameter is nil");
}

TEST(GlueFailures, LeavesNothingBehindWhenAnExceptionUnwinds) {
    // With this option a raise leaves the plug-in's code as a C++ exception, so whatever the call
    // holds has to be released by unwinding.
    const ProbeHost host({.raiseUnwinds = true});
    // A text of 100 characters is too long for the usual small-string buffers, so heap memory is
    // in use when the exception passes.
    EXPECT_NE(raisedBy([&] { host.call("need", nullptr, nullptr, std::string(100, 'x')); }), "");
    EXPECT_EQ(raisedBy([&] { host.instantiate("ZVXYChartRuv").call("bar"); }), kNotInitialised);
}

TEST(GlueFailures, RaisesAHostExceptionWhenMemoryRunsOut) {
    const std::string expected = "OutOfMemoryException: Failed to allocate memory.";
    for (const bool raiseUnwinds : {false, true}) {
        const ProbeHost host({.raiseUnwinds = raiseUnwinds});
        const Object chart = host.create("ZVXYChartRuv", 10, 10);
        // 1e15 fits a 64-bit size but is about a petabyte, and 1e20 exceeds 2^64, about 1.8e19.
        // Both have to end in the same exception.
        for (const double bytes : {1e15, 1e20}) {
            // The same failure is tried in a global function, a constructor and a method, as each
            // is a separate way into the plug-in.
            EXPECT_EQ(raisedBy([&] { host.call("reserve", bytes); }), expected);
            EXPECT_EQ(raisedBy([&] { host.create("ZVXYChartRuv", bytes); }), expected);
            EXPECT_EQ(raisedBy([&] { chart.call("grow", bytes, std::string(100, 'x')); }), expected);
        }
    }
}

TEST(GlueFailures, GivesNilWhenTheHostMakesNoInstance) {
    const CheckedHost host({.refusedClasses = {"ZVTTFTextRuv", "ZVRanSeriesRuv", "ZVArrayRuv"}});
    // The canvas itself can be made and only its text is refused. The result is nil rather than an
    // exception, and the host's final check shows that no reference was lost on the way.
    EXPECT_TRUE(host.create("ZVDrawAreaRuv").call("text", "a", "", 10).isNil());
    EXPECT_TRUE(host.call("create", 1).isNil());
    EXPECT_TRUE(host.create("ZVRanTableRuv", 1, 1, 5).call("getCol", 0).isNil());
}

/// Objects that the program constructs a second time, each made with what it handed out before.
const struct {
    // Names the entry in the trace of a failed check.
    const char* what;
    /// The object, then what it handed out.
    std::vector<Object> (*make)(const standin::Host& host);
    // Calls Constructor again on the first object while the others still refer to what it wrapped
    // before. The lambdas capture nothing, as function pointers require, so all they need comes in
    // as arguments.
    void (*constructAgain)(const Object& object);
    /// Checks the new construction and what was handed out before.
    void (*use)(const std::vector<Object>& objects);
} kConstructedTwice[] = {
    {"an XY chart",
     [](const standin::Host& host) -> std::vector<Object> {
         const Object c = host.create("ZVXYChartRuv", 200, 100);
         return {c, c.call("addLineLayer", {1, 2, 3}), c.call("xAxis")};
     },
     [](const Object& c) { c.call("Constructor", 300, 100); },
     [](const std::vector<Object>& o) {
         EXPECT_EQ(o[0].call("getWidth").asInt(), 300);
         // The new chart starts without layers, and the old layer below still reads its third
         // value, 3, from the old chart.
         EXPECT_EQ(o[0].call("getLayerCount").asInt(), 0);
         o[1].call("setLineWidth", 3);
         EXPECT_EQ(o[1].call("getDataSet", 0).call("getValue", 2).asDouble(), 3);
         o[2].call("setTitle", "Days");
     }},
    {"a finance chart",
     [](const standin::Host& host) -> std::vector<Object> {
         const Object c = host.create("ZVFinanceChartRuv", 300);
         return {c, c.call("addMainChart", 100)};
     },
     [](const Object& c) { c.call("Constructor", 400); },
     [](const std::vector<Object>& o) {
         EXPECT_EQ(o[0].call("getChartCount").asInt(), 0);
         o[1].call("addLineLayer", {1, 2});
         // The pane keeps the width of the chart it came from, 300, although the finance chart was
         // made again with 400.
         EXPECT_EQ(o[1].call("getWidth").asInt(), 300);
     }},
    {"a canvas",
     [](const standin::Host& host) -> std::vector<Object> {
         const Object canvas = host.create("ZVDrawAreaRuv");
         canvas.call("setSize", 60, 40);
         return {canvas, canvas.call("text", "Hello", "", 12)};
     },
     [](const Object& canvas) { canvas.call("Constructor"); },
     [](const std::vector<Object>& o) {
         // The text still draws on the old canvas of 60 by 40, since the new one has not been
         // given a size.
         o[1].call("draw", 0, 0, 0);
         EXPECT_GT(o[1].call("getWidth").asInt(), 0);
     }},
    {"an array",
     [](const standin::Host& host) -> std::vector<Object> {
         return {host.create("ZVArrayRuv", {1, 2, 3})};
     },
     [](const Object& array) {
         array.call("Constructor", {4, 5});
     },
     [](const std::vector<Object>& o) { EXPECT_EQ(o[0].call("count").asInt(), 2); }},
    {"a viewport manager",
     [](const standin::Host& host) -> std::vector<Object> {
         const Object viewport = host.create("ZVViewPortManagerRuv");
         viewport.call("setViewPortWidth", 0.5);
         return {viewport};
     },
     [](const Object& viewport) { viewport.call("Constructor"); },
     [](const std::vector<Object>& o) { EXPECT_EQ(o[0].call("getViewPortWidth").asDouble(), 1); }},
    // A chart or a canvas that was handed out becomes the program's own, and the object that handed it out goes.
    {"a chart that a multi-chart hands out",
     [](const standin::Host& host) -> std::vector<Object> {
         // This reference ends when the function returns, so from then on only the chart handed
         // out can keep the multi-chart alive.
         const Object multi = host.create("ZVMultiChartRuv", 200, 100);
         multi.call("addChart", 0, 0, host.create("ZVXYChartRuv", 200, 100));
         const Object c = multi.call("getChart", 0);
         return {c, c.call("addLineLayer", {1, 2, 3})};
     },
     [](const Object& c) { c.call("Constructor", 50, 40); },
     [](const std::vector<Object>& o) {
         EXPECT_EQ(o[0].call("getWidth").asInt(), 50);
         o[1].call("setLineWidth", 3);
     }},
    {"a chart that a multi-chart hands out, with nothing handed out",
     [](const standin::Host& host) -> std::vector<Object> {
         const Object multi = host.create("ZVMultiChartRuv", 200, 100);
         multi.call("addChart", 0, 0, host.create("ZVXYChartRuv", 200, 100));
         // Without a layer nothing else uses the old chart, so the second construction itself has
         // to let go of the multi-chart.
         return {multi.call("getChart", 0)};
     },
     [](const Object& c) { c.call("Constructor", 50, 40); },
     [](const std::vector<Object>& o) { EXPECT_EQ(o[0].call("getWidth").asInt(), 50); }},
    {"a canvas that a chart hands out",
     [](const standin::Host& host) -> std::vector<Object> {
         // The chart is a temporary, which leaves the canvas as the only thing that keeps it.
         const Object canvas = host.create("ZVXYChartRuv", 200, 100).call("getDrawArea");
         return {canvas, canvas.call("text", "Hello", "", 12)};
     },
     [](const Object& canvas) { canvas.call("Constructor"); },
     [](const std::vector<Object>& o) {
         // The old text is drawn first, on the chart's canvas. The size set next applies to the
         // new canvas alone.
         o[1].call("draw", 0, 0, 0);
         o[0].call("setSize", 6, 4);
         EXPECT_EQ(o[0].call("getWidth").asInt(), 6);
     }},
};

// The leak sanitizer is the judge of what becomes of the wrappers.
TEST(GlueLifetimes, ObjectsConstructedAgainFreeTheOldWrapperWithTheLastObjectThatUsesIt) {
    const CheckedHost host;
    for (const auto& c : kConstructedTwice) {
        SCOPED_TRACE(c.what);
        std::vector<Object> objects = c.make(host);
        c.constructAgain(objects[0]);
        c.use(objects);
        // Drops what was handed out and keeps the object itself. Its class must then be the only
        // one outstanding, so a multi-chart or chart that is still held shows up by name.
        objects.resize(1);
        EXPECT_THAT(host.outstanding(), ElementsAre(objects[0].className()));
    }
}

}  // namespace
}  // namespace zovella::test
