/*
 * Builds four font files into the read-only data of the library and hands out their bytes by file
 * name. The assembler block places the files and labels them, the table pairs each name with two
 * labels, and `carriedFace` searches the table. The spans point straight into the loaded library,
 * so nothing is copied or freed.
 */
#include "engine/text/carriedfaces.h"

#include <array>

#include "engine/kel/text.h"

// The four files lie one after the other, each starting at its label and ending where the next one starts. The labels
// are hidden, so that the plug-in exports none of them.
asm(".pushsection .rodata\n"
    ".balign 16\n"
    ".hidden zovellaCarriedRegular\n .globl zovellaCarriedRegular\nzovellaCarriedRegular:\n"
    ".incbin \"" ZOVELLA_CARRIED_FONTS
    "/LiberationSans-Regular.ttf\"\n"
    ".hidden zovellaCarriedBold\n .globl zovellaCarriedBold\nzovellaCarriedBold:\n"
    ".incbin \"" ZOVELLA_CARRIED_FONTS
    "/LiberationSans-Bold.ttf\"\n"
    ".hidden zovellaCarriedItalic\n .globl zovellaCarriedItalic\nzovellaCarriedItalic:\n"
    ".incbin \"" ZOVELLA_CARRIED_FONTS
    "/LiberationSans-Italic.ttf\"\n"
    ".hidden zovellaCarriedBoldItalic\n .globl zovellaCarriedBoldItalic\nzovellaCarriedBoldItalic:\n"
    ".incbin \"" ZOVELLA_CARRIED_FONTS
    "/LiberationSans-BoldItalic.ttf\"\n"
    ".hidden zovellaCarriedEnd\n .globl zovellaCarriedEnd\nzovellaCarriedEnd:\n"
    ".popsection\n");

extern "C" {
// C linkage keeps these names equal to the labels in the assembler block.
extern const unsigned char zovellaCarriedRegular[], zovellaCarriedBold[], zovellaCarriedItalic[],
    zovellaCarriedBoldItalic[], zovellaCarriedEnd[];
}

namespace zovella {
namespace {

struct CarriedFace {
    std::string_view name;
    const unsigned char* begin;
    const unsigned char* end;
};

// Each end is the label of the next file, so the rows must follow the order of the assembler
// block. Anything placed between two files would count as part of the earlier one.
const std::array kCarriedFaces{
    CarriedFace{"Arial.ttf", zovellaCarriedRegular, zovellaCarriedBold},
    CarriedFace{"Arial Bold.ttf", zovellaCarriedBold, zovellaCarriedItalic},
    CarriedFace{"Arial Italic.ttf", zovellaCarriedItalic, zovellaCarriedBoldItalic},
    CarriedFace{"Arial Bold Italic.ttf", zovellaCarriedBoldItalic, zovellaCarriedEnd},
};

}  // namespace

std::span<const unsigned char> carriedFace(std::string_view name) {
    for (const CarriedFace& face : kCarriedFaces)
        if (kel::equalsIgnoreCase(face.name, name)) return {face.begin, face.end};
    return {};
}

}  // namespace zovella
