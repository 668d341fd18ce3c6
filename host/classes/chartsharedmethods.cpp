/*
 * Publishes the chart library's free functions, palettes and special values to host programs as
 * methods that need no chart object. Each table entry pairs a host signature with something to
 * call: a library function bound directly, a helper defined here, or a small lambda. Default
 * arguments live in the signature text, so the C++ helpers declare none and receive every
 * argument. Many of the results are plain integers with several fields packed into them, and the
 * helpers share one shift function and one fraction scale to build these.
 */
#include <algorithm>
#include <cmath>

#include "api/wrappers/chart.h"
#include "host/glue.h"

namespace zovella {
namespace {

namespace Chart = abc::Chart;

// Laid out as 0xRRGGBB like the words packColor builds, with a top byte of 0 for no transparency.
// The plain and the brushed gold entries both start from it, so a change moves both.
constexpr int kGold = 0xFFEE44;
constexpr int kSilver = 0xDDDDDD;

/// The largest fraction that a filter or a shape code has room for.
constexpr double kFractionScale = 4095;

// Taking the array by reference stops it from decaying to a pointer, which lets the compiler
// deduce the count. An int[8] therefore yields {8, words} with no length to keep in step by hand.
template <size_t count>
IntArray viewOf(const int (&words)[count]) {
    // Only the count and the address are handed over here, so the array has to outlive the view.
    // The callers pass arrays from the library's namespace and never a local one.
    return {static_cast<int>(count), words};
}

/// What does not fit into the word is dropped.
int shifted(int value, int bits) { return static_cast<int>(static_cast<unsigned>(value) << bits); }

// The transparency goes into the top byte, where 0 is opaque and 255 fully transparent. With
// 0xFFEE44 and 128 the result is 0x80FFEE44, a negative number as a signed integer. A transparency
// of 256 is shifted out entirely and counts as 0. The colour's own top byte should be 0, because
// the two are combined with OR and not replaced.
int withTransparency(int color, int transparency) { return shifted(transparency, 24) | color; }

/// A component beyond 255 spills into its neighbour.
int packColor(int red, int green, int blue, int transparency) {
    // 255, 128, 0 and 0 give 0x00FF8000. The parts are joined with OR, so a green of 256 sets the
    // lowest bit of red instead of adding one to it, and a blue of -1 sets all 32 bits.
    return withTransparency(shifted(red, 16) | shifted(green, 8) | blue, transparency);
}

// Takes the metal colour the library makes for the angle and marks the texture in bits 18 and 19
// of it. Texture 0 adds no bits, so its result equals that of plain metalColor.
int brushedMetalColor(int color, int texture, int angle) {
    constexpr int kTextureShift = 18, kTextureMask = 3;
    // The mask keeps the texture within its two bits: 2 becomes 0x80000, and 5 wraps round to 1
    // instead of reaching bit 20.
    return Chart::metalColor(color, angle) | shifted(texture & kTextureMask, kTextureShift);
}

// Gives the host two results: whether the font was found, as the return value, and the library's
// report through the byref argument, which is overwritten in either case.
bool testFont(const char* font, int fontIndex, double fontHeight, double fontWidth, double angle, TextVariable log) {
    // Starts as all zeros, so the host gets an empty string if the library writes nothing. The
    // library is given no length, so kFontReportSize has to cover its longest report.
    char buffer[kFontReportSize] = "";
    const bool found = Chart::testFont(font, fontIndex, fontHeight, fontWidth, angle, buffer);
    log.assign(buffer);
    return found;
}

// The tag is a template argument so that every calendar filter becomes its own function of two
// parameters, matching the two in its host signature.
template <FilterTag tag>
int calendarFilter(int labelStep, double initialMargin) {
    return Chart::encodeFilter(tag, labelStep, initialMargin);
}

/// The index of the first label travels as the margin; the axis scales it back.
int regularSpacingFilter(int labelStep, int firstIndex) {
    // The scale is a double, so the division keeps its fraction; with integers, every index below
    // 4095 would become 0. Index 3 travels as 3 / 4095, about 0.00073, and index 4095 as exactly
    // 1.
    return Chart::encodeFilter(kZovel_RegularSpacingFilterTag, labelStep, firstIndex / kFractionScale);
}

/// Sunday is 0, and the calendar starts on a Monday. Times before it give -6 to 0, and a time that is not finite 0.
int weekDayOf(double chartTime) {
    constexpr double kSecondsPerDay = 86400, kDaysPerWeek = 7;
    // The added 1 makes time 0 a Monday, day 1. Five days later, at 432000 seconds, the day is 6,
    // a Saturday, and one day after that it is 7, which the remainder turns into 0 for Sunday.
    const double day = std::trunc(chartTime / kSecondsPerDay + 1);
    // The remainder is taken while the value is still a double, so even a huge time fits an int
    // afterwards. Converting NaN or infinity to int is undefined, hence the test first.
    return std::isfinite(day) ? static_cast<int>(std::fmod(day, kDaysPerWeek)) : 0;
}

// The symbol takes the low 12 bits and its parameter the bits above, so a symbol number must stay
// below 4096. A polygon, symbol 11, with 5 sides gives 5 * 4096 + 11 = 20491.
int shapeCode(SymbolType symbol, int parameter) {
    constexpr int kParameterShift = 12;
    return shifted(parameter, kParameterShift) | symbol;
}

/// The arms' width is a fraction of the symbol's size. NaN counts as 0.
template <SymbolType symbol>
int crossShape(double width) {
    // Negative widths also become 0, and widths above 1 become 1, so the parameter stays within 0
    // to 4095.
    const double fraction = width > 0 ? std::min(width, 1.0) : 0;
    // The cast cuts off decimals, so adding 0.5 rounds to the nearest step: a width of 0.5 gives
    // 2047.5 + 0.5 = 2048.
    return shapeCode(symbol, static_cast<int>(fraction * kFractionScale + 0.5));
}

template <SymbolType symbol>
int sidedShape(int sides) {
    constexpr int kMaxSides = 100;
    // A count of 250 becomes 100 and -3 becomes 0. Without the lower limit, a negative count would
    // fill the upper bits of the code with ones.
    return shapeCode(symbol, std::clamp(sides, 0, kMaxSides));
}

// clang-format off
const SharedMethodTable ChartSharedMethods(BaseChartClass, {
    shared("defaultPalette as integer()", [] { return viewOf(Chart::defaultPalette); }),
    shared("whiteOnBlackPalette as integer()", [] { return viewOf(Chart::whiteOnBlackPalette); }),
    shared("transparentPalette as integer()", [] { return viewOf(Chart::transparentPalette); }),
    shared<&Chart::phongLighting>(
        "phongLighting(ambientIntensity as double = 0.5, diffuseIntensity as double = 0.5, "
        "specularIntensity as double = 0.75, shininess as integer = 8) as integer"),
    shared<&Chart::ClearTypeColor>("ClearTypeColor(gamma as double = 0) as integer"),
    shared<&Chart::ClearTypeMono>("ClearTypeMono(gamma as double = 0) as integer"),
    shared<&Chart::bSearch>("bSearch(values() as double, value as double) as double"),
    shared<&Chart::setFontSearchPath>("SetFontSearchPath(path as string)"),
    shared<&Chart::cylinderEffect>(
        "cylinderEffect(orientation as integer = 5, ambientIntensity as double = 0.5, "
        "diffuseIntensity as double = 0.5, specularIntensity as double = 0.75, shininess as integer = 8) as integer"),
    shared<&Chart::barLighting>(
        "barLighting(startBrightness as double = 0.75, endBrightness as double = 1.5) as integer"),
    shared("PolynomialRegression(n as integer) as integer", [](int n) { return n; }),
    shared(
        "brushedGoldColor(texture as integer = 2, angle as integer = 90) as integer",
        [](int texture, int angle) { return brushedMetalColor(kGold, texture, angle); }),
    shared(
        "brushedSilverColor(texture as integer = 2, angle as integer = 90) as integer",
        [](int texture, int angle) { return brushedMetalColor(kSilver, texture, angle); }),
    shared<brushedMetalColor>(
        "brushedMetalColor(c as integer, texture as integer = 2, angle as integer = 90) as integer"),
    shared("goldGradient as integer()", [] { return viewOf(Chart::goldGradient); }),
    shared("silverGradient as integer()", [] { return viewOf(Chart::silverGradient); }),
    shared("redMetalGradient as integer()", [] { return viewOf(Chart::redMetalGradient); }),
    shared("blueMetalGradient as integer()", [] { return viewOf(Chart::blueMetalGradient); }),
    shared("greenMetalGradient as integer()", [] { return viewOf(Chart::greenMetalGradient); }),
    shared<testFont>(
        "testFont(font as string, fontIndex as integer, fontHeight as double, fontWidth as double, angle as double, "
        "byref buffer as string) as boolean"),
    shared<withTransparency>("ColorToInteger(c as color, alpha as integer = 0) as integer"),
    shared<packColor>("RGB(r as integer, g as integer, b as integer, a as integer = 0) as integer"),
    shared<calendarFilter<kZovel_StartOfHourFilterTag>>(
        "StartOfHourFilter(labelStep as integer = 1, initialMargin as double = 0.05) as integer"),
    shared<calendarFilter<kZovel_StartOfDayFilterTag>>(
        "StartOfDayFilter(labelStep as integer = 1, initialMargin as double = 0.05) as integer"),
    shared<calendarFilter<kZovel_StartOfWeekFilterTag>>(
        "StartOfWeekFilter(labelStep as integer = 1, initialMargin as double = 0.05) as integer"),
    shared<calendarFilter<kZovel_StartOfMonthFilterTag>>(
        "StartOfMonthFilter(labelStep as integer = 1, initialMargin as double = 0.05) as integer"),
    shared<calendarFilter<kZovel_StartOfYearFilterTag>>(
        "StartOfYearFilter(labelStep as integer = 1, initialMargin as double = 0.05) as integer"),
    shared<regularSpacingFilter>(
        "RegularSpacingFilter(labelStep as integer = 1, initialMargin as integer = 0) as integer"),
    shared(
        "SelectItemFilter(item as integer) as integer",
        [](int item) { return Chart::encodeFilter(kZovel_SelectItemFilterTag, item, 0); }),
    shared("NonePassFilter as integer", [] { return Chart::encodeFilter(kZovel_NonePassFilterTag, 0, 0); }),
    shared("AllPassFilter as integer", [] { return Chart::encodeFilter(kZovel_AllPassFilterTag, 0, 0); }),
    shared("kNoValue as double", [] { return NoValue; }),
    shared("kLogTick as double", [] { return LogTick; }),
    shared("kDataBound as double", [] { return DataBound; }),
    shared("kTickInc as double", [] { return TickInc; }),
    shared("kLinearTick as double", [] { return LinearTick; }),
    shared("kMinorTickOnly as double", [] { return MinorTickOnly; }),
    shared("kMicroTickOnly as double", [] { return MicroTickOnly; }),
    shared("kTouchBar as double", [] { return DataBound; }),
    shared<&Chart::chartTime>(
        "chartTime(year as integer, month as integer, day as integer, hour as integer = 0, minute as integer = 0, "
        "second as integer = 0) as double"),
    shared<&Chart::chartTime2>("chartTime(t as integer) as double"),
    shared<&Chart::getChartYMD>("getChartYMD(t as double) as integer"),
    shared<weekDayOf>("getChartWeekDay(t as double) as integer"),
    shared<crossShape<kCrossSymbol>>("CrossShape(width as double = 0.5) as integer"),
    shared<crossShape<kCross2Symbol>>("Cross2Shape(width as double = 0.5) as integer"),
    shared<sidedShape<kZovel_PolygonSymbol>>("PolygonShape(slide as integer) as integer"),
    shared<sidedShape<kZovel_Polygon2Symbol>>("Polygon2Shape(slide as integer) as integer"),
    shared<sidedShape<kZovel_StarSymbol>>("StarShape(slide as integer) as integer"),
    shared("GetPath(path as folderitem) as string", [](FilePath file) { return file.path; }),
    shared<&Chart::getVersion>("getVersion as integer"),
    shared<&Chart::getDescription>("getDescription as string"),
    shared<&Chart::getCopyright>("getCopyright as string"),
    shared<&Chart::metalColor>("metalColor(c as integer, angle as integer = 90) as integer"),
    shared(
        "silverColor(angle as integer = 90) as integer",
        [](int angle) { return Chart::metalColor(kSilver, angle); }),
    shared("goldColor(angle as integer = 90) as integer", [](int angle) { return Chart::metalColor(kGold, angle); }),
    shared<&Chart::glassEffect>(
        "glassEffect(glareSize as integer = 3, glareDirection as integer = 8, raisedEffect as integer = 5) as integer"),
    shared<&Chart::softLighting>("softLighting(direction as integer = 8, raisedEffect as integer = 4) as integer"),
});
// clang-format on

}  // namespace
}  // namespace zovella
