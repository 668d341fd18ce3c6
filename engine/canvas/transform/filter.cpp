/*
 * Holds the weight functions of the reconstruction filters and a table that pairs each with its
 * support. `Filter::of` picks an entry by its code, and the caller applies the function to pixel
 * offsets. Several functions do not fall to 0 by themselves, so their weights are meant only
 * within that support.
 */
#include "engine/canvas/transform/filter.h"

#include <zovella/constants.h>

#include <cmath>
#include <iterator>

#include "engine/kel/angle.h"

namespace zovella {
namespace {

using kel::pi;

// Half open, so that a position midway between two pixels takes one of them, not both.
double box(double x) { return x >= -0.5 && x < 0.5 ? 1 : 0; }

double linear(double x) {
    const double t = std::abs(x);
    return t < 1 ? 1 - t : 0;
}

double quadratic(double x) {
    const double t = std::abs(x);
    if (t < 0.5) return 0.75 - t * t;
    return t < 1.5 ? 0.5 * (t - 1.5) * (t - 1.5) : 0;
}

double bSpline(double x) {
    const double t = std::abs(x);
    if (t < 1) return (t / 2 - 1) * t * t + 2.0 / 3;
    return t < 2 ? (2 - t) * (2 - t) * (2 - t) / 6 : 0;
}

double hermite(double x) {
    const double t = std::abs(x);
    return t < 1 ? (2 * t - 3) * t * t + 1 : 0;
}

// Negative between 1 and 2, for instance -0.0625 at 1.5, so a weighted mean can leave the range of
// its pixels.
double catmullRom(double x) {
    const double t = std::abs(x);
    if (t < 1) return (t * t * (3 * t - 5) + 2) / 2;
    return t < 2 ? (((5 - t) * t - 8) * t + 4) / 2 : 0;
}

/// Mitchell-Netravali with B = C = 1/3.
double mitchell(double x) {
    const double t = std::abs(x);
    if (t < 1) return (7.0 / 6 * t - 2) * t * t + 8.0 / 9;
    return t < 2 ? ((-7.0 / 18 * t + 2) * t - 10.0 / 3) * t + 16.0 / 9 : 0;
}

double sinc(double x) { return x == 0 ? 1 : std::sin(pi * x) / (pi * x); }

double lanczos(double x) {
    const double t = std::abs(x);
    return t < 3 ? sinc(t) * sinc(t / 3) : 0;
}

double gaussian(double x) { return std::exp(-2 * x * x) * std::sqrt(2 / pi); }
// Rises again beyond 1 and is back at 1 for an offset of 2; the support of 1 keeps that part out.
double hanning(double x) { return 0.5 + 0.5 * std::cos(pi * x); }
double hamming(double x) { return 0.54 + 0.46 * std::cos(pi * x); }
double blackman(double x) { return 0.42 + 0.5 * std::cos(pi * x) + 0.08 * std::cos(2 * pi * x); }
// J1(z) nears z / 2 for small z, hence pi / 4 at 0, where the formula would divide 0 by 0.
double bessel(double x) { return x == 0 ? pi / 4 : ::j1(pi * x) / (2 * x); }

/// The third zero of J1(pi x).
constexpr double kBesselSupport = 3.2383;

/// In the order of `FilterType`.
constexpr Filter kFilters[] = {
    {box, 0.5}, {linear, 1},  {quadratic, 1.5}, {bSpline, 2}, {hermite, 1}, {catmullRom, 2}, {mitchell, 2},
    {sinc, 4},  {lanczos, 3}, {gaussian, 1.25}, {hanning, 1}, {hamming, 1}, {blackman, 1},   {bessel, kBesselSupport},
};
// This checks the count alone; the order of the rows must be kept by hand.
static_assert(std::size(kFilters) == kBesselFilter + 1);

}  // namespace

Filter Filter::of(int code) { return kFilters[code >= kBoxFilter && code <= kBesselFilter ? code : kLinearFilter]; }

}  // namespace zovella
