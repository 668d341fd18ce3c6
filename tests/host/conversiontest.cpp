#include <zovella/constants.h>

#include "tests/host/hostfixture.h"

namespace zovella::test {
namespace {

using standin::FileRoute;
using standin::Options;
using standin::String;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Conversions, ReadsStringsAsUtf8OnEveryHost) {
    const Options hosts[] = {
        {.version = 2013.0},
        {.version = 2012.0},
        {.version = 2011.4},
        {.hiddenEntries = {"TAVLGetTQVersion", "PluginGetStringData"}},
        {.hiddenEntries = {"PluginGetStringData"}},
        {.hiddenEntries = {"PluginDisposeStringData"}},
    };
    for (const Options& options : hosts) {
        SCOPED_TRACE(&options - hosts);
        const ProbeHost host(options);
        EXPECT_EQ(host.call("text", "café").asString(), "<café>");
        EXPECT_EQ(host.call("text", String{"A\x8E", kBinary}).asString(), "<Aé>");
        EXPECT_EQ(host.call("text", String{std::string("\xAC\x20", 2), kUTF16}).asString(), "<€>");
        EXPECT_EQ(host.call("text", String{"\xFF", kASCII}).asString(), "<>");
        EXPECT_EQ(host.call("text", String{"", kBinary}).asString(), "<>");
        EXPECT_EQ(host.call("text", nullptr).asString(), "<>");
        EXPECT_EQ(host.call("optionalText").asString(), "null");
        EXPECT_EQ(host.call("optionalText", nullptr).asString(), "null");
        EXPECT_EQ(host.call("texts", {"a", nullptr, "", "ü"}).asString(), "<a><><><ü>");
    }
}

TEST(Conversions, GivesEmptyTextWhenTheHostLendsNone) {
    const ProbeHost host({.hiddenEntries = {"PluginGetStringData", "StringGetCString"}});
    EXPECT_EQ(host.call("text", "lost").asString(), "<>");
}

TEST(Conversions, BuildsStringsFromWideUnits) {
    const ProbeHost host;
    EXPECT_EQ(host.call("decode", {0x41, 0, 0xAC, 0x20}, kUTF16).asString(), "A€");
    EXPECT_EQ(host.call("decode", {0x41, 0, 0, 0, 0x42, 0}, kUTF32).asString(), "A");
    EXPECT_EQ(host.call("decode", {0x1E, 0xD1, 0x01, 0}, kUTF32).asString(), "\U0001D11E");
    EXPECT_TRUE(host.call("decode", {}, kUTF8).isNil());
}

TEST(Conversions, PassesSmallValues) {
    const ProbeHost host;
    EXPECT_EQ(host.call("firstByte", ",;").asInt(), ',');
    EXPECT_EQ(host.call("firstByte", "").asInt(), 0);
    EXPECT_TRUE(host.call("truth", true).asBool());
    EXPECT_FALSE(host.call("truth", false).asBool());

    std::string variable = "old";
    host.call("assign", Value(&variable));
    EXPECT_EQ(variable, "new");
}

TEST(Conversions, CopiesArraysWithAndWithoutTheHostsElementFunctions) {
    for (const Options& options :
         {Options{}, Options{.hiddenEntries = {"RuntimeArrayDirectGetGetProc", "RuntimeArrayDirectGetSetProc"}}}) {
        const ProbeHost host(options);
        EXPECT_THAT(host.call("integers", {7, -1, 0x80000000}).asInts(), ElementsAre(7, -1, INT_MIN));
        EXPECT_THAT(host.call("doubles", {1.5, 2, -3.25}).asDoubles(), ElementsAre(1.5, 2, -3.25));
        EXPECT_EQ(host.call("texts", {"x", "y"}).asString(), "<x><y>");
        EXPECT_EQ(host.call("paths", {host.file("/a"), nullptr, host.file("/b", FileRoute::None)}).asString(),
                  "</a>nullnull");
        for (const Value& none : {Value(), Value(std::vector<int>())}) {
            const Value copy = host.call("doubles", none);
            EXPECT_FALSE(copy.isNil());
            EXPECT_THAT(copy.asDoubles(), IsEmpty());
        }
    }
}

TEST(Conversions, KeepsDatesInPlaceAroundUnreadableOnes) {
    const ProbeHost host;
    const double unixEpoch = 719162 * 86400.0;
    const Value times = host.call("dates", {nullptr, host.instantiate("Date"), host.date(1970, 1, 2, 3, 4, 5)});
    EXPECT_THAT(times.asDoubles(), ElementsAre(NoValue, NoValue, unixEpoch + 86400 + 3 * 3600 + 4 * 60 + 5));
}

TEST(Conversions, FindsThePathOfAFolderItemByEveryRoute) {
    const ProbeHost host;
    for (const FileRoute route : {FileRoute::OwnReference, FileRoute::ParentAndName, FileRoute::FileSpec}) {
        EXPECT_EQ(host.call("path", host.file("/données/été.png", route)).asString(), "</données/été.png>");
        EXPECT_EQ(host.call("path", host.file("/top", route)).asString(), "</top>");
    }
    EXPECT_TRUE(host.call("path", host.file("/a", FileRoute::None)).isNil());
    EXPECT_EQ(host.call("pathOrNull", host.file("/a", FileRoute::None)).asString(), "null");
    EXPECT_EQ(raisedBy([&] { host.call("path", nullptr); }), "NilObjectException: folderitem is nil");
}

}  // namespace
}  // namespace zovella::test
