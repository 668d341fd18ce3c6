#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <type_traits>

#include "api/finance/financechart.h"
#include "api/wrappers/meter.h"
#include "api/wrappers/piechart.h"
#include "api/wrappers/polarchart.h"
#include "api/wrappers/pyramidchart.h"
#include "api/wrappers/threedchart.h"
#include "api/wrappers/xychart.h"

namespace {

template <class Wrapper>
class ChartKinds : public testing::Test {};

using AllKinds = testing::Types<abc::XYChart, abc::PieChart, abc::PolarChart, abc::AngularMeter, abc::LinearMeter,
                                abc::SurfaceChart, abc::ThreeDScatterChart, abc::PyramidChart>;
TYPED_TEST_SUITE(ChartKinds, AllKinds);

TYPED_TEST(ChartKinds, AreMadeUsedAndDeletedThroughTheBaseChart) {
    const std::unique_ptr<abc::BaseChart> chart = std::make_unique<TypeParam>(300, 200, 0x112233, 0x445566, 0);
    const abc::DrawArea* canvas = chart->makeChart();
    EXPECT_EQ(canvas->getWidth(), 300);
    EXPECT_EQ(canvas->getHeight(), 200);
    EXPECT_EQ(canvas->getPixel(299, 199), 0x445566);
    EXPECT_EQ(canvas->getPixel(298, 198), 0x112233);
}

/// A chart of `TypeParam` of about the given size: a finance chart is as high as the one pane that it gets.
template <class Wrapper>
std::unique_ptr<abc::BaseChart> chartOfSize(int width, int height) {
    if constexpr (std::is_same_v<Wrapper, abc::FinanceChart>) {
        auto chart = std::make_unique<abc::FinanceChart>(width);
        chart->addMainChart(height);
        return chart;
    } else {
        return std::make_unique<Wrapper>(width, height);
    }
}

template <class Wrapper>
class OutputOfChartKinds : public testing::Test {};

using EveryKind =
    testing::Types<abc::XYChart, abc::PieChart, abc::PolarChart, abc::AngularMeter, abc::LinearMeter, abc::SurfaceChart,
                   abc::ThreeDScatterChart, abc::PyramidChart, abc::MultiChart, abc::FinanceChart>;
TYPED_TEST_SUITE(OutputOfChartKinds, EveryKind);

// The sizes that fail are all beyond the canvas's limits, so that nothing as large is ever allocated.
TYPED_TEST(OutputOfChartKinds, FailsInEveryFormWhereTheCanvasCannotTakeTheSize) {
    const struct {
        int width, height;
        bool vector, fits;
    } cases[] = {
        {300, 200, true, true},          {100000, 100000, false, false},   {20000, 20000, true, false},
        {INT_MAX, INT_MAX, true, false}, {(1 << 24) + 1, 1, false, false}, {1, INT_MAX, true, false},
    };
    const std::string stem = testing::TempDir() + "zovella-kinds";
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const auto chart = chartOfSize<TypeParam>(c.width, c.height);
        if (c.vector) chart->enableVectorOutput();

        EXPECT_EQ(chart->makeChart() != nullptr, c.fits);
        for (int format = kPNG; format <= kSVGZ; ++format) {
            EXPECT_EQ(chart->makeChart(format).len > 0, c.fits) << format;
            const char* data = "stale";
            int len = 5;
            EXPECT_EQ(CBaseChart_makeChart2(chart->handle(), format, &data, &len) != 0, c.fits) << format;
            if (!c.fits) {
                EXPECT_EQ(data, nullptr) << format;
                EXPECT_EQ(len, 0) << format;
            }
        }
        EXPECT_EQ(chart->makeChart(""), c.fits);
        for (const char* extension : {".png", ".gif", ".jpg", ".wbmp", ".bmp", ".svg", ".svgz", ".txt"}) {
            const std::string path = stem + extension;
            EXPECT_EQ(chart->makeChart(path.c_str()), c.fits) << extension;
            EXPECT_EQ(std::filesystem::remove(path), c.fits) << extension;
        }
    }
}

}  // namespace
