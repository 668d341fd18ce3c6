#pragma once

#include <map>

#include "fuzz/host/script.h"

namespace zovella::fuzzing {

/// Makes numbers, texts, dates, files, pictures and arrays. A plausible value is guessed from the parameter's name.
class ValueMaker {
public:
    /// Nil for an object of one of the plug-in's own classes.
    standin::Value make(const Action& action, const standin::Parameter& parameter, Choice choice);

    /// Keeps a colour, shape, effect or filter that a method gave, to pass it to later calls.
    void remember(const standin::Method& method, int result);

private:
    int plausibleInteger(const std::string& name, Dice& dice);
    standin::Value makeScalar(const Action& action, const standin::Parameter& parameter, bool hostile, Dice& dice);
    standin::Value makeArray(const Action& action, const standin::Parameter& parameter, bool hostile, Dice& dice);

    std::map<std::string_view, std::vector<int>> codes_;
};

/// A value as a C++ program would write it for the stand-in. Objects show only their class.
std::string describe(const standin::Value& value);

}  // namespace zovella::fuzzing
