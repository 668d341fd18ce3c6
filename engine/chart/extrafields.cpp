/*
 * Keeps extra arrays of texts or numbers and fills template fields from them. Both kinds of add()
 * append to one list, so the order of the calls gives each array its number. formatAttr turns a
 * field name into an array and an element, then hands the parser a text or a formatted number.
 */
#include "engine/chart/extrafields.h"

#include <cstdint>
#include <optional>

#include "engine/chart/formatter.h"
#include "engine/chart/zvparser.h"

namespace zovella {
namespace {

struct Reference {
    // Wider than int, because a data set plus the number in the name can exceed one.
    std::int64_t array;
    int element;
};

// With data set 2 and data item 5, index 1 means array 1, element 2 for "dsField", array 1,
// element 5 for "field" and "diField", and array 3, element 5 for "dsdiField".
std::optional<Reference> parseReference(const char* name, int dataSet, int dataItem) {
    if (const int n = getAttrIndex(name, "dsField"); n >= 0) return Reference{n, dataSet};
    if (const int n = getAttrIndex(name, "diField"); n >= 0) return Reference{n, dataItem};
    if (const int n = getAttrIndex(name, "field"); n >= 0) return Reference{n, dataItem};
    if (const int n = getAttrIndex(name, "dsdiField"); n >= 0) return Reference{std::int64_t{dataSet} + n, dataItem};
    return std::nullopt;
}

}  // namespace

void ExtraFields::add(StringArray texts) {
    Array array{true, {}, {}};
    for (const char* text : kel::elements(texts)) array.texts.emplace_back(kel::textOf(text));
    arrays_.push_back(std::move(array));
}

void ExtraFields::add(DoubleArray values) { arrays_.push_back({false, {}, kel::copyData(values)}); }

bool ExtraFields::formatAttr(ZVParser* parser, const Formatter* formatter, int dataSet, int dataItem,
                             const char* name) const {
    if (arrays_.empty()) return false;
    const auto reference = parseReference(name, dataSet, dataItem);
    if (!reference || reference->array < 0 || reference->array >= std::ssize(arrays_)) return false;

    const Array& array = arrays_[reference->array];
    const int element = reference->element;
    if (array.isText) {
        // A missing element still answers the field, with an empty text; only a missing array
        // makes the method return false.
        const bool exists = element >= 0 && element < std::ssize(array.texts);
        parser->replaceAttr(exists ? array.texts[element] : std::string_view());
    } else {
        const double value = kel::valueAt(array.values, element);
        parser->replaceNumber(*formatter, value, lookLikeDate(value) ? fullDateFormat(value) : "");
    }
    return true;
}

}  // namespace zovella
