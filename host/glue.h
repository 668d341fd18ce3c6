#pragma once

// What a source in host/classes/ builds its tables from. One entry serves one function under its declaration and,
// where there is one, under its twin, which takes the colours `as color`:
//
//     const MethodTable AxisMethods(AxisClass, {
//         method<&Axis::setLabelGap>("setLabelGap(d as integer)"),
//         method<&Axis::addZone>("addZone(startValue as double, endValue as double, colorvalue as integer)",
//                                "addZone(startValue as double, endValue as double, colorvalue as color)"),
//         method<overload<int, int>(&Axis::setTickLength)>("setTickLength(major as integer, minor as integer)"),
//         method<&Axis::getFormattedLabel, nullIfEmpty(1)>(
//             "getFormattedLabel(v as double, options as string = \"\") as string"),
//         method("getTicks as ZVArrayRuv", [](Axis& a) { return ArrayObject{a.getTicks()}; }),
//     });
//
// The C++ types choose the conversions (see parameters.h and results.h), and a declaration that doesn't fit them is a
// compile error. A method on an object without a wrapper raises the not-initialised exception and gives 0, nil or
// false; one that runs out of memory does the same with an OutOfMemoryException.

#include <initializer_list>

#include "host/signatures.h"

namespace zovella {

struct MethodEntry {
    TAVLproc function;
    Word flags;
    const char* declaration;
    const char* twin;
};

/// The methods of a class. Constructing it hangs them on the class's record.
class MethodTable {
public:
    MethodTable(TAVLclassDefinition& record, std::initializer_list<MethodEntry> entries);

    /// For a root class whose objects may own their wrapper.
    MethodTable(TAVLclassDefinition& record, void (*destructor)(TAVLobject),
                std::initializer_list<MethodEntry> entries);

    MethodTable(const MethodTable&) = delete;
    MethodTable& operator=(const MethodTable&) = delete;
    ~MethodTable();

protected:
    MethodTable(TAVLtable<TAVLmethodDefinition>& table, std::initializer_list<MethodEntry> entries);

private:
    std::vector<TAVLmethodDefinition> records_;
};

class SharedMethodTable : MethodTable {
public:
    SharedMethodTable(TAVLclassDefinition& record, std::initializer_list<MethodEntry> entries)
        : MethodTable(record.sharedMethods, entries) {}
};

/// The constants of a class, each declared as in "kTopLeft = 7".
class ConstantTable {
public:
    ConstantTable(TAVLclassDefinition& record, std::initializer_list<const char*> declarations);

private:
    std::vector<TAVLconstant> records_;
};

namespace glue {

template <class... P>
struct Overload {
    template <class R, class W>
    constexpr auto operator()(R (W::*function)(P...)) const {
        return function;
    }
    template <class R, class W>
    constexpr auto operator()(R (W::*function)(P...) const) const {
        return function;
    }
    template <class R>
    constexpr auto operator()(R (*function)(P...)) const {
        return function;
    }
};

template <class Kind, class Source>
[[gnu::always_inline]] inline MethodEntry makeEntry(const char* declaration, const char* twin) {
    return {reinterpret_cast<TAVLproc>(&Kind::template entry<Source>), Kind::flags, declaration, twin};
}

template <class Wrapper, class... P>
std::unique_ptr<Wrapper> construct(P... arguments) {
    return std::make_unique<Wrapper>(arguments...);
}

}  // namespace glue

/// Picks one of several functions of the same name by its parameter types.
template <class... P>
inline constexpr glue::Overload<P...> overload;

/// Names the text parameters, counted from 0, that reach the wrapper as null when they are empty.
consteval glue::Positions nullIfEmpty(auto... position) { return ((1u << position) | ...); }

/// A method served by a wrapper's member function, or by a function that takes the wrapper or `Hosted` first.
template <auto function, glue::Positions optionalTexts = 0,
          class Kind = glue::MethodOf<glue::Constant<function>, optionalTexts>>
MethodEntry method(glue::Declaration<std::type_identity_t<Kind>> declaration,
                   glue::Declaration<std::type_identity_t<Kind>> twin = {}) {
    return glue::makeEntry<Kind, glue::Constant<function>>(declaration.text, twin.text);
}

/// A method served by a lambda that takes the wrapper or `Hosted` first.
template <class Lambda>
MethodEntry method(glue::Declaration<glue::MethodOf<Lambda>> declaration, Lambda) {
    return glue::makeEntry<glue::MethodOf<Lambda>, Lambda>(declaration.text, nullptr);
}

template <class Lambda>
MethodEntry method(glue::Declaration<glue::MethodOf<Lambda>> declaration,
                   glue::Declaration<glue::MethodOf<Lambda>> twin, Lambda) {
    return glue::makeEntry<glue::MethodOf<Lambda>, Lambda>(declaration.text, twin.text);
}

/// A method that is called without an object.
template <class Lambda>
MethodEntry shared(glue::Declaration<glue::SharedMethodOf<Lambda>> declaration, Lambda) {
    return glue::makeEntry<glue::SharedMethodOf<Lambda>, Lambda>(declaration.text, nullptr);
}

template <auto function>
MethodEntry shared(glue::Declaration<glue::SharedMethodOf<glue::Constant<function>>> declaration) {
    return shared(declaration, glue::Constant<function>());
}

/// A constructor that passes arguments of the types `P` to the wrapper's.
template <class Wrapper, class... P>
MethodEntry constructor(std::type_identity_t<glue::Declaration<glue::Constructor<Wrapper, P...>>> declaration,
                        std::type_identity_t<glue::Declaration<glue::Constructor<Wrapper, P...>>> twin = {}) {
    using Source = glue::Constant<&glue::construct<Wrapper, P...>>;
    return glue::makeEntry<glue::Constructor<Wrapper, P...>, Source>(declaration.text, twin.text);
}

/// A constructor served by a lambda that gives a `std::unique_ptr` to the wrapper, or null to leave the object empty.
template <class Lambda>
MethodEntry constructorFrom(glue::Declaration<glue::ConstructorOf<Lambda>> declaration, Lambda) {
    return glue::makeEntry<glue::ConstructorOf<Lambda>, Lambda>(declaration.text, nullptr);
}

/// The "Constructor" of a class that programs are not meant to construct. It does nothing.
MethodEntry emptyConstructor();

/// The "Destructor" method, which the host calls when the object goes, initialised or not.
MethodEntry destructorMethod(void (*destructor)(TAVLobject));

}  // namespace zovella
