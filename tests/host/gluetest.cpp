#include "tests/host/hostfixture.h"

namespace zovella::test {
namespace {

using testing::ElementsAre;

class Glue : public testing::Test {
protected:
    ProbeHost host;
    Object chart = host.create("ZVXYChartRuv", 120, 80);
};

TEST_F(Glue, PassesOnlyTheNamedTextsAsNull) { EXPECT_EQ(chart.call("show", "", "", "").asString(), "null<>null"); }

TEST_F(Glue, WrapsResultsAsTheirMostSpecificClass) {
    EXPECT_EQ(chart.call("bar").className(), "ZVBarLayerRuv");
    EXPECT_EQ(chart.call("spline").className(), "ZVSplineLayerRuv");
    EXPECT_EQ(chart.call("scatter").className(), "ZVScatterLayerRuv");
    EXPECT_EQ(chart.call("radial").className(), "ZVRadialAxisRuv");
    EXPECT_EQ(chart.call("getLayer", 0).className(), "ZVLayerRuv");
    EXPECT_TRUE(chart.call("getLayer", 3).isNil());
}

TEST_F(Glue, PartsKeepTheirOwnerAlive) {
    const Object layer = chart.call("bar");
    chart = nullptr;
    EXPECT_THAT(host.outstanding(), ElementsAre("ZVBarLayerRuv", "ZVXYChartRuv"));
}

TEST_F(Glue, RaisesForTheFirstMissingObjectOnly) {
    const Object empty = host.instantiate("ZVXYChartRuv");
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
    multi.call("add", member);
    multi.call("add", multi);
}

TEST_F(Glue, MakesSymbolsFromPictures) {
    const Object picture = host.picture({2, 1, {0x112233, 0x445566}, {0, 0xFF}});
    const Object multi = host.create("ZVMultiChartRuv", 200, 200);
    multi.call("add", chart);
    for (const Object& target : {chart, multi.call("getChart", 0)}) {
        const Object symbol = target.call("symbol", picture);
        EXPECT_EQ(symbol.call("getPixel", 0, 0).asInt(), 0x112233);
        EXPECT_EQ(symbol.call("getPixel", 1, 0).asInt() >> 24, -1);
    }
    EXPECT_TRUE(chart.call("symbol", host.picture({})).isNil());
    EXPECT_EQ(raisedBy([&] { chart.call("symbol", nullptr); }), "NilObjectException: Picture parameter is nil");
}

TEST(GlueFailures, LeavesNothingBehindWhenAnExceptionUnwinds) {
    const ProbeHost host({.raiseUnwinds = true});
    EXPECT_NE(raisedBy([&] { host.call("need", nullptr, nullptr, std::string(100, 'x')); }), "");
    EXPECT_EQ(raisedBy([&] { host.instantiate("ZVXYChartRuv").call("bar"); }), kNotInitialised);
}

TEST(GlueFailures, RaisesAHostExceptionWhenMemoryRunsOut) {
    const std::string expected = "OutOfMemoryException: Failed to allocate memory.";
    for (const bool raiseUnwinds : {false, true}) {
        const ProbeHost host({.raiseUnwinds = raiseUnwinds});
        const Object chart = host.create("ZVXYChartRuv", 10, 10);
        for (const double bytes : {1e15, 1e20}) {
            EXPECT_EQ(raisedBy([&] { host.call("reserve", bytes); }), expected);
            EXPECT_EQ(raisedBy([&] { host.create("ZVXYChartRuv", bytes); }), expected);
            EXPECT_EQ(raisedBy([&] { chart.call("grow", bytes, std::string(100, 'x')); }), expected);
        }
    }
}

TEST(GlueFailures, GivesNilWhenTheHostMakesNoInstance) {
    const CheckedHost host({.refusedClasses = {"ZVTTFTextRuv", "ZVRanSeriesRuv", "ZVArrayRuv"}});
    EXPECT_TRUE(host.create("ZVDrawAreaRuv").call("text", "a", "", 10).isNil());
    EXPECT_TRUE(host.call("create", 1).isNil());
    EXPECT_TRUE(host.create("ZVRanTableRuv", 1, 1, 5).call("getCol", 0).isNil());
}

}  // namespace
}  // namespace zovella::test
