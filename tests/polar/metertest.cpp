#include <gmock/gmock.h>
#include <zovella/drawarea.h>
#include <zovella/meter.h>
#include <zovella/owned.h>
#include <zovella/textbox.h>

#include <climits>
#include <cmath>

#include "engine/kel/geometry.h"
#include "engine/kel/views.h"
#include "tests/support/picture.h"
#include "tests/support/svgcheck.h"

namespace zovella {
namespace {

constexpr int kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kPaper = 0xFFFFFF;

/// A dial of radius 80 around (100, 100).
Owned<AngularMeter> makeDial(double startAngle = -90, double endAngle = 90) {
    Owned<AngularMeter> meter(AngularMeter::create(200, 200));
    meter->setMeter(100, 100, 80, startAngle, endAngle);
    return meter;
}

/// A bar 20 pixels thick and 100 long, with its corner at (50, 50).
Owned<LinearMeter> makeBar(int side = kLeft, bool reversed = false) {
    Owned<LinearMeter> meter(LinearMeter::create(200, 200));
    const bool horizontal = side == kTop || side == kBottom;
    meter->setMeter(50, 50, horizontal ? 100 : 20, horizontal ? 20 : 100, side, reversed);
    return meter;
}

/// The labels in ascending order, each followed by a blank.
std::string labelsOf(const BaseMeter& meter) {
    std::string labels;
    for (const double tick : kel::elements(meter.getTicks())) labels.append(meter.getLabel(tick)) += ' ';
    return labels;
}

Rect extentOf(BaseMeter& meter, Color color) { return test::extentOf(*meter.makeChart(), color); }

TEST(MeterScale, PlacesTicksByIncrements) {
    const struct {
        double lower, upper, major, minor, micro;
        const char* labels;
    } cases[] = {
        {0, 8, 4, 2, 1, "^ : - : ^ : - : ^ "},
        {8, 0, -4, 2, 0, "^ - ^ - ^ "},
        {0, 8, 4, NoValue, 1, "^ ^ ^ "},
        {0, 7, 4, 2, 0, "^ - ^ - "},
        {0, 8, 2, 6, 3, "^ ^ : ^ : ^ : ^ "},
        {0, 0.3, 0.1, 0, 0, "^ ^ ^ ^ "},
        {0, 8, 0, 2, 1, "old "},
        {5, 5, 1, 0, 0, "old "},
        {1e17, 1e17 + 64, 1, 1, 1, "^ "},
    };
    for (const auto& c : cases) {
        const auto meter = makeBar();
        meter->addLabel(1, "old");
        meter->setScale(c.lower, c.upper, c.major, c.minor, c.micro);
        EXPECT_EQ(labelsOf(*meter), c.labels);
    }
}

TEST(MeterScale, MicroTicksFillAMinorStepLongerThanTheMajor) {
    Owned<LinearMeter> meter(LinearMeter::create(200, 300));
    meter->setScale(0, 100, 10, 25, 3);
    // Each major tick v starts micro ticks at v + 3k for k up to 8, so every value whose last digit is 3k mod 10 gets
    // one once some v <= value - 3k exists: all but the multiples of 10, those ending in 7 and 1, 2, 4, 5, 8, 11, 14.
    EXPECT_EQ(meter->getTicks().len, 11 + 99 - 9 - 10 - 7);
    const struct {
        double value;
        const char* label;
    } cases[] = {{12, ":"}, {13, ":"}, {20, "^"}, {99, ":"}, {11, nullptr}, {17, nullptr}, {97, nullptr}};
    for (const auto& c : cases) EXPECT_STREQ(meter->getLabel(c.value), c.label) << c.value;
}

TEST(MeterScale, LimitsTheNumberOfTicks) {
    const auto meter = makeBar();
    meter->setScale(0, 100, 0.001);
    EXPECT_EQ(meter->getTicks().len, 2001);
    // Micro ticks over a whole minor step from each of the 2001 major ticks would be tens of millions, so they stop at
    // the next major tick: 24 in each of the 2000 steps of 0.05.
    meter->setScale(0, 100, 0.001, 1000, 0.0001);
    EXPECT_EQ(meter->getTicks().len, 2001 + 2000 * 24);
    // Overlapping runs stop short only where they would really pass 50,000 micro ticks. Runs of 499 after each major
    // tick, cut at the upper limit, make 48,900 of them; runs of 1999 would make 180,900, so they stop after 99.
    meter->setScale(0, 100, 1, 5, 0.01);
    EXPECT_EQ(meter->getTicks().len, 49001);
    meter->setScale(0, 100, 1, 20, 0.01);
    EXPECT_EQ(meter->getTicks().len, 101 + 100 * 99);
}

/// Where the ticks of `meter` first differ from a grid of whole numbers: major ticks at the multiples of `major`, minor
/// ones at those of `minor` (none for 0) and micro ones at the other multiples of `micro`, from `low` to `high` (short
/// of it on a full turn). Empty when they agree.
std::string differenceFromGrid(const BaseMeter& meter, int low, int high, int major, int minor, int micro,
                               bool fullTurn) {
    std::vector<std::pair<double, std::string>> grid;
    for (int at = low; fullTurn ? at < high : at <= high; at += micro)
        grid.emplace_back(at, at % major == 0 ? "^" : minor != 0 && at % minor == 0 ? "-" : ":");
    const DoubleArray ticks = meter.getTicks();
    for (std::size_t i = 0; i < std::max<std::size_t>(ticks.len, grid.size()); ++i) {
        if (i == grid.size()) return "an extra tick at " + std::to_string(ticks.data[i]);
        if (i == std::size_t(ticks.len)) return "no tick at " + std::to_string(grid[i].first);
        if (ticks.data[i] != grid[i].first || meter.getLabel(ticks.data[i]) != grid[i].second)
            return "\"" + std::string(meter.getLabel(ticks.data[i])) + "\" at " + std::to_string(ticks.data[i]) +
                   " where \"" + grid[i].second + "\" at " + std::to_string(grid[i].first) + " belongs";
    }
    return "";
}

TEST(MeterScale, LongScalesFillEachStepWithTheirTicksPromptly) {
    const struct {
        bool fullTurn;
        double lower, upper, major, minor, micro;
        int gridMinor;
    } cases[] = {
        // Runs of micro ticks that end at the next minor or major tick.
        {false, 0, 1e6, 500, 100, 20, 100},
        {false, 0, 1e6, 500, 500, 20, 0},
        {false, 1e6, 0, -500, 100, -20, 100},
        {true, 0, 1e6, 500, 100, 20, 100},
        {false, 0, 1000, 1000, 1e9, 20, 0},
        // Runs of micro ticks over a minor step that passes many major ticks, each run landing on the positions of
        // the runs before it: a million map updates and more.
        {false, 0, 1e6, 500, 1e9, 20, 0},
        {false, 0, 1e6, 500, 1e6, 20, 0},
        {false, 1e6, 0, 500, 1e9, 20, 0},
        {true, 0, 1e6, 500, 1e9, 20, 0},
        {false, -5e5, 5e5, 500, 2e5, 20, 0},
    };
    for (const auto& c : cases) {
        const Owned<BaseMeter> meter = c.fullTurn ? Owned<BaseMeter>(makeDial(0, 360)) : Owned<BaseMeter>(makeBar());
        meter->setScale(c.lower, c.upper, c.major, c.minor, c.micro);
        const auto [low, high] = std::minmax(c.lower, c.upper);
        EXPECT_EQ(differenceFromGrid(*meter, int(low), int(high), int(std::abs(c.major)), c.gridMinor,
                                     int(std::abs(c.micro)), c.fullTurn),
                  "")
            << c.lower << " " << c.upper << " " << c.major << " " << c.minor << " " << c.micro;
    }
}

TEST(MeterScale, AFullTurnHasNoTickAtItsEnd) {
    const char* const points[] = {"N", "E", "S", "W"};
    for (const auto& [span, full] : {std::pair{360.0, true}, {-359.95, true}, {359.85, false}}) {
        const auto meter = makeDial(0, span);
        meter->setScale(0, 12, 4);
        EXPECT_EQ(meter->getTicks().len, full ? 3 : 4);
        meter->setScale(0, 12, {4, points});
        EXPECT_STREQ(meter->getLabel(full ? 9 : 12), "W");
    }
}

TEST(MeterScale, WritesValuesAsLabels) {
    const auto meter = makeBar();
    const double values[] = {-3, MinorTickOnly, NoValue, MicroTickOnly, 5};
    meter->setLabelFormat("{value|1}V");
    meter->setScale(0, 4, kel::view(values));
    EXPECT_EQ(labelsOf(*meter), "\\-3 - : 5 ");
    meter->setScale(0, 4, kel::view(values), "^");
    meter->addLabel(1, "");
    meter->addLabel(NAN, "x");
    EXPECT_EQ(labelsOf(*meter), "\\-3.0V : 5.0V ");
    EXPECT_EQ(meter->getLabel(NAN), nullptr);
}

TEST(MeterScale, PrefixesChooseTheTick) {
    const struct {
        const char *label, *text;
        int tickLength;
    } cases[] = {
        {"^", "50V", 20}, {"-a{value}", "a50", 12}, {":^", "50V", 6},
        {"~b", "b", -1},  {"\\-5", "-5", 20},       {"\\c", "\\c", 20},
    };
    for (const auto& c : cases) {
        const auto meter = makeBar();
        meter->enableVectorOutput();
        meter->setLineWidth(1);
        meter->setMeterColors(kTransparent, -1, kRed);
        meter->setLabelFormat("{value}V");
        meter->addLabel(50, c.label);
        EXPECT_EQ(extentOf(*meter, kRed).width(), c.tickLength + 1) << c.label;
        EXPECT_THAT(textsOf(meter->makeChart(kSVG)), testing::Contains(c.text)) << c.label;
    }
}

TEST(LinearMeter, TurnsWithItsAxisSide) {
    const struct {
        int side;
        bool reversed;
        int coor;
        Rect zone, pointer;
        Point labelCorner;
    } cases[] = {
        {kLeft, false, 130, {50, 50, 70, 70}, {55, 128, 76, 130}, {45, 150}},
        {0, true, 70, {50, 130, 70, 150}, {55, 68, 76, 70}, {45, 50}},
        {kRight, false, 130, {50, 50, 70, 70}, {44, 130, 65, 132}, {75, 150}},
        {kTop, false, 70, {130, 50, 150, 70}, {70, 55, 72, 76}, {50, 45}},
        {kBottom, true, 130, {50, 50, 70, 70}, {128, 44, 130, 65}, {150, 75}},
    };
    const int lopsided[] = {0, 0, 20, 0, 20, 1000, 0, 1000};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        const auto meter = makeBar(c.side, c.reversed);
        meter->addZone(100, 80, kGreen);
        meter->addPointer(20, kRed)->setShape(kel::view(lopsided));
        meter->addLabel(0, "~0");
        meter->setLabelPos(false, 5);
        meter->setLabelStyle()->setBackground(kBlue);
        EXPECT_EQ(meter->getCoor(20), c.coor);
        EXPECT_EQ(extentOf(*meter, kGreen), c.zone);
        EXPECT_EQ(extentOf(*meter, kRed), c.pointer);
        const Rect label = extentOf(*meter, kBlue);
        EXPECT_TRUE(label.contains(c.labelCorner.x, c.labelCorner.y));
        EXPECT_TRUE(label.intersected({46, 46, 74, 74}).empty());
    }
}

TEST(LinearMeter, RailOverhangsTheBar) {
    const auto meter = makeBar();
    meter->setRail(kRed, 1);
    EXPECT_EQ(extentOf(*meter, kRed), (Rect{76, 47, 76, 153}));
}

TEST(AngularMeter, PointsAtAnglesInDegrees) {
    const auto meter = makeDial();
    meter->setScale(100, 0);
    EXPECT_EQ(meter->getCoor(75), -45);
    EXPECT_EQ(meter->getCoor(-50), 180);

    const int beam[] = {-25, 0, 25, 0, 25, 1000, -25, 1000};
    meter->addPointer(NAN, kRed)->setShape(kel::view(beam), 0.5, 2);
    meter->setCap(-1, kBlue);
    EXPECT_EQ(extentOf(*meter, kRed), (Rect{100, 96, 140, 104}));
}

TEST(Meters, BuiltInPointersKeepTheirOutlines) {
    // Pointing up from the centre of a dial of radius 80, a unit of an outline is 0.08 pixels; on a bar 20 pixels
    // long, 0.02 pixels along it and a tenth of a pixel across.
    const struct {
        int type;
        Rect dial, bar;
    } cases[] = {
        {kDiamondPointer, {96, 20, 104, 108}, {95, 55, 105, 79}},
        {kTriangularPointer, {96, 20, 104, 104}, {94, 55, 106, 76}},
        {kArrowPointer, {95, 20, 105, 112}, {95, 55, 105, 76}},
        {kArrowPointer2, {94, 20, 106, 120}, {95, 55, 105, 76}},
        {kLinePointer, {100, 20, 100, 104}, {99, 55, 100, 77}},
        {kPencilPointer, {98, 20, 102, 108}, {97, 55, 103, 76}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const auto dial = makeDial();
        dial->setCap(-1, kBlue);
        dial->addPointer(50, kRed)->setShape(c.type);
        EXPECT_EQ(extentOf(*dial, kRed), c.dial);
        const auto bar = makeBar(kTop);
        bar->addPointer(50, kRed)->setShape(c.type);
        EXPECT_EQ(extentOf(*bar, kRed), c.bar);
    }
}

TEST(AngularMeter, TicksAndLabelsFollowTheMajorLength) {
    const auto meter = makeDial();
    meter->setTickLength(-20);
    meter->setLineWidth(0, 3);
    meter->setMeterColors(0, -1, kRed);
    meter->addLabel(50, "^");
    meter->setLabelStyle()->setBackground(kBlue);
    EXPECT_EQ(extentOf(*meter, kRed), (Rect{99, 20, 101, 40}));
    const Rect label = extentOf(*meter, kBlue);
    EXPECT_EQ(label.top + label.height() / 2, 50);
}

TEST(AngularMeter, ZonesFillTheirRangeEvenAFullTurn) {
    const auto meter = makeDial(0, 360);
    meter->addZone(25, 0, kRed);
    meter->addZone(0, 100, 40, 50, kGreen);
    meter->addRingSector(20, 30, -180, 180, kBlue);
    const DrawArea& canvas = *meter->makeChart();
    EXPECT_EQ(canvas.getPixel(153, 47), kRed);
    EXPECT_EQ(canvas.getPixel(47, 47), kPaper);
    EXPECT_EQ(extentOf(*meter, kGreen), (Rect{50, 50, 150, 150}));
    EXPECT_EQ(extentOf(*meter, kBlue), (Rect{70, 70, 130, 130}));
}

TEST(AngularMeter, CapCoversThePointersUnlessAColourIsTransparent) {
    for (const int edge : {0, kTransparent}) {
        const auto meter = makeDial();
        meter->setCap(10, kBlue, edge);
        meter->addPointer(50, kRed);
        EXPECT_EQ(meter->makeChart()->getPixel(100, 97), edge == 0 ? kBlue : kRed);
    }
}

TEST(Meters, SurviveExtremeSettings) {
    for (const int n : {0, -1, 40, INT_MAX, INT_MIN}) {
        for (const double v : {0.0, NoValue, -1e300, double{NAN}, double{INFINITY}}) {
            const auto dial = makeDial();
            dial->setMeter(n, 100, n, v, 90);
            dial->addZone(v, 1, kRed);
            dial->addRingSector(n, 5, v, 0, kRed);
            dial->setCap(n, kBlue);
            const auto bar = makeBar();
            bar->setMeter(n, 50, n, n, n > 0 ? kTop : n);
            bar->addZone(v, 1, kRed, "z");
            bar->setRail(0, n, n);
            for (BaseMeter* meter : std::initializer_list<BaseMeter*>{dial.get(), bar.get()}) {
                meter->enableVectorOutput();
                meter->setScale(v, 10, 1e307, 5e306, 1e306);
                meter->addLabel(v, "^");
                meter->setTickLength(n);
                meter->setLineWidth(n, n, n, n);
                meter->setLabelPos(n > 0, n);
                meter->setLabelStyle()->setPos(n, n);
                const int outline[] = {n, n, 0, 5, n, 0, 1};
                meter->addPointer(v)->setShape(kel::view(outline), v, v);
                meter->addPointer(1)->setShape({1, outline});
                EXPECT_TRUE(isSoundSvg(meter->makeChart(kSVG)));
            }
        }
    }
}

}  // namespace
}  // namespace zovella
