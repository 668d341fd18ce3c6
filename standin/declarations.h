#pragma once

// The classes that a plug-in registers, as the host understands them.

#include <optional>

#include "standin/value.h"

namespace standin {

struct Type {
    Kind kind = Kind::Nil;  ///< Of the elements, in an array; nil for the result of a method that has none.
    bool isArray = false;
    std::string className = {};  ///< Of an object, as the declaration spells it.
};

struct Parameter {
    std::string name;
    Type type;
    bool isByRef = false;
    std::optional<Value> defaultValue;
};

struct Method {
    std::string declaration;
    std::string name;
    std::vector<Parameter> parameters;
    Type result;
    bool isShared = false;
    zovella::Word flags = 0;
    zovella::TAVLproc function = nullptr;
};

struct Constant {
    std::string name;
    int value = 0;
};

struct Class {
    std::string name;
    const Class* superclass = nullptr;
    const zovella::TAVLclassDefinition* record = nullptr;  ///< Null for the host's own classes.
    std::vector<Method> methods = {};
    std::vector<Method> sharedMethods = {};
    std::vector<Constant> constants = {};

    /// Whether this is the class of that name or one of its subclasses.
    bool isA(std::string_view className) const;
};

/// The host language ignores the case of names.
bool isSameName(std::string_view a, std::string_view b);

// These throw `Error` for what they cannot parse.
Method parseMethod(std::string_view declaration);
Constant parseConstant(std::string_view declaration);

}  // namespace standin
