// Objects that a program constructs again or ends itself while it holds what they handed out, and what those old parts
// borrow afterwards. Whatever a part is given lives as long as the chart that draws the part, and no longer.

#include <functional>
#include <random>

#include "tests/host/hostfixture.h"

namespace zovella::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The cast turns the unsigned value into -16777216, the signed form to compare with what asInt
// gives.
constexpr int kTransparent = static_cast<int>(0xFF000000);
// No chart here is otherwise given this colour, so finding it among drawn pixels shows that a
// symbol was really painted.
constexpr uint32_t kSwatch = 0x12AB34;

// Callers rely on the line layer added here: they ask the result for getLayer 0 without adding a
// layer of their own.
Object xyChart(const standin::Host& host, int width = 120) {
    const Object made = host.create("ZVXYChartRuv", width, 90);
    made.call("setPlotArea", 25, 10, 80, 60);
    made.call("addLineLayer", {3, 8, 5});
    return made;
}

// Four days in a row, 86400 seconds apart. Every series has four values to match them, and on each
// day the third and fourth series lie between the first two: on the first day 6 and 7 lie between
// 5 and 9.
Object financeChart(const standin::Host& host) {
    const Object made = host.create("ZVFinanceChartRuv", 200);
    const double day = host.call("chartTime", 2021, 3, 1).asDouble();
    made.call("setData", {day, day + 86400, day + 172800, day + 259200}, {9, 8, 9, 7}, {5, 4, 5, 3}, {6, 7, 6, 5},
              {7, 6, 8, 4}, {100, 200, 150, 120}, 0);
    return made;
}

Object swatch(const standin::Host& host) { return host.picture({5, 5, std::vector<uint32_t>(25, kSwatch)}); }

// Created without a size, so setSize has to supply the surface as well as the colour that the
// tests look for.
Object canvas(const standin::Host& host) {
    const Object made = host.create("ZVDrawAreaRuv");
    made.call("setSize", 6, 6, kSwatch);
    return made;
}

// Drawing makes the chart read whatever its parts have borrowed. The pixels come back by value, so
// they can be compared after the chart is gone.
std::vector<uint32_t> pixelsOf(const Object& chart) { return chart.call("makeChartPicture").asPicture().pixels; }

/// A container, and a chart in it whose object the program holds and nothing else of the program does.
struct Held {
    // Two separate handles, because the test empties the chart's before it draws the container.
    // From then on the container alone has to hold what the drawing reads.
    Object container, chart;
};

const struct {
    const char* what;
    Held (*make)(const standin::Host& host);
} kChartsInContainers[] = {
    {"a chart that a multi-chart hands out",
     [](const standin::Host& host) -> Held {
         const Object multi = host.create("ZVMultiChartRuv", 200, 100);
         multi.call("addChart", 0, 0, xyChart(host));
         // The handle that xyChart gave was a temporary and is gone by now, so the program's only
         // handle to the member is the one from getChart. The last case returns the very handle
         // that it added instead.
         return {multi, multi.call("getChart", 0)};
     }},
    {"a pane of a finance chart",
     [](const standin::Host& host) -> Held {
         const Object finance = financeChart(host);
         return {finance, finance.call("addMainChart", 60)};
     }},
    {"a chart added to a multi-chart",
     [](const standin::Host& host) -> Held {
         const Object multi = host.create("ZVMultiChartRuv", 200, 100);
         const Object added = xyChart(host);
         multi.call("addChart", 0, 0, added);
         return {multi, added};
     }},
};

/// What a layer can be given that must live as long as the chart that draws the layer.
const struct {
    const char* what;
    // The lender is a second chart, passed as a temporary, so after the call only the loan can
    // keep it alive. The two symbol cases ignore it and make their own object to lend, which is a
    // temporary too.
    void (*lend)(const standin::Host& host, const Object& layer, const Object& lender);
    // True where the loan itself paints kSwatch, so that its colour can be looked for in the
    // pixels.
    bool showsSwatch;
} kLoans[] = {
    {"a picture as its symbol",
     [](const standin::Host& host, const Object& layer, const Object&) {
         layer.call("getDataSet", 0).call("setDataSymbol", swatch(host));
     },
     true},
    {"a canvas as its symbol",
     [](const standin::Host& host, const Object& layer, const Object&) {
         layer.call("getDataSet", 0).call("setDataSymbol", canvas(host));
     },
     true},
    {"another chart's layer to align to",
     [](const standin::Host&, const Object& layer, const Object& lender) {
         layer.call("alignLayer", lender.call("getLayer", 0), 0);
     },
     false},
    {"another chart's axis",
     [](const standin::Host&, const Object& layer, const Object& lender) {
         layer.call("setUseYAxis", lender.call("yAxis"));
     },
     false},
};

// The sanitizers are the judges of what the containers read.
TEST(RebuiltCharts, OldPartsKeepWhatTheyBorrowForTheChartThatDrawsThem) {
    // Declared ahead of all objects, so it is destroyed after them.
    const CheckedHost host;
    for (const auto& held : kChartsInContainers) {
        for (const auto& loan : kLoans) {
            SCOPED_TRACE(std::string(held.what) + ", " + loan.what);
            std::vector<std::vector<uint32_t>> pixels;
            // The order fixes the indexes used below: pixels[0] is the drawing without a rebuild,
            // pixels[1] the one after a second construction and pixels[2] the one after the
            // destructor. The empty string matches neither condition.
            for (const char* rebuild : {"", "Constructor", "Destructor"}) {
                Held objects = held.make(host);
                // Taken before the rebuild, so the layer belongs to the old construction, which
                // the container goes on drawing.
                Object layer = objects.chart.call("addLineLayer", {2, 6, 4});
                // The new size of 50 by 40 differs from the sizes that the makers use. A container
                // that switched to the new construction would therefore show it in the comparison
                // with pixels[0].
                if (rebuild == std::string("Constructor")) objects.chart.call(rebuild, 50, 40);
                if (rebuild == std::string("Destructor")) objects.chart.call(rebuild);
                // Lending after the rebuild is the case under test: the loan must be tied to the
                // chart that draws the layer, not to whatever the program's chart object holds by
                // now.
                loan.lend(host, layer, xyChart(host, 100));
                // This handle and the chart's must go before the drawing, or they could keep the
                // loan alive and hide a hold that the container lacks.
                layer = {};
                objects.chart = {};
                pixels.push_back(pixelsOf(objects.container));
                objects = {};
                // Stops the test at once, because an object left over here would be counted again
                // in every later turn.
                ASSERT_THAT(host.outstanding(), IsEmpty()) << rebuild;
            }
            // Three equal drawings would also come about if the symbol were never painted, so the
            // first one must contain its colour.
            if (loan.showsSwatch) {
                EXPECT_THAT(pixels[0], Contains(kSwatch));
            }
            EXPECT_EQ(pixels[1], pixels[0]) << "constructed again";
            EXPECT_EQ(pixels[2], pixels[0]) << "ended";
        }
    }
}

/// Objects that a chart handed out, constructed again and then given back to that chart.
const struct {
    // The test reads the vector from make by position: the chart that hands out is at 0 and the
    // object handed out is at 1.
    const char* what;
    /// The chart, then the object that it handed out.
    std::vector<Object> (*make)(const standin::Host& host);
    /// Something of the old construction that the program keeps meanwhile.
    Object (*part)(const Object& handedOut);
    // Has to leave the object fit for giveBack, which follows directly.
    void (*constructAgain)(const Object& handedOut);
    void (*giveBack)(const Object& chart, const Object& handedOut);
} kGivenBack[] = {
    {"a canvas, as a key's icon",
     [](const standin::Host& host) -> std::vector<Object> {
         const Object chart = xyChart(host);
         return {chart, chart.call("getDrawArea")};
     },
     [](const Object& canvas) { return canvas.call("text", "Hello", "", 12); },
     [](const Object& canvas) {
         // This constructor takes no size, so the canvas gets one again before it serves as an
         // icon.
         canvas.call("Constructor");
         canvas.call("setSize", 6, 6, kSwatch);
     },
     [](const Object& chart, const Object& canvas) {
         // The canvas came out of this chart and now goes into its legend. If each held the other,
         // neither would ever be released, and both would remain outstanding.
         chart.call("addLegend", 0, 0).call("addKey", "Key", 0xCC2211, 1, canvas);
     }},
    {"a pane, added to its finance chart",
     [](const standin::Host& host) -> std::vector<Object> {
         const Object finance = financeChart(host);
         return {finance, finance.call("addMainChart", 60)};
     },
     [](const Object& pane) {
         return pane.call("addLineLayer", {1, 2});
     },
     [](const Object& pane) { pane.call("Constructor", 50, 40); },
     [](const Object& finance, const Object& pane) { finance.call("addChart", 0, 0, pane); }},
    {"a chart of a multi-chart, added to it again",
     [](const standin::Host& host) -> std::vector<Object> {
         const Object multi = host.create("ZVMultiChartRuv", 200, 100);
         multi.call("addChart", 0, 0, xyChart(host));
         return {multi, multi.call("getChart", 0)};
     },
     [](const Object& member) {
         return member.call("addLineLayer", {1, 2});
     },
     [](const Object& member) { member.call("Constructor", 50, 40); },
     [](const Object& multi, const Object& member) { multi.call("addChart", 0, 0, member); }},
};

TEST(RebuiltCharts, WhatWasHandedOutAndConstructedAgainCanBeGivenBackWithoutAnEndlessHold) {
    const CheckedHost host;
    for (const auto& c : kGivenBack) {
        for (const bool keepsPart : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (keepsPart ? ", with an old part held" : ""));
            std::vector<Object> objects = c.make(host);
            // Taken before constructAgain, so the part belongs to the old construction and has to
            // live on beside the new one.
            if (keepsPart) objects.push_back(c.part(objects[1]));
            c.constructAgain(objects[1]);
            c.giveBack(objects[0], objects[1]);
            // The drawing uses what was just given back, so the hold is tested for use and not
            // only for release.
            EXPECT_FALSE(objects[0].call("makeChartPicture").isNil());
            // Drops the chart, the object and any old part together; whatever is outstanding after
            // this is held by something other than the program.
            objects.clear();
            ASSERT_THAT(host.outstanding(), IsEmpty());
        }
    }
}

TEST(RebuiltCharts, ANewConstructionLetsGoOfWhatTheOldOneBorrowed) {
    const CheckedHost host;
    for (const bool keepsLayer : {false, true}) {
        SCOPED_TRACE(keepsLayer ? "with the old layer held" : "");
        Object lender = xyChart(host, 100);
        const Object borrower = xyChart(host);
        Object layer = borrower.call("getLayer", 0);
        // The axis is lent through a layer of the borrower's first construction, so the loan
        // belongs to that construction.
        layer.call("setUseYAxis", lender.call("yAxis"));
        // From here on only the loan keeps the lender alive.
        lender = {};
        if (!keepsLayer) layer = {};

        // Without a layer held, this call alone must release the lender; nothing is drawn or
        // dropped between it and the final check.
        borrower.call("Constructor", 120, 90);
        // Four objects are expected while the layer is held: the layer, the borrower, the lender,
        // and the ZVBaseChartRuv that stands for the old construction.
        if (keepsLayer) {
            // The old chart and its lender wait for the layer.
            EXPECT_THAT(host.outstanding(),
                        ElementsAre("ZVBaseChartRuv", "ZVLayerRuv", "ZVXYChartRuv", "ZVXYChartRuv"));
            layer = {};
        }
        // Only the borrower is left, whichever way the layer was let go.
        EXPECT_THAT(host.outstanding(), ElementsAre("ZVXYChartRuv"));
    }
}

TEST(RebuiltCharts, AChartConstructedAgainCanLendToTheOneItBorrowedFrom) {
    const CheckedHost host;
    for (const bool keepsLayer : {false, true}) {
        SCOPED_TRACE(keepsLayer ? "with the old layer held" : "");
        const Object lender = xyChart(host);
        Object borrower = xyChart(host);
        const Object layer = borrower.call("getLayer", 0);
        // The first loan runs from lender to borrower; after the rebuild the loans run the other
        // way.
        layer.call("setUseYAxis", lender.call("yAxis"));
        const Object kept = keepsLayer ? layer : Object();

        borrower.call("Constructor", 120, 90);
        // The new construction starts without the plot area and layer that xyChart had set up, so
        // both are made again before anything is lent from it.
        borrower.call("setPlotArea", 25, 10, 80, 60);
        const Object line = borrower.call("addLineLayer", {6, 1, 7}).call("getLine", 0);
        // The same line serves as both edges. A borrower that still counted as depending on the
        // lender would make this loan look circular, and it must not be refused.
        EXPECT_FALSE(lender.call("addInterLineLayer", line, line, 0x2244DD).isNil());
        // Lends the axis of the rebuilt chart in the same direction; the one answer ruled out is
        // full transparency.
        EXPECT_NE(lender.call("yZoneColor", 5, 0xCC2211, 0x2244DD, borrower.call("yAxis")).asInt(), kTransparent);
        EXPECT_FALSE(lender.call("makeChartPicture").isNil());
    }
}

/// Calls in any order of constructing, ending, handing out, lending and releasing, on objects made or handed out.
class CallOrder {
public:
    // Equal seeds give equal sequences of calls. The host is kept by reference and must outlive
    // this object.
    CallOrder(const standin::Host& host, unsigned seed) : host_(host), dice_(seed) {}

    void step();

    /// Draws every chart that is left, then lets go of everything.
    void finish() {
        // getWidth raises for a chart that has been ended. Such charts are dropped first, because
        // the loop below makes its calls without the catch that step has.
        std::erase_if(objects_, [this](const Object& o) {
            return isA(o, "ZVBaseChartRuv") && !raisedBy([&] { o.call("getWidth"); }).empty();
        });
        for (const Object& o : objects_) {
            if (isA(o, "ZVBaseChartRuv") && o.call("getWidth").asInt() > 0) pixelsOf(o);
        }
        objects_.clear();
    }

private:
    using Action = void (*)(CallOrder&);

    // A plain remainder instead of a library distribution, so a seed gives the same picks with
    // every standard library. The count must not be zero; callers that pick from a list check that
    // it isn't empty.
    size_t below(size_t count) { return dice_() % count; }

    // Nil belongs to no class and is answered before its class name is asked for.
    bool isA(const Object& o, std::string_view className) const {
        return !o.isNil() && host_.findClass(o.className()).isA(className);
    }

    /// One of the objects of that class, or nil when there is none.
    Object any(std::string_view className) {
        // The pointers are good only while objects_ stays unchanged. The result is a copy of the
        // handle, so a later keep may move the vector's storage without harm to the caller.
        std::vector<Object*> fitting;
        for (Object& o : objects_) {
            if (isA(o, className)) fitting.push_back(&o);
        }
        return fitting.empty() ? Object() : *fitting[below(fitting.size())];
    }

    void keep(const Object& o) {
        if (!o.isNil()) objects_.push_back(o);
    }

    /// Keeps what a call on an object of the class gives, when there is one.
    void handOut(std::string_view className, const std::function<Object(const Object&)>& call) {
        if (const Object o = any(className); !o.isNil()) keep(call(o));
    }

    // Does nothing for nil or for other classes, so callers can pass on what any gives. The
    // finance chart is tested first, so it gets its one-argument constructor even if it also
    // counts as a multi-chart.
    void constructAgain(const Object& o) const {
        if (isA(o, "ZVFinanceChartRuv")) {
            o.call("Constructor", 200);
        } else if (isA(o, "ZVMultiChartRuv")) {
            o.call("Constructor", 200, 100);
        } else if (isA(o, "ZVXYChartRuv")) {
            o.call("Constructor", 90, 60);
            // Gives the rebuilt chart a layer, so the action that asks for getLayer 0 still has
            // one to find.
            o.call("addLineLayer", {4, 2, 6});
        } else if (isA(o, "ZVDrawAreaRuv")) {
            o.call("Constructor");
        }
    }

    // Being a static member lets the lambdas in its initialiser use private members such as any
    // and objects_.
    static const Action kActions[];

    const standin::Host& host_;
    std::mt19937 dice_;
    std::vector<Object> objects_;
};

// Each entry is equally likely, so listing an action twice doubles its chance. Adding, removing or
// moving entries changes what every seed does.
const CallOrder::Action CallOrder::kActions[] = {
    [](CallOrder& c) { c.keep(xyChart(c.host_)); },
    [](CallOrder& c) { c.keep(financeChart(c.host_)); },
    [](CallOrder& c) { c.keep(canvas(c.host_)); },
    [](CallOrder& c) {
        const Object multi = c.host_.create("ZVMultiChartRuv", 200, 100);
        // Kept before the next pick, so any may choose this very multi-chart and try to add it to
        // itself.
        c.keep(multi);
        if (const Object chart = c.any("ZVBaseChartRuv"); !chart.isNil()) multi.call("addChart", 0, 0, chart);
    },
    [](CallOrder& c) { c.handOut("ZVXYChartRuv", [](const Object& o) { return o.call("getLayer", 0); }); },
    [](CallOrder& c) { c.handOut("ZVXYChartRuv", [](const Object& o) {
                           return o.call("addLineLayer", {1, 5, 2});
                       }); },
    [](CallOrder& c) { c.handOut("ZVLayerRuv", [](const Object& o) { return o.call("getDataSet", 0); }); },
    [](CallOrder& c) { c.handOut("ZVXYChartRuv", [](const Object& o) { return o.call("yAxis"); }); },
    [](CallOrder& c) { c.handOut("ZVBaseChartRuv", [](const Object& o) { return o.call("getDrawArea"); }); },
    [](CallOrder& c) {
        // Gives -1, 0 or 1. The cast comes before the subtraction, since 0 minus 1 in size_t would
        // wrap to a huge value.
        const int index = static_cast<int>(c.below(3)) - 1;
        c.handOut("ZVMultiChartRuv", [index](const Object& o) { return o.call("getChart", index); });
    },
    [](CallOrder& c) { c.handOut("ZVFinanceChartRuv", [](const Object& o) { return o.call("addMainChart", 60); }); },
    [](CallOrder& c) { c.handOut("ZVDrawAreaRuv", [](const Object& o) { return o.call("text", "Hi", "", 10); }); },
    [](CallOrder& c) {
        if (const Object set = c.any("ZVDataSetRuv"); !set.isNil())
            set.call("setDataSymbol", c.below(2) ? swatch(c.host_) : c.any("ZVDrawAreaRuv"));
    },
    [](CallOrder& c) {
        // Both picks are independent, so a layer may be aligned to itself, to one of another chart
        // or to nil.
        if (const Object layer = c.any("ZVLayerRuv"); !layer.isNil()) layer.call("alignLayer", c.any("ZVLayerRuv"), 0);
    },
    [](CallOrder& c) {
        if (const Object layer = c.any("ZVLayerRuv"); !layer.isNil()) layer.call("setUseYAxis", c.any("ZVAxisRuv"));
    },
    [](CallOrder& c) {
        if (const Object multi = c.any("ZVMultiChartRuv"); !multi.isNil())
            multi.call("addChart", 0, 0, c.any("ZVBaseChartRuv"));
    },
    [](CallOrder& c) {
        if (const Object chart = c.any("ZVXYChartRuv"); !chart.isNil())
            chart.call("addLegend", 0, 0).call("addKey", "Key", 0xCC2211, 1, c.any("ZVDrawAreaRuv"));
    },
    [](CallOrder& c) {
        const Object chart = c.any("ZVXYChartRuv"), layer = c.any("ZVLineLayerRuv");
        if (!chart.isNil() && !layer.isNil()) {
            const Object line = layer.call("getLine", 0);
            c.keep(chart.call("addInterLineLayer", line, line, 0x2244DD));
        }
    },
    [](CallOrder& c) {
        const Object finance = c.any("ZVFinanceChartRuv");
        if (!finance.isNil())
            finance.call("addThreshold", c.any("ZVXYChartRuv"), c.any("ZVLineLayerRuv"), 6, 0xCC2211, 2, 0x2244DD);
    },
    [](CallOrder& c) {
        c.handOut("ZVFinanceChartRuv",
                  [](const Object& o) { return o.call("addRSI", 40, 3, 0x2244DD, 20, 0xCC2211, 0); });
    },
    [](CallOrder& c) {
        // The pane is any chart that is held, whether or not this finance chart made it.
        const Object finance = c.any("ZVFinanceChartRuv"), pane = c.any("ZVXYChartRuv");
        if (!finance.isNil() && !pane.isNil()) c.keep(finance.call("addLineIndicator", pane, {1, 3, 2}, 0x2244DD, "x"));
    },
    [](CallOrder& c) { c.handOut("ZVAxisRuv", [](const Object& o) { return o.call("addMark", 4, 0xCC2211); }); },
    [](CallOrder& c) { c.handOut("ZVMarkRuv", [](const Object& o) { return o.call("getLine"); }); },
    [](CallOrder& c) {
        const Object chart = c.any("ZVXYChartRuv"), line = c.any("ZVLineObjRuv");
        if (!chart.isNil() && !line.isNil()) c.keep(chart.call("addInterLineLayer", line, line, 0x2244DD));
    },
    [](CallOrder& c) { c.constructAgain(c.any("ZVBaseChartRuv")); },
    [](CallOrder& c) { c.constructAgain(c.any("ZVDrawAreaRuv")); },
    [](CallOrder& c) {
        // The handle stays in objects_, so later actions also call methods on a chart that has
        // ended.
        if (const Object chart = c.any("ZVBaseChartRuv"); !chart.isNil()) chart.call("Destructor");
    },
    [](CallOrder& c) {
        if (const Object chart = c.any("ZVBaseChartRuv"); !chart.isNil()) pixelsOf(chart);
    },
    [](CallOrder& c) {
        // Empties the slot only; step removes it afterwards. The same action follows once more, so
        // releasing comes up twice as often as any action listed once.
        if (!c.objects_.empty()) c.objects_[c.below(c.objects_.size())] = {};
    },
    [](CallOrder& c) {
        if (!c.objects_.empty()) c.objects_[c.below(c.objects_.size())] = {};
    },
};

void CallOrder::step() {
    try {
        kActions[below(std::size(kActions))](*this);
    } catch (const standin::HostException&) {
        // Not initialised, or a nil argument: both are answers.
    }
    // Runs after a caught exception too, so no empty slot is there for the next pick.
    std::erase_if(objects_, [](const Object& o) { return o.isNil(); });
}

// Makes 40 rounds of 60 steps, 2400 in all, on one host. The seed is the round number, so the
// number in a failure message is enough to replay that round. A leftover stops the test, as it
// would be counted in later rounds as well.
TEST(RebuiltCharts, AnyOrderOfCallsLeavesNothingBehind) {
    const CheckedHost host;
    for (unsigned round = 0; round < 40; ++round) {
        CallOrder calls(host, round);
        for (int n = 0; n < 60; ++n) calls.step();
        calls.finish();
        ASSERT_THAT(host.outstanding(), IsEmpty()) << "round " << round;
    }
}

}  // namespace
}  // namespace zovella::test
