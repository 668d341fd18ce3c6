// The canvas's life, size, background, settings and dynamic layer.

#include "engine/canvas/drawareaimpl.h"

#include <algorithm>

#include "engine/canvas/raster/superpixels.h"
#include "engine/canvas/shape.h"
#include "engine/canvas/svg/drawsvg.h"
#include "engine/kel/convert.h"
#include "engine/kel/views.h"

DrawArea* DrawArea::create() { return new zovella::DrawAreaImpl; }

namespace zovella {

namespace {

/// Copies `old` into the top-left corner of `image`, and gives the pixels beyond it the colour `background`.
void extendInto(Image& image, PixelView old, ColorTable& colors, Color background) {
    for (int y = 0; y < image.height(); ++y) {
        const int kept = y < old.height ? std::min(old.width, image.width()) : 0;
        if (kept > 0) std::ranges::copy(old.row(y).first(kept), image.row(y).begin());
        if (kept < image.width()) colors.resolveSpan(background, kept, y, image.row(y).subspan(kept));
    }
}

}  // namespace

DrawAreaImpl::DrawAreaImpl()
    : ownColors_(std::make_unique<ColorTable>([this](Color metal) { return makeMetalColor(metal); })),
      colors_(*ownColors_) {}

DrawAreaImpl::DrawAreaImpl(ColorTable& sharedColors) : colors_(sharedColors) {}

DrawAreaImpl::~DrawAreaImpl() = default;

void DrawAreaImpl::destroy() { delete this; }

void DrawAreaImpl::enableVectorOutput() {
    if (recorder_) return;
    recorder_ = DrawSVG::create(this);
    recorder_->setCrispEdges(!surface_.antiAlias());
    // What the canvas made and drew before would otherwise be missing from the document, though the picture shows it.
    colors_.describeTo(recorder_->paints());
    startDocumentFromCanvas();
}

void DrawAreaImpl::startDocumentFromCanvas() {
    const std::span<const Color> pixels = surface_.view().all();
    const Color first = pixels.front();
    const bool plain = !isSuperPixel(first) && std::ranges::all_of(pixels, [=](Color word) { return word == first; });
    if (!plain) {
        reworkedAsAWhole();
    } else if (getWidth() > 1 || getHeight() > 1 || first != kWhite) {
        // A canvas not yet sized keeps the recorder's own size, which its first `setSize` replaces with the background.
        recorder_->setSize(getWidth(), getHeight(), isInvisible(first) ? kClear : first);
    }
    if (surface_.clip() != surface_.bounds()) recorder_->setClipRect(surface_.clip());
}

bool DrawAreaImpl::hasVectorOutput() const { return recorder_ != nullptr; }

void DrawAreaImpl::setSize(int width, int height, int bgColor) {
    const Size size{std::max(width, 1), std::max(height, 1)};
    std::optional<Image> image = tryMakeImage(size.width, size.height, kClear);
    if (!image) return;

    // A fresh canvas tells its recorder through `setBgColor`. Any other keeps its drawing, which the document keeps
    // too, instead of laying the new colour under all of it.
    const bool isFresh = getWidth() == 1 && getHeight() == 1;
    if (!isFresh) extendInto(*image, surface_.view(), colors_, bgColor);
    surface_.setImage(std::move(*image));
    if (isFresh) setBgColor(bgColor);
    if (recorder_ && !isFresh && !recorder_->extend(size, bgColor)) reworkedAsAWhole();
}

int DrawAreaImpl::getWidth() const { return surface_.width(); }

int DrawAreaImpl::getHeight() const { return surface_.height(); }

void DrawAreaImpl::setClipRect(int left, int top, int right, int bottom) {
    using kel::limitPixels;
    surface_.setClip({limitPixels(left), limitPixels(top), limitPixels(right), limitPixels(bottom)});
    if (recorder_) recorder_->setClipRect(surface_.clip());
}

void DrawAreaImpl::getClipRect(int* rect) const {
    const Rect clip = surface_.clip();
    if (rect) std::ranges::copy(std::array{clip.left, clip.top, clip.right, clip.bottom}, rect);
}

void DrawAreaImpl::setBgColor(int color) {
    const Color resolved = colors_.resolve(color);
    output_.translucentBackground = !isOpaqueColor(resolved) && !isDynamic(resolved);

    const Rect clip = surface_.clip();
    if (clip.empty()) return;
    for (int y = clip.top; y <= clip.bottom; ++y)
        colors_.resolveSpan(resolved, clip.left, y, surface_.image().row(y).subspan(clip.left, clip.width()));

    // The recorder learns of it afterwards and only where pixels changed: they are replaced, not painted over, which
    // the document shows as a new background, as an opaque box, or else as the pixels. It learns the colour that the
    // pixels took, since a palette entry may change before the document is written, and the pixels keep theirs.
    if (!recorder_) return;
    if (clip == surface_.bounds())
        recorder_->startOver({getWidth(), getHeight()}, resolved);
    else if (isOpaqueColor(resolved))
        recorder_->fillPixels(clip, resolved);
    else
        reworkedAsAWhole();
}

int DrawAreaImpl::getPixel(int x, int y) const {
    return surface_.bounds().contains(x, y) ? static_cast<int>(surface_.image().at(x, y)) : -1;
}

void DrawAreaImpl::initDynamicLayer() {
    if (snapshot_) {
        restore(*snapshot_, false);
    } else {
        snapshot_ = surface_.image();
        setClipRect(0, 0, getWidth() - 1, getHeight() - 1);
        if (recorder_) recorder_->keepDrawing();
    }
    if (ownColors_) colors_.setCheckpoint();
}

void DrawAreaImpl::removeDynamicLayer(bool /*keepSnapshot*/) {
    if (!snapshot_) return;
    restore(std::move(*snapshot_), true);
    snapshot_.reset();
}

void DrawAreaImpl::restore(Image snapshot, bool ending) {
    if (ownColors_) {
        colors_.rollBack([this](Color color) {
            if (recorder_) recorder_->paints().release(color);
        });
    }
    surface_.setImage(std::move(snapshot));
    // The document goes back with the pixels, which the raster alone would leave showing what the layer drew.
    if (recorder_) recorder_->returnToKeptDrawing(surface_.view(), ending);
    setClipRect(0, 0, getWidth() - 1, getHeight() - 1);
}

int DrawAreaImpl::registerShape(Shape* shape) {
    registeredShapes_.emplace_back(shape);
    return static_cast<int>(registeredShapes_.size()) - 1;
}

Shape* DrawAreaImpl::getRegisteredShape(int index) {
    return index >= 0 && index < std::ssize(registeredShapes_) ? registeredShapes_[index].get() : nullptr;
}

void DrawAreaImpl::setSearchPath(const char* path) { searchPath_ = kel::textOf(path); }

const char* DrawAreaImpl::getSearchPath() const { return searchPath_.empty() ? nullptr : searchPath_.c_str(); }

void DrawAreaImpl::setPaletteMode(int mode) { output_.paletteMode = mode; }

void DrawAreaImpl::setDitherMethod(int method) { output_.ditherMethod = method; }

void DrawAreaImpl::setTransparentColor(int color) {
    const Color word = color;
    output_.transparentColor = word == OutputSettings::kUseAlpha ? word : colors_.resolve(word);
}

void DrawAreaImpl::setInterlace(bool interlace) { output_.interlace = interlace; }

void DrawAreaImpl::setAntiAliasText(int mode) { textAntiAlias_ = mode; }

void DrawAreaImpl::setAntiAlias(bool shapeAntiAlias, int textAntiAlias) {
    surface_.setAntiAlias(shapeAntiAlias);
    textAntiAlias_ = textAntiAlias;
    if (recorder_) recorder_->setCrispEdges(!shapeAntiAlias);
}

}  // namespace zovella
