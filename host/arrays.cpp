/*
 * Copies host arrays into vectors, and builds host arrays and memory blocks from plain buffers.
 * The copying functions share one template, which finds the length, picks a getter and passes each
 * element to a conversion; for strings, files and dates that conversion first takes over the
 * reference that came with the element. In the other direction integers are set into an array of
 * the final size, while doubles are inserted one by one. Failure shows as an empty vector or a
 * null result.
 */
#include <zovella/chart.h>
#include <zovella/constants.h>

#include <climits>
#include <cstring>
#include <new>

#include "host/conversions.h"
#include "host/services.h"

namespace zovella {
namespace {

/// The getter for hosts that offer none. Like theirs, it gives strings and objects with a reference.
template <class Element>
Element readStorage(TAVLarray array, int index) {
    const Element element = static_cast<const Element*>(array->elements)[index];
    if constexpr (std::is_same_v<Element, TAVLstring>) {
        if (element) TAVLLockString(element);
    } else if constexpr (std::is_pointer_v<Element>) {
        if (element) TAVLLockObject(element);
    }
    return element;
}

void writeStorage(TAVLarray array, int value, int index) { static_cast<int*>(array->elements)[index] = value; }

/// Applies `convert` to each element. One that the host does not deliver counts as 0 or nil.
template <class Element, class Convert>
auto copyElements(TAVLarray array, Convert convert) {
    using Value = decltype(convert(Element()));
    std::vector<Value> values;
    // The bound is the last index, -1 for an empty array. It is widened before 1 is added, so that
    // a bound of INT_MAX can't overflow.
    const int64_t count = array ? int64_t{TAVLGetArrayUBound(array)} + 1 : 0;
    // Strings and objects are stored as pointers, and it is that storage which must stay within an int.
    // NOLINTNEXTLINE(bugprone-sizeof-expression)
    if (count < 1 || count * sizeof(Element) > INT_MAX) return values;
    // The results can take more room than the elements, as a std::string does next to a pointer,
    // so the limit above does not ensure that this succeeds.
    try {
        values.reserve(count);
    } catch (const std::bad_alloc&) {
        return values;
    }

    using Getter = Element (*)(TAVLarray, int index);
    // The cast holds only while `Element` matches the type that the array stores.
    const Getter get =
        TAVLGetArrayGetter.exists() ? reinterpret_cast<Getter>(TAVLGetArrayGetter(array)) : readStorage<Element>;
    // Without a getter the vector still gets its full length, made of converted zeros or nils.
    for (int i = 0; i < count; ++i) values.push_back(convert(get ? get(array, i) : Element()));
    return values;
}

// The first property that can't be read ends the chain.
double chartTimeOf(TAVLobject date) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    const bool readable = date && TAVLGetPropValue(date, "Year", &year) && TAVLGetPropValue(date, "Month", &month) &&
                          TAVLGetPropValue(date, "Day", &day) && TAVLGetPropValue(date, "Hour", &hour) &&
                          TAVLGetPropValue(date, "Minute", &minute) && TAVLGetPropValue(date, "Second", &second);
    // A missing value leaves a gap where the date belongs, and the others keep their places.
    return readable ? Chart::chartTime(year, month, day, hour, minute, second) : NoValue;
}

}  // namespace

std::vector<int> CopyIntArray(TAVLarray array) {
    return copyElements<int>(array, [](int value) { return value; });
}

std::vector<double> CopyDoubleArray(TAVLarray array) {
    return copyElements<double>(array, [](double value) { return value; });
}

std::vector<std::string> CopyStringArray(TAVLarray array) {
    // The temporary reference lasts until the end of the full expression, so the text is copied
    // before it is let go.
    return copyElements<TAVLstring>(array, [](TAVLstring string) { return CopyText(StringReference(string).get()); });
}

std::vector<std::string> CopyPathArray(TAVLarray array) {
    return copyElements<TAVLfolderItem>(
        array, [](TAVLfolderItem item) { return UnixFilePath(Reference<TAVLfolderItemStruct>(item).get()); });
}

std::vector<double> CopyDateArray(TAVLarray array) {
    return copyElements<TAVLobject>(array, [](TAVLobject date) { return chartTimeOf(ObjectReference(date).get()); });
}

TAVLarray buildArray(IntArray values) {
    // Three values give an upper bound of 2; a length of 0 or less gives -1, an empty array.
    const int count = values.len > 0 ? values.len : 0;
    const TAVLarray array = TAVLCreateArray(kIntegerElements, count - 1);
    if (!array) return nullptr;
    using Setter = void (*)(TAVLarray, int value, int index);
    const Setter set = TAVLGetArraySetter.exists() ? reinterpret_cast<Setter>(TAVLGetArraySetter(array)) : writeStorage;
    for (int i = 0; set && i < count; ++i) set(array, values.data[i], i);
    return array;
}

TAVLarray buildArray(DoubleArray values) {
    // Starts empty and grows at its end: `i` equals the number of elements inserted so far.
    const TAVLarray array = TAVLCreateArray(kDoubleElements, -1);
    if (!array) return nullptr;
    using Inserter = void (*)(TAVLarray, int index, double value);
    const auto insert = reinterpret_cast<Inserter>(TAVLGetArrayInserter(array));
    for (int i = 0; insert && i < values.len; ++i) insert(array, i, values.data[i]);
    return array;
}

TAVLmemoryBlock TAVLBuildMemoryblock(const void* bytes, int64_t length) {
    if (!bytes || length < 1) return nullptr;
    // A length beyond an int is never narrowed; it takes the same path as a failed allocation and
    // raises out of memory. Missing or empty input returned above without raising.
    Reference<TAVLmemoryBlockStruct> block(length <= INT_MAX ? TAVLNewMemoryBlock(static_cast<int>(length)) : nullptr);
    if (!block) {
        raiseOutOfMemory("Failed to allocate memory for memoryblock.");
        return nullptr;
    }
    void* const storage = TAVLMemoryBlockGetPtr(block.get());
    if (!storage) return nullptr;
    std::memcpy(storage, bytes, length);
    // Passes the reference to the caller; on the earlier return `block` drops it.
    return block.release();
}

}  // namespace zovella
