// The canvas's operations on its picture as a whole: scaling, warping, shadows, and reading and writing image files.

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/canvas/anchor.h"
#include "engine/canvas/codec/imagefile.h"
#include "engine/canvas/codec/outputcache.h"
#include "engine/canvas/codec/palette.h"
#include "engine/canvas/codec/pngcodec.h"
#include "engine/canvas/codec/searchpath.h"
#include "engine/canvas/drawareaimpl.h"
#include "engine/canvas/svg/drawsvg.h"
#include "engine/canvas/transform/dropshadow.h"
#include "engine/canvas/transform/resample.h"
#include "engine/canvas/transform/shadowmask.h"
#include "engine/canvas/transform/subpixelsampler.h"
#include "engine/canvas/transform/warper.h"
#include "engine/kel/convert.h"
#include "engine/kel/views.h"

namespace zovella {
namespace {

using enum ImageFormat;

ColorField fieldOf(ColorTable& colors, Color color) {
    return [&colors, color](int x, int y) { return storable(colors.resolveAt(color, x, y)); };
}

Warper warperOf(Surface& surface, int bgColor, int filter, double blur) {
    return {surface.image(), surface.clip(), fieldOf(surface.colors(), bgColor), Filter::of(filter), blur};
}

/// What a scaled picture painted: its pixels within the clip, and where they lie.
struct ScaledPart {
    Image pixels;
    Point topLeft;
};

/// Paints `source` on `target`, scaled to `size`, in which a negative side stands for the source's own. Gives the
/// pixels painted when the picture was scaled and shows.
std::optional<ScaledPart> paintScaled(Surface& target, PixelView source, Point topLeft, Size size, int filter,
                                      double blur) {
    size = {size.width < 0 ? source.width : size.width, size.height < 0 ? source.height : size.height};
    // Symbols are stamped this way by the hundred thousand. Only a picture painted on itself needs a copy.
    if (size == Size{source.width, source.height} && source.pixels != target.view().pixels) {
        target.paintImage(source, topLeft);
        return std::nullopt;
    }
    // A clear picture scales to clear pixels, which paint nothing.
    const Rect visible = Rect::at(topLeft, size).intersected(target.clip());
    if (visible.empty() || std::ranges::all_of(source.all(), [](Color c) { return c == kClear; })) return std::nullopt;
    ScaledPart part{resample(source, size, visible.moved(Point{} - topLeft), Filter::of(filter), blur),
                    {visible.left, visible.top}};
    target.paintImage(part.pixels.view(), part.topLeft);
    return part;
}

/// Writes the recorded drawing or, without a recorder, a document that embeds the pixels.
void writeSvg(kel::ostream& out, DrawAreaImpl& canvas) {
    if (DrawSVG* recorder = canvas.recorder()) return recorder->outSVG(out, !canvas.outputSettings().needsAlpha());
    const std::unique_ptr<DrawSVG> document = DrawSVG::create(&canvas);
    document->setSize(canvas.getWidth(), canvas.getHeight(), kClear);
    document->merge(canvas.raster().view(), Point{});
    document->outSVG(out, false);
}

ImageSource sourceOf(DrawAreaImpl& canvas) {
    return {canvas.raster().view(), canvas.outputSettings(), [&canvas](kel::ostream& out) { writeSvg(out, canvas); }};
}

bool handOver(MemBlock block, const char** data, int* len) {
    if (data) *data = block.data;
    if (len) *len = block.len;
    return block.data != nullptr;
}

}  // namespace

// Scaling

void DrawAreaImpl::resize(int newWidth, int newHeight, int filter, double blur) {
    std::optional<Image> blank = tryMakeImage(std::max(newWidth, 1), std::max(newHeight, 1), kClear);
    if (!blank) return;
    const Size size{kel::limitPixels(newWidth), kel::limitPixels(newHeight)};
    if (recorder_) recorder_->resize(size.width, size.height);
    const Image old = std::move(surface_.image());
    surface_.setImage(std::move(*blank));
    paintScaled(surface_, old.view(), {}, size, filter, blur);
}

void DrawAreaImpl::clone(DrawArea* target, int x, int y, int align, int newWidth, int newHeight, int filter,
                         double blur) const {
    if (!target) return;
    const Size size{newWidth == -1 ? getWidth() : kel::limitPixels(newWidth),
                    newHeight == -1 ? getHeight() : kel::limitPixels(newHeight)};
    const Point topLeft = alignedCorner(x, y, size, align);
    DrawAreaImpl& drawn = of(*target);
    const std::optional<ScaledPart> scaled = paintScaled(drawn.surface_, surface_.view(), topLeft, size, filter, blur);
    DrawSVG* targetRecorder = drawn.recorder();
    if (!targetRecorder) return;
    // A picture without vector output of its own, such as a caller's legend icon, or one whose drawing is only pixels,
    // is embedded as its pixels: scaled, as the canvas scaled them, since every viewer smooths and places an
    // enlarged picture in its own way. Laid one after another, such pictures become one image, and the document takes
    // at most two canvases of them; past those, an enlarged one is its own pixels, placed where viewers smooth them
    // as the canvas did.
    if (recorder() && !recorder()->holdsOnlyPixels())
        targetRecorder->merge(recorder(), surface_.view(), topLeft, size, 0);
    else if (scaled && drawn.embedsScaledPixels(scaled->pixels.view(), scaled->topLeft))
        targetRecorder->overlay(scaled->pixels.view(), scaled->topLeft);
    else if (scaled && size.width >= getWidth() && size.height >= getHeight())
        targetRecorder->enlarge(surface_.view(), topLeft, size);
    else if (recorder())
        targetRecorder->merge(recorder(), surface_.view(), topLeft, size, 0);
    else
        targetRecorder->merge(surface_.view(), topLeft, size);
}

bool DrawAreaImpl::embedsScaledPixels(PixelView pixels, Point topLeft) {
    // Two canvases of pixels, quickly encoded, cost about one picture of the chart: the document is written within
    // twice the time of its picture.
    constexpr std::int64_t kCanvasesOfScaledPixels = 2;
    // A larger image would make an attribute that some viewers refuse.
    constexpr std::int64_t kMostPixelsAnImage = 1 << 20;
    const auto count = [](Rect r) { return r.empty() ? 0 : r.width() * std::int64_t{r.height()}; };
    const Rect laid = Rect::at(topLeft, {pixels.width, pixels.height});
    const std::optional<Rect> open = recorder()->openOverlay();
    const Rect image = open ? open->united(laid) : laid;
    const std::int64_t growth = count(image) - (open ? count(*open) : 0);
    if (count(image) > kMostPixelsAnImage ||
        scaledPixelsEmbedded_ + growth > kCanvasesOfScaledPixels * getWidth() * std::int64_t{getHeight()})
        return false;
    scaledPixelsEmbedded_ += growth;
    return true;
}

int DrawAreaImpl::getSubPixel(double x, double y, int filter, double blurX, double blurY) const {
    return static_cast<int>(SubPixelSampler(surface_.view(), Filter::of(filter)).at({x, y}, blurX, blurY));
}

// Warps

void DrawAreaImpl::move(double xOffset, double yOffset, int bgColor, int filter, double blur) {
    warperOf(surface_, bgColor, filter, blur).move(xOffset, yOffset);
    reworkedAsAWhole();
}

void DrawAreaImpl::rotate(double angle, int bgColor, double cx, double cy, int filter, double blur) {
    warperOf(surface_, bgColor, filter, blur).rotate(angle, {cx, cy});
    reworkedAsAWhole();
}

void DrawAreaImpl::hFlip() {
    flipHorizontally(surface_.image());
    reworkedAsAWhole();
}

void DrawAreaImpl::vFlip() {
    flipVertically(surface_.image());
    reworkedAsAWhole();
}

void DrawAreaImpl::reworkedAsAWhole() {
    // The document can follow the pixels that were moved only as pixels.
    if (recorder_) recorder_->replaceByPixels(surface_.view());
}

void DrawAreaImpl::rAffineTransform(double a, double b, double c, double d, double e, double f, int bgColor, int filter,
                                    double blur) {
    warperOf(surface_, bgColor, filter, blur).reverseAffine({a, b, c, d, e, f});
    reworkedAsAWhole();
}

void DrawAreaImpl::affineTransform(double a, double b, double c, double d, double e, double f, int bgColor, int filter,
                                   double blur) {
    warperOf(surface_, bgColor, filter, blur).affine({a, b, c, d, e, f});
    reworkedAsAWhole();
}

void DrawAreaImpl::sphereTransform(int xDiameter, int yDiameter, int bgColor, int filter, double blur) {
    warperOf(surface_, bgColor, filter, blur).wrapOnSphere(xDiameter, yDiameter);
    reworkedAsAWhole();
}

void DrawAreaImpl::hCylinderTransform(int yDiameter, int bgColor, int filter, double blur) {
    warperOf(surface_, bgColor, filter, blur).wrapOnLyingCylinder(yDiameter);
    reworkedAsAWhole();
}

void DrawAreaImpl::vCylinderTransform(int xDiameter, int bgColor, int filter, double blur) {
    warperOf(surface_, bgColor, filter, blur).wrapOnUprightCylinder(xDiameter);
    reworkedAsAWhole();
}

void DrawAreaImpl::vTriangleTransform(int tHeight, int bgColor, int filter, double blur) {
    warperOf(surface_, bgColor, filter, blur).taperVertically(tHeight);
    reworkedAsAWhole();
}

void DrawAreaImpl::hTriangleTransform(int tWidth, int bgColor, int filter, double blur) {
    warperOf(surface_, bgColor, filter, blur).taperHorizontally(tWidth);
    reworkedAsAWhole();
}

void DrawAreaImpl::shearTransform(double xShear, double yShear, int bgColor, int filter, double blur) {
    warperOf(surface_, bgColor, filter, blur).shear(xShear, yShear);
    reworkedAsAWhole();
}

void DrawAreaImpl::waveTransform(int period, double amplitude, double direction, double startAngle, bool longitudinal,
                                 int bgColor, int filter, double blur) {
    warperOf(surface_, bgColor, filter, blur).ripple({period, amplitude, direction, startAngle, longitudinal});
    reworkedAsAWhole();
}

// Finishing

void DrawAreaImpl::addDropShadow(int color, int offsetX, int offsetY, int blurRadius, int outerColor) {
    DropShadow shadow{fieldOf(colors_, color), fieldOf(colors_, outerColor), {offsetX, offsetY}, blurRadius, {}};
    if (colors_.resolve(kBackgroundColor) != kClear) shadow.outline = cornerRadii_;
    // The document blurs the shadow of an outline only along its rim, as the mask does.
    const bool rimOnly =
        shadow.outline && blurRadius >= 1 && cornersFit(*shadow.outline, blurRadius, {getWidth(), getHeight()});
    const std::optional<CornerRadii> rim = rimOnly ? shadow.outline : std::nullopt;
    // The shadow alone is as large as the grown picture, so it is made only for a document that shows it. Dashes
    // start again after each pixel that the picture covers, so a dashed page shows only as pixels too.
    Image shadowAlone;
    shadow.alongWithPage = recorder_ && recorder_->paints().isDashed(static_cast<Color>(outerColor));
    const bool keepsShadow =
        recorder_ && (shadow.alongWithPage || recorder_->showsShadowAsPixels(color, blurRadius, rim));
    std::optional<Image> grown = withDropShadow(surface_.view(), shadow, keepsShadow ? &shadowAlone : nullptr);
    if (!grown) return;

    if (recorder_) recorder_->addDropShadow(color, offsetX, offsetY, blurRadius, outerColor, rim, shadowAlone.view());
    surface_.setImage(std::move(*grown));
    const Color outer = colors_.resolve(outerColor);
    output_.translucentBackground = !isOpaqueColor(outer) && outer <= kClear;
}

int DrawAreaImpl::reduceColors(int colorCount, bool blackAndWhite) {
    const int count = zovella::reduceColors(surface_.image(), colorCount, blackAndWhite, output_.ditherMethod);
    reworkedAsAWhole();
    return count;
}

// Reading

bool DrawAreaImpl::loadFile(const char* path, ImageFormat format) {
    const std::optional<std::string> file = readAlongPath(searchPath_, path);
    if (!file) return false;
    std::optional<DecodedImage> decoded = readImage(*file, format);
    // A file that the decoder refuses leaves the picture as it was, and the document with it, which would otherwise
    // show an image that the picture lacks.
    if (!decoded) return false;
    const bool loaded = takeDecoded(std::move(*decoded));
    // The document holds the image that it can embed. No document can embed a wireless bitmap, so it takes the
    // pixels that the canvas decoded.
    if (recorder_ && format != kWbmp) recorder_->load({static_cast<int>(file->size()), file->data()});
    if (recorder_ && format == kWbmp && loaded) reworkedAsAWhole();
    return loaded;
}

bool DrawAreaImpl::takeDecoded(DecodedImage&& decoded) {
    if (decoded.progressive) output_.interlace = *decoded.progressive;
    const Image& image = decoded.image;
    setSize(image.width(), image.height(), kTransparent);
    if (!decoded.complete) {
        // A JPEG file that fails in its rows leaves the canvas resized, with the rows read up to the failure over
        // what the resizing kept.
        for (int y = 0; y < std::min(decoded.rowsRead, getHeight()); ++y)
            std::ranges::copy(image.view().row(y).first(std::min(image.width(), getWidth())),
                              surface_.image().row(y).begin());
        return false;
    }
    // An image with a side of 0 leaves the canvas as the resizing made it.
    if (!image.view().all().empty()) surface_.setImage(std::move(decoded.image));
    return true;
}

bool DrawAreaImpl::load(const char* path) { return loadFile(path, formatOfPath(kel::textOf(path)).value_or(kGif)); }
bool DrawAreaImpl::loadGIF(const char* path) { return loadFile(path, kGif); }
bool DrawAreaImpl::loadPNG(const char* path) { return loadFile(path, kPng); }
bool DrawAreaImpl::loadJPG(const char* path) { return loadFile(path, kJpeg); }
bool DrawAreaImpl::loadWMP(const char* path) { return loadFile(path, kWbmp); }

void DrawAreaImpl::load(IntArray pixels, int width) {
    if (width < 1) return;
    const auto words = kel::elements(pixels);
    const int height = static_cast<int>(words.size()) / width;
    setSize(width, height, kTransparent);
    for (int y = 0; y < std::min(height, getHeight()); ++y)
        std::ranges::transform(words.subspan(static_cast<std::size_t>(y) * width, std::min(width, getWidth())),
                               surface_.image().row(y).begin(), storable);
    // The document would otherwise go on showing what was drawn before.
    reworkedAsAWhole();
}

std::FILE* DrawAreaImpl::urlfopen(const char* path, const char* mode) { return openAlongPath(searchPath_, path, mode); }

// Writing

bool DrawAreaImpl::outFile(const char* path, ImageEncoding encoding) {
    return writeImageFile(path, sourceOf(*this), encoding);
}

MemBlock DrawAreaImpl::outMemory(ImageEncoding encoding) {
    outputBuffer_.clear();
    if (!writeImage(outputBuffer_, sourceOf(*this), encoding)) outputBuffer_.clear();
    return outputBuffer_.block();
}

bool DrawAreaImpl::out(const char* path) { return outFile(path, {formatOfPath(kel::textOf(path)).value_or(kPng)}); }
bool DrawAreaImpl::outGIF(const char* path) { return outFile(path, {kGif}); }
bool DrawAreaImpl::outPNG(const char* path) { return outFile(path, {kPng}); }
bool DrawAreaImpl::outJPG(const char* path, int quality) { return outFile(path, {kJpeg, quality}); }
bool DrawAreaImpl::outWMP(const char* path) { return outFile(path, {kWbmp}); }
bool DrawAreaImpl::outBMP(const char* path) { return outFile(path, {kBmp}); }

bool DrawAreaImpl::outSVG(const char* path, const char* options) {
    return outFile(path, {svgFormatOf(kel::textOf(options))});
}

MemBlock DrawAreaImpl::outGIF() { return outMemory({kGif}); }
MemBlock DrawAreaImpl::outPNG() { return outMemory({kPng}); }
MemBlock DrawAreaImpl::outJPG(int quality) { return outMemory({kJpeg, quality}); }
MemBlock DrawAreaImpl::outWMP() { return outMemory({kWbmp}); }
MemBlock DrawAreaImpl::outBMP() { return outMemory({kBmp}); }
MemBlock DrawAreaImpl::outSVG() { return outMemory({kSvg}); }
MemBlock DrawAreaImpl::outSVG2(const char* options) { return outMemory({svgFormatOf(kel::textOf(options))}); }

bool DrawAreaImpl::outGIF(const char** data, int* len) { return handOver(outGIF(), data, len); }
bool DrawAreaImpl::outPNG(const char** data, int* len) { return handOver(outPNG(), data, len); }
bool DrawAreaImpl::outJPG(const char** data, int* len, int quality) { return handOver(outJPG(quality), data, len); }
bool DrawAreaImpl::outWMP(const char** data, int* len) { return handOver(outWMP(), data, len); }
bool DrawAreaImpl::outBMP(const char** data, int* len) { return handOver(outBMP(), data, len); }

// Caches

bool DrawAreaImpl::cacheOutput(const char* name) { return moveToOutputCache(kel::textOf(name), outputBuffer_); }
const DrawArea* DrawAreaImpl::getDrawAreaCache(const char* name) const { return namedImages_.find(name); }
void DrawAreaImpl::putDrawAreaCache(const char* name, const DrawArea* image) { namedImages_.put(name, image); }

}  // namespace zovella

bool DrawArea::encodePNG(kel::ostream& out, const int* pixels, int width, int height) {
    return pixels && zovella::encodePNG(out, {reinterpret_cast<const zovella::Color*>(pixels), width, height});
}
