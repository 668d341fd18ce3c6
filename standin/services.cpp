// The services that the plug-in finds through the resolver.

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "standin/picturecell.h"
#include "standin/runtime.h"

namespace standin {
namespace {

using zovella::Boolean;
using zovella::Encoding;
using zovella::TAVLproc;
namespace platform = zovella::platform;

// Services receive objects as bare addresses, so each one names here the cell type that it
// expects, and the runtime looks the address up as that type.
template <class CellType>
CellType& cellAt(void* address) {
    return runtime().find<CellType>(address);
}

// The cast drops the signature so that functions of different shapes fit one table and one return
// type. A caller must cast the pointer back to the function's exact signature before calling it,
// so changing a service's parameters also changes what the plug-in has to cast to.
template <class Function>
TAVLproc proc(Function* function) {
    return reinterpret_cast<TAVLproc>(function);
}

// Start

void registerVersion(int version) {
    if (version != zovella::kRecordVersion) fault("uses an unknown record format");
}

double hostVersion() { return runtime().options().version; }
void registerClass(zovella::TAVLclassDefinition* record) { runtime().registerClass(*record); }

// Objects

void* newInstance(const char* className) {
    const Class* const type = runtime().findClass(className);
    // The null check on the type comes first, as the type is dereferenced to make the cell. An
    // unknown class and a refused one both give null.
    return type && !runtime().refuses(className) ? runtime().make<ObjectCell>(*type).address() : nullptr;
}

// The address of the runtime's class record serves as an opaque type handle, and an unknown name
// gives null.
const void* objectType(const char* className) { return runtime().findClass(className); }

template <class CellType>
void lock(void* address) {
    ++cellAt<CellType>(address).references;
}

// Counterpart of lock, which raises the count directly. The way down goes through the runtime's
// release instead of a bare decrement here.
template <class CellType>
void unlock(void* address) {
    runtime().release(cellAt<CellType>(address).address());
}

Boolean getIntegerProperty(void* object, const char* name, int* value) {
    const auto& integers = cellAt<ObjectCell>(object).integers;
    const auto found = integers.find(name);
    // A property that is not there leaves the caller's variable as it was, and only the result
    // tells.
    if (found != integers.end()) *value = found->second;
    return found != integers.end();
}

Boolean setStringProperty(void* object, const char* name, void* string) {
    ObjectCell& cell = cellAt<ObjectCell>(object);
    if (!cell.type.isA("RuntimeException") || !isSameName(name, "Message")) return false;
    // A null string clears the message. Text that cannot be converted to UTF-8 also leaves it
    // empty, and the call still reports success.
    cell.message = string ? cellAt<StringCell>(string).bytesIn(zovella::kUTF8).value_or("") : "";
    return true;
}

void raiseException(void* object) {
    const ObjectCell& cell = cellAt<ObjectCell>(object);
    if (runtime().raised) fault("raised two exceptions in one call");
    // The exception copies the class name and the message before the release below, which may end
    // the cell that they are read from.
    const HostException exception(cell.type.name, cell.message);
    runtime().release(object);
    // Depending on the options, the exception either unwinds through the plug-in's own frames at
    // once or is kept in the runtime while the plug-in runs on. In the second case another raise
    // before it is cleared is a fault.
    if (runtime().options().raiseUnwinds) throw exception;
    runtime().raised = exception;
}

// Strings

void* buildString(const char* bytes, int length) {
    // The length is taken as given, so zero bytes inside the text are kept. It must not be
    // negative, because it becomes an unsigned size.
    return runtime().makeString(std::string_view(bytes, length), zovella::kBinary).address();
}

Encoding getEncoding(void* string) { return cellAt<StringCell>(string).encoding; }
// Changes the label alone and leaves the bytes as they are. To get converted bytes, convertString
// makes a new string and keeps the old one.
void setEncoding(void* string, Encoding encoding) { cellAt<StringCell>(string).encoding = encoding; }
const char* getCString(void* string) { return cellAt<StringCell>(string).bytes().data(); }
// Counts bytes, not characters: a single "é" in UTF-8 gives 2.
int lengthInBytes(void* string) { return static_cast<int>(cellAt<StringCell>(string).bytes().size()); }

void* convertString(void* string, Encoding encoding) {
    const auto bytes = cellAt<StringCell>(string).bytesIn(encoding);
    return bytes ? runtime().makeString(*bytes, encoding).address() : nullptr;
}

// The bytes come from malloc, since a plug-in that finds no service to give them back to frees them itself.
Boolean getStringData(void* string, Encoding encoding, zovella::TAVLstringData* data) {
    const auto bytes = cellAt<StringCell>(string).bytesIn(encoding);
    // The extra byte holds the terminator that c_str supplies, so a text of 3 bytes takes 4 and is
    // still reported as 3. A failed conversion and a failed allocation both end in a null copy,
    // and the caller's record is then left untouched.
    char* const copy = bytes ? static_cast<char*>(std::malloc(bytes->size() + 1)) : nullptr;
    if (!copy) return false;
    std::memcpy(copy, bytes->c_str(), bytes->size() + 1);
    *data = {copy, std::ssize(*bytes), static_cast<zovella::Word>(encoding), {}};
    // A loan is counted only if the plug-in can find the service that ends it. Otherwise it frees
    // the bytes itself and the count would never come down again.
    if (!runtime().hides("PluginDisposeStringData")) ++runtime().stringLoans;
    return true;
}

void disposeStringData(zovella::TAVLstringData* data) {
    if (--runtime().stringLoans < 0) fault("gave back bytes that it had not borrowed");
    std::free(data->bytes);
}

TAVLproc loadGlobalMethod(void*, const char* declaration) {
    // Only the name in the declaration is compared, so the declared parameters and result play no
    // part in the choice.
    return parseMethod(declaration).name == "LenB" ? proc(lengthInBytes) : nullptr;
}

// Arrays

int upperBound(void* array) { return static_cast<int>(cellAt<AnyArrayCell>(array).size()) - 1; }
// This and the two services below return a function, not an element. The array cell supplies it,
// so the choice can follow the element type.
TAVLproc arrayGetter(void* array) { return cellAt<AnyArrayCell>(array).getter(); }
TAVLproc arraySetter(void* array) { return cellAt<AnyArrayCell>(array).setter(); }
TAVLproc arrayInserter(void* array) { return cellAt<AnyArrayCell>(array).inserter(); }

// The bound is inclusive, matching upperBound: a last index of 4 makes five zeros, and -1 makes an
// empty array whose upper bound is -1 again. Element types other than integers and doubles give
// null.
void* createArray(zovella::ElementType type, int lastIndex) {
    if (type == zovella::kIntegerElements)
        return runtime().make<ArrayCell<int>>(std::vector<int>(lastIndex + 1)).address();
    if (type == zovella::kDoubleElements)
        return runtime().make<ArrayCell<double>>(std::vector<double>(lastIndex + 1)).address();
    return nullptr;
}

// Folder items

bool storePath(const std::string& path, char (&buffer)[platform::kMaxPathBytes]) {
    // Equality is refused too, since the terminator needs a byte of its own. The buffer is passed
    // as a reference to an array, which keeps sizeof the full capacity and not the size of a
    // pointer.
    if (path.size() >= sizeof buffer) return false;
    std::memcpy(buffer, path.c_str(), path.size() + 1);
    return true;
}

bool storeName(std::string_view text, platform::FileName& name) {
    const auto units = convertText(text, zovella::kUTF8, zovella::kUTF16);
    // Sizes are compared in bytes, while the length stored below counts UTF-16 units: "ab" takes 4
    // bytes and has length 2. No terminator is written, so a reader must go by the length.
    if (!units || units->size() > sizeof name.units) return false;
    std::memcpy(name.units, units->data(), units->size());
    name.length = static_cast<uint16_t>(units->size() / sizeof(char16_t));
    return true;
}

// An item with a reference of its own puts its whole path there and leaves the name alone. One
// that is known by parent and name needs both outputs, so it fails without a name to fill.
Boolean referenceOf(void* folderItem, platform::FileReference* reference, platform::FileName* name) {
    const FolderItemCell& item = cellAt<FolderItemCell>(folderItem);
    if (item.route == FileRoute::OwnReference) return storePath(item.path, reference->path);
    if (item.route != FileRoute::ParentAndName || !name) return false;
    const size_t slash = item.path.rfind('/');
    // For "/a/b.txt" the slash is at 2, giving the parent "/a" and the name "b.txt". For "/b.txt"
    // it is at 0, and the minimum of 1 keeps "/" as the parent instead of an empty path. If the
    // name does not fit, the parent has already been written.
    return storePath(item.path.substr(0, std::max<size_t>(slash, 1)), reference->path) &&
           storeName(item.path.substr(slash + 1), *name);
}

Boolean fileSpecOf(platform::FileSpec* fileSpec, void* folderItem) {
    const FolderItemCell& item = cellAt<FolderItemCell>(folderItem);
    // The route is tested first, so an item of another route leaves the record untouched.
    return item.route == FileRoute::FileSpec && storePath(item.path, fileSpec->path);
}

// Pictures

Boolean lockDescription(void* picture, zovella::TAVLpictureDescription* description) {
    PictureCell& cell = cellAt<PictureCell>(picture);
    *description = cell.description();
    // Locks are counted, so each successful one needs its own unlock; one unlock too many is a
    // fault.
    ++cell.descriptionLocks;
    return true;
}

Boolean lockDescriptionAs(void* picture, zovella::TAVLpictureDescription* description, zovella::PictureType type) {
    constexpr double kReleasesFailedLocksVersion = 2012.0;
    lockDescription(picture, description);
    if (description->type == type) return true;
    // The description is locked before its type is known, so a mismatch has to settle that lock.
    // From version 2012 it is undone here. For an older host, or when the version service is
    // hidden, it stays, and the caller must unlock despite the false result.
    if (hostVersion() >= kReleasesFailedLocksVersion && !runtime().hides("TAVLGetTQVersion"))
        --cellAt<PictureCell>(picture).descriptionLocks;
    return false;
}

void unlockDescription(void* picture) {
    if (--cellAt<PictureCell>(picture).descriptionLocks < 0) fault("unlocked a picture that was not locked");
}

/// There is no cache, but the picture must be alive.
void clearPictureCache(void* picture) { cellAt<PictureCell>(picture); }

void* newPicture(int width, int height, int) {
    if (runtime().refuses("Picture")) return nullptr;
    // The last argument is ignored; the depth comes from the runtime's options.
    return makePicture({width, height, {}, {}, runtime().options().newPictureDepth}).address();
}

void* maskOf(void* picture, Boolean) {
    PictureCell* const mask = cellAt<PictureCell>(picture).mask;
    if (!mask) return nullptr;
    // The caller receives a reference of its own and has to release it. Without the increment,
    // that release would use up the one that the picture relies on.
    ++mask->references;
    return mask->address();
}

void* graphicsOf(void* picture) {
    // Each call makes a new graphics object aimed at the same picture cell, so what drawPicture
    // draws through it lands in that picture.
    return runtime().make<GraphicsCell>(runtime().requireClass("Graphics"), cellAt<PictureCell>(picture)).address();
}

/// Scales to the nearest pixel. A negative source size means the whole picture.
void drawPicture(void* graphics, void* picture, int x, int y, int w, int h, int sx, int sy, int sw, int sh) {
    PictureCell& target = cellAt<GraphicsCell>(graphics).target;
    const PictureCell& source = cellAt<PictureCell>(picture);
    if (sw < 0) sw = source.width;
    if (sh < 0) sh = source.height;
    // The bounds clip the drawing to the target. They also leave the loops empty when the width or
    // height is zero or negative, so the divisions below never divide by zero.
    for (int toY = std::max(y, 0); toY < std::min(y + h, target.height); ++toY) {
        for (int toX = std::max(x, 0); toX < std::min(x + w, target.width); ++toX) {
            // Multiplying before dividing keeps the fraction that integer division would lose: 2
            // source pixels drawn 4 wide are read at 0, 0, 1, 1.
            const int fromX = sx + (toX - x) * sw / w, fromY = sy + (toY - y) * sh / h;
            // Places that map outside the source keep the target's pixel.
            if (fromX < 0 || fromY < 0 || fromX >= source.width || fromY >= source.height) continue;
            target.setPixel(toX, toY, source.pixel(fromX, fromY));
        }
    }
}

TAVLproc loadObjectMethod(void* object, const char* declaration) {
    const bool isDrawPicture =
        cellAt<ObjectCell>(object).type.isA("Graphics") && parseMethod(declaration).name == "DrawPicture";
    // A hidden method looks the same to the plug-in as one that does not exist.
    return isDrawPicture && !runtime().hides("DrawPicture") ? proc(drawPicture) : nullptr;
}

// Memory

void* newMemoryBlock(int size) {
    if (runtime().refuses("MemoryBlock")) return nullptr;
    return runtime().make<MemoryBlockCell>(runtime().requireClass("MemoryBlock"), size).address();
}

// Points straight into the block's storage, so writing through it changes the block, and it must
// not be used once the block is gone.
void* memoryBlockBytes(void* block) { return cellAt<MemoryBlockCell>(block).bytes.data(); }

}  // namespace

TAVLproc findService(const char* name) {
    // The table is built on the first call and kept. Names match by exact spelling, including
    // case, which varies between entries.
    static const std::pair<std::string_view, TAVLproc> services[] = {
        {"RegisterPluginVersion", proc(registerVersion)},
        {"TAVLGetTQVersion", proc(hostVersion)},
        {"PluginRegisterClass", proc(registerClass)},
        {"PluginNewInstance", proc(newInstance)},
        {"pluginObjectType", proc(objectType)},
        {"TAVLLockObject", proc(&lock<ObjectCell>)},
        {"TAVLUnlockObject", proc(&unlock<ObjectCell>)},
        {"TAVLGetPropValueInt", proc(getIntegerProperty)},
        {"TAVLSetPropValueString", proc(setStringProperty)},
        {"TAVLLoadObjectMethod", proc(loadObjectMethod)},
        {"TAVLLoadGlobalMethod", proc(loadGlobalMethod)},
        {"RuntimeRaiseException", proc(raiseException)},
        {"TAVLBuildString", proc(buildString)},
        {"TAVLConvertString", proc(convertString)},
        {"TAVLSetStringEncoding", proc(setEncoding)},
        {"TAVLGetStringEncoding", proc(getEncoding)},
        {"TAVLLockString", proc(&lock<StringCell>)},
        {"TAVLUnlockString", proc(&unlock<StringCell>)},
        {"PluginGetStringData", proc(getStringData)},
        {"PluginDisposeStringData", proc(disposeStringData)},
        {"StringGetCString", proc(getCString)},
        {"RuntimeUBound", proc(upperBound)},
        {"RuntimeArrayDirectGetGetProc", proc(arrayGetter)},
        {"RuntimeArrayDirectGetSetProc", proc(arraySetter)},
        {"RuntimeArrayDirectGetInsertProc", proc(arrayInserter)},
        {"RuntimeArrayCreateSingleDimBoundedArray", proc(createArray)},
        {"TAVLFSRefFromFolderItem", proc(referenceOf)},
        {"TAVLFSSpecFromFolderItem", proc(fileSpecOf)},
        {"lockPictureDescription", proc(lockDescription)},
        {"TAVLLockPictureDescription", proc(lockDescriptionAs)},
        {"unlockPictureDescription", proc(unlockDescription)},
        {"TAVLPictureClearCache", proc(clearPictureCache)},
        {"pluginPictureGraphicsGetter", proc(graphicsOf)},
        {"newPicture", proc(newPicture)},
        {"TAVLGetPictureMask", proc(maskOf)},
        {"newMemoryBlock", proc(newMemoryBlock)},
        {"memoryBlockGetPtr", proc(memoryBlockBytes)},
    };
    for (const auto& [serviceName, service] : services) {
        // A hidden service gives null just as an unknown name does, so a plug-in can be run as if
        // the host lacked it.
        if (serviceName == name) return runtime().hides(name) ? nullptr : service;
    }
    return nullptr;
}

}  // namespace standin
