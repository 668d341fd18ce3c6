#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/records.h"

namespace standin {

/// A mistake in the host program or in the plug-in's records, such as a call that no method fits.
struct Error : std::logic_error {
    using std::logic_error::logic_error;
};

/// An exception of the host language, raised by the plug-in or by a call on nil.
struct HostException : std::runtime_error {
    HostException(const std::string& type, const std::string& text)
        : std::runtime_error(type + ": " + text), className(type), message(text) {}

    std::string className;
    std::string message;
};

/// A value of the host's colour type. A plain integer serves too; this one picks the overloads that say `as color`.
struct Color {
    uint32_t word;
};

/// A string in any encoding.
struct String {
    std::string bytes;
    zovella::Encoding encoding = zovella::kUTF8;
};

/// The contents of a host picture.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;    ///< 0xRRGGBB, row by row from the top.
    std::vector<uint8_t> mask = {};  ///< From 0 for opaque to 255 for invisible; empty for no mask.
    int depth = 32;                  ///< 16, 24 or 32 in a desktop program; other programs always keep 32 bits.
};

/// The types of the host language.
enum class Kind { Nil, Boolean, Integer, Double, Color, String, Object, Array, Variable };

struct Argument;
struct Handle;

/// Stands for an argument that is left out.
extern const Argument kOmitted;

/// A value of the host language. Numbers, texts, vectors and brace lists convert to it, so they can be written as
/// arguments directly. An object is shared between copies and released with the last of them.
class Value {
public:
    /// Nil, which serves for any object, string or array.
    Value();
    Value(std::nullptr_t) : Value() {}
    Value(bool truth);
    Value(double number);
    Value(Color color);
    Value(const char* text);
    Value(std::string text);
    Value(std::string_view text) : Value(std::string(text)) {}
    Value(String string);

    /// An integer. Unsigned numbers keep their bits, so 0xFF000000 is a colour word.
    template <class T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    Value(T number) : Value(Kind::Integer, static_cast<int>(number)) {}

    /// An array. Integers serve where doubles or colours are declared.
    Value(std::initializer_list<Value> elements);

    template <class Range>
        requires(!std::is_convertible_v<const Range&, std::string_view>) && requires(const Range& r) { std::begin(r); }
    Value(const Range& elements) : Value(Kind::Array, 0) {
        reserve(std::size(elements));
        for (const auto& element : elements) append(element);
    }

    /// A string variable, for a parameter declared `byref`. It is read before the call and written after it.
    explicit Value(std::string* variable);

    explicit Value(std::shared_ptr<Handle> object);

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    /// Calls the method that fits the name and the arguments best, with the declared defaults for those left out.
    /// Throws `HostException` when the method raises one, and `Error` when none fits.
    Value call(std::string_view name, const Argument& a = kOmitted, const Argument& b = kOmitted,
               const Argument& c = kOmitted, const Argument& d = kOmitted, const Argument& e = kOmitted,
               const Argument& f = kOmitted, const Argument& g = kOmitted, const Argument& h = kOmitted,
               const Argument& i = kOmitted, const Argument& j = kOmitted, const Argument& k = kOmitted,
               const Argument& l = kOmitted) const;

    Kind kind() const { return kind_; }
    bool isNil() const { return kind_ == Kind::Nil; }

    // Each of these throws `Error` for a value of another type. Nil is the empty string and the empty array.
    bool asBool() const;
    int asInt() const;
    double asDouble() const;
    std::string asString() const;  ///< The bytes of a string or of a memory block.
    zovella::Encoding encoding() const;
    const std::vector<Value>& elements() const;
    std::vector<int> asInts() const;
    std::vector<double> asDoubles() const;
    Picture asPicture() const;
    std::string className() const;

    /// Null unless this is an object.
    const std::shared_ptr<Handle>& handle() const { return object_; }

    /// Null unless this is a variable.
    std::string* variable() const { return variable_; }

private:
    Value(Kind kind, double number);
    void reserve(size_t count);
    void append(const Value& element);
    void require(bool condition, const char* wanted) const;

    Kind kind_ = Kind::Nil;
    zovella::Encoding encoding_ = zovella::kUTF8;
    double number_ = 0;
    std::string bytes_;
    std::vector<Value> elements_;
    std::shared_ptr<Handle> object_;
    std::string* variable_ = nullptr;
};

/// A value in an argument list. As a type of its own it makes `{date}` an array of one date, not the date itself.
struct Argument : Value {
    using Value::Value;
    Argument() = default;
    Argument(Value value) : Value(std::move(value)) {}
};

/// A value that is known to be an object, or nil.
using Object = Value;

}  // namespace standin
