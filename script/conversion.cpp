/*
 * Turns script values into native ones and back through the functions of the binding's conversion
 * table, and words the messages for calls that fail. Texts and arrays that are read get copied
 * onto the converter's allocation list before the binding's own buffers are released, so they
 * outlast the read. Objects take a detour through text: reading one reads a string, splits it into
 * type and address, and asks the registry's class links for a cast where the type differs from the
 * wanted one.
 */
#include "script/conversion.h"

#include <zovella/unicode.h>

#include <algorithm>
#include <cinttypes>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

#include "script/registry.h"

namespace zovella::script {
namespace {

constexpr std::string_view kPointerPrefix = "$$pointer$$";

/// Makes a block on the allocation list; null when memory is short.
template <class T>
T* allocate(Converter& conv, std::size_t count) {
    // The block has an owner until the list holds it, so it is freed if `push_back` throws. After
    // that the list's entry is the one to free, and `release` merely gives up ownership.
    std::unique_ptr<void, void (*)(void*)> block(std::malloc(count * sizeof(T)), std::free);
    if (!block) return nullptr;
    conv.allocations.push_back(block.get());
    return static_cast<T*>(block.release());
}

template <class T>
const T* copyItems(Converter& conv, const T* items, std::size_t count) {
    T* copy = allocate<T>(conv, count);
    if (copy) std::copy_n(items, count, copy);
    return copy;
}

// The added 1 copies the terminating zero as well.
const char* copyText(Converter& conv, const char* text) { return copyItems(conv, text, std::strlen(text) + 1); }

/// The items of a string array are texts, which are copied in turn.
const char* const* copyItems(Converter& conv, char** texts, std::size_t count) {
    const char** copy = allocate<const char*>(conv, count);
    if (!copy) return nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        copy[i] = copyText(conv, texts[i]);
        // Texts copied before the failure are already on the allocation list and are freed with
        // it, so nothing is undone here.
        if (!copy[i]) return nullptr;
    }
    return copy;
}

// `Item` follows from the table's function; for `char*` items the overload above is chosen, which
// copies the texts too.
template <class Item, class Array>
bool readArray(Converter& conv, void* value, int (*readItems)(void*, Item**, int*), void (*release)(Item*, int),
               Array& out) {
    Item* items = nullptr;
    int count = 0;
    if (!readItems(value, &items, &count)) return false;
    // An empty array succeeds with an empty `out` and is not released, as the table's contract
    // says. Returning here also lets null data at the end mean just one thing, a failed copy.
    if (count <= 0) {
        out = {};
        return true;
    }
    out = {count, copyItems(conv, items, count)};
    release(items, count);
    return out.data != nullptr;
}

/// Null unless `digits` is a hexadecimal address and nothing else.
void* parseAddress(const char* digits) {
    char* end = nullptr;
    const unsigned long address = std::strtoul(digits, &end, 16);
    // On overflow `strtoul` returns `ULONG_MAX`. As `errno` is not consulted, a text with exactly
    // that value is refused too.
    const bool overflowed = address == ULONG_MAX;
    return *end != '\0' || overflowed ? nullptr : reinterpret_cast<void*>(address);
}

/// The address that a pointer text gives for `wantedType`. It is null only for the text that stands for no object.
std::optional<void*> parsePointerText(const char* text, const char* wantedType) {
    std::string_view rest = text;
    if (!rest.starts_with(kPointerPrefix)) return std::nullopt;
    rest.remove_prefix(kPointerPrefix.size());
    // This returns a filled optional that holds null, unlike `std::nullopt`, which means failure.
    if (rest == "null") return nullptr;

    // For "$$pointer$$P4Axis@1f00" the type is "P4Axis" and the digits are "1f00". They can be
    // parsed in place because `rest` ends where the zero-terminated `text` does.
    const std::size_t at = rest.rfind('@');
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view type = rest.substr(0, at);
    void* address = parseAddress(rest.data() + at + 1);
    if (address && type != wantedType) address = autoCastPtr(wantedType, type, address);
    // Catches bad digits, the address 0 and a type from which no chain of links leads to
    // `wantedType`.
    if (!address) return std::nullopt;
    return address;
}

std::string describeValue(int index) {
    if (index == kReceiverIndex) return "object pointer";
    if (index == kResultIndex) return "return value";
    return "argument " + std::to_string(index);
}

// Cuts a message after 64 characters, which long type names can reach. The constant false lets
// callers write `ok || fail(...)`.
bool fail(char* err, const std::string& message) {
    std::snprintf(err, kMessageSize, "%s", message.c_str());
    return false;
}

}  // namespace

bool read(Converter& conv, void* value, double& out) { return conv.table->readDouble(value, &out) != 0; }

bool read(Converter& conv, void* value, int& out) { return conv.table->readInt(value, &out) != 0; }

bool read(Converter& conv, void* value, bool& out) {
    int flag = 0;
    if (!conv.table->readBool(value, &flag)) return false;
    out = flag != 0;
    return true;
}

bool read(Converter& conv, void* value, char& out) {
    char* text = nullptr;
    if (!conv.table->readString(value, &text)) return false;
    // The first byte of a longer UTF-8 character would be half of it.
    out = kel::firstCharacterAsByte(text);
    conv.table->releaseString(text);
    return true;
}

bool read(Converter& conv, void* value, const char*& out) {
    char* text = nullptr;
    if (!conv.table->readString(value, &text)) return false;
    // The copy must come before the release, which ends the life of `text`.
    out = copyText(conv, text);
    conv.table->releaseString(text);
    return out != nullptr;
}

bool read(Converter& conv, void* value, DoubleArray& out) {
    return readArray(conv, value, conv.table->readDoubleArray, conv.table->releaseDoubleArray, out);
}

bool read(Converter& conv, void* value, IntArray& out) {
    return readArray(conv, value, conv.table->readIntArray, conv.table->releaseIntArray, out);
}

bool read(Converter& conv, void* value, StringArray& out) {
    return readArray(conv, value, conv.table->readStringArray, conv.table->releaseStringArray, out);
}

bool readObject(Converter& conv, void* value, const char* wantedType, void*& out) {
    const char* text = nullptr;
    if (!read(conv, value, text)) return false;
    const std::optional<void*> address = parsePointerText(text, wantedType);
    if (!address) return false;
    out = *address;
    return true;
}

bool write(Converter& conv, double value, void* result) { return conv.table->writeDouble(value, result) != 0; }

bool write(Converter& conv, int value, void* result) { return conv.table->writeInt(value, result) != 0; }

bool write(Converter& conv, bool value, void* result) { return conv.table->writeBool(value ? 1 : 0, result) != 0; }

bool write(Converter& conv, const char* value, void* result) { return conv.table->writeString(value, result) != 0; }

bool write(Converter& conv, const std::string& value, void* result) { return write(conv, value.c_str(), result); }

bool write(Converter& conv, MemBlock value, void* result) {
    return conv.table->writeMemBlock(value.data, value.len, result) != 0;
}

bool write(Converter& conv, DoubleArray value, void* result) {
    return conv.table->writeDoubleArray(value.data, value.len, result) != 0;
}

bool writeObject(Converter& conv, const char* type, const void* address, void* result) {
    // Two hexadecimal digits per byte and the terminating zero: 17 characters for an 8-byte
    // address.
    char digits[2 * sizeof address + 1];
    std::snprintf(digits, sizeof digits, "%" PRIxPTR, reinterpret_cast<std::uintptr_t>(address));
    return write(conv, std::string(kPointerPrefix) + type + '@' + digits, result);
}

// The longest case still fits: 37 + 2 + 14 + 11 = 64 characters, with two digits expected and
// `INT_MIN` received.
bool wrongArgNo(char* err, int expected, int received) {
    return fail(err, "Wrong number of arguments; expecting " + std::to_string(expected) + " but received " +
                         std::to_string(received));
}

bool conversionError2(char* err, int index, const char* type) {
    return fail(err, "Error converting " + describeValue(index) + " to type " + type);
}

}  // namespace zovella::script
