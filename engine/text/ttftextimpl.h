#pragma once

#include <memory>
#include <span>

#include "engine/text/glyphrun.h"
#include "engine/text/textitem.h"

namespace zovella {

/// One line of a run of characters. The first line owns the run, and each line owns the next.
///
/// Laying out changes the run's records: they are left in display order, and an ellipsis replaces what it cuts.
class TTFTextImpl final : public TextItem {
public:
    /// A `vertical` run stacks its characters. A run that `measuresInk` is as large as its pixels rather than its font,
    /// if it fits in one line; slanted labels sit closer to their ticks that way.
    TTFTextImpl(DrawArea* canvas, GlyphRun run, bool vertical, bool measuresInk);
    /// The line after `previous`, from the record `start` on.
    TTFTextImpl(const TTFTextImpl& previous, int start);
    ~TTFTextImpl() override;

    bool startLayout(int origin, int maxWidth, int maxLines) override;
    TextItem* getNextLine() override;

private:
    int recordCount() const { return static_cast<int>(run_.glyphs.size()); }
    std::span<Glyph> line() const { return std::span(run_.glyphs).subspan(start_, end_ - start_); }
    int skipWhiteSpace(int from) const;

    int chooseLineEnd(int origin, double room, bool isLastLine);
    int cutWithEllipsis(int overflowing, double room);
    static double hyphenAdvance(const Glyph& softHyphen);
    /// Gives the end of a line that breaks after the soft hyphen at `softHyphen`.
    int showHyphen(int softHyphen);
    void putEllipsis(int at, const Glyph& dot);
    double positionRecords(int origin);
    int measure(double length);
    void reorder();

    void paint(DrawArea& canvas, Point corner, int color, int alignment) const override;
    void paintBackgrounds(DrawArea& canvas, Point corner) const;
    void paintUnderlines(DrawArea& canvas, Point corner, int color) const;

    GlyphRun ownRun_;
    GlyphRun& run_ = ownRun_;
    int start_ = 0, end_ = 0;  ///< This line's records in the run.
    bool vertical_;
    bool measuresInk_ = false;
    std::unique_ptr<TTFTextImpl> continuation_;
};

}  // namespace zovella
