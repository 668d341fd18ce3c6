/*
 * Compares what the plug-in registers with a host against fixed expectations, so that a change to
 * the binding's visible surface can't pass unnoticed. Most tests share the fixture's host and walk
 * its class list, checking names, order, counts, declaration texts, instance data and duplicates.
 * The last two load the plug-in into hosts of their own, with a chosen version or with some entry
 * points hidden, and check the method flags or that nothing is registered. None of them calls a
 * registered method; they only read the records that loading leaves behind.
 */
#include <set>

#include "tests/host/hostfixture.h"

namespace zovella::test {
namespace {

using standin::Class;
using standin::Method;

// clang-format off
const struct {
    // The position in the table counts as well as the name, since classes are compared index by
    // index with the order of registration.
    const char* name;
    // Counts instance methods only; shared methods and constants are covered by totals further
    // down.
    size_t methodCount;
} kClasses[] = {
    {"ZVThreeDChartRuv", 16},
    {"ZVMLTableRuv", 18},
    {"ZVPlotAreaRuv", 18},
    {"ZVScatterLayerRuv", 0},
    {"ZVLinearMeterRuv", 7},
    {"ZVBaseChartRuv", 84},
    {"ZVPolarSplineLineLayerRuv", 1},
    {"ZVMultiChartRuv", 6},
    {"ZVBoxWhiskerLayerRuv", 7},
    {"ZVPolarChartRuv", 32},
    {"ZVDataSetRuv", 24},
    {"ZVSectorRuv", 15},
    {"ZVLegendBoxRuv", 13},
    {"ZVPolarLineLayerRuv", 3},
    {"ZVViewPortManagerRuv", 40},
    {"ZVBaseMeterRuv", 19},
    {"ZVStepLineLayerRuv", 1},
    {"ZVAxisRuv", 63},
    {"ZVDrawAreaRuv", 125},
    {"ZVThreeDScatterGroupRuv", 15},
    {"ZVRanTableRuv", 10},
    {"ZVRanSeriesRuv", 6},
    {"ZVPolarLayerRuv", 23},
    {"ZVDrawObjRuv", 2},
    {"ZVMarkRuv", 6},
    {"ZVPolarAreaLayerRuv", 0},
    {"ZVTextBoxRuv", 13},
    {"ZVTTFTextRuv", 7},
    {"ZVLayerRuv", 56},
    {"ZVMeterPointerRuv", 9},
    {"ZVXYChartRuv", 103},
    {"ZVBarLayerRuv", 9},
    {"ZVAngularAxisRuv", 13},
    {"ZVLineRuv", 4},
    {"ZVCandleStickLayerRuv", 0},
    {"ZVLineObjRuv", 0},
    {"ZVSplineLayerRuv", 2},
    {"ZVPolarVectorLayerRuv", 8},
    {"ZVImageMapHandlerRuv", 5},
    {"ZVFinanceSimulatorRuv", 8},
    {"ZVAngularMeterRuv", 13},
    {"ZVAreaLayerRuv", 3},
    {"ZVInterLineLayerRuv", 2},
    {"ZVPieChartRuv", 24},
    {"ZVPolarSplineAreaLayerRuv", 1},
    {"ZVBoxRuv", 10},
    {"ZVTrendLayerRuv", 12},
    {"ZVLineLayerRuv", 7},
    {"ZVArrayRuv", 64},
    {"ZVVectorLayerRuv", 8},
    {"ZVBaseBoxLayerRuv", 3},
    {"ZVHLOCLayerRuv", 2},
    {"ZVRadialAxisRuv", 0},
    {"ZVThreeDScatterChartRuv", 4},
    {"ZVNotInitialzedExceptionRuv", 0},
    {"ZVPyramidChartRuv", 26},
    {"ZVSurfaceChartRuv", 16},
    {"ZVPyramidLayerRuv", 16},
    {"ZVContourLayerRuv", 10},
    {"ZVColorAxisRuv", 17},
    {"ZVFinanceChartRuv", 141},
};
// clang-format on

using Registration = HostTest;

TEST_F(Registration, RegistersEveryClassInOrderWithItsMethods) {
    const std::vector<const Class*> classes = host.classes();
    // Must stop the test on a mismatch, because the loop uses the same index for kClasses and
    // would run past its end if more classes were registered.
    ASSERT_EQ(classes.size(), std::size(kClasses));
    for (size_t i = 0; i < classes.size(); ++i) {
        EXPECT_EQ(classes[i]->name, kClasses[i].name);
        EXPECT_EQ(classes[i]->methods.size(), kClasses[i].methodCount) << kClasses[i].name;
    }
}

TEST_F(Registration, RegistersTheWholeBinding) {
    size_t methods = 0, sharedMethods = 0, constants = 0;
    for (const Class* type : host.classes()) {
        methods += type->methods.size();
        sharedMethods += type->sharedMethods.size();
        constants += type->constants.size();
    }
    EXPECT_EQ(host.classes().size(), 61u);
    // Equals the sum of the counts in kClasses, so a new instance method means changing its
    // class's row and this total.
    EXPECT_EQ(methods, 1170u);
    EXPECT_EQ(sharedMethods, 58u);
    EXPECT_EQ(constants, 171u);
}

// Host programs are written against these texts, so they must not be made regular.
TEST_F(Registration, KeepsTheIrregularDeclarations) {
    const std::pair<const char*, const char*> cases[] = {
        {"ZVArrayRuv", "getvalue(index as integer) as double"},
        {"ZVDrawAreaRuv", "Pixel(x as integer, y as integer, c as integer)"},
        {"ZVSectorRuv", "setJoinLine(joinLineColor as integer, joinLineWidth as integer = 1)"},
        {"ZVInterLineLayerRuv", "setGapColor(gapColor12 as Color, gapColor21 as Color)"},
        {"ZVPolarLayerRuv",
         "setDataSymbol(polygon() as integer, size as integer, fillcolor as color, edgecolor as integer = -1)"},
        {"ZVThreeDScatterGroupRuv",
         "setDataSymbol(polygon() as Integer, size as integer = 11, fillColor as color, edgeColor as color)"},
        {"ZVFinanceChartRuv",
         "setXAxisStyle(font as string, fontSize as double, fontColor as color, bgColor as integer)"},
    };
    for (const auto& [className, declaration] : cases) {
        // Compares the whole text, including case, so `Integer` in place of `integer` fails.
        EXPECT_THAT(host.findClass(className).methods,
                    testing::Contains(testing::Field(&Method::declaration, declaration)));
    }
}

TEST_F(Registration, GivesOnlyRootClassesInstanceData) {
    for (const Class* type : host.classes()) {
        // Compares two conditions, so it fails both for a root class without data and for a
        // subclass with data of its own.
        EXPECT_EQ(type->record->dataSize > 0, type->superclass == nullptr) << type->name;
        // A size of zero passes too, which is what subclasses have.
        EXPECT_EQ(type->record->dataSize % 16, 0) << type->name;
        EXPECT_EQ(type->record->flags, 0x4) << type->name;
    }
    EXPECT_TRUE(host.findClass("ZVNotInitialzedExceptionRuv").isA("RuntimeException"));
}

// Builds the part of a method that tells overloads apart: its name, then the kind, class name and
// array mark of each parameter. Parameter names and the return type are left out, so f(x as
// double) and f(y as double) as string get the same key, while f(x() as double) gets another.
std::string overloadKey(const Method& method) {
    std::string key = method.name;
    for (const standin::Parameter& parameter : method.parameters) {
        const standin::Type& type = parameter.type;
        key += ' ' + std::to_string(static_cast<int>(type.kind)) + type.className + (type.isArray ? "()" : "");
    }
    // Folding case makes names that differ only in their capitals count as the same method.
    for (char& c : key) c = static_cast<char>(std::tolower(c));
    return key;
}

TEST_F(Registration, DeclaresNothingTwice) {
    for (const Class* type : host.classes()) {
        // One set for the whole class, so a shared method with the key of an instance method is
        // reported as a duplicate too.
        std::set<std::string> seen;
        for (const auto* methods : {&type->methods, &type->sharedMethods}) {
            for (const Method& method : *methods) {
                EXPECT_TRUE(seen.insert(overloadKey(method)).second) << type->name << '.' << method.declaration;
            }
        }
        for (const standin::Constant& constant : type->constants) {
            EXPECT_TRUE(seen.insert(constant.name).second) << constant.name;
        }
    }
}

TEST(RegistrationByVersion, MarksPictureMethodsConsoleSafeOnlyOnNewHosts) {
    // The first two cases sit on either side of the version where the flags change. In the third,
    // two entry points are hidden, and the expected flags are those of the older host.
    const struct {
        standin::Options options;
        Word pictureFlags;
    } cases[] = {
        {{.version = 2010.029}, 0x4},
        {{.version = 2010.028}, 0},
        {{.hiddenEntries = {"TAVLGetTQVersion", "RegisterPluginVersion"}}, 0},
    };
    for (const auto& c : cases) {
        const CheckedHost host(c.options);
        for (const Class* type : host.classes()) {
            const bool hasEmptyConstructor =
                type->name == "ZVThreeDChartRuv" || type->name == "ZVThreeDScatterGroupRuv";
            for (const Method& method : type->methods) {
                // Only the Constructor of the two classes named above is expected to have the
                // additional 0x80 bit, as 0x84 is 0x80 with 0x4.
                Word expected = hasEmptyConstructor && method.name == "Constructor" ? 0x84 : 0x4;
                // Searches the whole declaration, so a picture counts as a parameter or as the
                // result, in either spelling. It comes after the line above and therefore
                // overrides its value.
                if (testing::Value(method.declaration, testing::ContainsRegex("as [Pp]icture")))
                    expected = c.pictureFlags;
                EXPECT_EQ(method.flags, expected) << method.declaration;
            }
        }
    }
}

TEST(RegistrationByVersion, LoadsInAHostThatTakesNoClasses) {
    // With the registering entry hidden, loading must still complete and leave an empty class
    // list.
    EXPECT_TRUE(CheckedHost({.hiddenEntries = {"PluginRegisterClass"}}).classes().empty());
}

}  // namespace
}  // namespace zovella::test
