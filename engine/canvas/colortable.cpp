#include "engine/canvas/colortable.h"

#include <algorithm>

namespace zovella {

namespace {

/// The entries before this one have fixed roles; the data colours from here on repeat.
constexpr int kFirstDataEntry = 8;
constexpr int kMaxEntries = 0x8000;
constexpr int kMaxBrushes = 0x10000;
/// Brushes can refer to each other in a circle. A pixel that needs more of them than this is invisible.
constexpr int kMaxDepth = 20;

constexpr std::uint64_t metalDerivation(Color source) { return source; }

constexpr std::uint64_t brightnessDerivation(Color source, int factor) {
    return std::uint64_t{static_cast<std::uint32_t>(factor) | 0x10000000} << 32 | source;
}

}  // namespace

ColorTable::ColorTable(MetalMaker makeMetal) : makeMetal_(std::move(makeMetal)) {}

ColorTable::~ColorTable() = default;

Color ColorTable::resolveReference(Color color) {
    if (isPaletteColor(color)) return paletteEntry(colorIndex(color));
    return isMetalColor(color) ? metalColor(color) : color;
}

Color ColorTable::paletteEntry(int index) const {
    const int size = static_cast<int>(palette_.size());
    if (index < size) return palette_[index];
    if (index == 0xFFFF) return kClear;
    if (index >= kMaxEntries || size == 0) return index;
    if (size <= kFirstDataEntry) return palette_[index % size];
    return palette_[(index - kFirstDataEntry) % (size - kFirstDataEntry) + kFirstDataEntry];
}

Color ColorTable::metalColor(Color color) {
    if (const auto found = derived_.find(metalDerivation(color)); found != derived_.end()) return found->second;
    const Color result = makeMetal_ ? makeMetal_(color) : kClear;
    remember(metalDerivation(color), result);
    return result;
}

Color ColorTable::followBrushes(Color color, int x, int y) {
    const int outerDepth = depth_;
    color = resolve(color);
    while (holds(color) && depth_ < kMaxDepth) {
        ++depth_;
        color = resolve(brushes_[colorIndex(color)].brush->getColor(x, y));
    }
    depth_ = outerDepth;
    return storable(color);
}

void ColorTable::resolveSpan(Color color, int x, int y, std::span<Color> out) {
    color = resolve(color);
    if (!holds(color) || depth_ >= kMaxDepth) {
        std::ranges::fill(out, storable(color));
        return;
    }

    ++depth_;
    brushes_[colorIndex(color)].brush->getColors(x, y, out);
    const auto isReference = [](Color word) { return word >= kMetalBase; };
    for (auto run = std::ranges::find_if(out, isReference); run != out.end();) {
        const Color reference = *run;
        const auto end = std::find_if(run, out.end(), [=](Color word) { return word != reference; });
        resolveSpan(reference, x + static_cast<int>(run - out.begin()), y, {run, end});
        run = std::find_if(end, out.end(), isReference);
    }
    --depth_;
}

void ColorTable::setEntries(std::span<const int> colors, int offset) {
    const std::size_t first = colorIndex(offset);
    if (colors.empty() || first >= kMaxEntries) return;
    const std::size_t count = std::min(colors.size(), kMaxEntries - first);
    palette_.resize(std::max(palette_.size(), first + count), kClear);
    for (std::size_t i = 0; i < count; ++i) palette_[first + i] = resolve(colors[i]);
}

Color ColorTable::add(std::unique_ptr<ColorBrush> brush, Description description) {
    if (!brush || brushCount() == kMaxBrushes) return kClear;
    brushes_.push_back({std::move(brush), std::move(description), {}});
    return kDynamicBase + brushCount() - 1;
}

void ColorTable::describeTo(SVGPaints& paints) const {
    for (int i = 0; i < brushCount(); ++i) {
        // A copy, because describing may resolve a metal colour, which pushes a brush.
        if (const Description describe = brushes_[i].description) describe(paints, kDynamicBase + i);
    }
}

void ColorTable::release(Color color) {
    if (isTop(color)) pop();
}

void ColorTable::pop() {
    // The next brush pushed takes the popped one's colour, and must not be found as what was derived from it.
    for (const Derivation derivation : brushes_.back().derivations) derived_.erase(derivation);
    brushes_.pop_back();
}

std::optional<Color> ColorTable::findAdjusted(Color source, int factor) const {
    const auto found = derived_.find(brightnessDerivation(source, factor));
    return found == derived_.end() ? std::nullopt : std::optional(found->second);
}

void ColorTable::rememberAdjusted(Color source, int factor, Color result) {
    remember(brightnessDerivation(source, factor), result);
}

void ColorTable::remember(Derivation derivation, Color result) {
    derived_[derivation] = result;
    // A source brush lies below its result on the stack, so it can only go after the result has taken the record along.
    if (holds(result)) brushes_[colorIndex(result)].derivations.push_back(derivation);
    if (checkpoint_) checkpoint_->laterDerivations.push_back(derivation);
}

void ColorTable::setCheckpoint() { checkpoint_ = Checkpoint{brushCount(), {}}; }

void ColorTable::rollBack(const std::function<void(Color)>& beforeDeleting) {
    if (!checkpoint_) return;
    while (brushCount() > checkpoint_->brushCount) {
        beforeDeleting(kDynamicBase + brushCount() - 1);
        pop();
    }
    for (const Derivation derivation : checkpoint_->laterDerivations) derived_.erase(derivation);
    checkpoint_.reset();
}

}  // namespace zovella
