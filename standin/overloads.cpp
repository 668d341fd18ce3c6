/*
 * Chooses among methods of the same name by the cost of fitting the arguments to their parameters.
 * `costOfScalar` rates one value, `costOf` adds the rules for byref and arrays, `costOfCall` sums
 * over the parameters, and `callBest` calls the cheapest method. An empty optional means that
 * something doesn't fit at all, which is different from a cost of zero. The order of the candidate
 * list settles ties.
 */
#include <algorithm>

#include "standin/calls.h"
#include "standin/runtime.h"

namespace standin {
namespace {

// Costs are added up over a call, so two widenings weigh as much as one reinterpretation. For an
// integer argument, an integer parameter beats a double, and a double beats a color.
constexpr int kExact = 0;
constexpr int kWidening = 1;
constexpr int kReinterpreting = 2;

std::optional<int> costOfScalar(const Value& value, const Type& type) {
    const Kind given = value.kind(), wanted = type.kind;
    // Must precede the comparison of kinds, which would accept an object of any class. A subclass
    // costs no more than the class itself.
    if (given == Kind::Object && !value.handle()->cell().type.isA(type.className)) return std::nullopt;
    if (given == wanted) return kExact;
    if (given == Kind::Nil && wanted == Kind::Object) return kExact;
    if (given == Kind::Nil && wanted == Kind::String) return kWidening;
    // There is no rule for the opposite direction, so a double doesn't fit an integer parameter.
    if (given == Kind::Integer && wanted == Kind::Double) return kWidening;
    if (given == Kind::Integer && wanted == Kind::Color) return kReinterpreting;
    if (given == Kind::Color && wanted == Kind::Integer) return kReinterpreting;
    return std::nullopt;
}

std::optional<int> costOf(const Value& value, const Parameter& parameter) {
    if (parameter.isByRef) {
        // A variable fits nothing but a byref string, and a byref parameter takes nothing but a
        // variable.
        return value.kind() == Kind::Variable && parameter.type.kind == Kind::String ? std::optional(kExact)
                                                                                     : std::nullopt;
    }
    if (!parameter.type.isArray) return costOfScalar(value, parameter.type);
    // Dearer than nil for an object, so a nil argument prefers an overload that takes an object.
    if (value.isNil()) return kWidening;
    if (value.kind() != Kind::Array) return std::nullopt;

    // An array costs as much as its worst element, whatever its length: {12, 30.5, 21} for doubles
    // costs 1, not 2. An empty array fits any element type exactly.
    int worst = kExact;
    for (const Value& element : value.elements()) {
        const std::optional<int> cost = costOfScalar(element, parameter.type);
        if (!cost) return std::nullopt;
        worst = std::max(worst, *cost);
    }
    return worst;
}

std::string describeMismatch(const Methods& methods, std::string_view name, const Object& self,
                             const Arguments& arguments) {
    std::string message = "no method fits " + (self.isNil() ? "" : self.className() + '.') + std::string(name) + '(';
    for (size_t i = 0; i < arguments.size(); ++i) message += (i > 0 ? ", " : "") + describeType(*arguments[i]);
    message += ')';
    for (const Method* method : methods) {
        if (isSameName(method->name, name)) message += "\n    there is " + method->declaration;
    }
    return message;
}

}  // namespace

Arguments givenOf(std::initializer_list<const Value*> arguments) {
    // Compares addresses, not values, so an explicit nil counts as given. Everything after the
    // first omitted argument is dropped.
    return Arguments(arguments.begin(), std::ranges::find(arguments, &kOmitted));
}

Methods methodsOf(const Class& type) {
    Methods methods;
    // Goes from the class up to its root. As `callBest` keeps the first of equals, a subclass's
    // method wins over an inherited one with the same parameters.
    for (const Class* level = &type; level; level = level->superclass) {
        for (const Method& method : level->methods) methods.push_back(&method);
        for (const Method& method : level->sharedMethods) methods.push_back(&method);
    }
    return methods;
}

std::string describeType(const Value& value) {
    switch (value.kind()) {
        case Kind::Nil: return "nil";
        case Kind::Boolean: return "boolean";
        case Kind::Integer: return "integer";
        case Kind::Double: return "double";
        case Kind::Color: return "color";
        case Kind::String: return "string";
        case Kind::Variable: return "byref string";
        case Kind::Object: return value.className();
        case Kind::Array: break;
    }
    // An array is named after its first element, as in `integer()`; an empty one is just `()`.
    return (value.elements().empty() ? "" : describeType(value.elements().front())) + "()";
}

std::optional<int> costOfCall(const Method& method, const Arguments& arguments) {
    if (arguments.size() > method.parameters.size()) return std::nullopt;
    int total = 0;
    for (size_t i = 0; i < method.parameters.size(); ++i) {
        const Parameter& parameter = method.parameters[i];
        if (i >= arguments.size()) {
            // A parameter left to its default adds no cost. For (integer, double, string = "") the
            // arguments 1 and 2 cost 0 + 1 = 1, the same as for an overload without the third
            // parameter.
            if (!parameter.defaultValue) return std::nullopt;
        } else if (const std::optional<int> cost = costOf(*arguments[i], parameter)) {
            total += *cost;
        } else {
            return std::nullopt;
        }
    }
    return total;
}

Value callBest(const Methods& methods, std::string_view name, const Object& self, const Arguments& arguments) {
    const Method* best = nullptr;
    int lowest = 0;
    for (const Method* method : methods) {
        const std::optional<int> cost = isSameName(method->name, name) ? costOfCall(*method, arguments) : std::nullopt;
        // Strictly less, so that the earliest of equally good methods stays.
        if (cost && (!best || *cost < lowest)) {
            best = method;
            lowest = *cost;
        }
    }
    if (!best) throw Error(describeMismatch(methods, name, self, arguments));

    Outcome outcome = callMethod(*best, self, arguments);
    // Here an exception raised in the host's terms becomes a C++ exception for the program.
    if (outcome.exception) throw *outcome.exception;
    // The move is spelled out because returning a member of a local variable would copy it.
    return std::move(outcome.result);
}

}  // namespace standin
