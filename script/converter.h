#pragma once

#include <vector>

// What a script-language binding supplies, so that the registry need not know how the language holds its values.

namespace zovella::script {

/// The binding's conversion functions.
///
/// `value` is one of the script values given to `MethodProxy::run` and `result` its result destination; the registry
/// looks into neither. Reading and writing functions return non-zero for success.
///
/// A successful read gives texts that are not null and a count that is not negative. The registry copies what it was
/// given and releases it before the next read; an empty array is not released. What a writing function is given may be
/// gone as soon as it returns.
struct ConversionTable {
    int (*readDouble)(void* value, double* number);
    int (*readInt)(void* value, int* number);
    int (*readBool)(void* value, int* flag);  ///< Any `flag` but 0 is true.
    int (*readString)(void* value, char** text);
    void (*releaseString)(char* text);
    int (*readStringArray)(void* value, char*** data, int* count);
    void (*releaseStringArray)(char** data, int count);
    int (*readDoubleArray)(void* value, double** data, int* count);
    void (*releaseDoubleArray)(double* data, int count);
    int (*readIntArray)(void* value, int** data, int* count);
    void (*releaseIntArray)(int* data, int count);
    int (*writeDouble)(double number, void* result);
    int (*writeInt)(int number, void* result);
    int (*writeBool)(int flag, void* result);
    int (*writeString)(const char* text, void* result);  ///< `text` is null when the operation returned null.
    int (*writeMemBlock)(const char* data, int length, void* result);
    int (*writeDoubleArray)(const double* data, int count, void* result);
};

/// The context of a call. Calls that run at the same time need one each.
struct Converter {
    const ConversionTable* table = nullptr;

    /// Every call, successful or not, appends its copies of texts and arrays. The binding passes each to `free` once
    /// the call has returned.
    std::vector<void*> allocations;
};

/// The size of a buffer that holds any failure message.
inline constexpr int kMessageSize = 65;

}  // namespace zovella::script
