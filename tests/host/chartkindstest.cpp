// Pie, polar, meter, 3D and pyramid charts through the host.

#include <algorithm>
#include <array>

#include "api/wrappers/meter.h"
#include "api/wrappers/piechart.h"
#include "api/wrappers/polarchart.h"
#include "api/wrappers/pyramidchart.h"
#include "api/wrappers/threedchart.h"
#include "tests/host/mirror.h"

namespace zovella::test {
namespace {

using standin::Color;
using testing::Contains;

const Doubles kValues{31, 12, 24, 7, 18};
const Doubles kOthers{9, 27, 14, 22, 5};
const Doubles kThirds{4, 6, 11, 2, 8};
const Texts kNames{"Oak", "Ash", "Elm", "Yew", "Fir"};
const Ints kKite{0, 0, 400, 600, 0, 1000, -300, 600};

using HostCharts = HostTest;

TEST_F(HostCharts, PieEqualsTheWrappers) {
    const auto pie = mirror<abc::PieChart>(host, "ZVPieChartRuv", 420, 300, 0xF0F4E8, 0x223344, 2);
    ON_BOTH(pie, setData, kValues, kNames);
    ON_BOTH(pie, setDonutSize, 205, 140, 90, 35);
    ON_BOTH(pie, set3D, Doubles({10, 24, 16, 8, 20}));
    ON_BOTH(pie, setStartAngle, 35.5);
    ON_BOTH(pie, setExplodeGroup, 1, 2);
    ON_BOTH(pie, setLabelPos, 14, 0x884400);
    ON_BOTH(pie, setJoinLine, 0x004488);
    ON_BOTH(pie, setLabelStyle, "bold", 10);
    const auto sector = ON_BOTH(pie, sector, 3);
    ON_BOTH(sector, setColor, 0x11AA55, 0x550011);
    ON_BOTH(sector, setLabelFormat, "{label}={value}");
    sector.hosted.call("setJoinLine", Color{0xFF00FF});
    sector.direct->setJoinLine(0xFF00FF, 1);
    EXPECT_TRUE(drawAlike(pie));
    EXPECT_EQ(pie.hosted.call("sector", 3).call("getImageCoor", 3, 8).asString(), sector.direct->getImageCoor(3, 8));
    EXPECT_TRUE(pie.hosted.call("sector", 5).isNil());
}

TEST_F(HostCharts, PolarEqualsTheWrappers) {
    const auto polar = mirror<abc::PolarChart>(host, "ZVPolarChartRuv", 420, 380);
    ON_BOTH(polar, setPlotArea, 215, 190, 140);
    ON_BOTH(polar, setGridColor);
    ON_BOTH(polar, setGridStyle, false);
    ON_BOTH(polar, addLegend, 2, 3);
    const auto angular = ON_BOTH(polar, angularAxis);
    ON_BOTH(angular, setLabels, kNames);
    const auto radial = ON_BOTH(polar, radialAxis);
    ON_BOTH(radial, setLinearScale, 0.0, 40.0, 10.0, 5.0);
    EXPECT_EQ(radial.hosted.className(), "ZVRadialAxisRuv");

    ON_BOTH(polar, addAreaLayer, kThirds);
    const auto area = ON_BOTH(polar, addSplineAreaLayer, kOthers, 0x60FF8800, "Area");
    ON_BOTH(area, setTension, 0.3);
    const auto line = ON_BOTH(polar, addSplineLineLayer, kValues, 0x0044CC, "Line");
    ON_BOTH(line, setCloseLoop, false);
    ON_BOTH(line, setDataSymbol, kKite, 15, 0x00FF00);
    ON_BOTH(line, addCustomDataLabel, 2, "Peak");
    const auto arrows = ON_BOTH(polar, addVectorLayer, kOthers, kThirds, kValues, Doubles({10, 80, 150, 220, 290}));
    ON_BOTH(arrows, setArrowHead, 9, 13);
    ON_BOTH(arrows, setVectorMargin, 3.0);
    EXPECT_TRUE(drawAlike(polar));
    EXPECT_EQ(polar.hosted.call("getXCoor", 30, 1).asInt(), polar.direct->getXCoor(30, 1));
    EXPECT_EQ(line.hosted.call("getHTMLImageMap", "u").asString(), line.direct->getHTMLImageMap("u"));
}

TEST_F(HostCharts, PolarLayersTakeDatesAsChartTimes) {
    Doubles times;
    std::vector<Value> dates;
    for (const int day : {3, 20, 11}) {
        times.push_back(host.call("chartTime", 2021, 5, day).asDouble());
        dates.push_back(host.date(2021, 5, day));
    }
    for (const char* adder : {"addLineLayer", "addAreaLayer", "addSplineLineLayer", "addSplineAreaLayer"}) {
        const auto draw = [&](const Value& data) {
            const Object chart = host.create("ZVPolarChartRuv", 200, 200);
            chart.call("setPlotArea", 100, 100, 80);
            chart.call("radialAxis").call("setLinearScale", times[0] - 1e6, times[1]);
            chart.call(adder, data, Color{0xCC2200});
            return chart.call("makeChart", kPNG).asString();
        };
        EXPECT_TRUE(draw(dates) == draw(times)) << adder;
    }
}

TEST_F(HostCharts, AngularMeterEqualsTheWrappers) {
    const auto meter = mirror<abc::AngularMeter>(host, "ZVAngularMeterRuv", 260, 240);
    ON_BOTH(meter, setMeter, 130, 120, 95, -125.0, 140.0);
    ON_BOTH(meter, setScale, 10.0, 90.0, 20.0, 10.0, 2.0);
    ON_BOTH(meter, setTickLength, -14);
    ON_BOTH(meter, addRing, 99, 106, 0x8899AA);
    ON_BOTH(meter, addZone, 70.0, 90.0, 0xFF8888);
    ON_BOTH(meter, addZone, 15.0, 40.0, 30, 55, 0x88FF88);
    ON_BOTH(meter, setCap, 7, 0xFFCC00);
    ON_BOTH(meter, addLabel, 50.0, "Mid");
    const auto first = ON_BOTH(meter, addPointer, 33.0);
    ON_BOTH(first, setShape, kArrowPointer, 0.7, 1.8);
    ON_BOTH(first, setShape, kPencilPointer);
    const auto second = ON_BOTH(meter, addPointer, 61.0, 0x0000CC);
    ON_BOTH(second, setShape, Ints({-20, 0, 30, 0, 0, 900}), 0.8);
    EXPECT_TRUE(drawAlike(meter));

    EXPECT_EQ(meter.hosted.call("getLabel", 50).asString(), "Mid");
    EXPECT_TRUE(meter.hosted.call("getLabel", 51).isNil());
    const DoubleArray ticks = meter.direct->getTicks();
    EXPECT_THAT(meter.hosted.call("getTicks").call("Values").asDoubles(),
                testing::ElementsAreArray(ticks.data, ticks.len));
}

TEST_F(HostCharts, LinearMeterEqualsTheWrappers) {
    const auto meter = mirror<abc::LinearMeter>(host, "ZVLinearMeterRuv", 120, 260);
    ON_BOTH(meter, setMeter, 50, 20, 30, 220);
    ON_BOTH(meter, setScale, 0.0, 40.0, kValues, "{value|1}");
    ON_BOTH(meter, setTickLength, 9, 4);
    ON_BOTH(meter, setRail, 0x445566);
    ON_BOTH(meter, addZone, 5.0, 22.0, 0xAAEEAA, "Ok");
    ON_BOTH(meter, addPointer, 17.0);
    EXPECT_TRUE(drawAlike(meter));
}

TEST_F(HostCharts, SurfaceEqualsTheWrappers) {
    const auto surface = mirror<abc::SurfaceChart>(host, "ZVSurfaceChartRuv", 420, 340);
    ON_BOTH(surface, setPlotRegion, 180, 170, 170, 140, 110);
    ON_BOTH(surface, setViewAngle, 25.0, 40.0);
    ON_BOTH(surface, setData, Doubles({0, 1, 3}), Doubles({2, 5}), Doubles({1, 4, 2, 6, 3, 5}));
    ON_BOTH(surface, setInterpolation, 12);
    ON_BOTH(surface, setWallColor, 0xEEEEDD, 0xDDEEEE);
    ON_BOTH(surface, setSurfaceDataGrid, 0x333333);
    ON_BOTH(surface, setColorAxis, 360, 60, kTopLeft, 180, kRight);
    const auto axis = ON_BOTH(surface, yAxis);
    ON_BOTH(axis, setTitle, "Depth", "bold", 9.0, 0x102030);
    EXPECT_TRUE(drawAlike(surface));
}

TEST_F(HostCharts, ThreeDScatterEqualsTheWrappers) {
    const auto chart = mirror<abc::ThreeDScatterChart>(host, "ZVThreeDScatterChartRuv", 420, 340);
    ON_BOTH(chart, setPlotRegion, 200, 170, 170, 140, 110);
    ON_BOTH(chart, addLegend, 4, 6);
    const auto first = ON_BOTH(chart, addScatterGroup, kValues, kOthers, kThirds, "First");
    ON_BOTH(first, setDropLine);
    first.hosted.call("setDataSymbol", 2, 13, Color{0xCC0066});
    first.direct->setDataSymbol(2, 13, 0xCC0066, -1, 1);
    const auto second = ON_BOTH(chart, addScatterGroup, kThirds, kValues, kOthers);
    ON_BOTH(second, setDataSymbol, kKite);
    EXPECT_TRUE(drawAlike(chart));
}

TEST_F(HostCharts, PyramidEqualsTheWrappers) {
    const auto pyramid = mirror<abc::PyramidChart>(host, "ZVPyramidChartRuv", 460, 320);
    ON_BOTH(pyramid, setFunnelSize, 230, 160, 80, 240);
    ON_BOTH(pyramid, setData, kValues, kNames);
    ON_BOTH(pyramid, setViewAngle, 12.0);
    ON_BOTH(pyramid, setLighting);
    ON_BOTH(pyramid, setLeftLabel, "{label}", "bold");
    ON_BOTH(pyramid, setRightLabel, "{value}", "normal", 11.0, 0x993300);
    ON_BOTH(pyramid, setJoinLineGap, 7);
    const auto layer = ON_BOTH(pyramid, getLayer, 1);
    ON_BOTH(layer, setColor, 0x22AA88);
    ON_BOTH(layer, setJoinLineGap, 15, 40);
    EXPECT_TRUE(drawAlike(pyramid));
    EXPECT_TRUE(pyramid.hosted.call("getLayer", 5).isNil());
}

TEST_F(HostCharts, ComeBackFromAMultiChartAsTheirOwnKind) {
    const std::pair<const char*, const char*> cases[] = {
        {"ZVPieChartRuv", "ZVPieChartRuv"},
        {"ZVPolarChartRuv", "ZVPolarChartRuv"},
        {"ZVAngularMeterRuv", "ZVAngularMeterRuv"},
        {"ZVLinearMeterRuv", "ZVLinearMeterRuv"},
        {"ZVPyramidChartRuv", "ZVPyramidChartRuv"},
        {"ZVSurfaceChartRuv", "ZVThreeDChartRuv"},
        {"ZVThreeDScatterChartRuv", "ZVThreeDChartRuv"},
    };
    for (const auto& [made, returned] : cases) {
        const Object multi = host.create("ZVMultiChartRuv", 50, 50);
        multi.call("addChart", 0, 0, host.create(made, 40, 30));
        EXPECT_EQ(multi.call("getChart", 0).className(), returned);
    }
}

TEST_F(HostCharts, PartsCanBeReleasedInAnyOrder) {
    const std::array<const char*, 3> cases[] = {
        {"ZVPieChartRuv", "sector", "setLabelStyle"},
        {"ZVPyramidChartRuv", "getLayer", "setCenterLabel"},
    };
    for (const auto& [className, getPart, getLabel] : cases) {
        std::array order{0, 1, 2};
        do {
            Object objects[3] = {host.create(className)};
            objects[0].call("setData", kValues);
            objects[1] = objects[0].call(getPart, 4);
            objects[2] = objects[1].call(getLabel);
            // The parts must also outlive the data that they were made for.
            objects[0].call("setData", {1, 2});
            for (const int released : order) {
                objects[released] = {};
                if (!objects[1].isNil()) objects[1].call("setColor", 0x123456);
                if (!objects[2].isNil()) objects[2].call("setFontColor", 0x123456);
            }
            EXPECT_THAT(host.outstanding(), testing::IsEmpty()) << className;
        } while (std::ranges::next_permutation(order).found);
    }
}

class HostSymbols : public HostTest {
protected:
    static constexpr uint32_t kInk = 0x12EE34;

    Object symbolPicture() const { return host.picture({6, 6, std::vector<uint32_t>(36, kInk)}); }
    static std::vector<uint32_t> pixelsOf(const Object& chart) {
        return chart.call("makeChartPicture").asPicture().pixels;
    }

    Object polarChart() const {
        const Object chart = host.create("ZVPolarChartRuv", 200, 200);
        chart.call("setPlotArea", 100, 100, 80);
        return chart;
    }

    Object scatterChart() const {
        const Object chart = host.create("ZVThreeDScatterChartRuv", 200, 200);
        chart.call("setPlotRegion", 100, 100, 90, 80, 70);
        return chart;
    }
};

TEST_F(HostSymbols, PicturesOutliveTheLayerObjectsThatTookThem) {
    const Object polar = polarChart(), scatter = scatterChart();
    polar.call("addLineLayer", kValues).call("setDataSymbol", symbolPicture());
    scatter.call("addScatterGroup", kValues, kOthers, kThirds).call("setDataSymbol", symbolPicture());
    EXPECT_THAT(pixelsOf(polar), Contains(kInk));
    EXPECT_THAT(pixelsOf(scatter), Contains(kInk));
}

TEST_F(HostSymbols, PicturesOutliveAChartObjectThatOnlyBorrowsItsChart) {
    const Object multi = host.create("ZVMultiChartRuv", 200, 200);
    multi.call("addChart", 0, 0, polarChart());
    multi.call("getChart", 0).call("addLineLayer", kValues).call("setDataSymbol", symbolPicture());
    EXPECT_THAT(pixelsOf(multi), Contains(kInk));
}

TEST_F(HostSymbols, NilSourcesRaise) {
    const std::pair<const char*, const char*> cases[] = {
        {"as ZVDrawAreaRuv", "NilObjectException: drawarea is nil"},
        {"as folderitem", "NilObjectException: folderitem is nil"},
        {"as Picture", "NilObjectException: Picture parameter is nil"},
    };
    const std::pair<const char*, Object> takers[] = {
        {"ZVPolarLayerRuv", polarChart().call("addLineLayer", kValues)},
        {"ZVThreeDScatterGroupRuv", scatterChart().call("addScatterGroup", kValues, kOthers, kThirds)},
    };
    for (const auto& [className, taker] : takers) {
        const auto& methods = host.findClass(className).methods;
        for (const auto& [type, raised] : cases) {
            const std::string_view wanted = type;
            const auto method = std::ranges::find_if(
                methods, [&](const standin::Method& m) { return m.declaration.find(wanted) != std::string::npos; });
            ASSERT_NE(method, methods.end()) << type;
            const auto exception = host.invoke(*method, taker, {Value()}).exception;
            EXPECT_STREQ(exception ? exception->what() : "", raised) << className;
        }
    }
}

}  // namespace
}  // namespace zovella::test
