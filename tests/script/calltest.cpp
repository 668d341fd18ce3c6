/*
 * Calls library methods by their registered names and checks that arguments, results, errors and
 * ownership come out as they should. Objects travel as texts that hold a type and an address, so
 * what one call returns can be an argument of the next. Each call goes through ScriptCall, which
 * records the conversions and keeps the copied arguments until it is destroyed; call() is the
 * short form for calls that must succeed. The fixture provides a chart, its x axis and a canvas,
 * which most tests use.
 */
#include <gtest/gtest.h>

#include <zovella/axis.h>
#include <zovella/barlayer.h>
#include <zovella/chart.h>
#include <zovella/drawarea.h>
#include <zovella/linelayer.h>
#include <zovella/owned.h>
#include <zovella/textbox.h>
#include <zovella/xychart.h>

#include "tests/script/binding.h"
#include "tests/support/bytes.h"

namespace zovella::test {
namespace {

class Calls : public testing::Test {
protected:
    // The axis belongs to the chart and goes with it, so it is not destroyed by itself.
    ~Calls() override {
        call("BaseChart.destroy", {chart_});
        call("DrawArea.destroy", {canvas_});
    }

    const Value chart_ = call("XYChart.create", {300, 200, 0xFFFFEE, 0x000000, 1});
    const Value canvas_ = call("DrawArea.create");
    // Members are initialised in the order of declaration, so the axis has to stand below the
    // chart it is taken from.
    const Value axis_ = call("XYChart.xAxis", {chart_});
};

// The same chart is built twice, once by name and once directly, with matching values in matching
// order. The two PNG files must agree in every byte.
TEST_F(Calls, BuildTheSameChartAsDirectCalls) {
    const Numbers values = {1200.5, 3400, 2100};
    const Numbers sizes = {8, 14, 20};
    const Integers colors = {0xCC3333, 0x33CC33, 0x3333CC};
    const char* const labels[] = {"North", "East", "South"};

    call("XYChart.setPlotArea", {chart_, 50, 30, 230, 140, 0xFFFFFF, -1, 0x888888, 0xDDDDDD, 0xDDDDDD});
    // A character parameter takes the first character of a text, and an empty text gives '\0', as
    // the direct call below spells out.
    call("BaseChart.setNumberFormat", {chart_, "'ignored", ",", ""});
    const Value title = call("BaseChart.addTitle", {chart_, "Rainfall", "bold", 11.0, 0x000080, 0xEEEEEE, 0});
    call("Box.setBackground", {title, 0xFFCC99, 0, 1});
    call("Axis.setLabels", {axis_, Texts(labels, labels + 3)});
    // The low byte of 256 is zero, so a flag that was cut down to a byte instead of compared with
    // zero would come out false, unlike the true used below.
    call("Axis.setReverse", {axis_, 256});
    const Value dots = call("XYChart.addScatterLayer", {chart_, Numbers{}, values, "", 2, 9, 0xFFFF00, 0});
    call("LineLayer.setSymbolScale", {dots, sizes, 0, Numbers{}, 0});
    const Value bars = call("XYChart.addBarLayer3", {chart_, values, colors, Texts{}, 0});
    call("Layer.setAggregateLabelStyle", {bars, "normal", 8.0, 0, 0.0});
    call("Layer.moveFront", {bars, dots});

    const Owned<XYChart> chart(XYChart::create(300, 200, 0xFFFFEE, 0x000000, 1));
    chart->setPlotArea(50, 30, 230, 140, 0xFFFFFF, -1, 0x888888, 0xDDDDDD, 0xDDDDDD);
    chart->setNumberFormat('\'', ',', '\0');
    chart->addTitle("Rainfall", "bold", 11, 0x000080, 0xEEEEEE, 0)->setBackground(0xFFCC99, 0, 1);
    chart->xAxis()->setLabels(StringArray{3, labels});
    chart->xAxis()->setReverse(true);
    LineLayer* directDots = chart->addScatterLayer({}, {3, values.data()}, "", SymbolType(2), 9, 0xFFFF00, 0);
    directDots->setSymbolScale({3, sizes.data()}, ScaleType(0), {}, ScaleType(0));
    BarLayer* directBars = chart->addBarLayer(DoubleArray{3, values.data()}, IntArray{3, colors.data()}, {}, 0);
    directBars->setAggregateLabelStyle("normal", 8, 0, 0);
    directBars->moveFront(directDots);

    const MemBlock png = chart->makeChart(kPNG);
    // Keeps the comparison from succeeding on two empty or failed images.
    ASSERT_GT(png.len, 1000);
    EXPECT_TRUE(call("BaseChart.makeChart2", {chart_, int{kPNG}}) == Value(bytesOf(png)));
}

// Every lent value is copied and given back before the next is read. In the events, the first pair
// is the chart's text and the second the numbers; the empty colours are read but have nothing to
// release; then come the names, the final number and the result.
TEST_F(Calls, ReleaseEachValueBeforeReadingTheNext) {
    const ScriptCall done("XYChart.addBarLayer3", {chart_, Numbers{1, 2}, Integers{}, Texts{"a", "b"}, 0});
    EXPECT_EQ(done.events, "text release array release array array release number =text ");

    const std::vector<void*>& blocks = done.converter.allocations;
    // The chart's text, the numbers, the table of names and the two names themselves. The empty
    // colours take no block.
    ASSERT_EQ(blocks.size(), 5u);
    EXPECT_EQ(Value(static_cast<char*>(blocks[0])), chart_);
    EXPECT_EQ(static_cast<double*>(blocks[1])[1], 2);
    EXPECT_EQ(static_cast<char**>(blocks[2])[0], blocks[3]);
    EXPECT_STREQ(static_cast<char*>(blocks[4]), "b");

    // The three characters are taken out of their texts at once, so the chart's text is the only
    // copy kept.
    EXPECT_EQ(ScriptCall("BaseChart.setNumberFormat", {chart_, ",", ".", "-"}).converter.allocations.size(), 1u);
}

// The number 2 stands where a text is expected. The object and "a" have been read and copied by
// then, which gives two copies and two releases; the refused read has nothing to release, and "c"
// and "d" are not looked at. The object itself is not counted among the numbered arguments.
TEST_F(Calls, StopAtTheFirstFailure) {
    const ScriptCall done("BaseChart.setDefaultFonts", {chart_, "a", 2, "c", "d"});
    EXPECT_EQ(done.error, "Error converting argument 2 to type PKc");
    EXPECT_EQ(done.events, "text release text release text ");
    EXPECT_EQ(done.converter.allocations.size(), 2u);

    EXPECT_EQ(ScriptCall("BaseChart.setSize", {chart_, 10, "20"}).error, "Error converting argument 2 to type i");
    // The width 10 had already been read, but the method must not run once a later argument fails.
    EXPECT_EQ(call("BaseChart.getWidth", {chart_}), Value(300));
}

// Expected types are written as mangled names: P is a pointer, K is const, and a number gives the
// length of the class name after it. A handle counts by its declared type, so a layer fetched as
// Layer is refused as a LineLayer, and a const axis is refused where a changeable one is needed.
TEST_F(Calls, NameWhatCouldNotBeRead) {
    const Value bad;
    const Value line = call("XYChart.addLineLayer", {chart_, Numbers{1}, 0, "", 0});
    const Value viewer = call("DevEreviDirera.create");
    // This handle points to a const axis, which serves as an argument that takes a const axis but
    // not as the object of an Axis call.
    const Value constAxis = call("DataSet.getUseYAxis", {call("Layer.getDataSet", {line, 0})});
    const struct {
        const char* name;
        std::vector<Value> values;
        const char* expected;
    } cases[] = {
        {"chartTime", {2000, 1, 1, bad, 0, 0}, "argument 4 to type i"},
        {"Axis.getCoor", {axis_, bad}, "argument 1 to type d"},
        {"Axis.setReverse", {axis_, bad}, "argument 1 to type b"},
        {"BaseChart.setNumberFormat", {chart_, "", "", bad}, "argument 3 to type c"},
        {"Axis.setLabels", {axis_, bad}, "argument 1 to type 11StringArray"},
        {"bSearch", {bad, 0.0}, "argument 1 to type 11DoubleArray"},
        {"BaseChart.setColors2", {chart_, 0, bad}, "argument 2 to type 8IntArray"},
        {"LineLayer.setSymbolScale", {line, Numbers{}, bad, Numbers{}, 0}, "argument 2 to type 9ScaleType"},
        {"Layer.setUseYAxis", {line, chart_}, "argument 1 to type PK4Axis"},
        {"Axis.getLength", {bad}, "object pointer to type P4Axis"},
        {"Axis.getLength", {kNullObject}, "object pointer to type P4Axis"},
        {"Axis.getLength", {constAxis}, "object pointer to type P4Axis"},
        {"LineLayer.getLine", {call("XYChart.getLayer", {chart_, 0}), 0}, "object pointer to type P9LineLayer"},
        {"SplineLayer.setTension", {line, 0.0}, "object pointer to type P11SplineLayer"},
        {"AngularMeter.destroy", {axis_}, "object pointer to type P9BaseChart"},
        {"DrawArea.clone", {canvas_, kNullObject, 0, 0, 0, 1, 1, 0, 1.0}, "argument 1 to type P8DrawArea"},
        {"DrawArea.merge", {canvas_, kNullObject, 0, 0, 0, 0}, "argument 1 to type PK8DrawArea"},
        {"DrawArea.tile", {canvas_, kNullObject, bad}, "argument 1 to type PK8DrawArea"},
        {"DevEreviDirera.syncAxisWithViewPort", {viewer, kNullObject, "x", 1}, "argument 1 to type P4Axis"},
    };
    // Where a case holds two unusable values, the error names the earlier one: the tile call stops
    // at its null canvas and does not get to the second argument.
    for (const auto& c : cases) {
        EXPECT_EQ(ScriptCall(c.name, c.values).error, std::string("Error converting ") + c.expected) << c.name;
    }
    // The counterpart of the refusals above: these parameters do accept a const pointer or null.
    call("Layer.setUseYAxis", {line, constAxis});
    call("Layer.setUseYAxis", {line, kNullObject});
    call("DrawArea.close", {canvas_, kNullObject});
    call("DevEreviDirera.destroy", {viewer});
}

// The calls must succeed with null in the marked places. Afterwards the charts are drawn, so a
// null that was merely stored is also met when the picture, the image map and the model are made.
TEST_F(Calls, PassNullToEveryOperationThatAllowsIt) {
    const Value none = kNullObject;
    const Value line = call("XYChart.addLineLayer", {chart_, Numbers{1, 2}, 0, "line", 0});
    const Value set = call("Layer.getDataSet", {line, 0});
    const Value plot = call("XYChart.setPlotArea", {chart_, 50, 30, 230, 140, -1, -1, -1, 0, 0});
    const Value legend = call("BaseChart.getLegend", {chart_});
    const Value multi = call("MultiChart.create", {50, 50, 0, 0, 0});
    const Value polar = call("PolarChart.create", {50, 50, 0, 0, 0});
    const Value scatter = call("ThreeDScatterChart.create", {50, 50, 0, 0, 0});
    const Numbers one = {1};
    const std::pair<const char*, std::vector<Value>> cases[] = {
        {"Axis.syncAxis", {call("XYChart.yAxis2", {chart_}), none, 1.0, 0.0}},
        {"Axis.copyAxis", {axis_, none}},
        {"DataSet.setDataSymbol3", {set, none}},
        {"DataSet.setUseYAxis", {set, none}},
        {"Layer.alignLayer", {line, none, 0}},
        {"Layer.moveFront", {line, none}},
        {"Layer.moveBack", {line, none}},
        {"Layer.getYCoor2", {line, 1.0, none}},
        {"Layer.yZoneColor2", {line, 1.0, 0, 0, none}},
        {"LegendBox.addKey", {legend, "a", 0, -1, none}},
        {"LegendBox.addKey2", {legend, 0, "a", 0, -1, none}},
        {"PlotArea.setGridAxis", {plot, none, none}},
        {"PlotArea.moveGridBefore", {plot, none}},
        {"XYChart.addInterLineLayer", {chart_, call("LineLayer.getLine", {line, 0}), none, 0, 0}},
        {"XYChart.addInterLineLayer", {chart_, none, none, 0, 0}},
        {"XYChart.getYCoor", {chart_, 1.0, none}},
        {"XYChart.getYValue", {chart_, 1, none}},
        {"XYChart.yZoneColor", {chart_, 1.0, 0, 0, none}},
        {"MultiChart.addChart", {multi, 0, 0, none}},
        {"MultiChart.setMainChart", {multi, none}},
        {"PolarLayer.setDataSymbol3", {call("PolarChart.addLineLayer", {polar, one, 0, ""}), none}},
        {"ThreeDScatterGroup.setDataSymbol3",
         {call("ThreeDScatterChart.addScatterGroup", {scatter, one, one, one, "", 1, 5, 0, 0}), none}},
    };
    for (const auto& [name, values] : cases) call(name, values);
    for (const Value& chart : {chart_, multi, polar, scatter}) {
        call("BaseChart.makeChart3", {chart});
        call("BaseChart.getHTMLImageMap", {chart, "url", "", "", 0, 0});
        call("BaseChart.getJsChartModel", {chart, ""});
        // The fixture destroys its own chart, so destroying it here would do so twice.
        if (chart != chart_) call("BaseChart.destroy", {chart});
    }
}

TEST_F(Calls, ReadPointerTextStrictly) {
    const Owned<DrawArea> source(DrawArea::create());
    const std::string good = pointerText("P8DrawArea", source.get());
    const std::string head = "$$pointer$$P8DrawArea@";
    const std::string digits = good.substr(head.size());

    // Address digits may carry a 0x prefix, or a blank and a plus sign. A pointer to a changeable
    // canvas also serves where a const one is asked for.
    for (const std::string& text :
         {good, head + "0x" + digits, head + " +" + digits, pointerText("PK8DrawArea", source.get())}) {
        EXPECT_EQ(ScriptCall("DrawArea.tile", {canvas_, text, 0}).error, "") << text;
    }
    // Refused are a wrong prefix, a missing type or address, characters after the address, address
    // zero, the largest address, and a sound handle of another class. Refusing them before the
    // method runs matters, since the invented addresses lead nowhere.
    const Texts refused = {"",
                           "null",
                           "$$pointer$$",
                           "$$pointer$$NULL",
                           "$$pointer$$null ",
                           "$$Pointer$$P7TTFText@1a2b",
                           "$$pointer$$P7TTFText",
                           "$$pointer$$P7TTFText@",
                           "$$pointer$$P7TTFText@0",
                           "$$pointer$$P7TTFText@1a2b ",
                           "$$pointer$$P7TTFText@ffffffffffffffff",
                           "$$pointer$$P7TTFText@10000000000001a2b",
                           "$$pointer$$P7TTFText@x@1a2b",
                           "$$pointer$$@1a2b",
                           good};
    for (const std::string& text : refused) {
        EXPECT_EQ(ScriptCall("DrawArea.close", {canvas_, text}).error, "Error converting argument 1 to type P7TTFText")
            << text;
    }
}

// The last event shows which function wrote the result. A missing label arrives as the empty
// value, while a missing layer arrives as a typed pointer with address 0. The type in the error
// has one more P than the result, since the result is written through a pointer to it.
TEST_F(Calls, WriteEachKindOfResult) {
    const Value series = call("ArrayMath.create", {Numbers{1, 2.5}});
    const struct {
        const char* name;
        std::vector<Value> values;
        const char* lastEvent;
        Value expected;
        const char* type;
    } cases[] = {
        {"BaseChart.getHeight", {chart_}, "=number ", 200, "Pi"},
        {"ArrayMath.sum", {series}, "=number ", 3.5, "Pd"},
        {"DrawArea.loadPNG", {canvas_, "no such file"}, "=flag ", 0, "Pb"},
        {"BaseChart.formatValue", {chart_, 1.5, "{value|2}"}, "=text ", "1.50", "PPKc"},
        {"Axis.getLabel", {axis_, 99.0}, "=text ", {}, "PPKc"},
        {"ArrayMath.result", {series}, "=array ", Numbers{1, 2.5}, "P11DoubleArray"},
        {"ArrayMath.abs", {series}, "=text ", series, "PP9ArrayMath"},
        {"XYChart.getLayer", {chart_, 7}, "=text ", "$$pointer$$P5Layer@0", "PP5Layer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScriptCall done(c.name, c.values);
        EXPECT_EQ(done.result, c.expected);
        EXPECT_TRUE(done.events.ends_with(c.lastEvent)) << done.events;
        // Runs the method a second time, so the cases must be repeatable: taking absolute values
        // of 1 and 2.5 changes nothing.
        EXPECT_EQ(ScriptCall(c.name, c.values, ScriptCall::kFailing).error,
                  std::string("Error converting return value to type ") + c.type);
    }
    call("ArrayMath.destroy", {series});
}

// Having nowhere to put the result is no error, whereas a failed write is one. The method has run
// in both cases, so the chart ends up with two layers.
TEST_F(Calls, RunEvenWhenTheResultIsNotDelivered) {
    const std::vector<Value> values = {chart_, Numbers{1}, 0, "", 0};
    EXPECT_EQ(ScriptCall("XYChart.addLineLayer", values, ScriptCall::kAbsent).error, "");
    EXPECT_NE(ScriptCall("XYChart.addLineLayer", values, ScriptCall::kFailing).error, "");
    EXPECT_EQ(call("XYChart.getLayerCount", {chart_}), Value(2));
    // The copied arguments were freed with the two calls above, so drawing now would expose a
    // layer that still pointed at them.
    call("BaseChart.makeChart3", {chart_});
}

// The leak sanitizer is the judge.
TEST_F(Calls, DestroyNewObjectsThatReachNobody) {
    // These methods return new objects that their caller would own. When the handle is not
    // delivered, nobody else can destroy the object, so the call has to do it, whether the
    // destination is absent, refuses the write or throws.
    const struct {
        const char* name;
        std::vector<Value> values;
        const char* type;
    } cases[] = {
        {"XYChart.create", {10, 10, 0, 0, 0}, "PP7XYChart"},
        {"FinanceSimulator.create2", {"seed", 0.0, 0.0, 86400}, "PP16FinanceSimulator"},
        {"DrawArea.text3", {canvas_, "a", "normal", 8.0}, "PP7TTFText"},
        {"DrawArea.text4", {canvas_, "a", "normal", 0, 8.0, 8.0, 0.0, 0}, "PP7TTFText"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScriptCall(c.name, c.values, ScriptCall::kAbsent).error, "");
        EXPECT_EQ(ScriptCall(c.name, c.values, ScriptCall::kFailing).error,
                  std::string("Error converting return value to type ") + c.type);
        EXPECT_TRUE(ScriptCall(c.name, c.values, ScriptCall::kThrowing).threw) << c.name;
    }
}

// Allows 0 to 4 allocations in turn. The call needs five: the chart's text, the numbers, the
// colours, the table of names and the one name. With two allowed, the colours fail, which is
// argument 2; the last two both belong to argument 3 and give the same error.
TEST_F(Calls, FailTheValueThatCannotBeCopied) {
    const char* const expected[] = {"object pointer to type P7XYChart", "argument 1 to type 11DoubleArray",
                                    "argument 2 to type 8IntArray", "argument 3 to type 11StringArray",
                                    "argument 3 to type 11StringArray"};
    for (int copies = 0; copies < 5; ++copies) {
        const ScriptCall done("XYChart.addBarLayer3", {chart_, Numbers{1}, Integers{0}, Texts{"a"}, 0},
                              ScriptCall::kWritable, copies);
        EXPECT_EQ(done.error, std::string("Error converting ") + expected[copies]);
        // Blocks obtained before the failure stay on the list, so they are still freed with the
        // call, and the failed one adds no entry.
        EXPECT_EQ(done.converter.allocations.size(), std::size_t(copies));
    }
}

// The direct report ends with a line end that the scripted result lacks, so adding one makes them
// equal. Ss in the error is the mangled short form of std::string.
TEST(Functions, TestFontDropsTheLastLineEnd) {
    char report[2048];
    Chart::testFont("no such font", 0, 8, 8, 0, report);
    const std::vector<Value> values = {"no such font", 0, 8.0, 8.0, 0.0};
    EXPECT_EQ(std::get<std::string>(call("testFont", values)) + '\n', report);
    EXPECT_EQ(ScriptCall("testFont", values, ScriptCall::kFailing).error, "Error converting return value to type PSs");
}

}  // namespace
}  // namespace zovella::test
