#pragma once

// Choosing among overloads, and calling the plug-in's function with the arguments that its declaration asks for.

#include "standin/host.h"

namespace standin {

using Arguments = std::vector<const Value*>;
using Methods = std::vector<const Method*>;

/// The arguments before the first that is omitted.
Arguments givenOf(std::initializer_list<const Value*> arguments);

/// What an object of `type` answers: its own methods first, then those of its superclasses.
Methods methodsOf(const Class& type);

/// The type's name, for messages.
std::string describeType(const Value& value);

/// How many conversions the arguments need, weighted by how far-fetched they are; nothing when they don't fit.
std::optional<int> costOfCall(const Method& method, const Arguments& arguments);

/// Calls the first of the methods of that name that fits best. Throws what it raises.
Value callBest(const Methods& methods, std::string_view name, const Object& self, const Arguments& arguments);

/// Calls exactly `method`, with the declared defaults for the arguments left out, and gives what it raised beside its
/// result. Throws `Error` when the arguments don't fit or a method that is not shared has no object.
Outcome callMethod(const Method& method, const Object& self, const Arguments& arguments);

}  // namespace standin
