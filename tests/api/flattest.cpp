/*
 * Exercises the flat C entry points, which work on opaque handles instead of objects. A test
 * creates a handle, passes it as the first argument of the calls that follow, reads results
 * through a pointer and a count, and ends by destroying the handle. Results are read before that,
 * while their owner is still alive.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zovella/constants.h>

#include <string_view>
#include <vector>

#include "api/flat/arraymath.h"
#include "api/flat/axis.h"
#include "api/flat/basechart.h"
#include "api/flat/drawarea.h"
#include "api/flat/drawobj.h"
#include "api/flat/randomdata.h"
#include "api/flat/viewer.h"

namespace {

using testing::ElementsAre;

/// The two out-parameters of an entry.
template <class Element>
struct Result {
    const Element* data = nullptr;
    // Starts at a value that is no valid count, so an entry that never writes it cannot pass for
    // one that returned an empty array.
    int count = -1;

    std::vector<Element> values() const { return {data, data + count}; }
    // Views the bytes without copying them, so the text must be used before the next output call
    // on the same canvas.
    std::string_view text() const { return {data, static_cast<size_t>(count)}; }
};

TEST(FlatEntries, PassArraysAsPointerThenCount) {
    const double values[] = {1, 2, 3, 4};
    const double factors[] = {10, 20, 30};
    ArrayMathInternal* math = CArrayMath_create(values, 3);
    EXPECT_EQ(CArrayMath_add2(math, 1), math);
    // The count of 3 cuts the 4 off. Adding 1 gives 2, 3, 4, the factors give 20, 60, 120, and two
    // sevens go in at index 1. The entries return the handle, so calls can be nested.
    CArrayMath_insert2(CArrayMath_mul(math, factors, 3), 7, 2, 1);
    CArrayMath_insert(math, nullptr, 0, 0);

    Result<double> result;
    CArrayMath_result(math, &result.data, &result.count);
    EXPECT_THAT(result.values(), ElementsAre(20, 7, 7, 60, 120));
    CArrayMath_destroy(math);
}

TEST(FlatEntries, StoreArrayResultsAfterTheOperationsOwnArguments) {
    RanSeriesInternal* series = CRanSeries_create(1);
    Result<double> result;
    // The smallest and largest step are both 2, so the random series is fixed: it starts at 10 and
    // climbs by 2, well inside the limits of 0 and 100.
    CRanSeries_getSeries2(series, 4, 10, 2, 2, 0, 100, &result.data, &result.count);
    EXPECT_THAT(result.values(), ElementsAre(10, 12, 14, 16));
    CRanSeries_getSeries(series, 0, 1, 2, &result.data, &result.count);
    EXPECT_EQ(result.count, 0);
    CRanSeries_destroy(series);
}

TEST(FlatEntries, HandOutEncodedImages) {
    DrawAreaInternal* canvas = CDrawArea_create();
    CDrawArea_enableVectorOutput(canvas);
    CDrawArea_setSize(canvas, 4, 4, 0xFF0000);

    Result<char> bytes;
    EXPECT_EQ(CDrawArea_outPNG2(canvas, &bytes.data, &bytes.count), 1);
    EXPECT_TRUE(bytes.text().starts_with("\x89PNG"));
    EXPECT_EQ(CDrawArea_outJPG2(canvas, &bytes.data, &bytes.count, 80), 1);
    EXPECT_TRUE(bytes.text().starts_with("\xFF\xD8"));
    EXPECT_EQ(CDrawArea_outSVG2(canvas, &bytes.data, &bytes.count, nullptr), 1);
    EXPECT_THAT(bytes.text(), testing::HasSubstr("</svg>"));
    EXPECT_EQ(CDrawArea_outSVG2(canvas, &bytes.data, &bytes.count, "compress"), 1);
    EXPECT_TRUE(bytes.text().starts_with("\x1F\x8B"));
    EXPECT_EQ(CDrawArea_outPNG(canvas, "/no such folder/picture.png"), 0);
    CDrawArea_destroy(canvas);
}

TEST(FlatEntries, CastToTheBasesOfTheSameObject) {
    MultiChartInternal* multi = CMultiChart_create(300, 200, 0xFFFFFF, kTransparent, 0);
    BaseChartInternal* chart = MultiChart2BaseChart(multi);
    EXPECT_EQ(CBaseChart_getWidth(chart), 300);

    LegendBoxInternal* legend = CBaseChart_addLegend(chart, 12, 34, true, nullptr, 10);
    EXPECT_EQ(CBox_getTopY(TextBox2Box(LegendBox2TextBox(legend))), 34);
    // The one destroy call goes through the base handle. It names the same object as multi, so
    // multi must not be destroyed as well.
    CBaseChart_destroy(chart);

    EXPECT_EQ(MultiChart2BaseChart(nullptr), nullptr);
    EXPECT_EQ(Box2DrawObj(TextBox2Box(Mark2TextBox(nullptr))), nullptr);
}

TEST(FlatEntries, ReadHotSpotsByKeyAndByIndex) {
    ImageMapHandlerInternal* map =
        CImageMapHandler_create(R"(<area shape="rect" coords="0,0,10,10" href="page?size=3">)");
    // Hot spots are numbered from 1 here, while the keys below are numbered from 0.
    EXPECT_EQ(CImageMapHandler_getHotSpot(map, 5, 5), 1);
    EXPECT_STREQ(CImageMapHandler_getValue(map, "size"), "3");
    EXPECT_STREQ(CImageMapHandler_getValue2(map, 0), CImageMapHandler_getValue(map, CImageMapHandler_getKey(map, 0)));
    CImageMapHandler_destroy(map);

    CImageMapHandler_destroy(nullptr);
    CViewPortManager_destroy(nullptr);
}

}  // namespace
