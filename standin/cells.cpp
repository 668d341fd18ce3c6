/*
 * Implements the cells that stand for strings, arrays and objects on the plug-in's side, along
 * with text conversion. A plug-in holds only a cell's address, and the static array accessors find
 * the cell again through the runtime. Pointers kept inside a cell must follow its storage, so
 * whatever may move the storage sets them anew. When the last reference goes, finish releases
 * elements or runs destructors.
 */
#include "standin/cells.h"

#include <iconv.h>

#include <bit>
#include <filesystem>

#include "standin/runtime.h"

namespace standin {
namespace {

const char* iconvName(zovella::Encoding encoding) {
    constexpr bool isLittleEndian = std::endian::native == std::endian::little;
    switch (encoding) {
        case zovella::kMacRoman: return "MACINTOSH";
        case zovella::kASCII: return "ASCII";
        // The byte order is named outright because plain UTF-16 or UTF-32 lets iconv write a byte
        // order mark.
        case zovella::kUTF16: return isLittleEndian ? "UTF-16LE" : "UTF-16BE";
        case zovella::kUTF32: return isLittleEndian ? "UTF-32LE" : "UTF-32BE";
        default: return "UTF-8";
    }
}

/// The size of an object: it ends where the instance data of its root class does.
size_t sizeOf(const Class& type) {
    // The search starts at the type itself and goes up to the first record with data: an offset of
    // 16 and a size of 24 give 40. Without any, one byte still gives the object an address of its
    // own.
    if (type.record && type.record->dataSize > 0) return type.record->dataOffset + type.record->dataSize;
    return type.superclass ? sizeOf(*type.superclass) : 1;
}

std::string absolutePath(std::string_view path) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    // A path also stays as it is when the current folder cannot be read.
    if (path.starts_with('/') || error) return std::string(path);
    return folder.string() + '/' + std::string(path);
}

}  // namespace

std::optional<std::string> convertText(std::string_view bytes, zovella::Encoding from, zovella::Encoding to) {
    if (from == to || to == zovella::kBinary) return std::string(bytes);
    const iconv_t converter = iconv_open(iconvName(to), iconvName(from));
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;

    // Four bytes for each source byte cover the widest case, one-byte text to UTF-32. "abc" from
    // ASCII to UTF-16 gets 12 bytes, fills 6 and is cut to 6.
    std::string source(bytes), result(bytes.size() * sizeof(char32_t), '\0');
    char *in = source.data(), *out = result.data();
    size_t inLeft = source.size(), outLeft = result.size();
    iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    // iconv stops at what it cannot convert and leaves the rest unread, so leftover input means
    // failure and the partial text is dropped.
    if (inLeft > 0) return std::nullopt;
    result.resize(result.size() - outLeft);
    return result;
}

// One filler byte precedes the text and bytes() skips it. For "abc" the stored pointer leads to
// four characters, while the length says 3. Without showInside the struct stays zero and serves
// only as an address.
StringCell::StringCell(std::string_view bytes, zovella::Encoding stringEncoding, bool showInside)
    : encoding(stringEncoding), storage_('?' + std::string(bytes)) {
    if (showInside) inside_ = {0, storage_.c_str(), 0, std::ssize(bytes)};
}

std::optional<std::string> StringCell::bytesIn(zovella::Encoding wanted) const {
    return convertText(bytes(), encoding, wanted);
}

template <class Element>
ArrayCell<Element>::ArrayCell(std::vector<Element> elements) : elements_(std::move(elements)) {
    inside_.elements = elements_.data();
}

// The cast drops the signature, so a caller must cast back to the right one. Note that set takes
// the value before the index, and insert the index before the value.
template <class Element>
zovella::TAVLproc ArrayCell<Element>::getter() const {
    return reinterpret_cast<zovella::TAVLproc>(get);
}

// Plug-ins only ever fill arrays of numbers.
template <class Element>
zovella::TAVLproc ArrayCell<Element>::setter() const {
    return std::is_pointer_v<Element> ? nullptr : reinterpret_cast<zovella::TAVLproc>(set);
}

template <class Element>
zovella::TAVLproc ArrayCell<Element>::inserter() const {
    return std::is_pointer_v<Element> ? nullptr : reinterpret_cast<zovella::TAVLproc>(insert);
}

template <class Element>
void ArrayCell<Element>::finish() {
    if constexpr (std::is_pointer_v<Element>) {
        for (void* element : elements_) {
            if (element) runtime().release(element);
        }
    }
}

// The caller gets a reference of its own to a string or object. An index out of range, negative
// ones included, makes at() throw.
template <class Element>
Element ArrayCell<Element>::get(void* array, int index) {
    const Element element = runtime().find<ArrayCell>(array).elements_.at(index);
    if constexpr (std::is_pointer_v<Element>) {
        if (element) runtime().retain(element);
    }
    return element;
}

template <class Element>
void ArrayCell<Element>::set(void* array, Element value, int index) {
    runtime().find<ArrayCell>(array).elements_.at(index) = value;
}

template <class Element>
void ArrayCell<Element>::insert(void* array, int index, Element value) {
    ArrayCell& cell = runtime().find<ArrayCell>(array);
    // An index equal to the size is allowed and appends.
    if (index < 0 || index > std::ssize(cell.elements_)) fault("inserted outside an array");
    cell.elements_.insert(cell.elements_.begin() + index, value);
    // Inserting may move the elements, which would leave the old pointer dangling.
    cell.inside_.elements = cell.elements_.data();
}

// The member definitions live in this file, so another element type needs a line here.
template class ArrayCell<int>;
template class ArrayCell<double>;
template class ArrayCell<void*>;

// The vector starts out zeroed, so the plug-in finds its instance data cleared.
ObjectCell::ObjectCell(const Class& objectType) : type(objectType), memory_(sizeOf(objectType)) {}

void ObjectCell::finish() {
    const auto self = static_cast<zovella::TAVLobject>(address());
    // Goes from the class up to its bases, so base data is still intact while a subclass cleans
    // up. On each level the Destructor method runs before the record's destructor, and the walk
    // ends at the first class without a record.
    for (const Class* level = &type; level && level->record; level = level->superclass) {
        for (const Method& method : level->methods) {
            if (isSameName(method.name, "Destructor"))
                reinterpret_cast<void (*)(zovella::TAVLobject)>(method.function)(self);
        }
        if (level->record->destructor) level->record->destructor(self);
    }
}

// The path is fixed on creation, so a later change of the current folder does not affect it.
FolderItemCell::FolderItemCell(const Class& objectType, std::string_view itemPath, FileRoute itemRoute)
    : ObjectCell(objectType), path(absolutePath(itemPath)), route(itemRoute) {}

}  // namespace standin
