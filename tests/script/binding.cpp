/*
 * Plays the part of a script engine for one registry method at a time. ScriptCall passes its
 * values as opaque pointers, and the functions in the conversion table read them, lend out heap
 * blocks, take those back and store the result. The log, the count of lent blocks and the malloc
 * countdown are shared by the whole file, so calls must not overlap.
 */
#include "tests/script/binding.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <gtest/gtest.h>

#include "script/registry.h"

namespace {

// Negative means no limit, 0 makes malloc fail, and a positive number counts down to that.
int mallocsLeft = -1;

}  // namespace

extern "C" void* __real_malloc(std::size_t size);

// The names follow the linker's --wrap=malloc convention, under which calls to malloc arrive here
// and __real_malloc is the library's own.
extern "C" void* __wrap_malloc(std::size_t size) {
    if (mallocsLeft == 0) return nullptr;
    if (mallocsLeft > 0) --mallocsLeft;
    return __real_malloc(size);
}

namespace zovella::test {
namespace {

std::string eventLog;
int blocksLent = 0;

// Logs before looking at the type, so a refused read appears in the events too.
template <class T>
const T* look(const char* event, void* value) {
    eventLog += std::string(event) + ' ';
    return std::get_if<T>(static_cast<Value*>(value));
}

template <class T>
T* lend(const T* items, std::size_t count) {
    // An empty array is lent as null and must not be released, or takeBack() would push blocksLent
    // below zero.
    if (count == 0) return nullptr;
    ++blocksLent;
    T* block = new T[count];
    std::copy_n(items, count, block);
    return block;
}

/// Spoils the block, so that whoever still uses it is found out even without a sanitizer.
template <class T>
void takeBack(T* block, std::size_t count) {
    --blocksLent;
    // Writing through volatile keeps the compiler from dropping stores to memory that is about to
    // be deleted.
    std::fill_n(static_cast<volatile T*>(block), count, T());
    delete[] block;
}

char* lendText(const std::string& text) { return lend(text.c_str(), text.size() + 1); }

void takeBackText(char* text) { takeBack(text, std::strlen(text)); }

// The stored type must match exactly: an int does not pass as a double, so callers write 8.0.
template <class T>
int readNumber(void* value, T* out) {
    const T* number = look<T>("number", value);
    if (number) *out = *number;
    return number != nullptr;
}

int readFlag(void* value, int* out) {
    const int* flag = look<int>("flag", value);
    if (flag) *out = *flag;
    return flag != nullptr;
}

int readText(void* value, char** out) {
    const auto* text = look<std::string>("text", value);
    if (text) *out = lendText(*text);
    return text != nullptr;
}

void releaseText(char* text) {
    eventLog += "release ";
    takeBackText(text);
}

template <class T>
int readArray(void* value, T** data, int* count) {
    const auto* items = look<std::vector<T>>("array", value);
    if (!items) return 0;
    *data = lend(items->data(), items->size());
    *count = static_cast<int>(items->size());
    return 1;
}

template <class T>
void releaseArray(T* data, int count) {
    eventLog += "release ";
    takeBack(data, count);
}

int readTexts(void* value, char*** data, int* count) {
    const auto* texts = look<Texts>("array", value);
    if (!texts) return 0;
    std::vector<char*> lent;
    for (const std::string& text : *texts) lent.push_back(lendText(text));
    *data = lend(lent.data(), lent.size());
    *count = static_cast<int>(lent.size());
    return 1;
}

void releaseTexts(char** data, int count) {
    // The texts go back first, because the array that holds their pointers is spoiled and deleted
    // next.
    std::for_each_n(data, count, takeBackText);
    releaseArray(data, count);
}

/// The destinations to which every write fails, and to which every write throws.
Value unwritable, throwing;

struct WriteThrown {};

int store(const char* event, const Value& value, void* result) {
    eventLog += std::string(event) + ' ';
    if (result == &unwritable) return 0;
    if (result == &throwing) throw WriteThrown();
    *static_cast<Value*>(result) = value;
    return 1;
}

// Entries are matched to the table's members by position, so their order matters.
const script::ConversionTable kTable = {
    readNumber<double>,
    readNumber<int>,
    readFlag,
    readText,
    releaseText,
    readTexts,
    releaseTexts,
    readArray<double>,
    releaseArray<double>,
    readArray<int>,
    releaseArray<int>,
    [](double number, void* result) { return store("=number", number, result); },
    [](int number, void* result) { return store("=number", number, result); },
    [](int flag, void* result) { return store("=flag", flag, result); },
    [](const char* text, void* result) { return store("=text", text ? Value(text) : Value(), result); },
    [](const char* data, int length, void* result) {
        return store("=bytes", std::string(data, data + length), result);
    },
    [](const double* data, int count, void* result) { return store("=array", Numbers(data, data + count), result); },
};

}  // namespace

std::string pointerText(const std::string& type, const void* address) {
    // Room for the 16 hexadecimal digits of a 64-bit address and the terminator.
    char digits[17];
    std::snprintf(digits, sizeof digits, "%lx", reinterpret_cast<unsigned long>(address));
    return "$$pointer$$" + type + "@" + digits;
}

ScriptCall::ScriptCall(const char* name, std::vector<Value> values, Destination destination, int allocationsLeft) {
    const script::MethodProxy* proxy = script::findMethod(name);
    if (!proxy) throw std::invalid_argument(name);
    // Slot 0 stays null; the values start at index 1.
    std::vector<void*> argv = {nullptr};
    for (Value& value : values) argv.push_back(&value);
    // Indexed by Destination, so both orders must agree.
    Value* const destinations[] = {&result, &unwritable, nullptr, &throwing};
    char message[script::kMessageSize] = "untouched";

    converter.table = &kTable;
    eventLog.clear();
    mallocsLeft = allocationsLeft;
    bool ok = false;
    try {
        ok = proxy->run(static_cast<int>(argv.size()), argv.data(), destinations[destination], &converter, message);
    } catch (const WriteThrown&) {
        threw = true;
    }
    // Lifted after an exception too, so that the checks below can allocate.
    mallocsLeft = -1;

    events = eventLog;
    if (!ok && !threw) error = message;
    // The message must be written on failure and left alone otherwise.
    EXPECT_EQ(ok || threw, std::strcmp(message, "untouched") == 0) << name;
    EXPECT_EQ(blocksLent, 0) << name;
}

ScriptCall::~ScriptCall() {
    // The copies stay readable for tests until here.
    for (void* block : converter.allocations) std::free(block);
}

Value call(const char* name, std::vector<Value> values) {
    const ScriptCall done(name, std::move(values));
    EXPECT_EQ(done.error, "") << name;
    return done.result;
}

}  // namespace zovella::test
