#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <span>
#include <string>

namespace zovella {

/// The FreeType instance, shared by the faces opened through it so that it outlives them all.
using FreeTypeLibrary = std::shared_ptr<FT_LibraryRec_>;

struct FreeTypeFaceCloser {
    FreeTypeLibrary library;
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using FreeTypeFace = std::unique_ptr<FT_FaceRec_, FreeTypeFaceCloser>;

/// Starts FreeType with the settings that the engine's pixels depend on. Null when that fails.
FreeTypeLibrary startFreeType();

/// Where a face is read from: a file, or the bytes of a face that the library carries.
struct FontFile {
    std::string path;                           ///< For carried bytes, the name under which reports show them.
    std::span<const unsigned char> bytes = {};  ///< Empty for a file.
};

/// Opens a face of a font file and gives it a character map. Null when that fails; `error` then tells why.
FreeTypeFace openFreeTypeFace(const FreeTypeLibrary& library, const FontFile& file, int index,
                              FT_Error* error = nullptr);

}  // namespace zovella
