#include <cstdlib>
#include <cstring>

#include <zovella/unicode.h>
#include "host/conversions.h"
#include "host/services.h"

namespace zovella {
namespace {

// The first hosts that lend a string's text and its raw bytes. With older ones the plug-in looks inside the string.
constexpr double kLendsTextVersion = 2012.0;
constexpr double kLendsBytesVersion = 2013.0;

std::string copyBytes(const char* bytes, Word length) {
    return bytes && length > 0 ? std::string(bytes, length) : std::string();
}

std::string readInside(TAVLstring string) {
    return string && string->storage ? copyBytes(string->storage + 1, string->length) : std::string();
}

TAVLproc findGlobalMethod(const char* declaration) { return TAVLLoadGlobalMethod(nullptr, declaration); }

std::string readAsCString(TAVLstring string, Encoding encoding) {
    static Service<int(TAVLstring), findGlobalMethod> LenB{"LenB( s as string ) as integer"};
    if (!StringGetCString.exists() || !LenB.exists()) return {};

    StringReference converted;
    if (encoding != kBinary && TAVLGetStringEncoding(string) != encoding) {
        converted.reset(TAVLConvertString(string, encoding));
        string = converted.get();
    }
    return string ? copyBytes(StringGetCString(string), LenB(string)) : std::string();
}

void TAVLDisposeStringData(TAVLstringData* data) {
    if (PluginDisposeStringData.exists()) {
        PluginDisposeStringData(data);
    } else {
        std::free(data->bytes);
    }
}

std::string TAVLGetStringData(TAVLstring string, Encoding encoding) {
    if (!PluginGetStringData.exists()) return readAsCString(string, encoding);
    TAVLstringData data{};
    if (!PluginGetStringData(string, encoding, &data)) return {};
    const std::unique_ptr<TAVLstringData, void (*)(TAVLstringData*)> loan(&data, TAVLDisposeStringData);
    return copyBytes(data.bytes, data.length);
}

std::string readBytes(TAVLstring string) {
    return tqversion >= kLendsBytesVersion ? TAVLGetStringData(string, kBinary) : readInside(string);
}

std::string readUTF8(TAVLstring string) {
    if (!string) return {};
    if (tqversion >= kLendsTextVersion) return TAVLGetStringData(string, kUTF8);
    return readInside(StringReference(TAVLConvertString(string, kUTF8)).get());
}

StringReference buildString(const void* bytes, size_t length, Encoding encoding) {
    StringReference string(originalTAVLBuildString(static_cast<const char*>(bytes), static_cast<int>(length)));
    if (string) TAVLSetStringEncoding(string.get(), encoding);
    return string;
}

TAVLstring buildFromUTF16(const void* bytes, size_t length) {
    const StringReference wide = buildString(bytes, length, kUTF16);
    return wide ? TAVLConvertString(wide.get(), kUTF8) : nullptr;
}

/// Characters beyond 16 bits become surrogate pairs; cut to their low 16 bits they would be other characters.
TAVLstring buildFromUTF32(const char* bytes, size_t length) {
    std::wstring wide;
    for (size_t at = 0; at + sizeof(char32_t) <= length; at += sizeof(char32_t)) {
        char32_t codePoint;
        std::memcpy(&codePoint, bytes + at, sizeof codePoint);
        kel::appendUTF16(wide, codePoint);
    }
    const std::u16string units(wide.begin(), wide.end());
    return buildFromUTF16(units.data(), units.size() * sizeof(char16_t));
}

}  // namespace

std::string CopyText(TAVLstring string) {
    if (!string || TAVLGetStringEncoding(string) != kBinary) return readUTF8(string);
    const std::string bytes = readBytes(string);
    const StringReference macRoman(TAVLBuildUnicodeString(bytes.data(), static_cast<int>(bytes.size()), kMacRoman));
    return readUTF8(macRoman.get());
}

TAVLstring TAVLBuildUnicodeString(const char* bytes, int length, Encoding encoding) {
    if (!bytes || length < 1) return nullptr;
    switch (encoding) {
        case kUTF32: return buildFromUTF32(bytes, length);
        case kUTF16: return buildFromUTF16(bytes, length);
        default: return buildString(bytes, length, encoding).release();
    }
}

TAVLstring buildText(const char* text, Encoding encoding) {
    return text ? TAVLBuildUnicodeString(text, static_cast<int>(std::strlen(text)), encoding) : nullptr;
}

void assignText(TAVLstring& variable, const char* text) {
    const TAVLstring replacement = buildText(text);
    const StringReference old(variable);
    variable = replacement;
}

}  // namespace zovella
