#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>

#include <zovella/arrays.h>

#include "script/converter.h"

// Script values to native ones and back.
//
// An object travels as pointer text: "$$pointer$$", the type text of its pointer, "@" and the address in hexadecimal.
// "$$pointer$$null" stands for no object. The address is trusted: a binding passes only texts of live objects.

namespace zovella::script {

/// The name of a type in pointer texts and messages: "i" for `int`, "P4Axis" for `Axis*`, "PK4Axis" for `const Axis*`.
template <class T>
const char* typeText() {
    return typeid(T).name();
}

/// The run-time name of a string depends on the standard library.
template <>
inline const char* typeText<std::string*>() {
    return "PSs";
}

template <class T>
concept ObjectPointer = std::is_pointer_v<T> && std::is_class_v<std::remove_pointer_t<T>>;

// Each reads one script value into `out` and returns false if it cannot. Texts and arrays are copies on the
// converter's allocation list.
bool read(Converter& conv, void* value, double& out);
bool read(Converter& conv, void* value, int& out);
bool read(Converter& conv, void* value, bool& out);
bool read(Converter& conv, void* value, char& out);
bool read(Converter& conv, void* value, const char*& out);
bool read(Converter& conv, void* value, DoubleArray& out);
bool read(Converter& conv, void* value, IntArray& out);
bool read(Converter& conv, void* value, StringArray& out);
bool readObject(Converter& conv, void* value, const char* wantedType, void*& out);

template <class Enum>
    requires std::is_enum_v<Enum>
bool read(Converter& conv, void* value, Enum& out) {
    int number = 0;
    if (!read(conv, value, number)) return false;
    out = static_cast<Enum>(number);
    return true;
}

template <ObjectPointer T>
bool read(Converter& conv, void* value, T& out) {
    void* address = nullptr;
    if (!readObject(conv, value, typeText<T>(), address)) return false;
    out = static_cast<T>(address);
    return true;
}

// Each writes one value to the result destination and returns false if it cannot.
bool write(Converter& conv, double value, void* result);
bool write(Converter& conv, int value, void* result);
bool write(Converter& conv, bool value, void* result);
bool write(Converter& conv, const char* value, void* result);
bool write(Converter& conv, const std::string& value, void* result);
bool write(Converter& conv, MemBlock value, void* result);
bool write(Converter& conv, DoubleArray value, void* result);
bool writeObject(Converter& conv, const char* type, const void* address, void* result);

/// The text names the declared type, not the object's class. A null pointer is written with the address 0, which
/// `readObject` refuses.
template <ObjectPointer T>
bool write(Converter& conv, T object, void* result) {
    return writeObject(conv, typeText<T>(), object, result);
}

// What a conversion error is about, besides the arguments, which count from 1.
inline constexpr int kReceiverIndex = 0;
inline constexpr int kResultIndex = -1;

// Each puts a message into `err`, which holds `kMessageSize` bytes, and returns false.
bool wrongArgNo(char* err, int expected, int received);
bool conversionError2(char* err, int index, const char* type);

template <class T>
bool conversionError(char* err, int index) {
    return conversionError2(err, index, typeText<T>());
}

}  // namespace zovella::script
