// Sequences of host calls through the stand-in, after which every chart that is left is made and asked for its image
// map. With ZOVELLA_FUZZ_TRACE set in the environment, each call is printed before it is made.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz/host/script.h"
#include "fuzz/host/values.h"
#include "fuzz/target.h"

namespace zovella::fuzzing {
namespace {

using standin::Kind;
using standin::Object;
using standin::Value;

const bool kTraces = std::getenv("ZOVELLA_FUZZ_TRACE") != nullptr;

/// Whether the method is documented to borrow an object that the host program must keep alive.
bool borrowsArguments(const standin::Method& method) {
    constexpr std::string_view kBorrowers[] = {"syncAxis", "copyAxis"};
    return std::ranges::count(kBorrowers, method.name) > 0 || method.name.ends_with("AxisWithViewPort");
}

/// The length of a simulated history is a requested count, given as a span of time.
void limitHistory(std::vector<Value>& arguments) {
    constexpr double kMaxSessions = 500;
    const double latest = arguments[1].asDouble() + kMaxSessions * std::clamp(arguments[3].asInt(), 1, 86400);
    if (arguments[2].asDouble() > latest) arguments[2] = latest;
}

class Program {
public:
    void perform(const Call& call) {
        const Action& action = actionOf(call);
        Object* const receiver = action.needsReceiver() ? find(action.type->name, call.receiver) : nullptr;
        if (action.needsReceiver() && !receiver) return;
        if (!action.method) return release(*receiver);
        const size_t origin = receiver ? origins_[receiver - objects_.data()] : objects_.size();

        const Object self = receiver                 ? *receiver
                            : action.isConstructor() ? host().instantiate(action.type->name)
                                                     : Object();
        if (action.isConstructor()) keep(self, origin);
        const std::vector<Value> arguments = argumentsFor(call);
        trace(self, action.again ? action.method->name + " again" : action.method->name, arguments);
        const Value result = host().invoke(*action.method, self, arguments).result;
        if (result.kind() == Kind::Integer) values_.remember(*action.method, result.asInt());
        if (result.kind() == Kind::Object && host().findClass(result.className()).record) {
            keep(result, origin);
            if (kTraces) std::fprintf(stderr, "    -> %s, a %s\n", nameOf(result).c_str(), result.className().c_str());
        }
    }

    /// Makes the charts that are left. After each, releases it with all that came from it, so that a later chart which
    /// still points into it is caught.
    void makeCharts() {
        constexpr int kMaxCharts = 3;
        int made = 0;
        const bool newestFirst = objects_.size() % 4 < 2;
        for (size_t n = 0; n < objects_.size() && made < kMaxCharts; ++n) {
            const size_t index = newestFirst ? objects_.size() - 1 - n : n;
            if (!isA(objects_[index], "ZVBaseChartRuv")) continue;
            try {
                makeChart(objects_[index]);
                ++made;
            } catch (const standin::HostException&) {
                // A chart from an empty constructor is not initialised.
            }
            for (size_t i = index; i < objects_.size(); ++i) {
                if (origins_[i] == index) release(objects_[i]);
            }
        }
    }

private:
    static bool isA(const Object& object, std::string_view className) {
        return !object.isNil() && host().findClass(object.className()).isA(className);
    }

    void keep(const Object& object, size_t origin) {
        objects_.push_back(object);
        origins_.push_back(origin);
    }

    void release(Object& object) const {
        if (kTraces && !object.isNil()) std::fprintf(stderr, "%s = nullptr\n", nameOf(object).c_str());
        object = nullptr;
    }

    void makeChart(const Object& chart) const {
        // Vector output takes other ways through the painting code, so only some charts get it from the start.
        const bool vectors = objects_.size() % 2 == 0;
        trace(chart, "makeChart", {vectors ? "with vector output" : "without vector output"});
        if (vectors) chart.call("enableVectorOutput");
        chart.call("makeChart", host().constant("kBMP"));
        chart.call("makeChart", host().constant("kSVG"));
        chart.call("getHTMLImageMap", "page", "", "title='{value} {label}'");
    }

    Object* find(std::string_view className, unsigned age) {
        std::vector<Object*> fitting;
        for (Object& object : objects_) {
            if (isA(object, className)) fitting.push_back(&object);
        }
        return fitting.empty() ? nullptr : fitting[fitting.size() - 1 - age % fitting.size()];
    }

    Value argumentFor(const Action& action, const standin::Parameter& parameter, Choice choice) {
        if (parameter.isByRef) return Value(&variable_);
        const std::string& className = parameter.type.className;
        if (parameter.type.kind != Kind::Object || !host().findClass(className).record)
            return values_.make(action, parameter, choice);

        const unsigned age = choice / 8;
        if (temperOf(choice) == Temper::Hostile) return age % 2 ? Object() : host().instantiate(className);
        const Object* const object = find(className, age);
        if (object && borrowsArguments(*action.method)) borrowed_.push_back(*object);
        return object ? *object : Object();
    }

    std::vector<Value> argumentsFor(const Call& call) {
        const Action& action = actionOf(call);
        std::vector<Value> arguments;
        for (const standin::Parameter& parameter : action.method->parameters)
            arguments.push_back(argumentFor(action, parameter, call.arguments.at(arguments.size())));
        if (action.method->name == "Constructor" && action.type->name == "ZVFinanceSimulatorRuv" && !arguments.empty())
            limitHistory(arguments);
        return arguments;
    }

    std::string nameOf(const Value& value) const {
        if (value.kind() != Kind::Object) return describe(value);
        const auto found = std::ranges::find(objects_, value.handle(), &Object::handle);
        return found == objects_.end() ? describe(value) : 'o' + std::to_string(found - objects_.begin());
    }

    void trace(const Object& self, const std::string& method, const std::vector<Value>& arguments) const {
        if (!kTraces) return;
        std::string list;
        for (const Value& argument : arguments) list += (list.empty() ? "" : ", ") + nameOf(argument);
        const std::string callee = method == "Constructor" ? nameOf(self) + " = " + self.className()
                                   : self.isNil()          ? method
                                                           : nameOf(self) + '.' + method;
        std::fprintf(stderr, "%s(%s)\n", callee.c_str(), list.c_str());
    }

    std::vector<Object> borrowed_;  ///< Released last.
    std::vector<Object> objects_;   ///< Nil once released.
    std::vector<size_t> origins_;   ///< For each object, the constructed one that it came from.
    ValueMaker values_;
    std::string variable_;
};

}  // namespace
}  // namespace zovella::fuzzing

void zovella::fuzz(std::string_view input) {
    using namespace fuzzing;
    {
        Program program;
        for (const Call& call : readScript(input)) program.perform(call);
        program.makeCharts();
    }
    // The one setting that would outlast the input.
    host().call("SetFontSearchPath", ZOVELLA_FONT_FOLDER);

    const std::vector<std::string> leaks = host().outstanding();
    for (const std::string& leak : leaks) std::fprintf(stderr, "not released: %s\n", leak.c_str());
    if (!leaks.empty()) std::abort();
}

/// Loads the plug-in before libFuzzer counts the code that it has to cover.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zovella::fuzzing::actions();
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(std::uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    using namespace zovella::fuzzing;
    Script script = readScript({reinterpret_cast<const char*>(data), size});
    Dice dice(seed);
    mutate(script, dice);
    const size_t newSize = std::min({script.size(), kMaxCalls, maxSize / sizeof(Call)}) * sizeof(Call);
    if (newSize > 0) std::memcpy(data, script.data(), newSize);
    return newSize;
}
