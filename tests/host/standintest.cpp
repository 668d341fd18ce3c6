#include "tests/host/hostfixture.h"

namespace zovella::test {
namespace {

using standin::Kind;

TEST(StandIn, ParsesDeclarations) {
    const standin::Method method = standin::parseMethod(
        "f(a() as Color, byref b as string, c as integer = &hFF000000, d as double=-1.7E308, e as string =\",)\", "
        "g as ZVAxisRuv=nil) as double()");
    ASSERT_EQ(method.parameters.size(), 6u);
    EXPECT_TRUE(method.parameters[0].type.isArray && method.parameters[0].type.kind == Kind::Color);
    EXPECT_TRUE(method.parameters[1].isByRef);
    // The hexadecimal literal is read as a signed 32-bit number: FF000000 becomes -16777216.
    EXPECT_EQ(method.parameters[2].defaultValue->asInt(), -0x1000000);
    EXPECT_EQ(method.parameters[3].defaultValue->asDouble(), -1.7e308);
    // The comma and bracket inside the quotes must not end the parameter or the list.
    EXPECT_EQ(method.parameters[4].defaultValue->asString(), ",)");
    EXPECT_TRUE(method.parameters[5].defaultValue->isNil());
    EXPECT_TRUE(method.result.isArray && method.result.kind == Kind::Double);

    for (const char* malformed :
         {"", "f(", "f(x, y as integer)", "f(x as integer = 1.5)", "f(b as boolean = 1)", "f as", "f g"}) {
        EXPECT_THROW(standin::parseMethod(malformed), standin::Error) << malformed;
    }
}

TEST(StandIn, PicksTheOverloadThatFitsBest) {
    const ProbeHost host;
    const auto kindOf = [&](const standin::Argument& value) { return host.call("KINDOF", value).asString(); };
    EXPECT_EQ(kindOf(0xFF000000), "integer");
    EXPECT_EQ(kindOf(standin::Color{0x123456}), "color");
    EXPECT_EQ(kindOf(1.0), "double");
    EXPECT_EQ(kindOf({1, 2}), "integer()");
    // One fraction makes the whole list double, while {1, 2} above stays integer.
    EXPECT_EQ(kindOf({1, 2.5}), "double()");
    EXPECT_EQ(kindOf(std::vector<double>{1}), "double()");
    EXPECT_EQ(kindOf({host.date(2020, 2, 29)}), "date()");
    EXPECT_THROW(kindOf("text"), standin::Error);
    EXPECT_THROW(kindOf({host.file("/a")}), standin::Error);
}

TEST(StandIn, ReadsConstants) {
    const ProbeHost host;
    EXPECT_EQ(host.constant("kSeven"), 7);
    EXPECT_EQ(host.constant("kClear"), -0x1000000);
    EXPECT_EQ(host.constant("kLess"), -2);
    EXPECT_THROW(host.constant("kNone"), standin::Error);
}

TEST(StandIn, KeepsThePluginLoadedForItsLastObject) {
    const Object array = standin::Host().create("ZVArrayRuv", {1, 2});
    // The host was a temporary and is already gone, so the array alone keeps the plugin usable.
    EXPECT_EQ(array.call("sum").asDouble(), 3);
    // A second host is refused while the array is still alive.
    EXPECT_THROW(standin::Host(), standin::Error);
}

}  // namespace
}  // namespace zovella::test
