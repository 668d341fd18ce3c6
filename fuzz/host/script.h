#pragma once

// An input of the host-call target is a script: a row of calls of equal size. A call names its method among all that
// the plug-in registers and picks its receiver among the live objects of that class, so it keeps its meaning when the
// calls around it change.

#include <array>
#include <cstdint>
#include <random>

#include "standin/host.h"

namespace zovella::fuzzing {

/// Decides one argument: its low bits are the kind of value, and the whole seeds the choice of the value.
using Choice = std::uint16_t;

enum class Temper { Plausible, Default, Hostile };

constexpr Temper temperOf(Choice choice) {
    return choice % 8 == 7 ? Temper::Hostile : choice % 8 == 6 ? Temper::Default : Temper::Plausible;
}

struct Call {
    std::uint16_t action = 0;    ///< An index into `actions()`.
    std::uint16_t receiver = 0;  ///< Counted back from the newest object that fits.
    std::array<Choice, 14> arguments = {};
};

using Script = std::vector<Call>;

constexpr size_t kMaxCalls = 96;

/// A method and the class that declares it. Without a method, the release of an object of that class.
struct Action {
    const standin::Class* type;
    const standin::Method* method;
    /// A "Constructor" or "Destructor" that the program calls itself, on an object that it holds.
    bool again = false;

    bool isConstructor() const { return !again && method && method->name == "Constructor"; }
    bool needsReceiver() const { return again || (!isConstructor() && !(method && method->isShared)); }
};

/// Random choices that are the same with every standard library.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    int below(size_t count) { return static_cast<int>(engine_() % count); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool oneIn(int count) { return below(count) == 0; }

    template <class Range>
    auto pick(const Range& range) {
        return range[below(std::size(range))];
    }

private:
    std::mt19937 engine_;
};

/// The host that all inputs share.
const standin::Host& host();

const std::vector<Action>& actions();
const Action& actionOf(const Call& call);

Script readScript(std::string_view input);

/// Adds, removes or changes a few calls, favouring those that will find a receiver.
void mutate(Script& script, Dice& dice);

}  // namespace zovella::fuzzing
