#pragma once

#include <string>
#include <variant>
#include <vector>

#include "script/converter.h"

// A small script-language binding that records what the registry asks of it.

namespace zovella::test {

using Numbers = std::vector<double>;
using Integers = std::vector<int>;
using Texts = std::vector<std::string>;

/// A script value. No read accepts the empty state, which also stands for a null text and for no result. Flags are
/// integers and bytes are texts.
using Value = std::variant<std::monostate, int, double, std::string, Numbers, Integers, Texts>;

inline const std::string kNullObject = "$$pointer$$null";

std::string pointerText(const std::string& type, const void* address);

/// One call by name. The allocation list lives as long as this object.
class ScriptCall {
public:
    /// Where the result goes: somewhere, to a write that fails, nowhere, or to a write that throws `WriteThrown`.
    enum Destination { kWritable, kFailing, kAbsent, kThrowing };

    /// With `allocationsLeft` 0 or more, `malloc` succeeds only that often.
    ScriptCall(const char* name, std::vector<Value> values, Destination destination = kWritable,
               int allocationsLeft = -1);
    ~ScriptCall();
    ScriptCall(const ScriptCall&) = delete;
    ScriptCall& operator=(const ScriptCall&) = delete;

    Value result;
    std::string error;   ///< Empty after success.
    bool threw = false;  ///< Whether the write's exception came out of the call.
    std::string events;  ///< The conversion functions called, in order, each followed by a blank.
    script::Converter converter;
};

/// The result of a call that is expected to succeed.
Value call(const char* name, std::vector<Value> values = {});

}  // namespace zovella::test
