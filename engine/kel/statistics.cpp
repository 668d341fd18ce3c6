/*
 * Quantiles come from closed approximations, without iteration. Both public functions compute only
 * the upper half of the distribution and mirror the lower half by a change of sign. The t quantile
 * has exact formulas for one and two degrees of freedom, and otherwise takes the root of a series
 * that may start from the normal quantile.
 */
#include "engine/kel/statistics.h"

#include <cmath>

#include "engine/kel/angle.h"

namespace kel {
namespace {

/// t squared over n, for three or more degrees of freedom. The letters are those of Hill's paper.
double hillSeries(double twoTailed, double n) {
    const double a = 1 / (n - 0.5);
    const double b = 48 / (a * a);
    double c = ((20700 * a / b - 98) * a - 16) * a + 96.36;
    const double d = ((94.5 / (b + c) - 3) / b + 1) * std::sqrt(a * pi / 2) * n;
    double y = std::pow(d * twoTailed, 2 / n);
    if (y <= a + 0.05) {
        const double correction = 1 / (((n + 6) / (n * y) - 0.089 * d - 0.822) * (n + 2) * 3) + 0.5 / (n + 4);
        return (correction * y - 1) * (n + 1) / (n + 2) + 1 / y;
    }

    // Away from the far tail, expand about the normal deviate.
    const double x = invN(1 - twoTailed / 2);
    y = x * x;
    if (n < 5) c = c + 0.3 * (n - 4.5) * (x + 0.6);
    c = c + (((0.05 * d * x - 5) * x - 7) * x - 2) * x + b;
    y = (((((0.4 * y + 6.3) * y + 36) * y + 94.5) / c - y - 3) / b + 1) * x;
    y = a * (y * y);
    // For small y, exp(y) - 1 would lose its leading digits to the subtraction, so the first two
    // terms of its series replace it.
    return y > 0.002 ? std::exp(y) - 1 : y + y * y / 2;
}

}  // namespace

double invN(double p) {
    if (p < 0 || p > 1) return 0;
    // 1 - p is then at least 0.5, so this recurses only once: 0.1 gives -invN(0.9).
    if (p < 0.5) return -invN(1 - p);

    constexpr double kTailStart = 0.42;
    const double q = p - 0.5;
    if (q <= kTailStart) {
        const double r = q * q;
        return q * (((-25.44106049637 * r + 41.39119773534) * r - 18.61500062529) * r + 2.50662823884) /
               ((((3.13082909833 * r - 21.06224101826) * r + 23.08336743743) * r - 8.4735109309) * r + 1);
    }
    const double r = std::sqrt(-std::log(1 - p));
    return (((2.32121276858 * r + 4.85014127135) * r - 2.29796479134) * r - 2.78718931138) /
           ((1.63706781897 * r + 3.54388924762) * r + 1);
}

double invT(double p, int n) {
    if (p <= 0 || p >= 1 || n < 1) return -1;
    if (p < 0.5) return -invT(1 - p, n);

    // p is at least 0.5 here, so this is at most 1: 0.975 gives 0.05, from which n = 2 yields
    // about 4.303.
    const double twoTailed = 2 * (1 - p);
    if (n == 1) return 1 / std::tan(twoTailed * pi / 2);
    if (n == 2) return std::sqrt(2 / (twoTailed * (2 - twoTailed)) - 2);
    return std::sqrt(n * hillSeries(twoTailed, n));
}

}  // namespace kel
