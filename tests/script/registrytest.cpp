/*
 * Checks the script registry's two lookups: the method map, which leads from a name to a callable
 * proxy, and the class links, which decide whether a pointer of one type may pass as another. The
 * method tests call proxies with impossible argument counts, so that each call stops at its count
 * message. The link tests pin the totals of both link tables, then ask single casts, then all
 * pairs, and last compare converted addresses with those of the compiler.
 */
#include "script/registry.h"

#include <climits>
#include <cstdio>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include <zovella/axis.h>
#include <zovella/linelayer.h>
#include <zovella/mark.h>
#include <zovella/meter.h>
#include <zovella/owned.h>
#include <zovella/xychart.h>

namespace zovella::script {
namespace {

// Compared as a vector, so the order of the entries counts as well as their names.
std::vector<std::string> basesOf(const char* className) {
    std::vector<std::string> bases;
    for (auto [entry, last] = getSymbolTree().equal_range(className); entry != last; ++entry) {
        bases.push_back(entry->second);
    }
    return bases;
}

template <class Map>
std::size_t countKeys(const Map& map) {
    std::set<std::string> keys;
    for (const auto& entry : map) keys.insert(entry.first);
    return keys.size();
}

TEST(Registry, EveryNameReportsItsArgumentCount) {
    // Without any value a method misses two of them, a function one.
    std::map<int, std::vector<int>> namesByCount = {{-2, std::vector<int>(12)}, {-1, std::vector<int>(7)}};
    for (const auto& [name, proxy] : getMethodMap()) {
        Converter converter;
        char message[kMessageSize];
        ASSERT_FALSE(proxy->run(0, nullptr, nullptr, &converter, message)) << name;
        int expected = 0, received = 0;
        ASSERT_EQ(std::sscanf(message, "Wrong number of arguments; expecting %d but received %d", &expected, &received),
                  2);
        ++namesByCount.at(received).at(expected);
    }
    EXPECT_EQ(namesByCount[-2], (std::vector{120, 202, 138, 84, 82, 30, 26, 18, 8, 4, 1, 1}));
    EXPECT_EQ(namesByCount[-1], (std::vector{5, 7, 4, 3, 3, 11, 1}));
}

TEST(Registry, TheLongestMessageFits) {
    Converter converter;
    char message[kMessageSize];
    // The text is 64 characters, 65 bytes with its terminator, and must fit in kMessageSize.
    EXPECT_FALSE(findMethod("DrawArea.text2")->run(INT_MIN, nullptr, nullptr, &converter, message));
    EXPECT_STREQ(message, "Wrong number of arguments; expecting 11 but received -2147483648");
}

TEST(Registry, FindsExactNamesOnly) {
    for (const char* name :
         {"BaseChart.setSize", "LineLayer.setFastLineMode", "PolarLayer.setDataSymbol4", "chartTime2"}) {
        EXPECT_TRUE(findMethod(name)) << name;
    }
    // The lookup does not climb to base classes: setSize is found under BaseChart but not under
    // XYChart.
    for (const char* name : {"XYChart.setSize", "basechart.setSize", "BaseChart.set", "Layer.set3D2", ""}) {
        EXPECT_FALSE(findMethod(name)) << name;
    }
}

TEST(ClassLinks, AreListedByTypeAndByName) {
    EXPECT_EQ(getClassTree().size(), 55u);
    EXPECT_EQ(countKeys(getClassTree()), 46u);
    EXPECT_EQ(getSymbolTree().size(), 55u);
    EXPECT_EQ(countKeys(getSymbolTree()), 47u);
    EXPECT_EQ(basesOf("Box"), (std::vector<std::string>{"DrawObj", "const Box"}));
    EXPECT_EQ(basesOf("ScatterLayer"), std::vector<std::string>{"LineLayer"});
}

TEST(ClassLinks, LeadOnlyToBasesAndConstForms) {
    // The names are mangled pointer types: P9BaseChart is BaseChart*, and PK9BaseChart is const
    // BaseChart*. The false cases include a cast down, a dropped const and a wrong letter case.
    // Identity is no general rule: LineLayer* passes to itself, Layer* does not.
    const struct {
        const char *source, *target;
        bool expected;
    } cases[] = {
        {"P12AngularMeter", "PK9BaseChart", true},
        {"P9ColorAxis", "PK4Axis", true},
        {"P9LegendBox", "P7DrawObj", true},
        {"P9LineLayer", "P9LineLayer", true},
        {"P5Layer", "P5Layer", false},
        {"P9BaseChart", "P7XYChart", false},
        {"PK4Axis", "P4Axis", false},
        {"P7TextBox", "PK7TextBox", false},
        {"P11SplineLayer", "P7XYChart", false},
        {"P7xychart", "P9BaseChart", false},
    };
    for (const auto& c : cases) EXPECT_EQ(canCast(c.target, c.source), c.expected) << c.source << " to " << c.target;

    std::set<std::string> types;
    // Takes both ends of each link. Of the 65 types 46 are sources, so 19 occur as targets only.
    // The loops then try 65 * 65 = 4225 ordered pairs, of which 101 convert.
    for (const auto& [type, link] : getClassTree()) types.insert({type, link->getSuperClass()});
    int pairs = 0;
    for (const std::string& source : types) {
        for (const std::string& target : types) pairs += canCast(target, source);
    }
    EXPECT_EQ(types.size(), 65u);
    EXPECT_EQ(pairs, 101);
}

TEST(ClassLinks, ConvertAsTheCompilerDoes) {
    const Owned<AngularMeter> meter(AngularMeter::create(100, 100));
    const Owned<XYChart> chart(XYChart::create(100, 100));
    Mark* mark = chart->yAxis()->addMark(1, 0);
    SplineLayer* spline = chart->addSplineLayer(DoubleArray{});

    // static_cast may shift an address to reach a base, so comparing with it checks the shift as
    // well as the permission.
    EXPECT_EQ(autoCastPtr("PK9BaseChart", "P12AngularMeter", meter.get()), static_cast<BaseChart*>(meter.get()));
    EXPECT_EQ(autoCastPtr("P7DrawObj", "P4Mark", mark), static_cast<DrawObj*>(mark));
    EXPECT_EQ(autoCastPtr("P5Layer", "P11SplineLayer", spline), static_cast<Layer*>(spline));
    EXPECT_EQ(autoCastPtr("P8BarLayer", "P11SplineLayer", spline), nullptr);
}

}  // namespace
}  // namespace zovella::script
