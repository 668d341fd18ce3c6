#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/canvas/brush/colorbrush.h"
#include "engine/canvas/color.h"

namespace zovella {

class SVGPaints;

/// Gives colour words their meaning: the palette, the stack of brushes behind the dynamic colours, and a cache of the
/// colours derived from others. A canvas and its children share one.
class ColorTable {
public:
    /// Builds the colour that a metal word stands for, registering the brushes that it needs.
    using MetalMaker = std::function<Color(Color)>;

    /// Tells a vector recorder what the dynamic colour `word` stands for, as the call that made it would have.
    using Description = std::function<void(SVGPaints& paints, Color word)>;

    /// Without a maker, metal words are invisible.
    explicit ColorTable(MetalMaker makeMetal = {});
    ColorTable(const ColorTable&) = delete;
    ColorTable& operator=(const ColorTable&) = delete;
    ~ColorTable();

    /// Resolves palette and metal words. The result is a plain colour, a dynamic colour or an invisible word.
    Color resolve(Color color) { return color < kMetalBase ? color : resolveReference(color); }

    /// The colour of the pixel (x, y), following brushes. The result may be stored as a pixel.
    Color resolveAt(Color color, int x, int y) { return color < kMetalBase ? color : followBrushes(color, x, y); }

    /// `resolveAt` for each of the pixels from (x, y) rightwards, in that order, at a fraction of the cost.
    void resolveSpan(Color color, int x, int y, std::span<Color> out);

    /// Writes palette entries, resolved, from the index in the low 16 bits of `offset` on.
    void setEntries(std::span<const int> colors, int offset);

    /// Pushes a brush and gives its dynamic colour; `kClear`, with the brush deleted, when the stack is full. The
    /// description, if any, stays with the brush for a recorder that comes later.
    Color add(std::unique_ptr<ColorBrush> brush, Description description = {});
    /// Describes to `paints` each brush on the stack that came with a description, from the bottom up.
    void describeTo(SVGPaints& paints) const;
    /// Whether `color` is the dynamic colour of a brush on the stack.
    bool holds(Color color) const { return isDynamicColor(color) && colorIndex(color) < brushCount(); }
    /// Whether `color` is the dynamic colour of the topmost brush.
    bool isTop(Color color) const { return isDynamicColor(color) && colorIndex(color) == brushCount() - 1; }
    /// Deletes the topmost brush if `color` names it, and forgets what was derived from or as that colour.
    void release(Color color);
    int brushCount() const { return static_cast<int>(brushes_.size()); }
    /// The brush behind a dynamic colour, if `color` is one on the stack.
    ColorBrush* brushOf(Color color) const { return holds(color) ? brushes_[colorIndex(color)].brush.get() : nullptr; }

    /// The colour remembered as `source` at another brightness.
    std::optional<Color> findAdjusted(Color source, int factor) const;
    void rememberAdjusted(Color source, int factor, Color result);

    /// Notes which brushes and derived colours exist now.
    void setCheckpoint();
    /// Deletes the brushes and forgets the derived colours that came after the checkpoint, which then ends.
    void rollBack(const std::function<void(Color)>& beforeDeleting);

private:
    /// A source word in the low half; in the high half a brightness factor, or 0 for a metal look.
    using Derivation = std::uint64_t;

    struct Brush {
        std::unique_ptr<ColorBrush> brush;
        Description description;
        /// The cache records that have this brush's colour as their result.
        std::vector<Derivation> derivations;
    };

    Color resolveReference(Color color);
    Color paletteEntry(int index) const;
    Color metalColor(Color color);
    Color followBrushes(Color color, int x, int y);
    void remember(Derivation derivation, Color result);
    void pop();

    MetalMaker makeMetal_;
    std::vector<Color> palette_;
    std::vector<Brush> brushes_;
    std::unordered_map<Derivation, Color> derived_;
    /// How many brushes are being asked for a colour right now, one through the other.
    int depth_ = 0;

    struct Checkpoint {
        int brushCount = 0;
        std::vector<Derivation> laterDerivations;
    };
    std::optional<Checkpoint> checkpoint_;
};

}  // namespace zovella
