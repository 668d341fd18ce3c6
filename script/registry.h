#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "script/autocast.h"
#include "script/methodproxy.h"

// The engine's operations by name, for a script-language binding.
//
// The tables are filled while the module loads and do not change until it unloads, so any number of threads may use
// them in between.

namespace zovella::script {

/// Proxies by name: "Axis.setTitle", "XYChart.create", "chartTime". Further overloads have a digit appended.
using MethodMap = std::map<std::string, std::unique_ptr<MethodProxy>, std::less<>>;

/// Class links by the type text of the pointer that they convert: "P7TextBox".
using ClassTree = std::multimap<std::string, std::unique_ptr<AutoCast>, std::less<>>;

/// The same links by the class names that scripts see: "Box" to "DrawObj" and to "const Box".
using SymbolTree = std::multimap<std::string, std::string, std::less<>>;

const MethodMap& getMethodMap();
const ClassTree& getClassTree();
const SymbolTree& getSymbolTree();

/// The proxy of a name, or null. An inherited operation goes by the class that declares it: "BaseChart.setSize".
const MethodProxy* findMethod(std::string_view name);

/// Whether one or more links lead from the type text `source` to `target`. Equal texts are not special.
bool canCast(std::string_view target, std::string_view source);

/// Converts `pointer` along the links from `source` to `target`; null if there is no way.
void* autoCastPtr(std::string_view target, std::string_view source, void* pointer);

}  // namespace zovella::script
