/*
 * Tests the regression curves through their common interface: a type goes into create(), then the
 * origin and the points are set, and parameters, values and errors are read. Expected numbers come
 * from published results, from hand calculation or from the curve that produced the samples. Many
 * cases put x far from zero, where plain sums of powers lose their precision. What cannot be
 * determined or is not finite has to come back as NoValue.
 */
#include "engine/kel/regression.h"

#include <gtest/gtest.h>
#include <zovella/constants.h>

#include <cmath>
#include <vector>

#include "engine/kel/geometry.h"

namespace {

using Points = std::vector<zovella::PointF>;

// The type is a named constant or, as in fit(5, ...), the degree of a polynomial. The origin
// matters to the constrained, exponential and logarithmic fits and is set before the points.
std::unique_ptr<kel::Regression> fit(int type, const Points& points, zovella::PointF origin = {}) {
    auto regression = kel::Regression::create(type);
    regression->setOrigin(origin.x, origin.y);
    for (const auto& p : points) regression->setData(p.x, p.y);
    return regression;
}

Points sample(double (*curve)(double), double start, double step, int count) {
    Points points;
    // Multiplying by i instead of adding up keeps rounding errors from piling up along x.
    for (int i = 0; i < count; ++i) points.push_back({start + i * step, curve(start + i * step)});
    return points;
}

const Points kAnscombe1 = {{10, 8.04}, {8, 6.95}, {13, 7.58},  {9, 8.81}, {11, 8.33}, {14, 9.96},
                           {6, 7.24},  {4, 4.26}, {12, 10.84}, {7, 4.82}, {5, 5.68}};

TEST(Regression, FitsAnscombesFirstSet) {
    const auto line = fit(kLinearRegression, kAnscombe1);
    EXPECT_NEAR(line->getParam(0), 3.0001, 1e-4);
    EXPECT_NEAR(line->getParam(1), 0.5001, 1e-4);
    EXPECT_EQ(line->getParam(2), NoValue);
    EXPECT_NEAR(line->getCorr(), 0.8164, 1e-4);
    EXPECT_NEAR(line->getStdErr(), 1.2366, 1e-4);
    // Eleven points less the two parameters of a line leave 9.
    EXPECT_EQ(line->getDOF(), 9);
    // At 0 the line's error is the published standard error of the intercept.
    EXPECT_NEAR(line->getLineErr(0), 1.1247, 1e-4);
    EXPECT_NEAR(line->getPointErr(0), std::hypot(1.1247, 1.2366), 1e-4);
}

TEST(Regression, KeepsItsPrecisionFarFromZero) {
    // The squares of such x are near 4e21, past the 2^53 up to which doubles hold every whole
    // number, so the steps of 60 would drown in raw sums.
    const auto dates = fit(kLinearRegression, sample([](double x) { return x - 63.8e9; }, 63.8e9, 60, 10));
    EXPECT_DOUBLE_EQ(dates->getParam(1), 1);
    EXPECT_DOUBLE_EQ(dates->getY(63.8e9 + 30), 30);

    const auto vertical = fit(kLinearRegression, {{250.3, 1}, {250.3, 5}, {250.3, 2}});
    // With a single x there is no slope, and getParam(0) gives that x instead of an intercept.
    EXPECT_EQ(vertical->getParam(1), NoValue);
    EXPECT_EQ(vertical->getParam(0), 250.3);
    EXPECT_EQ(vertical->getY(251), NoValue);
    EXPECT_EQ(vertical->getLineErr(250.3), NoValue);
    EXPECT_EQ(vertical->getCorr(), 1);
}

TEST(Regression, ConstrainedLinePassesThroughTheOrigin) {
    // Offsets (1, 3) and (2, 4): slope 11/5, residuals 0.8 and -0.4.
    const auto line = fit(kConstrainedLinearRegression, {{11, 23}, {12, 24}}, {10, 20});
    // Through the origin the slope is (1 * 3 + 2 * 4) / (1 + 4) = 2.2, and the intercept is 20 -
    // 2.2 * 10 = -2.
    EXPECT_DOUBLE_EQ(line->getParam(1), 2.2);
    EXPECT_NEAR(line->getParam(0), -2, 1e-12);
    EXPECT_DOUBLE_EQ(line->getY(10), 20);
    // The squared residuals add up to 0.64 + 0.16 = 0.8, over one degree of freedom because the
    // slope is the only parameter. At x = 15 the offset is 5, so the line's error is sqrt(0.8 * 25
    // / 5) = 2.
    EXPECT_DOUBLE_EQ(line->getStdErr(), std::sqrt(0.8));
    EXPECT_DOUBLE_EQ(line->getLineErr(15), 2);
    EXPECT_DOUBLE_EQ(line->getPointErr(15), std::sqrt(4.8));
    // Around the mean 23.5 the squares add up to 0.5, less than the 0.8 left by the line, so the
    // ratio would turn negative and is held at 0.
    EXPECT_EQ(line->getCorr(), 0) << "the mean explains more than this line";
}

TEST(Regression, FitsExponentialsAndLogarithmsOnEitherSideOfTheOffset) {
    const auto exponential =
        fit(kExponentialRegression, sample([](double x) { return 5 - 2 * std::exp(x); }, 0, 1, 3), {0, 5});
    // The y lie below the offset 5, so the logarithm is taken of their distance from it: 2 *
    // exp(x) gives ln 2 as the intercept. At 1e6 the exponential overflows.
    EXPECT_NEAR(exponential->getY(3), 5 - 2 * std::exp(3), 1e-9);
    EXPECT_NEAR(exponential->getParam(0), std::log(2), 1e-12);
    EXPECT_EQ(exponential->getY(1e6), NoValue);

    const auto logarithm =
        fit(kLogarithmicRegression, sample([](double x) { return 1 + 3 * std::log(10 - x); }, 0, 2, 4), {10, 0});
    // The points lie left of the offset 10. At 10 the logarithm has no finite value, and 11 is on
    // the side without points.
    EXPECT_NEAR(logarithm->getY(9), 1, 1e-12);
    EXPECT_NEAR(logarithm->getParam(1), 3, 1e-12);
    EXPECT_EQ(logarithm->getY(10), NoValue);
    EXPECT_EQ(logarithm->getPointErr(11), NoValue);
}

TEST(Regression, RecoversAPolynomial) {
    const auto curve = fit(5, sample([](double x) { return 2 - x + 3 * x * x - 0.5 * std::pow(x, 5); }, -4, 1, 10));
    // The index of a parameter is its power of x, and past the degree there is NoValue.
    const double expected[] = {2, -1, 3, 0, 0, -0.5};
    for (int i = 0; i <= 5; ++i) EXPECT_NEAR(curve->getParam(i), expected[i], 1e-9);
    EXPECT_EQ(curve->getParam(6), NoValue);
    EXPECT_NEAR(curve->getCorr(), 1, 1e-12);
}

TEST(Regression, FitsAPolynomialToDatesAMinuteApart) {
    constexpr double kStart = 6.3e10;
    const auto parabola = [](double x) { return std::pow((x - kStart) / 60 - 4, 2); };
    const auto curve = fit(2, sample(parabola, kStart, 60, 10));
    EXPECT_NEAR(curve->getCorr(), 1, 1e-12);
    EXPECT_NEAR(curve->getStdErr(), 0, 1e-9);
    // Dividing x by 60 before squaring makes the leading coefficient 1 / 3600. The next check
    // looks a minute past the last sample: (10 - 4)^2 = 36.
    EXPECT_NEAR(curve->getParam(2), 1.0 / 3600, 1e-15);
    EXPECT_NEAR(curve->getY(kStart + 600), 36, 1e-9);
}

TEST(Regression, PolynomialErrorsFollowTheLeverage) {
    // A parabola over -2 to 2 has the leverages 17/35 in the middle and 31/35 at the ends. These y are orthogonal to
    // it.
    const auto curve = fit(2, {{-2, 1}, {-1, -4}, {0, 6}, {1, -4}, {2, 1}});
    // The fitted parabola is zero, so the squares 1 + 16 + 36 + 16 + 1 = 70 are divided by 5 - 3 =
    // 2, giving a variance of 35. Times the leverage 17/35 that is 17, and a single point adds the
    // whole 35 again.
    EXPECT_NEAR(curve->getStdErr(), std::sqrt(35), 1e-12);
    EXPECT_NEAR(curve->getLineErr(0), std::sqrt(17), 1e-12);
    EXPECT_NEAR(curve->getPointErr(2), std::sqrt(31 + 35), 1e-12);
}

TEST(Regression, LowersTheDegreeToWhatThePointsDetermine) {
    // Two distinct x determine no more than a line, here through the means 1 and 5. The unused
    // coefficient is 0, not NoValue. A third x allows a parabola, and the curve must be fitted
    // anew although it has been read already.
    const auto curve = fit(3, {{0, 0}, {0, 2}, {2, 4}, {2, 6}});
    EXPECT_NEAR(curve->getY(1), 3, 1e-12);
    EXPECT_EQ(curve->getParam(3), 0);
    curve->setData(1, 10);
    EXPECT_NEAR(curve->getY(1), 10, 1e-12);
    EXPECT_EQ(fit(3, {{1, 1}, {1, 2}})->getY(1), NoValue);
}

TEST(Regression, ResultsThatAreNotFiniteAreNoValue) {
    // The cases fail in different ways: no points, infinite or NaN input, the logarithm of 0, and
    // 1e200, whose square overflows.
    const struct {
        int type;
        Points points;
    } cases[] = {
        {kLinearRegression, {}},
        {kConstrainedLinearRegression, {}},
        {kLinearRegression, {{1, 1}, {2, HUGE_VAL}, {3, 1}}},
        {kExponentialRegression, {{1, 1}, {2, 0}, {3, 1}}},
        {kLogarithmicRegression, {{0, 1}, {2, 2}, {3, 1}}},
        {2, {{1e200, 1}, {2, 2}, {3, 1}, {4, 0}}},
        {2, {{NAN, 1}, {2, 2}, {3, 1}, {4, 0}}},
    };
    for (const auto& c : cases) {
        const auto curve = fit(c.type, c.points);
        for (const double v : {curve->getParam(0), curve->getParam(1), curve->getY(2), curve->getLineErr(2)})
            EXPECT_EQ(v, NoValue) << "type " << c.type;
        // Correlation and standard error stay finite numbers even where the curve itself has no
        // value.
        EXPECT_TRUE(std::isfinite(curve->getCorr()) && std::isfinite(curve->getStdErr())) << "type " << c.type;
    }
}

}  // namespace
