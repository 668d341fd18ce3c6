/*
 * Collects legend entries, then measures and places them once, and answers painting and image-map
 * calls from the stored positions. The layout sorts the entries, turns automatic settings into
 * pixels, wraps the texts, places them relative to the content origin and at last moves the box to
 * its final corner. Each step reads what the one before has settled, so their order matters.
 * Painting and the maps cover just the first laidOutCount_ entries.
 */
#include "engine/chart/legendboximpl.h"

#include <zovella/drawarea.h>
#include <zovella/ttftext.h>

#include <algorithm>
#include <utility>

#include "engine/canvas/color.h"
#include "engine/canvas/datasymbol.h"
#include "engine/canvas/maincolor.h"
#include "engine/canvas/shape.h"
#include "engine/chart/alignment.h"
#include "engine/chart/imagemap.h"
#include "engine/chart/zvparser.h"
#include "engine/kel/convert.h"

namespace zovella {
namespace {

using kel::limitPixels;

// The same value as the default arguments and initial values of the key sizes and spacings, so a
// setting that nobody touched is derived from the font or the icons.
constexpr int kAutomatic = -1;
/// A coordinate at or below this marks a legend that was never placed.
constexpr int kUnplacedLimit = -1048575;
constexpr int kNoWrapping = 0x3FFFFFFF;

// Overwrites the setting itself, so later steps and drawIcon read plain pixels. A value that the
// caller has set stays as it is.
void resolve(int& setting, double automatic) {
    if (setting == kAutomatic) setting = kel::truncatePixels(automatic);
}

/// The text of a key that a caller added. The legend's own template does not apply to it.
class UserLegendText final : public LegendText {
public:
    explicit UserLegendText(const char* text) : text_(kel::textOf(text)) {}

    std::string getText(const char* format, int escapeMode) override {
        // layoutTexts asks with this mode, so the caller's text is shown literally even if it
        // holds braces. Link and attribute templates come with an escaping mode and are filled in
        // below.
        if (escapeMode == kEscapeNone) return text_;
        ZVParser parser(format, escapeMode);
        return parser.fill(nullptr, [&](std::string_view name) {
            if (name == "label" || name == "dataSetName") parser.replaceAttr(text_);
        });
    }

private:
    std::string text_;
};

// Holds a reference and reads the size at each call, so the picture must live as long as the
// legend uses it.
class DrawAreaShape final : public Shape {
public:
    explicit DrawAreaShape(const DrawArea& picture) : picture_(picture) {}

    int getWidth() const override { return picture_.getWidth(); }
    int getHeight() const override { return picture_.getHeight(); }
    void paintAt(DrawArea* canvas, int x, int y) const override { picture_.clone(canvas, x, y, kTopLeft); }

private:
    const DrawArea& picture_;
};

/// A built-in shape too large for a picture of its own, drawn in place at its own size.
class LargeSymbolShape final : public Shape {
public:
    explicit LargeSymbolShape(const DataSymbol& symbol) : symbol_(symbol) {}

    int getWidth() const override { return symbol_.naturalSize().width; }
    int getHeight() const override { return symbol_.naturalSize().height; }
    void paintAt(DrawArea* canvas, int x, int y) const override {
        // The caller may have replaced the symbol since the legend was laid out.
        if (!symbol_.outgrowsPicture()) return;
        const Size size = symbol_.naturalSize();
        symbol_.draw(canvas, x, y, size.width, size.height);
    }

private:
    const DataSymbol& symbol_;
};

}  // namespace

std::unique_ptr<const Shape> makeDrawAreaShape(const DrawArea* canvas) {
    return canvas ? std::make_unique<DrawAreaShape>(*canvas) : nullptr;
}

std::unique_ptr<const Shape> makeSymbolShape(const DataSymbol& symbol) {
    if (symbol.outgrowsPicture()) return std::make_unique<LargeSymbolShape>(symbol);
    return makeDrawAreaShape(symbol.getSymbol());
}

// The text is null only in the hidden list, where addEntry puts entries without one. Code that
// walks entries_ may dereference it unchecked.
struct LegendBoxImpl::Entry {
    int zOrder;
    std::unique_ptr<LegendText> text;
    int color, lineWidth;
    std::unique_ptr<const Shape> icon;
    // Null until layoutTexts fills it. entrySize dereferences it, so it may be called only for
    // entries that have been laid out.
    Owned<TTFText> laidOutText = nullptr;
    Point position = {};  ///< From the content origin.
};

LegendBoxImpl::LegendBoxImpl() {
    settings_.fontHeight = 10;
    settings_.vertical = true;
    settings_.alignment = kTopLeft;
}

// Defined here because Entry is complete only in this file, and destroying the vectors needs the
// complete type.
LegendBoxImpl::~LegendBoxImpl() = default;

// A positive count or kAutoGrid selects columns, any other value rows. For a count below 1 in
// column mode, placeInColumns works out the number itself.
void LegendBoxImpl::setCols(int noOfCols) {
    noOfCols_ = noOfCols;
    settings_.vertical = noOfCols > 0 || noOfCols == kAutoGrid;
}

void LegendBoxImpl::setKeySize(int width, int height, int gap) {
    keyWidth_ = limitPixels(width);
    keyHeight_ = limitPixels(height);
    keyGap_ = limitPixels(gap);
}

void LegendBoxImpl::setKeySpacing(int keySpacing, int lineSpacing) {
    keySpacing_ = limitPixels(keySpacing);
    lineSpacing_ = limitPixels(lineSpacing);
}

void LegendBoxImpl::setKeyBorder(int edgeColor, int raisedEffect) {
    keyBorderColor_ = edgeColor;
    keyBorderRaised_ = raisedEffect;
}

void LegendBoxImpl::addKey(const char* text, int color, int lineWidth, const DrawArea* icon) {
    // With two visible entries present the new key gets position 3, which sorts before the first
    // series at 10000.
    addKey(static_cast<int>(entries_.size()) + 1, text, color, lineWidth, icon);
}

void LegendBoxImpl::addKey(int pos, const char* text, int color, int lineWidth, const DrawArea* icon) {
    addEntry(pos, std::make_unique<UserLegendText>(text), color, lineWidth, makeDrawAreaShape(icon));
}

void LegendBoxImpl::addEntry(int pos, std::unique_ptr<LegendText> text, int color, int lineWidth,
                             std::unique_ptr<const Shape> icon) {
    auto& list = pos == kHiddenKey || !text ? hiddenEntries_ : entries_;
    list.push_back({pos, std::move(text), color, lineWidth, std::move(icon)});
}

int LegendBoxImpl::getPreferredKeyWidth() const {
    // Until the layout has run, an unset width falls back to the font height, not the font width,
    // so the default key is square. Afterwards the member holds the final width.
    return keyWidth_ >= 0 ? keyWidth_ : kel::roundPixels(getFontHeight());
}

int LegendBoxImpl::getPreferredKeyHeight() const {
    return keyHeight_ >= 0 ? keyHeight_ : kel::roundPixels(getFontHeight());
}

// The limit lies far above kUnplaced, so an unplaced legend that has been shifted by some hundred
// pixels still counts as unplaced.
bool LegendBoxImpl::isPlaced() const { return settings_.x > kUnplacedLimit && settings_.y > kUnplacedLimit; }

Point LegendBoxImpl::contentOrigin() const {
    return {settings_.x + settings_.margins.left, settings_.y + settings_.margins.top};
}

// The extra pixel keeps boxes in neighbouring rows apart even when the line spacing is 0. A text
// 40 wide with a key of 10 and a gap of 5 gives a width of 55.
Size LegendBoxImpl::entrySize(const Entry& entry) const {
    return {limitPixels(entry.laidOutText->getWidth()) + keyWidth_ + keyGap_,
            std::max(keyHeight_ + 1, limitPixels(entry.laidOutText->getLineDistance()))};
}

void LegendBoxImpl::layout(DrawArea* canvas) {
    // A second run would reverse the entries back and move the box again, since anchorAround
    // changes the position in place.
    if (std::exchange(laidOut_, true)) return;
    // The stable sort keeps keys of equal position in the order in which they were added. The
    // reversal comes after it and so turns those round as well.
    std::ranges::stable_sort(entries_, {}, &Entry::zOrder);
    if (reverse_) std::ranges::reverse(entries_);
    if (settings_.text.empty()) settings_.text = "{dataSetName}";
    if (settings_.edgeColor == kAutoColor) settings_.edgeColor = inColumns() ? kLineColor : kTransparent;
    resolveKeySize(canvas);
    resolveSpacing();
    // An unplaced legend still has its key size and gap resolved, which drawIcon uses, but its
    // entries get no texts and laidOutCount_ stays 0.
    if (!isPlaced()) return;

    // Needs the margins in pixels, so it must follow resolveSpacing.
    const int contentWidth = availableWidth(canvas->getWidth()) - settings_.margins.left - settings_.margins.right;
    layoutTexts(canvas, contentWidth);
    anchorAround(inColumns() ? placeInColumns(contentWidth) : placeInRows(contentWidth));
    laidOutCount_ = entries_.size();
}

// Takes the larger of the font cell and the biggest icon in each direction, hidden entries
// included. A font cell of 8 by 10 and an icon of 20 by 12 give a key of 20 by 12, or 40 by 12 for
// line style keys. lineStyleKey_ is settled here even when the caller has set the key size.
void LegendBoxImpl::resolveKeySize(DrawArea* canvas) {
    Size size{kel::truncatePixels(getFontWidth()), kel::truncatePixels(getFontHeight())};
    bool anyIcon = false, anyLine = false;
    for (const auto* list : {&hiddenEntries_, &entries_}) {
        for (const Entry& entry : *list) {
            if (const Shape* icon = entry.icon.get(); icon && icon->getWidth() != 0 && icon->getHeight() != 0) {
                anyIcon = true;
                size = {std::max(size.width, icon->getWidth()), std::max(size.height, icon->getHeight())};
            }
            if (entry.lineWidth > 0) {
                anyLine = true;
                // A box could not show a dash pattern.
                if (isDynamicColor(canvas->getARGBColor(entry.color))) lineStyleKey_ = true;
            }
        }
    }
    // The icon and the line may belong to different entries: one of each is enough to switch the
    // whole legend to line style keys.
    if (anyIcon && anyLine) lineStyleKey_ = true;
    resolve(keyWidth_, size.width * (lineStyleKey_ ? 2.0 : 1.0));
    resolve(keyHeight_, size.height);
}

// A font 8 wide and 10 high gives a gap of 4, a key spacing of 16 in columns or 24 in rows, and a
// line spacing of 2.
void LegendBoxImpl::resolveSpacing() {
    const double fontWidth = getFontWidth(), fontHeight = getFontHeight();
    resolve(keyGap_, fontWidth * 0.5);
    resolve(keySpacing_, fontWidth * (inColumns() ? 2 : 3));
    resolve(lineSpacing_, fontHeight * 0.2);
    Margins& margins = settings_.margins;
    resolve(margins.left, fontWidth);
    // The right and bottom margins copy the left and top ones, so those must be resolved first.
    resolve(margins.right, margins.left);
    resolve(margins.top, fontHeight);
    resolve(margins.bottom, margins.top);
}

// Gives the width of the whole box, margins included. Here x is still the anchor point, not the
// left edge. A legend centred on x = 300 of a canvas 400 wide can grow by 100 to each side before
// it meets the nearer edge, which makes 200.
int LegendBoxImpl::availableWidth(int canvasWidth) const {
    const TextBoxSettings& s = settings_;
    if (s.truncateWidth > 0) return s.truncateWidth;
    if (s.width > 0) return s.width;
    if (isHCenter(s.alignment)) return 2 * std::min(canvasWidth - s.x, s.x);
    return isRight(s.alignment) ? s.x : canvasWidth - s.x;
}

void LegendBoxImpl::layoutTexts(DrawArea* canvas, int contentWidth) {
    const TextBoxSettings& s = settings_;
    std::int64_t entryWidth = contentWidth;
    if (noOfCols_ == 0 || noOfCols_ == 1) {
        // A single column or an uncounted row keeps its texts unwrapped unless a truncation width
        // is set.
        if (!limitsWidth(s.truncateWidth)) entryWidth = kNoWrapping;
    } else if (inColumns() && noOfCols_ > 1) {
        // Three columns in 320 pixels with a spacing of 10 get (320 - 20) / 3 = 100 each. The
        // 64-bit product cannot overflow.
        entryWidth = (entryWidth - std::int64_t{noOfCols_ - 1} * keySpacing_) / noOfCols_;
    }
    // The wrap width covers the text alone, so the key and its gap come off: 100 - 10 - 5 = 85. It
    // stays at least 1 when they take up the whole entry.
    const int wrapWidth = std::max(kel::saturate(entryWidth - keyWidth_ - keyGap_), 1);
    for (Entry& entry : entries_) {
        const std::string text = entry.text->getText(s.text.c_str(), kEscapeNone);
        entry.laidOutText.reset(canvas->textEx(text.c_str(), s.font.c_str(), s.fontIndex, s.fontHeight, s.fontWidth, 0,
                                               false, wrapWidth, s.maxLines));
    }
}

// Fills the grid row by row and returns the size of the content without margins. Each row is as
// high as its tallest entry.
Size LegendBoxImpl::placeInColumns(int contentWidth) {
    int widest = 0;
    for (const Entry& entry : entries_) widest = std::max(widest, entrySize(entry).width);

    int columns = noOfCols_;
    if (columns < 1) {
        const int pitch = keySpacing_ + widest;
        // The last column needs no spacing after it, so one spacing is added to the room. With 200
        // pixels, a spacing of 10 and entries of 60, 210 / 70 gives 3 columns, where 200 / 70
        // would give 2. A pitch of 0 must not become a divisor.
        columns = pitch == 0 ? 1 : std::max((contentWidth + keySpacing_) / pitch, 1);
    }
    double columnWidth = widest;
    // A set box width is shared evenly among the columns, whatever the entries need: 200 with
    // margins of 10, three columns and a spacing of 6 gives (200 - 20 - 12) / 3 = 56.
    if (const TextBoxSettings& s = settings_; s.width > 0)
        columnWidth =
            std::max((s.width - s.margins.left - s.margins.right - (columns - 1.0) * keySpacing_) / columns, 1.0);
    const double pitch = keySpacing_ + columnWidth;

    int column = 0, rowTop = 0, rowHeight = 0;
    for (Entry& entry : entries_) {
        if (column == columns) {
            rowTop = limitPixels(rowTop + rowHeight + lineSpacing_);
            column = rowHeight = 0;
        }
        // Multiplying the fractional pitch, rather than adding rounded widths, keeps rounding
        // errors from piling up along a row.
        entry.position = {kel::roundPixels(column++ * pitch), rowTop};
        rowHeight = std::max(rowHeight, entrySize(entry).height);
    }
    // Columns that stay empty do not widen the box: two entries in four columns with a pitch of 70
    // and a spacing of 10 take 130.
    const int usedColumns = std::min(static_cast<int>(entries_.size()), columns);
    return {kel::roundPixels(usedColumns * pitch - keySpacing_), rowTop + rowHeight};
}

Size LegendBoxImpl::placeInRows(int contentWidth) {
    int width = 0, rowEnd = 0, rowTop = 0, rowHeight = 0;
    for (Entry& entry : entries_) {
        const Size size = entrySize(entry);
        int left = 0;
        if (&entry != &entries_.front()) {
            // The sum must stay below the content width. With 100 pixels, a row end of 40 and a
            // spacing of 10, an entry of 49 still fits and one of 50 starts a new row. The very
            // first entry skips this test, so no empty row can precede it.
            if (rowEnd + keySpacing_ + size.width < contentWidth) {
                left = rowEnd + keySpacing_;
            } else {
                rowTop = limitPixels(rowTop + rowHeight + lineSpacing_);
                rowHeight = 0;
            }
        }
        entry.position = {left, rowTop};
        rowEnd = limitPixels(left + size.width);
        rowHeight = std::max(rowHeight, size.height);
        width = std::max(width, rowEnd);
    }
    return {width, rowTop + rowHeight};
}

// Turns the anchor point into the top-left corner and aligns the content in the room left over: a
// width of 200 with content of 120 and margins of 10 leaves 60 for alignX to share out. It must
// run after availableWidth, which reads the anchor.
void LegendBoxImpl::anchorAround(Size content) {
    TextBoxSettings& s = settings_;
    Point shift;
    if (s.width > 0) {
        s.x -= DrawArea::alignX(s.width, s.alignment);
        shift.x = DrawArea::alignX(s.width - content.width - s.margins.left - s.margins.right, s.alignment);
    }
    if (s.height > 0) {
        s.y -= DrawArea::alignY(s.height, s.alignment);
        shift.y = DrawArea::alignY(s.height - content.height - s.margins.top - s.margins.bottom, s.alignment);
    }
    for (Entry& entry : entries_) entry.position = entry.position + shift;
    fitAround(content);
}

void LegendBoxImpl::paint(DrawArea* canvas, int offsetX, int offsetY) {
    if (!canvas || !isPlaced()) return;
    // A column without entries has no width, and its border would show as a bar.
    if (settings_.width > 0 && settings_.height > 0) paintBox(canvas, offsetX, offsetY);
    const Point origin = contentOrigin() + limitPoint(offsetX, offsetY);
    // Entries past this count have neither a position nor a laid-out text.
    for (const Entry& entry : std::span(entries_).first(laidOutCount_)) {
        setMainColor(*canvas, entry.color);
        const Point at = origin + entry.position;
        drawIcon(canvas, at.x, at.y, entry.color, entry.lineWidth, entry.icon.get(), entry.laidOutText.get(),
                 settings_.fontColor);
    }
}

void LegendBoxImpl::drawIcon(DrawArea* canvas, int x, int y, int color, int lineWidth, const Shape* icon, TTFText* text,
                             int textColor) const {
    // Mark-up can show a key of a legend that was never laid out.
    const Size key{getPreferredKeyWidth(), getPreferredKeyHeight()};
    // The key and the first line of the text are both centred on the taller of the two.
    const int lineHeight = text ? limitPixels(text->getLineHeight()) : key.height;
    const int height = std::max(lineHeight, key.height);
    const int right = x + key.width - 1;

    // An entry with an icon gets its line drawn under the icon, whatever the key style. The others
    // show a line only in line style, and else a filled box.
    if (icon || (lineWidth > 0 && lineStyleKey_)) {
        const int middle = y + height / 2;
        canvas->line(x, middle, right, middle, color, lineWidth);
        if (icon) icon->paintAt(canvas, x + (key.width - icon->getWidth()) / 2, middle - icon->getHeight() / 2);
    } else {
        // The bottom and right edges are inclusive. A key 8 high beside a line of 12 covers y + 2
        // to y + 9.
        const int top = y + (height - key.height) / 2;
        canvas->rect(x, top, right, top + key.height - 1, keyBorderColor_, color, keyBorderRaised_);
    }
    if (text) text->draw(x + key.width + keyGap_, y + (height - lineHeight) / 2, textColor, kTopLeft);
}

// The index counts entries in their sorted and perhaps reversed order, not as they were added. The
// result points into imageMapText_, which the next call overwrites.
const char* LegendBoxImpl::getImageCoor(int dataItem, int offsetX, int offsetY) {
    // A key added after the layout has no place, and so no area.
    if (dataItem < 0 || static_cast<std::size_t>(dataItem) >= laidOutCount_) return nullptr;
    const Entry& entry = entries_[dataItem];
    const Point at = contentOrigin() + entry.position;
    const Size size = entrySize(entry);
    imageMapText_ = makeRectCoor(at.x, at.y, size.width, size.height, offsetX, offsetY);
    return imageMapText_.c_str();
}

const char* LegendBoxImpl::getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                           int offsetY) {
    if (!isPlaced()) return nullptr;
    if (kel::textOf(queryFormat).empty()) queryFormat = "dataSet={dataSet}&dataSetName={dataSetName}";
    const std::string linkFormat = urlJoin(kel::textOf(url), queryFormat);
    const std::string attributeFormat(kel::textOf(extraAttr));

    mapStream_.clear();
    // getImageCoor returns null at laidOutCount_, which ends the loop and keeps the index into
    // entries_ in range.
    for (int i = 0; const char* coords = getImageCoor(i, offsetX, offsetY); ++i) {
        LegendText& text = *entries_[i].text;
        const std::string attributes = text.getText(attributeFormat.c_str(), kEscapeHtml);
        // The same entry text is escaped for a URL in the link and for HTML in the attributes, so
        // the two templates are filled in separately.
        makeHTMLImageMap(mapStream_, coords, text.getText(linkFormat.c_str(), kEscapeUrl), attributes);
    }
    return mapStream_.ensureNullTerminated();
}

}  // namespace zovella

LegendBox* LegendBox::create() { return new zovella::LegendBoxImpl; }
