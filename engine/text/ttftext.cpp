/*
 * Builds a text object from a string and font settings: the settings become a style, the string a
 * source of blocks, and the two together a tree of items that is laid out before it is returned.
 * The narrow overload only converts its text and calls the wide one. The caller takes over the
 * object that create releases.
 */
#include <zovella/ttftext.h>

#include <cmath>

#include "engine/kel/unicode.h"
#include "engine/kel/views.h"
#include "engine/text/mainfontdriver.h"
#include "engine/text/textparser.h"
#include "engine/text/ttfblocks.h"

namespace {

/// Glyphs are rendered upright and then turned with their block, which hard edges and colour fringes do not survive.
int antiAliasTypeAt(double angle, int type) {
    // At 90 degrees an automatic type stays automatic while kClearTypeColor becomes
    // kClearTypeMono; at 360 both stay as they are.
    if (type == kAutoAntiAlias && std::fmod(angle, 90) != 0) return kAntiAlias;
    if (type == kClearTypeColor && std::fmod(angle, 360) != 0) return kClearTypeMono;
    return type;
}

bool isSlanted(double angle) {
    // fmod keeps the sign of the angle, so -30 gives -30 and is then moved to 60.
    const double beyondRightAngle = std::fmod(angle, 90);
    return (beyondRightAngle < 0 ? beyondRightAngle + 90 : beyondRightAngle) > 0.1;
}

}  // namespace

TTFText* TTFText::create(DrawArea* canvas, const char* text, const char* font, int fontIndex, double fontHeight,
                         double fontWidth, double angle, bool vertical, int antiAliasType, int maxWidth, int maxLines) {
    return create(canvas, kel::toWCS(kel::textOf(text)).c_str(), font, fontIndex, fontHeight, fontWidth, angle,
                  vertical, antiAliasType, maxWidth, maxLines);
}

TTFText* TTFText::create(DrawArea* canvas, const wchar_t* text, const char* font, int fontIndex, double fontHeight,
                         double fontWidth, double angle, bool vertical, int antiAliasType, int maxWidth, int maxLines) {
    using namespace zovella;
    TextBudget budget;
    TextParser style(*canvas,
                     {.fontName = std::string(kel::textOf(font)),
                      .fontIndex = fontIndex,
                      .fontHeight = saneFontSize(fontHeight),
                      .fontWidth = saneFontSize(fontWidth),
                      .face = nullptr,
                      .antiAliasType = antiAliasTypeAt(angle, antiAliasType)},
                     budget);
    BlockParser source(text ? text : L"");
    BlockAttributes attributes;
    attributes.angle = angle;

    auto blocks =
        std::make_unique<TTFBlocks>(canvas, attributes, source, style, TTFBlocks::Options{vertical, isSlanted(angle)});
    blocks->startLayout(0, maxWidth, maxLines);
    return blocks.release();
}

bool TTFText::test(const char* font, int fontIndex, double, double, double, char* buffer, int bufferSize) {
    // The same mutex is held wherever TTFTextImpl makes glyphs.
    const std::lock_guard lock(zovella::TTFMutex);
    std::string report;
    const bool found = zovella::MainFontDriver::testFont(report, kel::textOf(font), fontIndex);
    if (buffer && bufferSize > 0) {
        // copy returns how many characters it wrote, at most bufferSize - 1, so the terminator
        // fits: a report of 20 characters in a buffer of 8 is cut to 7.
        buffer[report.copy(buffer, bufferSize - 1)] = '\0';
        buffer[bufferSize - 1] = '\0';
    }
    return found;
}
