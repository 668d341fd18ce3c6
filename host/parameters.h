#pragma once

// The C++ parameter types that a host method can have, and the holders that make them from the host's arguments.
//
//   C++ type                  declared as                     notes
//   int, any enum             integer, color
//   double, bool              double, boolean
//   char                      string                          its first byte, 0 when empty
//   const char*               string                          never null
//   OptionalText              string                          null when empty
//   TextVariable              byref string
//   IntArray                  x() as integer, x() as color
//   DoubleArray, DateArray    x() as double, x() as date      dates become chart times
//   StringArray, PathArray    x() as string, x() as folderitem
//   ArrayObject               ZVArrayRuv                      its current values, none for nil
//   FilePath                  folderitem                      nil raises; without a path the method is not called
//   FilePathOrNull            folderitem                      nil raises; null without a path
//   TAVLpicture               picture                         may be nil; see pictures.h and chartblock.h
//   abc::X*, const abc::X*    X's host class                  null when nil or not initialised
//   abc::X&, const abc::X&    X's host class                  raises instead; for the classes with a kNilMessage
//   Hosted<abc::X>            X's host class                  the host object as well as its wrapper

#include <zovella/arrays.h>
#include <zovella/unicode.h>

#include <string>
#include <vector>

#include "host/conversions.h"
#include "host/declaration.h"
#include "host/wrapping.h"

namespace zovella {

struct OptionalText {
    const char* text;
    operator const char*() const { return text; }
};

struct FilePath {
    const char* path;
    operator const char*() const { return path; }
};

struct FilePathOrNull {
    const char* path;
    operator const char*() const { return path; }
};

/// A string variable of the caller's.
struct TextVariable {
    TAVLstring* variable;
    void assign(const char* text) const { assignText(*variable, text); }
};

struct DateArray : DoubleArray {};

/// An item without a path is null.
struct PathArray : StringArray {};

/// Values that come from an array object or, as a result, become a new one (nil when there are none).
struct ArrayObject : DoubleArray {};

template <class Wrapper>
struct Hosted {
    TAVLobject object;
    Wrapper* wrapper;

    Wrapper* operator->() const { return wrapper; }
    TAVLobject owner() const { return ownerOf<Wrapper>(object); }
};

/// What a method raises when an object that it needs is nil or not initialised.
template <class Wrapper>
inline constexpr const char* kNilMessage = "";
template <>
inline constexpr const char* kNilMessage<abc::DrawArea> = "drawarea is nil";
template <>
inline constexpr const char* kNilMessage<abc::XYChart> = "The chart parameter is nil.";
template <>
inline constexpr const char* kNilMessage<abc::LineLayer> = "The layer parameter is nil.";

namespace glue {

/// Holds an argument for one call. It is made from a `Host` value, which is declared as `type`. `admit()` says whether
/// the method may run, having raised what there is to raise, and `get()` gives the argument.
template <class T>
struct Parameter;

template <class HostValue>
struct Converted {
    using Host = HostValue;
    static bool admit() { return true; }
};

template <class HostValue, class T>
struct Passed : Converted<HostValue> {
    explicit Passed(HostValue argument) : value(argument) {}
    T get() const { return static_cast<T>(value); }
    HostValue value;
};

template <class T>
    requires std::is_same_v<T, int> || std::is_enum_v<T>
struct Parameter<T> : Passed<int, T> {
    using Passed<int, T>::Passed;
    static constexpr HostType type{"integer"};
};

template <>
struct Parameter<double> : Passed<double, double> {
    using Passed::Passed;
    static constexpr HostType type{"double"};
};

template <>
struct Parameter<bool> : Passed<Boolean, bool> {
    using Passed::Passed;
    static constexpr HostType type{"boolean"};
};

template <>
struct Parameter<TAVLpicture> : Passed<TAVLpicture, TAVLpicture> {
    using Passed::Passed;
    static constexpr HostType type{"picture"};
};

template <>
struct Parameter<TextVariable> : Passed<TAVLstring*, TAVLstring*> {
    using Passed::Passed;
    static constexpr HostType type{.name = "string", .isByRef = true};
    TextVariable get() const { return {value}; }
};

// The holders that allocate are built and destroyed out of line, which keeps the thousand methods small.

struct TextHolder : Converted<TAVLstring> {
    explicit TextHolder(TAVLstring string);
    ~TextHolder();
    static constexpr HostType type{"string"};
    std::string text;
};

template <>
struct Parameter<const char*> : TextHolder {
    using TextHolder::TextHolder;
    const char* get() const { return text.c_str(); }
};

template <>
struct Parameter<OptionalText> : TextHolder {
    using TextHolder::TextHolder;
    OptionalText get() const { return {text.empty() ? nullptr : text.c_str()}; }
};

template <>
struct Parameter<char> : TextHolder {
    using TextHolder::TextHolder;
    // The first byte of a longer UTF-8 character would be half of it.
    char get() const { return kel::firstCharacterAsByte(text); }
};

struct PathHolder : Converted<TAVLfolderItem> {
    explicit PathHolder(TAVLfolderItem item);
    ~PathHolder();
    static constexpr HostType type{"folderitem"};
    bool admit() const;
    bool isNil;
    std::string path;
};

template <>
struct Parameter<FilePath> : PathHolder {
    using PathHolder::PathHolder;
    bool admit() const { return PathHolder::admit() && !path.empty(); }
    FilePath get() const { return {path.c_str()}; }
};

template <>
struct Parameter<FilePathOrNull> : PathHolder {
    using PathHolder::PathHolder;
    FilePathOrNull get() const { return {path.empty() ? nullptr : path.c_str()}; }
};

template <class Element>
class ArrayHolder : public Converted<TAVLarray> {
protected:
    ArrayHolder(TAVLarray array, std::vector<Element> (*copy)(TAVLarray));
    ~ArrayHolder();

    int count() const { return static_cast<int>(elements_.size()); }
    const Element* data() const { return elements_.data(); }

private:
    std::vector<Element> elements_;
};

template <>
struct Parameter<IntArray> : ArrayHolder<int> {
    explicit Parameter(TAVLarray array) : ArrayHolder(array, CopyIntArray) {}
    static constexpr HostType type{"integer", true};
    IntArray get() const { return {count(), data()}; }
};

template <>
struct Parameter<DoubleArray> : ArrayHolder<double> {
    explicit Parameter(TAVLarray array) : ArrayHolder(array, CopyDoubleArray) {}
    static constexpr HostType type{"double", true};
    DoubleArray get() const { return {count(), data()}; }
};

template <>
struct Parameter<DateArray> : ArrayHolder<double> {
    explicit Parameter(TAVLarray array) : ArrayHolder(array, CopyDateArray) {}
    static constexpr HostType type{"date", true};
    DateArray get() const { return {{count(), data()}}; }
};

class TextArrayHolder : public Converted<TAVLarray> {
protected:
    /// `forEmpty` stands for each empty text.
    TextArrayHolder(TAVLarray array, std::vector<std::string> (*copy)(TAVLarray), const char* forEmpty);
    ~TextArrayHolder();

    StringArray view() const { return {static_cast<int>(pointers_.size()), pointers_.data()}; }

private:
    std::vector<std::string> texts_;
    std::vector<const char*> pointers_;
};

template <>
struct Parameter<StringArray> : TextArrayHolder {
    explicit Parameter(TAVLarray array) : TextArrayHolder(array, CopyStringArray, "") {}
    static constexpr HostType type{"string", true};
    StringArray get() const { return view(); }
};

template <>
struct Parameter<PathArray> : TextArrayHolder {
    explicit Parameter(TAVLarray array) : TextArrayHolder(array, CopyPathArray, nullptr) {}
    static constexpr HostType type{"folderitem", true};
    PathArray get() const { return {view()}; }
};

template <class Wrapper>
struct ObjectHolder : Converted<TAVLobject> {
    explicit ObjectHolder(TAVLobject argument) : object(argument) {}
    static constexpr HostType type{HostClass<Wrapper>::name};
    Wrapper* wrapper() const { return wrapperOf<Wrapper>(object); }
    TAVLobject object;
};

template <>
struct Parameter<ArrayObject> : ObjectHolder<abc::ArrayMath> {
    using ObjectHolder::ObjectHolder;
    ArrayObject get() const { return {valuesOfArrayObject(object)}; }
};

template <class Wrapper>
struct Parameter<Wrapper*> : ObjectHolder<std::remove_const_t<Wrapper>> {
    using ObjectHolder<std::remove_const_t<Wrapper>>::ObjectHolder;
    Wrapper* get() const { return this->wrapper(); }
};

template <class Wrapper>
struct Parameter<Wrapper&> : Parameter<Wrapper*> {
    using Parameter<Wrapper*>::Parameter;
    static constexpr const char* message = kNilMessage<std::remove_const_t<Wrapper>>;
    static_assert(message[0] != 0, "Only a class with a kNilMessage can be a required argument");

    bool admit() const {
        if (!this->wrapper()) raiseNilObject(message);
        return this->wrapper() != nullptr;
    }
    Wrapper& get() const { return *this->wrapper(); }
};

template <class Wrapper>
struct Parameter<Hosted<Wrapper>> : ObjectHolder<Wrapper> {
    using ObjectHolder<Wrapper>::ObjectHolder;
    Hosted<Wrapper> get() const { return {this->object, this->wrapper()}; }
};

}  // namespace glue
}  // namespace zovella
