/*
 * Turns a 16-bit choice into an argument for one parameter of a plug-in method. `make` seeds a
 * `Dice` with the choice and lets its temper decide between the declared default, a value that
 * suits the parameter's lowered name, and a hostile one; scalars, arrays and host objects then
 * draw from that same `Dice`. Results that `remember` stored after earlier calls feed
 * `plausibleInteger`, so a choice repeats its value only if the calls before it left the same
 * codes. Files come from one temporary folder, made at its first use and shared by later inputs.
 */
#include "fuzz/host/values.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace zovella::fuzzing {
namespace {

using standin::Kind;
using standin::Parameter;
using standin::Value;

// Also marks the gaps that `plausibleSeries` leaves in its data.
constexpr double kNoValue = 1.7e308;
constexpr double kSomeDate = 63713433600;
constexpr double kDay = 86400;
constexpr int kMaxPictureSize = 400;
constexpr int kMaxCount = 60;

// clang-format off
constexpr int kHostileIntegers[] = {
    0, 0, -1, -1, -2, -100, 1, 255, 1000, 32767, 65536, -65536, 1000000, -1000000, 0x3FFFFFFF, 0x40000000, -0x40000000,
    INT_MAX, INT_MAX, INT_MAX - 1, INT_MIN, INT_MIN, INT_MIN + 1};

// `pick` chooses a position, not a distinct value, so an entry that is listed twice, such as NAN,
// comes up twice as often as a single one.
constexpr double kHostileNumbers[] = {
    0, 0, -1, -0.5, kNoValue, kNoValue, -kNoValue, NAN, NAN, INFINITY, -INFINITY, 1e308, -1e308, 1e-308, 5e-324, 1e-9,
    1e-4, 1000, 1e5, -1e5, 1e9, 2147483647, -2147483648.0, 1e15, 1e18, -1e18, 1e100, kSomeDate};

constexpr unsigned kSpecialColors[] = {
    0xFF000000, 0xFFFFFFFF, 0xFFFF0000, 0xFFFF0001, 0xFFFF0002, 0xFFFF0007, 0xFFFF0008, 0x80FF0000, 0xC00000FF, 0};

const char* const kTexts[] = {
    "North", "Rain and snow", "two\nlines", "-", "~", "-minor", "~5", " ", "caf\xC3\xA9 \xE2\x82\xAC", "x", "y",
    "<*font=bold,size=12,color=FF0000*>big<*/font*><*br*>m<*super*>2", "<*img=@Square,width=9,color=00FF00*> key",
    "<*block,angle=30,maxwidth=40,halign=right*>one two three<*/*>", "{value}", "{label} {percent|1}%"};

const char* const kFormats[] = {
    "{value}", "{value|2,.}", "{value|mmm dd, yyyy}", "{value|hh:nn:ss a}", "{value|w}", "{value|E3}", "{value|P4}",
    "{label} {percent}%", "x={x}&l={xLabel}&s={dataSet}&n={dataSetName}", "{={value}*2/{x}}", "{field0} {dsField0}",
    "{totalValue} {accValue} {accPercent}", "{high} {low} {open} {close}", "{top} {bottom} {max} {min} {med}",
    "{z} {dir} {len} {radius} {angle}", "<*font=bold*>{value|G}", "title='{dataGroupName} {sector} {index}'",
    "align", "<", ">=", "==", "else", "{default}", "{disable}"};

const char* const kHostileTexts[] = {
    "", "", "{", "{value|", "{value|999999999}", "{=1/0}", "{field2147483647}", "<*", "<*/*><*/font*>", "\xFF\xC3",
    "<*size=1e9*>x", "<*size=-1*>x", "<*block,width=2147483647*>x", "<*advance=2147483647*>x<*advance=9*>y",
    "<*img=@Circle,width=99999,height=99999*>", "\n\n\n", "%s%n", "\xF0\x9F\x98\x80\xD7\x90"};

const char* const kFonts[] = {"normal", "bold", "italic", "boldItalic", "", "no such font"};
const char* const kPictureFiles[] = {"in.png", "in.gif", "in.jpg", "in.wmp"};
const char* const kOutputFiles[] = {"out.png", "out.gif", "out.jpg", "out.wmp", "out.bmp", "out.svg", "out.svgz", "out"};
// clang-format on

/// Words that tie the methods that make a code to the parameters that take it.
const struct {
    // A word may stand in several rows: the result of a method with "shape" in its name is kept
    // for parameters that mention "shape" and for those that mention "symbol".
    std::string_view method, parameter;
} kCodes[] = {{"color", "color"},     {"shape", "shape"},   {"shape", "symbol"},          {"effect", "effect"},
              {"lighting", "effect"}, {"filter", "filter"}, {"regression", "regression"}, {"cleartype", "antialias"}};

std::string lowered(std::string text) {
    // The cast matters for bytes above 0x7F: where `char` is signed they are negative, and
    // `std::tolower` is undefined for negative values other than EOF.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Matches parts of a name, so "time" also finds "endtime"; `isOneOf` needs the whole name. Both
// compare case, so callers pass lowered parameter names, while method names keep their own case in
// `isOneOf`.
bool mentions(std::string_view name, std::initializer_list<std::string_view> words) {
    return std::ranges::any_of(words, [&](std::string_view word) { return name.find(word) != name.npos; });
}

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::count(names, name) > 0;
}

/// The only folder that is written to. It starts with a small picture in each format that can be read.
class Folder {
public:
    Folder() : path_(std::filesystem::temp_directory_path() / "zovella-XXXXXX") {
        // `mkdtemp` replaces the six X's inside `path_` itself, so later paths use the real folder
        // name.
        if (!mkdtemp(path_.data())) throw standin::Error("cannot make " + path_);
        const standin::Object chart = host().create("ZVXYChartRuv", 12, 9, 0x3366CC, 0xFF8800);
        for (const char* name : kPictureFiles) chart.call("makeChart", host().file(pathOf(name)));
    }
    ~Folder() { std::filesystem::remove_all(path_); }

    std::string pathOf(const char* name) const { return path_ + '/' + name; }

private:
    std::string path_;
};

std::string temporaryPath(const char* name) {
    // A local static delays the folder until a file is first needed, as its constructor already
    // calls the host, and keeps it until the process exits.
    static const Folder folder;
    return folder.pathOf(name);
}

// The action must have a method here. In a finance chart these names count as picture sizes in
// every method; in other classes, only in the four methods listed.
bool isPictureSize(const Action& action, const std::string& name) {
    if (!isOneOf(name, {"width", "height", "newwidth", "newheight"})) return false;
    return isOneOf(action.method->name, {"Constructor", "setSize", "resize", "clone"}) ||
           action.type->name == "ZVFinanceChartRuv";
}

/// Asking for a vast picture or for millions of values rightly takes time and memory.
int modestInteger(int value, const Action& action, const std::string& name) {
    // Only the upper end is cut, so INT_MAX becomes 400 while -1 and INT_MIN still reach the
    // plug-in.
    if (isPictureSize(action, name)) return std::min(value, kMaxPictureSize);
    // The picture grows to hold its shadow, and a finance chart's panes to hold its margins.
    const bool growsPicture = (action.method->name == "setDropShadow" && name != "colorvalue") ||
                              (action.type->name == "ZVFinanceChartRuv" && name.ends_with("margin"));
    // Offsets and margins can enlarge the picture in either direction, so both ends are cut:
    // -1000000 becomes -400.
    if (growsPicture) return std::clamp(value, -kMaxPictureSize, kMaxPictureSize);
    // "len" is too common a name to limit everywhere; it is a count of values to make only in
    // these places.
    const bool makesValues = action.type->name == "ZVRanSeriesRuv" || action.method->name == "insert";
    const bool isCount = isOneOf(name, {"noofrows", "xsamples", "ysamples", "iteration"}) ||
                         (makesValues && name == "len") || (action.isConstructor() && name == "noofcols") ||
                         (action.method->name == "addTable" && isOneOf(name, {"col", "row"}));
    return isCount ? std::min(value, kMaxCount) : value;
}

/// A blur is the number of pixels that are averaged in each direction. One far beyond any picture costs nothing.
double modestNumber(double value, const std::string& name) {
    // Of the hostile numbers only 1000 falls in this range and becomes 5. 1e5 and above pass
    // unchanged, and so does NAN, since its comparisons are false.
    return name == "blur" && value > 5 && value < 1e5 ? 5 : value;
}

double plausibleNumber(const std::string& name, Dice& dice) {
    // The first match wins, so the order of these tests carries meaning: "fontangle" must skip
    // this one to become an angle, and "starttime" must meet the date test before the one for
    // "start".
    if (mentions(name, {"font"}) && !mentions(name, {"angle"})) return dice.between(6, 14);
    if (mentions(name, {"angle", "rotation", "elevation", "twist", "direction"}) || isOneOf(name, {"a1", "a2"}))
        return dice.oneIn(2) ? 45 * dice.between(-2, 8) : dice.between(-90, 360);
    // An end time lies up to 89 days after the base and other dates up to 8, so a range mostly
    // runs forwards but can be empty or reversed.
    if (mentions(name, {"time", "date"})) return kSomeDate + kDay * dice.below(name == "endtime" ? 90 : 9);
    // Lower limits span -20 to 30 and upper ones 40 to 120, so a plausible pair is in order
    // whatever the dice give.
    if (mentions(name, {"lower", "min", "start"})) return dice.between(-2, 3) * 10;
    if (mentions(name, {"upper", "max", "end"})) return dice.between(4, 12) * 10;
    if (mentions(name, {"inc"})) return dice.between(0, 5) * 5;
    if (mentions(name, {"ratio", "gap", "intensity", "brightness", "tension", "blur", "extension", "confidence"}))
        return dice.between(0, 12) / 10.0;
    return dice.oneIn(3) ? dice.between(0, 8) / 4.0 : dice.between(-10, 100);
}

std::string plausibleText(const std::string& name, Dice& dice) {
    if (mentions(name, {"font", "bold", "italic", "normal"})) return dice.pick(kFonts);
    if (mentions(name, {"path", "img"})) return temporaryPath(dice.pick(kPictureFiles));
    if (mentions(name, {"format", "template", "attr", "condition"})) return dice.pick(kFormats);
    if (name == "id") return dice.oneIn(2) ? "x" : "y";
    if (name == "metrics") return "30,20,200,150";
    if (name == "imagemap") return "<area shape=\"rect\" coords=\"0,0,90,90\" href=\"a?x=1&y=2\" title='t'>";
    return dice.pick(kTexts);
}

Value makeHostObject(const Action& action, const std::string& className, bool hostile, Dice& dice) {
    if (hostile && dice.oneIn(2)) return nullptr;
    if (className == "date") {
        // Year and month may be any hostile integer, and the day runs from 0 to 39, past both ends
        // of a month.
        if (hostile) return host().date(dice.pick(kHostileIntegers), dice.pick(kHostileIntegers), dice.below(40));
        return host().date(2020, dice.between(1, 3), dice.between(1, 28), dice.below(24));
    }
    if (className == "folderitem") {
        // Nothing here creates the folder "missing", so the path has no parent folder, and the
        // route to it varies as well.
        if (hostile) return host().file(temporaryPath("missing/file.png"), standin::FileRoute(dice.below(4)));
        // Methods that write get the "out" names, which differ from the "in" names, so the sample
        // pictures stay intact for later reads.
        const bool writes = action.method->name.starts_with("out") || action.method->name == "makeChart";
        return host().file(temporaryPath(writes ? dice.pick(kOutputFiles) : dice.pick(kPictureFiles)));
    }
    if (className != "picture") return nullptr;
    // At most 9 by 9 pixels, with a depth of 16, 24 or 32.
    standin::Picture picture{dice.between(1, 9), dice.between(1, 9), {}, {}, 8 * dice.between(2, 4)};
    for (int i = 0; i < picture.width * picture.height; ++i) picture.pixels.push_back(dice.below(0x1000000));
    // The mask has one entry for each pixel, all with the same value.
    if (dice.oneIn(2)) picture.mask.assign(picture.pixels.size(), dice.below(256));
    return host().picture(picture);
}

/// Most arrays of one chart are equally long, and a surface's values fill its grid.
int plausibleLength(const Action& action, const std::string& name, Dice& dice) {
    constexpr int kUsual = 6;
    if (action.type->name == "ZVFinanceChartRuv") return 40;
    // A grid of 6 by 6 needs 36 values. One time in three the length is drawn as for other arrays,
    // so that it usually does not fill the grid.
    if (name == "zdata" && !dice.oneIn(3)) return kUsual * kUsual;
    return dice.oneIn(8) ? dice.between(1, 30) : kUsual;
}

std::vector<double> plausibleSeries(const std::string& name, int length, Dice& dice) {
    constexpr double kDateSteps[] = {60, 3600, kDay, kDay, 31 * kDay};
    const bool isDates = mentions(name, {"time"}) || dice.oneIn(30);
    // Dates rise in every case, "xdata" and "ydata" six times in ten, and other series once in
    // ten.
    const bool rises = isDates || dice.below(10) < (mentions(name, {"xdata", "ydata"}) ? 6 : 1);
    const double step = isDates ? dice.pick(kDateSteps) : dice.between(1, 20);
    const int lowest = dice.oneIn(3) ? -50 : 1;
    const bool hasGaps = dice.oneIn(6);
    std::vector<double> series;
    for (int i = 0; i < length; ++i) {
        // A rising series with step 5 runs 0, 5, 10; one of dates starts at `kSomeDate` instead. A
        // gap replaces the value but not its place, so the values after it keep their positions.
        const double value = rises ? (isDates ? kSomeDate : 0) + i * step : dice.between(lowest, 100);
        series.push_back(hasGaps && dice.oneIn(4) ? kNoValue : value);
    }
    return series;
}

}  // namespace

Value ValueMaker::make(const Action& action, const Parameter& parameter, Choice choice) {
    // A parameter without a default falls through and gets a plausible value, as `hostile` is
    // false for this temper.
    if (temperOf(choice) == Temper::Default && parameter.defaultValue) return *parameter.defaultValue;
    const bool hostile = temperOf(choice) == Temper::Hostile;
    Dice dice(choice);
    return parameter.type.isArray ? makeArray(action, parameter, hostile, dice)
                                  : makeScalar(action, parameter, hostile, dice);
}

// Expects the result of a call that has already been made. The keys are views of the literals in
// `kCodes`, so they outlive the map.
void ValueMaker::remember(const standin::Method& method, int result) {
    for (const auto& code : kCodes) {
        if (mentions(lowered(method.name), {code.method})) codes_[code.parameter].push_back(result);
    }
}

int ValueMaker::plausibleInteger(const std::string& name, Dice& dice) {
    // An entry exists only once a code has been pushed into it, so `pick` does not meet an empty
    // list. Each matching word has an even chance; if all fail, the guesses below apply.
    for (const auto& [word, codes] : codes_) {
        if (mentions(name, {word}) && dice.oneIn(2)) return dice.pick(codes);
    }
    // The conversion to int keeps the bits, so 0xFFFF0002 is passed as -65534.
    if (mentions(name, {"color"})) return dice.oneIn(3) ? dice.pick(kSpecialColors) : dice.below(0x1000000);
    if (mentions(name, {"linewidth", "edgewidth", "gridwidth", "tickwidth"})) return dice.between(0, 4);
    // First corners lie within 10 to 70 and second ones within 60 to 140, so most boxes have a
    // positive size, but some are empty or inverted.
    if (isOneOf(name, {"x", "y", "x1", "y1", "leftx", "topy", "left", "top"})) return dice.between(10, 70);
    if (isOneOf(name, {"cx", "cy", "x2", "y2", "rightx", "bottomy", "right", "bottom"})) return dice.between(60, 140);
    if (mentions(name, {"width", "height", "radius", "length", "ydepth"}) || isOneOf(name, {"r", "r2", "rx", "ry"}))
        return dice.between(10, 110);
    if (name == "resolution") return dice.oneIn(2) ? 3600 : 86400;
    if (mentions(name, {"dataset", "group", "col", "row", "index"}) || name == "i") return dice.below(3);
    return dice.oneIn(3) ? dice.between(0, 20) : dice.below(6);
}

Value ValueMaker::makeScalar(const Action& action, const Parameter& parameter, bool hostile, Dice& dice) {
    // A parameter named just "c" is treated as a colour, since no word test would recognise it.
    const std::string name = parameter.name == "c" ? "color" : lowered(parameter.name);
    switch (parameter.type.kind) {
        case Kind::Boolean: return dice.oneIn(2);
        case Kind::Integer:
        case Kind::Color:
            if (hostile) return modestInteger(dice.pick(kHostileIntegers), action, name);
            // Must come before the guess by name, which would give a "width" of 10 to 110 rather
            // than a picture of 120 to 220.
            return isPictureSize(action, name) ? dice.between(120, 220) : plausibleInteger(name, dice);
        case Kind::Double:
            return hostile ? modestNumber(dice.pick(kHostileNumbers), name) : plausibleNumber(name, dice);
        case Kind::String:
            if (!hostile) return plausibleText(name, dice);
            // One in six is nil and one in twelve of the rest is a long run without a break; the
            // others come from the table.
            return dice.oneIn(6) ? Value() : dice.oneIn(12) ? Value(std::string(300, 'W')) : dice.pick(kHostileTexts);
        default: return makeHostObject(action, lowered(parameter.type.className), hostile, dice);
    }
}

Value ValueMaker::makeArray(const Action& action, const Parameter& parameter, bool hostile, Dice& dice) {
    if (hostile && dice.oneIn(10)) return nullptr;
    const std::string name = lowered(parameter.name);
    // A third of the hostile arrays that are not nil get 0 to 3 elements, so their length
    // disagrees with that of their neighbours.
    const int length = hostile && dice.oneIn(3) ? dice.below(4) : plausibleLength(action, name, dice);

    std::vector<Value> elements;
    if (parameter.type.kind == Kind::Double) {
        for (const double value : plausibleSeries(name, length, dice)) elements.emplace_back(value);
    } else if (parameter.type.kind == Kind::Integer && mentions(name, {"polygon", "shape", "coor"})) {
        for (int i = 0; i < length; ++i) elements.emplace_back(dice.between(-500, 1000));
    } else if (parameter.type.kind == Kind::Integer && mentions(lowered(action.method->name), {"gradientcolor"})) {
        // Even places hold rising positions and odd ones colours. With length 6 the divisor is 9,
        // and the positions are 0, 113 and 227. The divisor is odd for any length, so it cannot be
        // zero.
        for (int i = 0; i < length; ++i)
            elements.emplace_back(i % 2 ? dice.below(0x1000000) : 512 * i / (length * 2 - 3));
    } else {
        // Elements are made one by one under the array's own name, so an array of colours gets
        // colours.
        for (int i = 0; i < length; ++i) elements.push_back(makeScalar(action, parameter, false, dice));
    }
    if (!hostile) return elements;

    // A hostile array starts as a plausible one, and only some elements are replaced, so that bad
    // values also sit among good ones.
    const Value repeated = makeScalar(action, parameter, true, dice);
    const bool repeats = dice.oneIn(2);
    const int rarity = dice.between(1, 5);
    for (Value& element : elements) {
        // With a rarity of 1 every element is replaced, with 5 about one in five. Either one value
        // recurs in all those places or each gets its own.
        if (dice.oneIn(rarity)) element = repeats ? repeated : makeScalar(action, parameter, true, dice);
    }
    return elements;
}

std::string describe(const Value& value) {
    char number[32];
    switch (value.kind()) {
        case Kind::Nil: return "nullptr";
        case Kind::Boolean: return value.asBool() ? "true" : "false";
        case Kind::Integer:
        case Kind::Color: return std::to_string(value.asInt());
        // Fifteen digits with sign, point and exponent need at most 22 characters, so the buffer
        // suffices.
        case Kind::Double: std::snprintf(number, sizeof number, "%.15g", value.asDouble()); return number;
        case Kind::Object: return value.className();
        case Kind::Variable: return "variable";
        case Kind::String: {
            std::string text = "\"";
            // Only line breaks and quotes are escaped; other bytes, including invalid UTF-8, are
            // printed as they are.
            for (const char c : value.asString()) text += c == '\n' ? "\\n" : c == '"' ? "\\\"" : std::string(1, c);
            return text + '"';
        }
        case Kind::Array: break;
    }
    // Only arrays get here. Nested ones recurse, and an empty one gives "{}".
    std::string list;
    for (const Value& element : value.elements()) list += (list.empty() ? "" : ", ") + describe(element);
    return '{' + list + '}';
}

}  // namespace zovella::fuzzing
