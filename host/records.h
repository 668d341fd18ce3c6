#pragma once

// What the host and the plug-in both read: the records of a class, and the few host values whose insides are known.
//
// The host counts in words, so every field is a pointer or a `Word`. This header needs no library, which lets a test
// check its layout for a 32-bit host too.

#include <stddef.h>
#include <stdint.h>

namespace zovella {

using Word = intptr_t;
constexpr size_t words(size_t count) { return count * sizeof(Word); }

/// The host's truth value: anything but 0 is true.
using Boolean = uint8_t;

/// Any function. The caller knows its real type, from its name or its declaration.
using TAVLproc = void (*)();

/// Gives the host's service of that name, or null.
using TAVLresolver = TAVLproc (*)(const char* name);

struct TAVLobjectStruct {};
struct TAVLfolderItemStruct : TAVLobjectStruct {};
struct TAVLpictureStruct : TAVLobjectStruct {};
struct TAVLmemoryBlockStruct : TAVLobjectStruct {};

/// A string as hosts before 2013.0 lay it out.
struct TAVLstringStruct {
    Word reserved0;
    const char* storage;  ///< The text starts at byte 1.
    Word reserved2;
    Word length;
};

struct TAVLarrayStruct {
    Word reserved[2];
    void* elements;
};

using TAVLobject = TAVLobjectStruct*;
using TAVLfolderItem = TAVLfolderItemStruct*;
using TAVLpicture = TAVLpictureStruct*;
using TAVLmemoryBlock = TAVLmemoryBlockStruct*;
using TAVLstring = TAVLstringStruct*;
using TAVLarray = TAVLarrayStruct*;

enum Encoding : uint32_t {
    kMacRoman = 0,
    kUTF16 = 0x100,
    kASCII = 0x600,
    kBinary = 0xFFFF,
    kUTF8 = 0x08000100,
    kUTF32 = 0x0C000100,
};

/// The bytes of a string, lent by the host.
struct TAVLstringData {
    char* bytes;
    Word length;
    Word encoding;
    Word reserved[2];
};

enum ElementType : int { kIntegerElements = 0, kDoubleElements = 2 };

enum PictureType : int {
    kGWorldPicture = 4,  ///< The pixel reference is a `platform::GWorld`.
    kImagePicture = 10,  ///< The pixel reference is a `TAVLimage`.
};

struct TAVLpictureDescription {
    Word type;
    void* pixels;
    Word width;
    Word height;
    Word reserved[2];
};

/// The pixels of a picture in a console or web program.
struct TAVLimage {
    Word paletted;
    Word width;
    Word height;
    Word reserved[1803];
    Word trueColor;
    uint32_t** rows;  ///< Each pixel is 0x00RRGGBB.
};

constexpr int kRecordVersion = 9;

// Flags that the host reads.
constexpr Word kConsoleSafe = 0x4;
constexpr Word kConsoleOnly = 0x8;
constexpr Word kEmptyConstructor = 0x80;

// Flags that `FixConsoleFlags` replaces before the host sees them.
constexpr Word kConsoleSafeOnNewHosts = 0x40000;
constexpr Word kConsoleOnlyOnNewHosts = 0x80000;
constexpr Word kPluginFlags = 0x1C0000;

struct TAVLmethodDefinition {
    TAVLproc function;  ///< Takes the object, unless the method is shared, and then the declared parameters.
    TAVLproc setter;
    const char* declaration;
    Word flags;
};

struct TAVLproperty {
    Word reserved0[3];
    Word flags;
    Word reserved4[6];
};

struct TAVLconstant {
    const char* declaration;
    Word reserved[2] = {};
};

template <class Record>
struct TAVLtable {
    Record* records = nullptr;
    Word count = 0;
};

struct TAVLclassDefinition {
    Word version = kRecordVersion;
    const char* name = nullptr;
    const char* superName = nullptr;
    Word dataSize = 0;
    Word dataOffset = 0;  ///< Where the instance data lies in an object. The host writes it at registration.
    TAVLproc constructor = nullptr;
    void (*destructor)(TAVLobject) = nullptr;
    TAVLtable<TAVLproperty> properties = {};
    TAVLtable<TAVLmethodDefinition> methods = {};
    TAVLtable<void> events = {};
    TAVLtable<void> eventInstances = {};
    const char* interfaces = nullptr;
    TAVLtable<void> attributes = {};
    TAVLtable<const TAVLconstant> constants = {};
    Word flags = kConsoleSafe;
    TAVLtable<TAVLproperty> sharedProperties = {};
    TAVLtable<TAVLmethodDefinition> sharedMethods = {};
    Word reserved = 0;
};

static_assert(offsetof(TAVLstringStruct, storage) == words(1) && offsetof(TAVLstringStruct, length) == words(3));
static_assert(offsetof(TAVLarrayStruct, elements) == words(2));
static_assert(sizeof(TAVLstringData) == words(5));
static_assert(sizeof(TAVLpictureDescription) == words(6));
static_assert(offsetof(TAVLimage, trueColor) == words(1806) && offsetof(TAVLimage, rows) == words(1807));
static_assert(sizeof(TAVLmethodDefinition) == words(4) && offsetof(TAVLmethodDefinition, flags) == words(3));
static_assert(sizeof(TAVLproperty) == words(10) && offsetof(TAVLproperty, flags) == words(3));
static_assert(sizeof(TAVLconstant) == words(3));
static_assert(sizeof(TAVLclassDefinition) == words(26));
static_assert(offsetof(TAVLclassDefinition, dataOffset) == words(4));
static_assert(offsetof(TAVLclassDefinition, destructor) == words(6));
static_assert(offsetof(TAVLclassDefinition, methods) == words(9));
static_assert(offsetof(TAVLclassDefinition, constants) == words(18));
static_assert(offsetof(TAVLclassDefinition, flags) == words(20));
static_assert(offsetof(TAVLclassDefinition, sharedMethods) == words(23));

}  // namespace zovella
