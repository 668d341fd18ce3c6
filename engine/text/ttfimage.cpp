/*
 * Turns an image source into a registered shape, a drawn symbol or a loaded picture, and gives the
 * item the size of what it got. All of this happens in the constructor, where the prefix of the
 * source picks the way, and the members set there decide what is painted later. Symbols and newly
 * loaded pictures are kept only if the budget grants the pixels of their final size. A picture
 * found in the canvas's cache is neither loaded nor counted again.
 */
#include "engine/text/ttfimage.h"

#include <optional>
#include <string>

#include "engine/canvas/datasymbol.h"
#include "engine/canvas/shape.h"
#include "engine/canvas/symbolpolygon.h"
#include "engine/kel/numbertext.h"
#include "engine/kel/text.h"
#include "engine/kel/unicode.h"
#include "engine/text/words.h"

namespace zovella {
namespace {

constexpr int kNotSet = BlockAttributes::kNotSet;
constexpr int kDefaultSymbolSize = 7;
constexpr std::size_t kMaxPathLength = 511;

constexpr struct {
    std::string_view name;
    SymbolType type;
} kSymbols[] = {
    {"square", kSquareSymbol},
    {"diamond", kDiamondSymbol},
    {"triangle", kTriangleSymbol},
    {"righttriangle", kRightTriangleSymbol},
    {"lefttriangle", kLeftTriangleSymbol},
    {"invertedtriangle", kInvertedTriangleSymbol},
    {"circle", kCircleSymbol},
    {"cross", kCrossSymbol},
    {"cross2", kCross2Symbol},
    {"polygon", kZovel_PolygonSymbol},
    {"polygon2", kZovel_Polygon2Symbol},
    {"star", kZovel_StarSymbol},
    {"glasssphere", kGlassSphereShape},
    {"glasssphere2", kGlassSphere2Shape},
    {"solidsphere", kSolidSphereShape},
};

/// The number in what follows a symbol's name: "(5)" or " 5".
std::optional<double> symbolArgument(std::string_view text) {
    // The parenthesis is looked for first, so "star (5)" is read from the "5" on and not from the
    // "(" that follows the blank.
    for (const char opener : {'(', ' ', '\t'})
        if (const std::size_t at = text.find(opener); at != text.npos) return kel::atofCLocale(text.substr(at + 1));
    return std::nullopt;
}

int symbolParameter(SymbolType type, std::optional<double> argument) {
    switch (type) {
        case kCrossSymbol:
        case kCross2Symbol:
            // The argument is a fraction of kMaxShapeParameter: 0.25 gives a quarter of it, and
            // values outside 0 to 1 end up at the nearer limit.
            return std::clamp(kel::roundToInt(argument.value_or(0.5) * kMaxShapeParameter), 0, kMaxShapeParameter);
        case kZovel_PolygonSymbol:
        case kZovel_Polygon2Symbol:
        case kZovel_StarSymbol: return std::clamp(kel::toInt(argument.value_or(5)), 0, 100);
        default: return 0;
    }
}

/// The symbol code for a source such as "@star(5)"; nothing when it names no built-in symbol.
std::optional<int> symbolCode(std::string_view source) {
    if (!source.starts_with('@')) return std::nullopt;
    // Blanks after the "@" go first, because the name ends at the first blank and "@ star" would
    // otherwise have an empty one.
    source = kel::trimLeft(source.substr(1), kBlanks);
    const std::string_view word = source.substr(0, source.find_first_of(" \t("));
    for (const auto& [name, type] : kSymbols)
        if (kel::equalsIgnoreCase(word, name)) return shapeCode(type, symbolParameter(type, symbolArgument(source)));
    return std::nullopt;
}

/// Completes a size of which only one side is given, in the proportions of `natural`.
Size scaledSize(Size natural, Size wanted) {
    // With a natural size of 200 by 100 and only a width of 50 wanted, the height becomes 100 * 50
    // / 200 = 25. The side is a double, so the product cannot overflow an int.
    const auto inProportion = [](double side, int to, int from) { return kel::roundToInt(side * to / from); };
    if (wanted.width == kNotSet && wanted.height == kNotSet) return natural;
    if (wanted.width == kNotSet)
        wanted.width = inProportion(natural.width, wanted.height, natural.height);
    else if (wanted.height == kNotSet)
        wanted.height = inProportion(natural.height, wanted.width, natural.width);
    return wanted;
}

// A side below 1 counts as 1. The first factor is widened before multiplying, since 50000 by 50000
// is already more than 32 bits hold.
std::int64_t pixelsIn(Size size) { return std::int64_t{std::max(size.width, 1)} * std::max(size.height, 1); }

/// Null when the budget has no room for it.
Owned<DrawArea> loadImage(DrawArea& parent, std::string_view path, Size wanted, PixelBudget& budget) {
    Owned<DrawArea> image(parent.subDrawArea(1, 1));
    image->load(std::string(path).c_str());
    const Size natural{image->getWidth(), image->getHeight()};
    const Size size = scaledSize(natural, wanted);
    // The budget is asked about the scaled size, before resize has to make that many pixels.
    if (!budget.take(pixelsIn(size))) return nullptr;
    if (size != natural) image->resize(size.width, size.height, kLinearFilter, 1);
    return image;
}

}  // namespace

TTFImage::TTFImage(DrawArea* canvas, const BlockAttributes& attributes, PixelBudget& budget) : TextItem(canvas) {
    const std::string source = kel::toUTF8(attributes.imageSource);
    // This test comes before the one for symbols, which also begin with "@". A name that is not in
    // kSymbols goes on to loadFile with its "@" still in front.
    if (source.starts_with("@@"))
        shape_ = canvas->getRegisteredShape(kel::parseInt(source.substr(2)));
    else if (const auto code = symbolCode(source))
        makeSymbol(*code, attributes, budget);
    else if (!source.empty())
        loadFile(std::string_view(source).substr(0, kMaxPathLength), {attributes.width, attributes.height}, budget);

    // The symbol is asked before the image because makeSymbol sets both, and a symbol can be
    // larger than its picture.
    const Size size = shape_    ? Size{shape_->getWidth(), shape_->getHeight()}
                      : symbol_ ? symbol_->naturalSize()
                      : image_  ? Size{image_->getWidth(), image_->getHeight()}
                                : Size{std::max(attributes.width, 1), std::max(attributes.height, 1)};
    const int height = kel::limitPixels(size.height);
    // The ascender is the whole height and the descender 0, so the item stands on the baseline.
    metrics_ = {kel::limitPixels(size.width), height, height, 0, height};
}

// Defined here because the header only declares DataSymbol, and unique_ptr needs the complete type
// to delete it.
TTFImage::~TTFImage() = default;

void TTFImage::makeSymbol(int code, const BlockAttributes& attributes, PixelBudget& budget) {
    // A missing side copies the other one: a width of 20 alone gives 20 by 20, and no size at all
    // gives 7 by 7.
    const auto firstSet = [](int a, int b) { return a != kNotSet ? a : b != kNotSet ? b : kDefaultSymbolSize; };
    const int width = firstSet(attributes.width, attributes.height);
    const int height = firstSet(attributes.height, attributes.width);
    if (width < 1 || !budget.take(pixelsIn({width, height}))) return;

    const int fill = attributes.bgColor, edge = attributes.edgeColor;
    symbol_ = std::make_unique<DataSymbol>();
    symbol_->setSymbol(code, width, height, fill, edge == kAutoColor ? fill : edge, 1);
    symbol_->layoutLegend(canvas_);
    symbol_->layoutChart(canvas_, fill, edge);
    image_ = symbol_->getSymbol();
}

void TTFImage::loadFile(std::string_view source, Size wanted, PixelBudget& budget) {
    const bool isCached = !source.starts_with('*');
    std::string_view path = source.substr(isCached ? 0 : 1);
    // The backslash lets a file name begin with "@" without being read as a symbol or a shape
    // index.
    if (path.starts_with("\\@")) path.remove_prefix(1);

    if (!isCached) {
        uncachedImage_ = loadImage(*canvas_, path, wanted, budget);
        image_ = uncachedImage_.get();
        return;
    }
    // The wanted size is part of the key, because the cached picture is already scaled and one
    // file may be shown in several sizes.
    const std::string key =
        std::string(source) + ':' + std::to_string(wanted.width) + ',' + std::to_string(wanted.height);
    image_ = canvas_->getDrawAreaCache(key.c_str());
    if (image_) return;
    // Ownership passes to the cache below. A refused picture is null and is not stored, so a later
    // item can try again.
    image_ = loadImage(*canvas_, path, wanted, budget).release();
    if (image_) canvas_->putDrawAreaCache(key.c_str(), image_);
}

void TTFImage::paint(DrawArea& canvas, Point corner, int, int) const {
    if (shape_) shape_->paintAt(&canvas, corner.x, corner.y);
    if (symbol_ && symbol_->outgrowsPicture()) {
        const Size size = symbol_->naturalSize();
        return symbol_->draw(&canvas, corner.x, corner.y, size.width, size.height);
    }
    if (image_) canvas.merge(image_, corner.x, corner.y, kTopLeft, 0);
}

}  // namespace zovella
