#include <gtest/gtest.h>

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

}  // namespace
