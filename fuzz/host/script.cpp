/*
 * Turns raw bytes into a list of calls on the plug-in's classes, and alters such lists so that
 * they keep reaching working objects. A call names its action by a number into one table, which is
 * built from the host's classes at first use and then shared. New calls are chosen by looking at
 * what the calls before them are declared to return, so that a method is mostly added where an
 * object of its class may exist. Saved inputs hold only numbers, so the order of the table and the
 * layout of a call are part of their format.
 */
#include "fuzz/host/script.h"

#include <algorithm>
#include <cstring>

namespace zovella::fuzzing {
namespace {

using standin::Class;

/// A class, and the calls without which it would have little to paint.
struct Opening {
    const char* className;
    // Order matters: a method is looked for only in classes that the calls before it give, so
    // addDataSet must follow the call that adds its layer. A name that fits none of them is passed
    // over silently.
    std::vector<const char*> methods;
};

const Opening kOpenings[] = {
    {"ZVXYChartRuv", {"setPlotArea", "xAxis", "yAxis", "addLineLayer"}},
    {"ZVXYChartRuv", {"setPlotArea", "addLegend", "addBarLayer", "addDataSet"}},
    {"ZVXYChartRuv", {"setPlotArea", "addAreaLayer", "addDataSet"}},
    {"ZVXYChartRuv", {"setPlotArea", "addSplineLayer", "getLine", "addTrendLayer", "getLine", "addInterLineLayer"}},
    {"ZVXYChartRuv", {"setPlotArea", "addContourLayer", "setColorAxis"}},
    {"ZVXYChartRuv", {"setPlotArea"}},
    {"ZVPieChartRuv", {"setPieSize", "setData", "sector"}},
    {"ZVPolarChartRuv", {"setPlotArea", "angularAxis", "radialAxis", "addAreaLayer"}},
    {"ZVAngularMeterRuv", {"setMeter", "setScale", "addPointer"}},
    {"ZVLinearMeterRuv", {"setMeter", "setScale", "addPointer"}},
    {"ZVPyramidChartRuv", {"setPyramidSize", "setData"}},
    {"ZVSurfaceChartRuv", {"setPlotRegion", "setData"}},
    {"ZVThreeDScatterChartRuv", {"setPlotRegion", "addScatterGroup"}},
    {"ZVFinanceChartRuv", {"setData", "addMainChart", "addCandleStick"}},
    {"ZVMultiChartRuv", {"addChart"}},
    {"ZVDrawAreaRuv", {"setSize", "circle"}},
};

bool involvesObjects(const Action& action) {
    const auto isOurs = [](const standin::Type& type) { return type.className.starts_with("ZV"); };
    return !action.method || isOurs(action.method->result) ||
           std::ranges::any_of(action.method->parameters, isOurs, &standin::Parameter::type);
}

class Mutator {
public:
    // Hostility is drawn once, so all edits made through one Mutator share the same level.
    Mutator(Script& script, Dice& dice) : script_(script), dice_(dice), hostility_(dice.pick(kHostilities)) {}

    void mutate() {
        // An empty script must be caught here, since the code below picks one of its calls.
        if (script_.empty() || dice_.oneIn(30)) {
            if (dice_.oneIn(3)) script_.clear();
            return open(dice_.pick(kOpenings));
        }
        const size_t at = dice_.below(script_.size());
        // Below half of kMaxCalls, four numbers in ten lead to insertion; from there on only the
        // six edits that add nothing remain, which holds back growth.
        switch (dice_.below(script_.size() < kMaxCalls / 2 ? 10 : 6)) {
            case 0: script_.erase(script_.begin() + at); break;
            case 1: std::swap(script_[at], script_[dice_.below(script_.size())]); break;
            case 2: script_[at].receiver = dice_.below(4); break;
            case 3: changeArgument(script_[at], 0); break;
            case 4:
            case 5: changeArgument(script_[at], 1); break;
            default:
                // Calls put at at + 1 end up in reverse order, each new one pushing the last
                // further back.
                for (int n = dice_.between(1, 6); n > 0; --n) insertCall(dice_.oneIn(2) ? at + 1 : script_.size());
        }
    }

private:
    /// One argument in so many is hostile; none for 0.
    static constexpr int kHostilities[] = {0, 30, 8, 3};

    // With a hostility of 8, one choice in eight is hostile, 17.5% are default and 70% plausible.
    // 0 rules out hostile ones, and 1 allows nothing else.
    Choice choose(int hostility) {
        const Temper temper = hostility && dice_.oneIn(hostility) ? Temper::Hostile
                              : dice_.oneIn(5)                    ? Temper::Default
                                                                  : Temper::Plausible;
        Choice choice;
        // The temper is a property of the number itself, so numbers are drawn until one has it.
        // Each temper needs some numbers below 0x10000, or this would not end.
        do choice = dice_.below(0x10000);
        while (temperOf(choice) != temper);
        return choice;
    }

    void changeArgument(Call& call, int hostility) {
        const standin::Method* const method = actionOf(call).method;
        if (method && !method->parameters.empty())
            call.arguments.at(dice_.below(method->parameters.size())) = choose(hostility);
    }

    /// Inserts a call of one of the actions that satisfy `fits`, if there is any.
    void insert(size_t at, int hostility, auto fits) {
        // Positions in the table are kept in 16 bits, so it must not outgrow 65536 actions.
        std::vector<std::uint16_t> candidates;
        for (size_t i = 0; i < actions().size(); ++i) {
            if (fits(actions()[i])) candidates.push_back(i);
        }
        if (candidates.empty()) return;
        Call call{dice_.pick(candidates), static_cast<std::uint16_t>(dice_.oneIn(4) ? dice_.below(4) : 0)};
        for (Choice& choice : call.arguments) choice = choose(hostility);
        script_.insert(script_.begin() + at, call);
    }

    void open(const Opening& opening) {
        const Class* const type = &host().findClass(opening.className);
        insert(script_.size(), 0, [&](const Action& action) { return action.type == type && action.isConstructor(); });
        for (const char* name : opening.methods) {
            // Worked out afresh for each name, because the call just inserted may have brought in
            // a new class, such as that of a layer.
            const std::vector<const Class*> types = classesAt(script_.size());
            insert(script_.size(), 0, [&](const Action& action) {
                return action.method && action.method->name == name && std::ranges::count(types, action.type) > 0;
            });
        }
    }

    void insertCall(size_t at) {
        const std::vector<const Class*> types = classesAt(at);
        // Without any object, only calls that need no receiver make sense; one time in ten they
        // are chosen anyway, to bring in further objects.
        if (types.empty() || dice_.oneIn(10))
            return insert(at, hostility_, [](const Action& action) { return !action.needsReceiver(); });

        // Objects that are handed out, or passed to one another, are what the deeper calls and the lifetimes turn on.
        const bool wantsObjects = dice_.oneIn(4);
        // Choosing the class first gives the few methods of a layer as much attention as the many of a chart.
        const Class* const type = dice_.oneIn(2) ? dice_.pick(types) : nullptr;
        insert(at, hostility_, [&](const Action& action) {
            if (wantsObjects && !involvesObjects(action)) return false;
            return action.needsReceiver() && (type ? action.type == type : std::ranges::count(types, action.type) > 0);
        });
    }

    /// The classes of the objects that the first `end` calls are declared to give, and their superclasses.
    std::vector<const Class*> classesAt(size_t end) const {
        std::vector<const Class*> types;
        for (size_t i = 0; i < end; ++i) {
            const Action& action = actionOf(script_[i]);
            const Class* type = action.isConstructor() ? action.type : nullptr;
            if (action.method && action.method->result.kind == standin::Kind::Object)
                type = &host().findClass(action.method->result.className);
            // A class enters the list together with all its superclasses, so the walk up can stop
            // at the first one already there.
            for (; type && std::ranges::count(types, type) == 0; type = type->superclass) types.push_back(type);
        }
        return types;
    }

    Script& script_;
    Dice& dice_;
    const int hostility_;
};

}  // namespace

const standin::Host& host() {
    // Never unloaded, since libFuzzer and the leak report look into the plug-in until the program ends.
    static const standin::Host* const instance = new standin::Host;
    return *instance;
}

const std::vector<Action>& actions() {
    static const std::vector<Action> all = [] {
        std::vector<Action> list;
        for (const Class* type : host().classes()) {
            list.push_back({type, nullptr});
            // The actions keep pointers to the host's own methods, which stay valid because the
            // host is never deleted.
            for (const standin::Method& method : type->sharedMethods) list.push_back({type, &method});
            for (const standin::Method& method : type->methods) {
                // The host calls a destructor at the last release; a program's own call comes below.
                if (method.name != "Destructor") list.push_back({type, &method});
            }
        }
        // Last, so that the calls of earlier inputs keep their meaning.
        for (const Class* type : host().classes()) {
            for (const standin::Method& method : type->methods) {
                if (method.name == "Constructor" || method.name == "Destructor") list.push_back({type, &method, true});
            }
        }
        return list;
    }();
    return all;
}

// The remainder makes any number a valid action: in a table of 1000, 1003 means entry 3. Appending
// entries changes the meaning only of numbers from the old size upwards.
const Action& actionOf(const Call& call) { return actions()[call.action % actions().size()]; }

Script readScript(std::string_view input) {
    // Bytes left over after the last whole call are ignored, as is all beyond kMaxCalls.
    Script script(std::min(input.size() / sizeof(Call), kMaxCalls));
    // The bytes become calls as they lie in memory, so Call must stay trivially copyable, and a
    // change to its fields gives saved inputs another meaning.
    if (!script.empty()) std::memcpy(script.data(), input.data(), script.size() * sizeof(Call));
    return script;
}

void mutate(Script& script, Dice& dice) {
    Mutator mutator(script, dice);
    for (int n = dice.between(1, 4); n > 0; --n) mutator.mutate();
}

}  // namespace zovella::fuzzing
