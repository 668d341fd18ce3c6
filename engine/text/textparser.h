#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/fontsize.h"
#include "engine/canvas/glyph.h"
#include "engine/text/textbudget.h"

class DrawArea;

namespace zovella {

struct Attribute;

/// How the next character of a text will look.
struct TextStyle {
    std::string fontName;
    int fontIndex = 0;
    double fontHeight = 0, fontWidth = 0;  ///< In points.
    std::shared_ptr<FontFace> face;        ///< Null until a character needs it.
    int antiAliasType = kNoAntiAlias;
    int color = kAutoColor, bgColor = kTransparent;
    int underline = 0;               ///< The thickness in pixels.
    int advance = 0, advanceTo = 0;  ///< Space that is due before the next character, in pixels.
    int xOffset = 0, yOffset = 0;
};

/// Turns text with inline commands into glyph records. The style carries on from one piece of text to the next.
class TextParser {
public:
    /// `canvas` gives font names their meaning. Characters that `budget` has no room for are left out.
    TextParser(const DrawArea& canvas, TextStyle style, TextBudget& budget)
        : canvas_(canvas), style_(std::move(style)), budget_(budget) {}

    const TextStyle& style() const { return style_; }
    TextBudget& budget() const { return budget_; }

    /// The records for `text`, not yet positioned, for the characters that it shows (see `typedText`). The caller holds
    /// `TTFMutex`.
    std::vector<Glyph> parse(std::wstring_view text);

private:
    void applyCommand(std::wstring_view attributes);
    void apply(const Attribute& attribute);
    void setFontSize(double height, double width);
    void pushFont(std::wstring_view name);
    void popFont();
    void shiftToScript(int direction);

    void addCharacter(std::vector<Glyph>& records, char32_t c);
    Glyph makeRecord(wchar_t code, int xOffset, int yOffset);
    void appendDueSpace(std::vector<Glyph>& records);

    const DrawArea& canvas_;
    TextStyle style_;
    TextBudget& budget_;
    std::vector<TextStyle> saved_;
};

/// Makes `record` show the character `shown`, or the box for missing characters; its `code` stays. The caller holds
/// `TTFMutex`.
void makeGlyph(Glyph& record, wchar_t shown);

/// The character that a soft hyphen stands for where a line breaks at it. Elsewhere it shows nothing.
constexpr wchar_t kSoftHyphen = 0xAD;

/// Whether the record is a character that shows nothing and takes no room (see `isInvisibleFormat`).
bool isInvisible(const Glyph& record);

}  // namespace zovella
