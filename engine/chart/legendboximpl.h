#pragma once

#include <zovella/legendbox.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/chart/textboximpl.h"
#include "engine/kel/convert.h"
#include "engine/kel/ostream.h"

namespace zovella {

class DataSymbol;
class Shape;

/// The source of a legend entry's text, link and attributes.
class LegendText {
public:
    virtual ~LegendText() = default;
    /// The template `format` filled in for this entry, with the bits of `TemplateMode`.
    virtual std::string getText(const char* format, int escapeMode) = 0;
};

/// An icon that shows `canvas` without owning it; null for a null canvas.
std::unique_ptr<const Shape> makeDrawAreaShape(const DrawArea* canvas);
/// An icon that shows `symbol` at its own size: its picture, or a built-in shape too large for one drawn in place. It
/// borrows the symbol, which must outlive the legend; null while the symbol has no picture.
std::unique_ptr<const Shape> makeSymbolShape(const DataSymbol& symbol);

/// The legend of a chart. Layers, sectors and callers add entries; the first layout sorts them by position, sizes the
/// keys and places the entries in columns or rows, and nothing added later is shown.
class LegendBoxImpl final : public LegendBox, public TextBoxImpl {
public:
    /// The position of a key that is not shown and only takes part in sizing the keys.
    static constexpr int kHiddenKey = INT_MAX;
    static constexpr std::int64_t kSeriesSpacing = 10000;
    /// The coordinates of a legend that nobody has placed.
    static constexpr int kUnplaced = -8388607;

    /// The position of a chart's layer, sector or group. There is room between two for the caller's own keys.
    static constexpr int positionOfSeries(int index) { return kel::saturate(kSeriesSpacing * (index + 1)); }

    LegendBoxImpl();
    ~LegendBoxImpl() override;

    void setCols(int noOfCols) override;
    void setReverse(bool reverse = true) override { reverse_ = reverse; }
    void setLineStyleKey(bool lineStyle = true) override { lineStyleKey_ = lineStyle; }
    void setKeySize(int width = -1, int height = -1, int gap = -1) override;
    void setKeySpacing(int keySpacing, int lineSpacing = -1) override;
    void setKeyBorder(int edgeColor, int raisedEffect = 0) override;

    void addKey(const char* text, int color, int lineWidth = -1, const DrawArea* icon = nullptr) override;
    void addKey(int pos, const char* text, int color, int lineWidth = -1, const DrawArea* icon = nullptr) override;
    /// Adds an entry ordered by `pos`; without a text it is hidden. The icon may be null.
    void addEntry(int pos, std::unique_ptr<LegendText> text, int color, int lineWidth,
                  std::unique_ptr<const Shape> icon);

    /// The key size that was set or laid out, or else the font height. Layers size their icons by it.
    int getPreferredKeyWidth() const;
    int getPreferredKeyHeight() const;
    /// Draws one key with its top-left corner at (x, y), and `text` beside it. The icon and the text may be null.
    void drawIcon(DrawArea* canvas, int x, int y, int color, int lineWidth, const Shape* icon, TTFText* text,
                  int textColor) const;

    void layout(DrawArea* canvas) override;
    using TextBoxImpl::paint;
    void paint(DrawArea* canvas, int offsetX, int offsetY) override;

    const char* getImageCoor(int offsetX, int offsetY) override { return TextBoxImpl::getImageCoor(offsetX, offsetY); }
    const char* getImageCoor(int dataItem, int offsetX, int offsetY) override;
    const char* getHTMLImageMap(const char* url, const char* queryFormat = nullptr, const char* extraAttr = nullptr,
                                int offsetX = 0, int offsetY = 0) override;

private:
    struct Entry;

    bool isPlaced() const;
    /// The text box's vertical flag doubles as this, so `setFontAngle` changes it too.
    bool inColumns() const { return settings_.vertical; }
    Point contentOrigin() const;
    Size entrySize(const Entry& entry) const;

    void resolveKeySize(DrawArea* canvas);
    void resolveSpacing();
    int availableWidth(int canvasWidth) const;
    void layoutTexts(DrawArea* canvas, int contentWidth);
    Size placeInColumns(int contentWidth);
    Size placeInRows(int contentWidth);
    void anchorAround(Size content);

    std::vector<Entry> entries_, hiddenEntries_;
    std::size_t laidOutCount_ = 0;  // Entries added after the layout follow these, and are never shown.
    int keyWidth_ = -1, keyHeight_ = -1, keyGap_ = -1;
    int keySpacing_ = -1, lineSpacing_ = -1;
    int noOfCols_ = 1;
    int keyBorderColor_ = kLineColor, keyBorderRaised_ = 0;
    bool reverse_ = false, lineStyleKey_ = false, laidOut_ = false;
    kel::ostrstream mapStream_;
};

}  // namespace zovella
