/*
 * Builds host values as a kind plus the field which that kind uses, and reads them back through
 * accessors that throw Error when the kind does not fit. Booleans, integers, doubles and colours
 * share one number, so the kind alone tells them apart. For memory blocks and pictures the
 * accessors look at the cell behind the handle, and calls go on to the methods of that cell's
 * class.
 */
#include "standin/value.h"

#include "standin/calls.h"
#include "standin/picturecell.h"
#include "standin/runtime.h"

namespace standin {

// Holds plain nil, just as an explicit nil argument does, so its content cannot mark it as left
// out. Its address can, and call passes addresses on.
const Argument kOmitted;

Value::Value() = default;
Value::Value(Kind kind, double number) : kind_(kind), number_(number) {}
Value::Value(bool truth) : Value(Kind::Boolean, truth) {}
Value::Value(double number) : Value(Kind::Double, number) {}
// The word is reinterpreted as signed, so 0xFF000000 is held as -16777216. A double holds each
// 32-bit integer exactly, so asInt gives the same bits back.
Value::Value(Color color) : Value(Kind::Color, static_cast<int>(color.word)) {}
// A null pointer becomes nil, while "" stays a string; asString reads both as empty.
Value::Value(const char* text) : kind_(text ? Kind::String : Kind::Nil), bytes_(text ? text : "") {}
Value::Value(std::string text) : kind_(Kind::String), bytes_(std::move(text)) {}
Value::Value(String string) : kind_(Kind::String), encoding_(string.encoding), bytes_(std::move(string.bytes)) {}
Value::Value(std::initializer_list<Value> elements) : kind_(Kind::Array), elements_(elements) {}
// Only the pointer is kept, so the variable must outlive this value and its copies.
Value::Value(std::string* variable) : kind_(Kind::Variable), variable_(variable) {}
// The kind is declared before the handle and so is set first, while the parameter has not yet been
// moved from.
Value::Value(std::shared_ptr<Handle> object) : kind_(object ? Kind::Object : Kind::Nil), object_(std::move(object)) {}

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

void Value::reserve(size_t count) { elements_.reserve(count); }
void Value::append(const Value& element) { elements_.push_back(element); }

void Value::require(bool condition, const char* wanted) const {
    if (!condition) throw Error("expected " + std::string(wanted) + ", not " + describeType(*this));
}

Value Value::call(std::string_view name, const Argument& a, const Argument& b, const Argument& c, const Argument& d,
                  const Argument& e, const Argument& f, const Argument& g, const Argument& h, const Argument& i,
                  const Argument& j, const Argument& k, const Argument& l) const {
    // Nil is tested before the kind, so that it raises the host's own exception and not an Error.
    if (isNil()) throw HostException("NilObjectException", std::string(name) + " was called on nil");
    require(kind_ == Kind::Object, "an object");
    return callBest(methodsOf(object_->cell().type), name, *this,
                    givenOf({&a, &b, &c, &d, &e, &f, &g, &h, &i, &j, &k, &l}));
}

bool Value::asBool() const {
    require(kind_ == Kind::Boolean, "a boolean");
    return number_ != 0;
}

int Value::asInt() const {
    // A double is refused, not truncated, whereas asDouble does accept an integer.
    require(kind_ == Kind::Integer || kind_ == Kind::Color, "an integer");
    return static_cast<int>(number_);
}

double Value::asDouble() const {
    require(kind_ == Kind::Double || kind_ == Kind::Integer, "a number");
    return number_;
}

std::string Value::asString() const {
    // Memory blocks are tried first because, being objects, they would fail the check for a string
    // below.
    if (const auto* block = object_ ? dynamic_cast<const MemoryBlockCell*>(&object_->cell()) : nullptr)
        return block->bytes;
    require(kind_ == Kind::String || isNil(), "a string");
    return bytes_;
}

zovella::Encoding Value::encoding() const {
    require(kind_ == Kind::String, "a string");
    return encoding_;
}

const std::vector<Value>& Value::elements() const {
    require(kind_ == Kind::Array || isNil(), "an array");
    return elements_;
}

std::vector<int> Value::asInts() const {
    std::vector<int> numbers;
    // One element of the wrong type makes the whole conversion throw.
    for (const Value& element : elements()) numbers.push_back(element.asInt());
    return numbers;
}

std::vector<double> Value::asDoubles() const {
    std::vector<double> numbers;
    for (const Value& element : elements()) numbers.push_back(element.asDouble());
    return numbers;
}

Picture Value::asPicture() const {
    // Nil has no handle and another object fails the cast, so both are refused below.
    const auto* picture = object_ ? dynamic_cast<const PictureCell*>(&object_->cell()) : nullptr;
    require(picture != nullptr, "a picture");
    return picture->contents();
}

std::string Value::className() const {
    require(kind_ == Kind::Object, "an object");
    return object_->cell().type.name;
}

}  // namespace standin
