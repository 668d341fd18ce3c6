// The default arguments of an operation are written three times: in the engine's interfaces, in the wrappers and in
// the host's declarations, and the colour form of a host method repeats those of its integer form. The script registry
// has none, since a script gives every argument. This test reads the C++ defaults from the headers and the host's from
// the tables that the plug-in registers, and wants every two copies that both give a parameter a default to give it
// the same value. The values are compared, not their spellings: kTextColor and &hffff0002 agree, and so do the host's
// "" and C++'s null, since the glue passes a text that defaults to "" as null. A wrapper with defaults must wrap an
// interface, and a host method with defaults for which no other copy is found must be one that the host implements
// itself.

#include <fnmatch.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <zovella/constants.h>
#include <zovella/meter.h>
#include <zovella/polarchart.h>

#include "tests/host/cppheaders.h"
#include "tests/host/hostfixture.h"

namespace zovella::test {
namespace {

using standin::Kind;

// clang-format off
/// Where the copies differ on purpose, each with its reason. A key is the host class, the method, the parameter and,
/// for the colour form of a host method, " (colour form)"; it may hold shell wildcards.
const struct {
    const char* key;
    const char* reason;
} kDepartures[] = {
    {"ZVDataSetRuv.setDataLabelStyle fontcolor",
     "A host program that leaves out the colour gets black data-set labels; C++ starts every label style in the "
     "chart's text colour."},
    {"ZVPolarLayerRuv.setDataLabelStyle fontcolor",
     "A host program that leaves out the colour gets black polar labels; C++ starts every label style in the chart's "
     "text colour."},
    {"ZVSectorRuv.setJoinLine joinLineWidth",
     "A host program's sector join line is 1 pixel wide unless it says otherwise; in C++ -1 keeps the width of the "
     "chart's join lines."},
    {"ZVPyramid*Ruv.set*Label labelTemplate",
     "A host program's label setter passes its texts as they are, so that leaving them out clears the label; C++ "
     "gives \"{skip}\", which keeps it, so that the setter can hand out the label for styling alone."},
    {"ZVMultiChartRuv.Constructor * (colour form)", "A host program can make the chart in colours at the usual size."},
    {"ZVPieChartRuv.Constructor * (colour form)", "A host program can make the chart in colours at the usual size."},
    {"ZVPolarChartRuv.Constructor * (colour form)", "A host program can make the chart in colours at the usual size."},
    {"ZVThreeDScatterGroupRuv.setDataSymbol size (colour form)",
     "The colour form of the polygon symbol keeps the usual size."},
    {"ZVLayerRuv.setDataLabelStyle * (colour form)",
     "Host programs are given this declaration as it stands; its defaults before the colour serve no call, since the "
     "colour after them must be given."},
    {"ZVColorAxisRuv.setColorGradient underflowColor (colour form)",
     "The form with an array of colours asks for the underflow colour."},
};

/// The host methods with defaults that no C++ operation takes as they are declared, so that their defaults are written
/// only once. A key is the host class, the method and its parameters; it may hold shell wildcards.
const struct {
    const char* key;
    const char* reason;
} kHostOnly[] = {
    {"ZVBaseChartRuv.*Filter(labelStep, initialMargin)", "The host encodes a label filter itself."},
    {"ZVBaseChartRuv.Cross*Shape(width)", "The host encodes a symbol's shape itself."},
    {"ZVBaseChartRuv.RGB(r, g, b, a)", "The host packs a colour itself."},
    {"ZVBaseChartRuv.ColorToInteger(c, alpha)", "The host packs a colour itself, and only from a colour."},
    {"ZVBaseChartRuv.brushed*Color(*texture, angle)", "The host adds the texture to a metal colour itself."},
    {"ZVBaseChartRuv.goldColor(angle)", "The host names the metal colour of a fixed tint."},
    {"ZVBaseChartRuv.silverColor(angle)", "The host names the metal colour of a fixed tint."},
    {"ZVBaseChartRuv.set*Colors(paletteEntry)", "The host sets one of the palettes with the C++ setColors."},
    {"ZVXYChartRuv.addBarLayer(data, colors, depth)", "The host leaves out the names of the C++ form."},
};
// clang-format on

CppValue integer(long long value) {
    return {.kind = CppValue::Kind::Integer, .integer = value, .real = static_cast<double>(value)};
}
CppValue real(double value) { return {.kind = CppValue::Kind::Real, .real = value}; }

/// The names that default arguments use. A default with any other name stops the test, which then names it.
const CppNames& defaultNames() {
    static const CppNames names = {
        {"NoValue", real(NoValue)},
        {"kAutoAntiAlias", integer(kAutoAntiAlias)},
        {"kAutoColor", integer(kAutoColor)},
        {"kAutoTickLength", integer(BaseMeter::kAutoTickLength)},
        {"kBackgroundColor", integer(kBackgroundColor)},
        {"kCenter", integer(kCenter)},
        {"kCircleSymbol", integer(kCircleSymbol)},
        {"kDashLine", integer(kDashLine)},
        {"kDefaultGridColor", integer(PolarChart::kDefaultGridColor)},
        {"kLeft", integer(kLeft)},
        {"kLineColor", integer(kLineColor)},
        {"kLinearFilter", integer(kLinearFilter)},
        {"kNormalGlare", integer(kNormalGlare)},
        {"kNotGiven", integer(kNotGiven)},
        {"kOverlay", integer(kOverlay)},
        {"kPixelScale", integer(kPixelScale)},
        {"kQuadraticFilter", integer(kQuadraticFilter)},
        {"kSide", integer(kSide)},
        {"kSquareSymbol", integer(kSquareSymbol)},
        {"kStack", integer(kStack)},
        {"kTextColor", integer(kTextColor)},
        {"kTop", integer(kTop)},
        {"kTopLeft", integer(kTopLeft)},
        {"kTransparent", integer(kTransparent)},
        {"kXYAxisAtOrigin", integer(kXYAxisAtOrigin)},
    };
    return names;
}

/// A value as the parameter of a C++ type receives it, written so that equal values read the same.
std::string valueFor(const CppValue& value, const std::string& type) {
    char text[32];
    switch (value.kind) {
        case CppValue::Kind::Null: return type == "char*" ? "\"\"" : "null";
        case CppValue::Kind::Text: return "\"" + value.text + "\"";
        default: break;
    }
    if (type == "double" || type == "float") {
        std::snprintf(text, sizeof text, "%.17g", value.real);
    } else if (type == "bool") {
        return value.integer != 0 ? "true" : "false";
    } else {
        const long long whole = value.kind == CppValue::Kind::Real ? static_cast<long long>(value.real) : value.integer;
        std::snprintf(text, sizeof text, "%d", static_cast<int32_t>(whole));
    }
    return text;
}

std::string defaultOf(const CppParameter& parameter) {
    return parameter.defaultText.empty() ? ""
                                         : valueFor(evaluate(parameter.defaultText, defaultNames()), parameter.type);
}

CppValue hostValue(const standin::Value& value) {
    switch (value.kind()) {
        case Kind::Boolean: return {.kind = CppValue::Kind::Boolean, .integer = value.asBool()};
        case Kind::Integer:
        case Kind::Color: return integer(value.asInt());
        case Kind::Double: return real(value.asDouble());
        case Kind::String:
            if (value.asString().empty()) return {};
            return {.kind = CppValue::Kind::Text, .text = value.asString()};
        default: return {};
    }
}

std::string defaultOf(const standin::Parameter& parameter, const std::string& cppType) {
    return parameter.defaultValue ? valueFor(hostValue(*parameter.defaultValue), cppType) : "";
}

/// The C++ type that takes a host type as it is.
std::string cppTypeOf(const standin::Parameter& parameter) {
    switch (parameter.type.kind) {
        case Kind::Boolean: return "bool";
        case Kind::Double: return "double";
        case Kind::String: return "char*";
        case Kind::Integer:
        case Kind::Color: return "int";
        default: return "";
    }
}

/// How well a C++ parameter takes what the glue makes of a host parameter: 0 not at all, 1 through a conversion, 2
/// as it is.
int fit(const standin::Parameter& host, const std::string& type, const CppHeaders& headers) {
    const Kind kind = host.type.kind;
    const bool isDate = kind == Kind::Object && standin::isSameName(host.type.className, "date");
    const bool isPath = kind == Kind::Object && standin::isSameName(host.type.className, "folderitem");
    if (host.type.isArray) {
        if (kind == Kind::Integer || kind == Kind::Color) return type == "IntArray" ? 2 : 0;
        if (kind == Kind::Double || isDate) return type == "DoubleArray" ? 2 : 0;
        if (kind == Kind::String || isPath) return type == "StringArray" ? 2 : 0;
        return 0;
    }
    switch (kind) {
        case Kind::Integer:
        case Kind::Color: return type == "int" ? 2 : headers.enums.contains(type) || type == "unsigned" ? 1 : 0;
        case Kind::Double: return type == "double" ? 2 : 0;
        case Kind::Boolean: return type == "bool" ? 2 : 0;
        case Kind::String: return type == "char*" ? 2 : type == "char" ? 1 : 0;
        default:
            if (isDate) return type == "double" ? 2 : 0;
            if (isPath) return type == "char*" ? 2 : 0;
            return type.ends_with("*") ? 2 : type.ends_with("Array") ? 1 : 0;
    }
}

/// The operation of that name that the glue calls with what a host method declares: the one that fits best, with as
/// many parameters or with further ones that have defaults. Failing that, the same with the name followed by 2, which
/// is how the C++ interfaces tell some overloads apart. Null for none.
const CppFunction* operationOf(const standin::Method& method, const std::string& name, const CppHeaders& headers,
                               const std::vector<std::string>& scopes) {
    const CppFunction* best = nullptr;
    int bestScore = 0;
    for (const auto& scope : scopes) {
        for (const CppFunction* candidate : headers.find(scope, name)) {
            const auto& parameters = candidate->parameters;
            const size_t count = method.parameters.size();
            if (parameters.size() < count || (parameters.size() > count && parameters[count].defaultText.empty())) {
                continue;
            }
            int score = parameters.size() == count ? 2 : 1;
            for (size_t i = 0; i < count && score > 0; ++i) {
                const int quality = fit(method.parameters[i], parameters[i].type, headers);
                score = quality == 0 ? 0 : score + quality;
            }
            if (score > bestScore) best = candidate, bestScore = score;
        }
    }
    if (!best && !name.ends_with('2')) return operationOf(method, name + "2", headers, scopes);
    return best;
}

/// The C++ classes or namespaces that a host class stands for.
std::vector<std::string> cppScopesOf(const std::string& hostClass, bool shared) {
    if (shared && hostClass == "ZVBaseChartRuv") return {"Chart", ""};
    const std::string name = hostClass.substr(2, hostClass.size() - 5);
    static const std::map<std::string, std::string> renamed = {
        {"Array", "ArrayMath"}, {"MLTable", "ZVMLTable"}, {"RadialAxis", "Axis"}, {"ScatterLayer", "LineLayer"}};
    const auto found = renamed.find(name);
    return {found == renamed.end() ? name : found->second};
}

bool isColorForm(const standin::Method& method) {
    return std::ranges::any_of(method.parameters, [](const auto& p) { return p.type.kind == Kind::Color; });
}

/// The integer form of which a method is the colour form, or null.
const standin::Method* integerFormOf(const standin::Method& colorForm, const standin::Class& owner) {
    for (const auto& method : owner.methods) {
        if (!standin::isSameName(method.name, colorForm.name) ||
            method.parameters.size() != colorForm.parameters.size()) {
            continue;
        }
        const bool matches =
            std::ranges::equal(method.parameters, colorForm.parameters, [](const auto& a, const auto& b) {
                return a.type.kind == (b.type.kind == Kind::Color ? Kind::Integer : b.type.kind) &&
                       a.type.isArray == b.type.isArray;
            });
        if (matches) return &method;
    }
    return nullptr;
}

/// Collects the differences, each under its key, with the values and where they are written.
class Differences {
public:
    void add(const std::string& key, const std::string& detail) {
        std::string& entry = found_[key];
        entry += (entry.empty() ? "" : "; ") + detail;
    }

    const std::map<std::string, std::string>& found() const { return found_; }

private:
    std::map<std::string, std::string> found_;
};

std::string orNone(const std::string& value) { return value.empty() ? "none" : value; }

/// Compares the defaults of each wrapper with those of the interface that it wraps, and lists under `uncompared` the
/// wrappers with defaults that wrap none.
void compareInterfacesWithWrappers(const CppHeaders& engine, const CppHeaders& wrappers, Differences& differences,
                                   std::map<std::string, std::string>& uncompared) {
    // An enumeration travels as an int.
    const auto typesOf = [&](const CppFunction& f) {
        std::vector<std::string> types;
        for (const auto& p : f.parameters) types.push_back(engine.enums.contains(p.type) ? "int" : p.type);
        return types;
    };
    for (const auto& wrapper : wrappers.functions) {
        const std::string scope = wrapper.scope == "ZVLine" ? "Line" : wrapper.scope;
        // A wrapper's constructor makes its chart with the factory, and the wrappers gather the free functions.
        const std::string name = wrapper.name == wrapper.scope ? "create" : wrapper.name;
        bool wrapped = false;
        for (const auto& operation : engine.functions) {
            const bool sameScope = operation.scope == scope || (scope == "Chart" && operation.scope.empty());
            if (!sameScope || operation.name != name || typesOf(operation) != typesOf(wrapper)) continue;
            wrapped = true;
            for (size_t i = 0; i < wrapper.parameters.size(); ++i) {
                const std::string a = defaultOf(operation.parameters[i]);
                const std::string b = defaultOf(wrapper.parameters[i]);
                if (a == b) continue;
                differences.add(scope + "::" + wrapper.name + " " + wrapper.parameters[i].name,
                                operation.where + " " + orNone(a) + ", " + wrapper.where + " " + orNone(b));
            }
        }
        const bool hasDefaults =
            std::ranges::any_of(wrapper.parameters, [](const auto& p) { return !p.defaultText.empty(); });
        if (!wrapped && hasDefaults) uncompared[scope + "::" + wrapper.name] = wrapper.where + " wraps no interface";
    }
}

/// Compares the defaults of a host method with those of the C++ operation that the glue calls with it. False when
/// there is none.
bool compareHostWithCpp(const standin::Class& owner, const standin::Method& method, bool shared,
                        const CppHeaders& headers, Differences& differences) {
    const auto scopes = cppScopesOf(owner.name, shared);
    // The engine makes a chart with a factory, the wrapper with its constructor.
    const std::vector<std::string> names = standin::isSameName(method.name, "Constructor")
                                               ? std::vector<std::string>{"create", scopes.front()}
                                               : std::vector<std::string>{method.name};
    bool found = false;
    for (const auto& name : names) {
        const CppFunction* operation = operationOf(method, name, headers, scopes);
        if (!operation) continue;
        found = true;
        for (size_t i = 0; i < method.parameters.size(); ++i) {
            const auto& parameter = method.parameters[i];
            const auto& cpp = operation->parameters[i];
            if (!parameter.defaultValue || cpp.defaultText.empty()) continue;
            const std::string a = defaultOf(parameter, cpp.type);
            const std::string b = defaultOf(cpp);
            if (a == b) continue;
            differences.add(owner.name + "." + method.name + " " + parameter.name,
                            "host " + a + ", " + operation->where + " " + b);
        }
    }
    return found;
}

/// Compares the defaults of a colour form with those of its integer form. False when it has none.
bool compareColorFormWithIntegerForm(const standin::Class& owner, const standin::Method& colorForm,
                                     Differences& differences) {
    const standin::Method* integerForm = integerFormOf(colorForm, owner);
    if (!integerForm) return false;
    size_t colorsUpTo = 0;
    for (size_t i = 0; i < colorForm.parameters.size(); ++i) {
        const auto& type = colorForm.parameters[i].type;
        if (type.kind == Kind::Color && !type.isArray) colorsUpTo = i + 1;
    }
    for (size_t i = 0; i < colorForm.parameters.size(); ++i) {
        const auto& parameter = colorForm.parameters[i];
        const std::string type = cppTypeOf(parameter);
        const std::string ofIntegerForm = defaultOf(integerForm->parameters[i], type);
        const std::string given = defaultOf(parameter, type);
        if ((i < colorsUpTo ? "" : ofIntegerForm) == given) continue;
        differences.add(owner.name + "." + colorForm.name + " " + parameter.name + " (colour form)",
                        "integer form " + orNone(ofIntegerForm) + ", colour form " + orNone(given));
    }
    return true;
}

bool hasDefaults(const standin::Method& method) {
    return std::ranges::any_of(method.parameters, [](const auto& p) { return p.defaultValue.has_value(); });
}

std::string keyOf(const standin::Class& owner, const standin::Method& method) {
    std::string key = owner.name + "." + method.name + "(";
    for (const auto& parameter : method.parameters) key += (key.ends_with('(') ? "" : ", ") + parameter.name;
    return key + ")";
}

/// Fails for each key that no entry allows, with what was found under it, and for each entry that allows none.
template <typename Entries>
void expectAllowed(const std::map<std::string, std::string>& found, const Entries& entries) {
    std::vector<bool> used(std::size(entries));
    for (const auto& [key, detail] : found) {
        bool allowed = false;
        for (size_t i = 0; i < std::size(entries); ++i) {
            if (fnmatch(entries[i].key, key.c_str(), 0) == 0) allowed = used[i] = true;
        }
        EXPECT_TRUE(allowed) << key << ": " << detail;
    }
    for (size_t i = 0; i < std::size(entries); ++i) EXPECT_TRUE(used[i]) << entries[i].key << " is not needed";
}

std::vector<std::filesystem::path> headersIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".h") files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

TEST(Defaults, AgreeWhereverTwoCopiesGiveOne) {
    const std::filesystem::path source = ZOVELLA_SOURCE_DIR;
    const CppHeaders engine = readCppHeaders(headersIn(source / "include/zovella"));
    auto wrapperFiles = headersIn(source / "api/wrappers");
    wrapperFiles.push_back(source / "api/finance/financechart.h");
    const CppHeaders wrappers = readCppHeaders(wrapperFiles);

    Differences differences;
    std::map<std::string, std::string> uncompared;
    compareInterfacesWithWrappers(engine, wrappers, differences, uncompared);
    const CheckedHost host;
    for (const standin::Class* owner : host.classes()) {
        for (const bool shared : {false, true}) {
            for (const auto& method : shared ? owner->sharedMethods : owner->methods) {
                bool compared = false;
                if (isColorForm(method)) {
                    compared = compareColorFormWithIntegerForm(*owner, method, differences);
                } else {
                    // Each set of headers is held to the host, so neither comparison may be skipped.
                    compared = compareHostWithCpp(*owner, method, shared, engine, differences);
                    compared = compareHostWithCpp(*owner, method, shared, wrappers, differences) || compared;
                }
                if (!compared && hasDefaults(method)) uncompared[keyOf(*owner, method)] = "no other copy was found";
            }
        }
    }

    expectAllowed(differences.found(), kDepartures);
    // An operation that was renamed or no longer fits its wrapper or host method would otherwise leave them unchecked.
    expectAllowed(uncompared, kHostOnly);
}

}  // namespace
}  // namespace zovella::test
