/*
 * Turns a method description and host values into a native call through libffi, and the native
 * result back into a value. callMethod checks the arguments, pushes the object and then each
 * parameter into a Frame, and lets the frame make the call. The frame holds a reference to each
 * string, array and object it lends and gives them back when it goes out of scope. What the
 * plug-in raises ends up in the Outcome, whether it was left in the runtime's shared raised field
 * or thrown as a HostException.
 */
#include "standin/calls.h"

#include <ffi.h>

#include <utility>

#include "standin/runtime.h"

namespace standin {
namespace {

/// Any true value but 1, since a plug-in must not count on 1.
constexpr zovella::Boolean kTrue = 0x40;

/// Room for any argument or result.
union Slot {
    // libffi widens integer results narrower than ffi_arg to that type, so such results are read
    // from here and cast down. Arguments use the narrow members instead.
    ffi_arg widened;
    int integer;
    double number;
    zovella::Boolean truth;
    void* pointer;
};

ffi_type* ffiTypeOf(const Type& type) {
    if (type.isArray) return &ffi_type_pointer;
    switch (type.kind) {
        case Kind::Nil: return &ffi_type_void;
        case Kind::Boolean: return &ffi_type_uint8;
        case Kind::Integer:
        case Kind::Color: return &ffi_type_sint32;
        case Kind::Double: return &ffi_type_double;
        default: return &ffi_type_pointer;
    }
}

/// A string or object, with a reference.
void* lend(const Value& value) {
    if (value.isNil()) return nullptr;
    if (value.kind() == Kind::String) return runtime().makeString(value.asString(), value.encoding()).address();
    // The extra reference is the one that the frame, or the array holding the object, gives back
    // later.
    runtime().retain(value.handle()->address);
    return value.handle()->address;
}

void* lendArray(const Value& value, Kind elementKind) {
    if (value.isNil()) return nullptr;
    if (elementKind == Kind::Double) return runtime().make<ArrayCell<double>>(value.asDoubles()).address();
    if (elementKind == Kind::Integer || elementKind == Kind::Color)
        return runtime().make<ArrayCell<int>>(value.asInts()).address();
    std::vector<void*> addresses;
    // Each element is lent with its own reference, which ArrayCell's finish releases together with
    // the array.
    for (const Value& element : value.elements()) addresses.push_back(lend(element));
    return runtime().make<ArrayCell<void*>>(std::move(addresses)).address();
}

Value readString(void* address) {
    if (!address) return nullptr;
    const StringCell& string = runtime().find<StringCell>(address);
    return String{std::string(string.bytes()), string.encoding};
}

Value readArray(void* address, Kind elementKind) {
    if (elementKind == Kind::Double) return runtime().find<ArrayCell<double>>(address).elements();
    return runtime().find<ArrayCell<int>>(address).elements();
}

/// Takes over the reference that comes with a string, array or object.
Value takeResult(Slot slot, const Type& type) {
    if (!type.isArray) {
        if (type.kind == Kind::Nil) return nullptr;
        // Casting to Boolean first drops the widened bits, and any other value than 0 then counts
        // as true.
        if (type.kind == Kind::Boolean) return static_cast<zovella::Boolean>(slot.widened) != 0;
        if (type.kind == Kind::Integer) return static_cast<int>(slot.widened);
        if (type.kind == Kind::Color) return Color{static_cast<uint32_t>(slot.widened)};
        if (type.kind == Kind::Double) return slot.number;
    }
    if (!slot.pointer) return nullptr;
    if (type.isArray || type.kind == Kind::String) {
        // The copy has to come before the release, since the last release ends the cell.
        Value copy = type.isArray ? readArray(slot.pointer, type.kind) : readString(slot.pointer);
        runtime().release(slot.pointer);
        return copy;
    }
    Object object = adoptObject(slot.pointer);
    // A subclass of the declared class passes, any other class is a fault.
    if (!object.handle()->cell().type.isA(type.className))
        fault("returned a " + object.className() + " as a " + type.className);
    return object;
}

/// The arguments of one call, and the references that they hold.
class Frame {
public:
    Frame() = default;
    // A copy would release each loan a second time.
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    ~Frame() {
        for (const Loan& loan : loans_) {
            // The address may be a new one that the plug-in stored, so the text is read back
            // before that address is released.
            if (loan.variable) *loan.variable = readString(loan.address).asString();
            if (loan.address) runtime().release(loan.address);
        }
    }

    void push(const Value& value, const Type& type) {
        Slot& slot = slots_.emplace_back();
        types_.push_back(ffiTypeOf(type));
        if (std::string* const variable = value.variable()) {
            // The slot gets the address of the loan's own pointer, so that the plug-in can write a
            // new string into it.
            slot.pointer = &loans_.emplace_back(Loan{lend(*variable), variable}).address;
        } else if (type.isArray || type.kind == Kind::String || type.kind == Kind::Object) {
            slot.pointer = type.isArray ? lendArray(value, type.kind) : lend(value);
            loans_.push_back({slot.pointer, nullptr});
        } else if (type.kind == Kind::Boolean) {
            slot.truth = value.asBool() ? kTrue : 0;
        } else if (type.kind == Kind::Double) {
            slot.number = value.asDouble();
        } else {
            slot.integer = value.asInt();
        }
    }

    Value call(const Method& method) {
        std::vector<void*> addresses;
        // Slot addresses are collected only now, because a push may move the vector's contents.
        for (Slot& slot : slots_) addresses.push_back(&slot);
        ffi_cif interface;
        if (ffi_prep_cif(&interface, FFI_DEFAULT_ABI, types_.size(), ffiTypeOf(method.result), types_.data()) !=
            FFI_OK) {
            throw Error("cannot call " + method.declaration);
        }
        Slot result{};
        ffi_call(&interface, method.function, &result, addresses.data());
        return takeResult(result, method.result);
    }

private:
    struct Loan {
        void* address;
        std::string* variable;  ///< Of a string passed by reference, which the plug-in may replace.
    };

    std::vector<Slot> slots_;
    std::vector<ffi_type*> types_;
    // A deque, since slots point into its elements and adding at the end of a deque leaves those
    // in place.
    std::deque<Loan> loans_;
};

}  // namespace

Outcome callMethod(const Method& method, const Object& self, const Arguments& arguments) {
    // The test is whether there is a cost at all: a cost of 0 is a perfect fit and passes.
    if (!costOfCall(method, arguments)) throw Error("the arguments don't fit " + method.declaration);
    if (!method.isShared && !self.handle()) throw Error("there is no object for " + method.declaration);

    Frame frame;
    // The object travels as a hidden first argument.
    if (!method.isShared) frame.push(self, {Kind::Object});
    for (size_t i = 0; i < method.parameters.size(); ++i) {
        const Parameter& parameter = method.parameters[i];
        // With three parameters and two arguments, the last takes its default. The check above has
        // to refuse a call that leaves out a parameter without one.
        frame.push(i < arguments.size() ? *arguments[i] : *parameter.defaultValue, parameter.type);
    }

    // Clears what an earlier call may have left, so that it is not reported for this one.
    runtime().raised.reset();
    try {
        Value result = frame.call(method);
        // The exchange empties the field as it reads it, before the frame gives back its loans.
        return {std::move(result), std::exchange(runtime().raised, std::nullopt)};
    } catch (const HostException& unwound) {
        return {nullptr, unwound};
    }
}

}  // namespace standin
