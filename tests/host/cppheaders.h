#pragma once

// The functions that C++ headers declare, read from their text. It knows as much C++ as the project's public headers
// use: classes and namespaces, member and free functions, bodies, constructors' initialisers, templates and comments.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace zovella::test {

struct CppParameter {
    std::string type;  ///< Without `const`, the wrappers' namespace or the name: "int", "char*", "Axis*".
    std::string name = {};
    std::string defaultText = {};  ///< The default argument as written; empty for none.
};

struct CppFunction {
    std::string scope;  ///< The class or namespace that declares it, without the namespaces around that.
    std::string name;
    std::vector<CppParameter> parameters;
    std::string where;  ///< File name and line.
};

struct CppHeaders {
    std::vector<CppFunction> functions;
    std::map<std::string, std::vector<std::string>> bases;  ///< The direct base classes of each class, by name.
    std::set<std::string> enums;                            ///< The names of the enumerations.

    /// The functions of that name, whatever the case of its letters, in a class and in its bases, the class's own
    /// first.
    std::vector<const CppFunction*> find(const std::string& scope, const std::string& name) const;
};

/// The value of a default argument.
struct CppValue {
    enum class Kind { Null, Boolean, Integer, Real, Text };
    Kind kind = Kind::Null;
    long long integer = 0;  ///< Also of a boolean.
    double real = 0;
    std::string text = {};  ///< Also of a character.
};

using CppNames = std::map<std::string, CppValue, std::less<>>;

/// Evaluates a default argument made of literals, the names given, casts, parentheses and arithmetic. A qualified name
/// is looked up by its last part. Throws `std::runtime_error` for what it cannot evaluate.
CppValue evaluate(const std::string& expression, const CppNames& names);

/// Reads the headers. A declaration that it cannot follow ends the reading with `std::runtime_error`.
CppHeaders readCppHeaders(const std::vector<std::filesystem::path>& files);

}  // namespace zovella::test
