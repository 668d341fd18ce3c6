#pragma once

// Every call from the plug-in into the host. The entry sets the resolver and the host's version before the host makes
// any other call; the services are then found on first use, by whichever thread calls first.

#include <atomic>
#include <memory>

#include "host/platform/macos.h"
#include "host/records.h"

namespace zovella {

inline TAVLresolver gResolver = nullptr;

/// The host's version, such as 2013.0; 0 when it cannot tell.
inline double tqversion = 0;

inline TAVLproc findHostEntry(const char* name) { return gResolver(name); }

template <class Signature, TAVLproc (*find)(const char*) = findHostEntry>
class Service;

/// A function that is looked up by name on first use. While it is missing, it is asked for again at every use, and
/// calling it does nothing and gives 0, nil or false. Threads may make their first calls at once.
template <class Result, class... Parameters, TAVLproc (*find)(const char*)>
class Service<Result(Parameters...), find> {
public:
    constexpr explicit Service(const char* name) : name_(name) {}

    bool exists() { return entry() != nullptr; }

    Result operator()(Parameters... arguments) {
        const Entry function = entry();
        return function ? function(arguments...) : Result();
    }

private:
    using Entry = Result (*)(Parameters...);

    // Threads that look the function up at once all find the same code, and nothing else is published with it, so
    // the address needs no ordering.
    Entry entry() {
        Entry function = entry_.load(std::memory_order_relaxed);
        if (!function) {
            function = reinterpret_cast<Entry>(find(name_));
            if (function) entry_.store(function, std::memory_order_relaxed);
        }
        return function;
    }

    const char* name_;
    std::atomic<Entry> entry_ = nullptr;
};

// Start
inline Service<void(int)> RegisterPluginVersion{"RegisterPluginVersion"};
inline Service<double()> TAVLGetTQVersion{"TAVLGetTQVersion"};
inline Service<void(TAVLclassDefinition*)> TAVLRegisterClass{"PluginRegisterClass"};

// Objects. A new object comes with one reference, and raising an exception hands that reference to the host.
inline Service<TAVLobject(const char* className)> TAVLnewInstance{"PluginNewInstance"};
inline Service<const void*(const char* className)> TAVLGetClassRef{"pluginObjectType"};
inline Service<void(TAVLobject)> TAVLLockObject{"TAVLLockObject"};
inline Service<void(TAVLobject)> TAVLUnlockObject{"TAVLUnlockObject"};
inline Service<void(TAVLobject)> TAVLRaiseException{"RuntimeRaiseException"};
inline Service<Boolean(TAVLobject, const char* name, int*)> TAVLGetPropValue{"TAVLGetPropValueInt"};
inline Service<Boolean(TAVLobject, const char* name, TAVLstring)> TAVLSetPropValue{"TAVLSetPropValueString"};
inline Service<TAVLproc(TAVLobject, const char* declaration)> TAVLLoadObjectMethod{"TAVLLoadObjectMethod"};
inline Service<TAVLproc(void* module, const char* declaration)> TAVLLoadGlobalMethod{"TAVLLoadGlobalMethod"};

// Strings
inline Service<TAVLstring(const char* bytes, int length)> originalTAVLBuildString{"TAVLBuildString"};
inline Service<void(TAVLstring)> TAVLLockString{"TAVLLockString"};
inline Service<void(TAVLstring)> TAVLUnlockString{"TAVLUnlockString"};
inline Service<Encoding(TAVLstring)> TAVLGetStringEncoding{"TAVLGetStringEncoding"};
inline Service<void(TAVLstring, Encoding)> TAVLSetStringEncoding{"TAVLSetStringEncoding"};
inline Service<TAVLstring(TAVLstring, Encoding)> TAVLConvertString{"TAVLConvertString"};
inline Service<Boolean(TAVLstring, Encoding, TAVLstringData*)> PluginGetStringData{"PluginGetStringData"};
inline Service<void(TAVLstringData*)> PluginDisposeStringData{"PluginDisposeStringData"};
inline Service<const char*(TAVLstring)> StringGetCString{"StringGetCString"};

// Arrays. Elements are reached through a function that the host chooses for the array's element type.
inline Service<int(TAVLarray)> TAVLGetArrayUBound{"RuntimeUBound"};
inline Service<TAVLarray(ElementType, int upperBound)> TAVLCreateArray{"RuntimeArrayCreateSingleDimBoundedArray"};
inline Service<TAVLproc(TAVLarray)> TAVLGetArrayGetter{"RuntimeArrayDirectGetGetProc"};
inline Service<TAVLproc(TAVLarray)> TAVLGetArraySetter{"RuntimeArrayDirectGetSetProc"};
inline Service<TAVLproc(TAVLarray)> TAVLGetArrayInserter{"RuntimeArrayDirectGetInsertProc"};

// Folder items. Given room for a name, the host may answer with the reference of the item's parent.
inline Service<Boolean(TAVLfolderItem, platform::FileReference*, platform::FileName*)> TAVLFSRefFromFolderItem{
    "TAVLFSRefFromFolderItem"};
inline Service<Boolean(platform::FileSpec*, TAVLfolderItem)> TAVLFSSpecFromFolderItem{"TAVLFSSpecFromFolderItem"};

// Pictures. The graphics and the mask come with a reference.
inline Service<Boolean(TAVLpicture, TAVLpictureDescription*)> TAVLLockPictureDescription{"lockPictureDescription"};
inline Service<Boolean(TAVLpicture, TAVLpictureDescription*, PictureType)> TAVLLockPictureDescriptionAs{
    "TAVLLockPictureDescription"};
inline Service<void(TAVLpicture)> TAVLUnlockPictureDescription{"unlockPictureDescription"};
inline Service<void(TAVLpicture)> TAVLPictureClearCache{"TAVLPictureClearCache"};
inline Service<TAVLobject(TAVLpicture)> TAVLGetPictureGraphics{"pluginPictureGraphicsGetter"};
inline Service<TAVLpicture(int width, int height, int depth)> TAVLNewPicture{"newPicture"};
inline Service<TAVLpicture(TAVLpicture, Boolean create)> TAVLGetPictureMask{"TAVLGetPictureMask"};

// Memory
inline Service<TAVLmemoryBlock(int size)> TAVLNewMemoryBlock{"newMemoryBlock"};
inline Service<void*(TAVLmemoryBlock)> TAVLMemoryBlockGetPtr{"memoryBlockGetPtr"};

struct Unlocker {
    void operator()(TAVLobject object) const { TAVLUnlockObject(object); }
    void operator()(TAVLstring string) const { TAVLUnlockString(string); }
};

/// Owns one reference to a host object or string.
template <class Struct>
using Reference = std::unique_ptr<Struct, Unlocker>;

using ObjectReference = Reference<TAVLobjectStruct>;
using PictureReference = Reference<TAVLpictureStruct>;
using StringReference = Reference<TAVLstringStruct>;

}  // namespace zovella
