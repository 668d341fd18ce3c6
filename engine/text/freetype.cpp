#include "engine/text/freetype.h"

#include FT_DRIVER_H
#include FT_LCD_FILTER_H
#include FT_MODULE_H

namespace zovella {
namespace {

/// FreeType selects only Unicode maps by itself, which symbol fonts and old Apple fonts lack.
void selectCharacterMap(FT_Face face) {
    if (face->charmap || face->num_charmaps < 1) return;
    if (FT_Select_Charmap(face, FT_ENCODING_APPLE_ROMAN) != FT_Err_Ok) FT_Set_Charmap(face, face->charmaps[0]);
}

FT_Error newFace(FT_Library library, const FontFile& file, int index, FT_Face* face) {
    // A negative index would only ask about the file, and give a face that cannot be sized.
    if (index < 0) return FT_Err_Invalid_Argument;
    if (file.bytes.empty()) return FT_New_Face(library, file.path.c_str(), index, face);
    // A carried face has no file of its own to open; its bytes live as long as the program.
    return FT_New_Memory_Face(library, file.bytes.data(), static_cast<FT_Long>(file.bytes.size()), index, face);
}

}  // namespace

FreeTypeLibrary startFreeType() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != FT_Err_Ok) return nullptr;

    // Sub-pixel bitmaps go through a filter of our own.
    FT_Library_SetLcdFilter(library, FT_LCD_FILTER_NONE);
    // Advances, and so every layout, depend on the hinting: later interpreters no longer hint horizontally.
    const FT_UInt interpreter = TT_INTERPRETER_VERSION_35;
    FT_Property_Set(library, "truetype", "interpreter-version", &interpreter);
    return {library, FT_Done_FreeType};
}

FreeTypeFace openFreeTypeFace(const FreeTypeLibrary& library, const FontFile& file, int index, FT_Error* error) {
    FT_Face face = nullptr;
    const FT_Error result = newFace(library.get(), file, index, &face);
    if (error) *error = result;
    if (result != FT_Err_Ok) return nullptr;
    selectCharacterMap(face);
    return {face, {library}};
}

}  // namespace zovella
