// The array and random data classes.

#include <cmath>
#include <cstring>

#include "api/wrappers/randomdata.h"
#include "tests/host/hostfixture.h"

namespace zovella::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using HostSeries = HostTest;

// Reads an array back through the host's own Values method, so the tests check what a caller of
// the host would see.
std::vector<double> valuesOf(const Object& array) { return array.call("Values").asDoubles(); }
// Copies the elements out, so the result no longer depends on the memory that the view points
// into.
std::vector<double> copyOf(DoubleArray view) { return {view.data, view.data + view.len}; }

TEST_F(HostSeries, ArraysChangeInPlaceAndCopiesDoNot) {
    const Object array = host.create("ZVArrayRuv", {1, -2, NAN, 4});
    // The copy is taken before the changes below, so the two arrays must not share their storage.
    const Object copy = host.create("ZVArrayRuv", array);
    array.call("addValue", 1);
    array.call("mulArray", {2, 3, 4, 5});
    array.call("shift");
    EXPECT_THAT(valuesOf(array), ElementsAre(NoValue, 4, NoValue, -3));
    // The untouched copy also shows that a NAN handed in reads back as NoValue.
    EXPECT_THAT(valuesOf(copy), ElementsAre(1, -2, NoValue, 4));

    EXPECT_EQ(copy.call("getvalue", 3).asDouble(), 4);
    // With four elements the valid indexes are 0 to 3, so -1 and 4 lie just outside. They give 0
    // and do not raise.
    for (const int outside : {-1, 4}) EXPECT_EQ(copy.call("getvalue", outside).asDouble(), 0);
}

TEST_F(HostSeries, ArraysGiveMemoryBlocksOfDoubles) {
    const double values[] = {1.5, -2};
    const std::string bytes = host.create("ZVArrayRuv", values).call("result").asString();
    // An assertion, because the memcmp below reads 16 bytes (two doubles) and must not run past a
    // shorter block.
    ASSERT_EQ(bytes.size(), sizeof values);
    EXPECT_EQ(std::memcmp(bytes.data(), values, sizeof values), 0);

    const Object empty = host.create("ZVArrayRuv");
    EXPECT_TRUE(empty.call("result").isNil());
    EXPECT_THAT(valuesOf(empty), IsEmpty());
    EXPECT_EQ(raisedBy([&] { host.create("ZVArrayRuv", nullptr).call("count"); }), kNotInitialised);
}

TEST(HostSeriesFailures, RaisesWhenTheHostHasNoMemoryBlock) {
    // Makes a new host for each list of refused classes, so one case cannot affect the next.
    const auto raisedWithout = [](std::vector<std::string> classes) {
        const CheckedHost host({.refusedClasses = classes});
        return raisedBy([&] { host.create("ZVArrayRuv", {1}).call("result"); });
    };
    EXPECT_EQ(raisedWithout({"MemoryBlock"}), "OutOfMemoryException: Failed to allocate memory for memoryblock.");
    // With the first exception class refused as well, the failure still surfaces, under another
    // class but with the same message.
    EXPECT_EQ(raisedWithout({"MemoryBlock", "OutOfMemoryException"}),
              "NilObjectException: Failed to allocate memory for memoryblock.");
}

TEST_F(HostSeries, ShortFormsWalkWithoutLimits) {
    // Both generators start from 7 and get the same calls in the same order, so the results stay
    // comparable even if one draw depends on those before it.
    const Object series = host.call("create", 7);
    abc::RanSeries direct(7);
    EXPECT_EQ(series.call("getSeries", 9, 2, 30).asDoubles(), copyOf(direct.getSeries(9, 2, 30)));
    // Leaving out both limits equals passing -1e308 and 1e308. The next line gives only the lower
    // one, and the upper stays 1e308.
    EXPECT_EQ(series.call("getSeries", 9, 1, -9, 2).asDoubles(), copyOf(direct.getSeries(9, 1, -9, 2, -1e308, 1e308)));
    EXPECT_EQ(series.call("getSeries", 9, 1, -9, 2, -3).asDoubles(), copyOf(direct.getSeries(9, 1, -9, 2, -3, 1e308)));

    const Object table = host.create("ZVRanTableRuv", 3, 6, 8);
    abc::RanTable directTable(3, 6, 8);
    table.call("setCol", 0, 1, -9, 2);
    table.call("setCol", 1, 1, -9, 2, -3);
    table.call("setHLOCCols", 2, 10, -9, 2);
    directTable.setCol(0, 1, -9, 2, -1e308, 1e308);
    directTable.setCol(1, 1, -9, 2, -3, 1e308);
    // The short form of this call has a lower limit of 0, unlike setCol, where it is -1e308.
    directTable.setHLOCCols(2, 10, -9, 2, 0, 1e308);
    for (int col = 0; col < 6; ++col) EXPECT_EQ(valuesOf(table.call("getCol", col)), copyOf(directTable.getCol(col)));
}

TEST_F(HostSeries, SimulatedPricesOutliveTheirSimulator) {
    const double start = 63.7e9, end = start + 20 * 86400;
    const auto closesFor = [&](const Value& seed) {
        // The simulator is a temporary that goes at the end of this statement, so the closes are
        // read after the host has dropped its handle.
        const Object closes = host.create("ZVFinanceSimulatorRuv", seed, start, end, 86400).call("getCloseData");
        return valuesOf(closes);
    };
    EXPECT_EQ(closesFor("ZOV"), copyOf(abc::FinanceSimulator("ZOV", start, end, 86400).getCloseData()));
    EXPECT_EQ(closesFor(""), closesFor(0));
}

}  // namespace
}  // namespace zovella::test
