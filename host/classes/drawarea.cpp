/*
 * Publishes the drawing surface to host programs: settings, shapes, text, transformations,
 * colours, and image input and output. Most entries bind a member function directly, with overload
 * picking one where the C++ name has several; the small functions here add a null check or give a
 * long overload a name. Where an entry has two signatures, the second takes host colours and leads
 * to the same C++ function. Colours have no default there, so the parameters before them lose
 * theirs too. The out methods come in two kinds: given a file they return a boolean, without one
 * the image as a string.
 */
#include "api/wrappers/drawarea.h"
#include "host/glue.h"
#include "host/pictures.h"

namespace zovella {
namespace {

using abc::DrawArea;

// Runs when the host gives up a canvas object, and is handed to the method table next to the class
// for that purpose. A host object does not always own the DrawArea it refers to, so the block's
// owns flag decides whether the C++ object goes with it. The steps have a fixed order: find the
// block, delete what it owns, then clear it. Clearing first would lose both the flag and the
// pointer that the delete depends on.
void DrawAreaDestructor(TAVLobject object) {
    // Held by reference, so that clearBlock works on the block inside the host object. A copy
    // would be cleared in its place and leave the object's own block with a pointer to a deleted
    // DrawArea.
    DrawAreaClassData& block = blockOf<DrawArea>(object);
    // With owns set, the host object is the sole holder and the DrawArea is destroyed here. With
    // owns not set, the DrawArea belongs to something else, which still uses it and will destroy
    // it, so deleting it here would free it twice. A block that owns but whose pointer is null
    // needs no extra test, because delete on a null pointer does nothing.
    if (block.owns) delete block.drawArea;
    // Done for borrowed canvases as well as owned ones, since a block that merely borrowed still
    // holds a pointer that must not be used after this. Code that adds further clean-up needing
    // the block's contents has to come before this line.
    clearBlock(block);
}

// Names the longest text overload, the one that draws at a position, so that its table entry stays
// readable. The eleven types stand for string, font, font index, height, width, angle, vertical,
// x, y, colour and alignment, in the order of the host signature. The overload with the first
// seven of these draws nothing by itself but returns a text object. It must be constexpr because
// the table takes it as a template argument. A member pointer carries no default arguments, so the
// alignment's default of 7 comes from the signature text.
constexpr auto drawText =
    overload<const char*, const char*, int, double, double, double, bool, int, int, int, int>(&DrawArea::text);

// Copies from the canvas the method is called on into the one passed as an argument, the opposite
// direction to tile and merge. That is why target is not const here while their source is. A host
// call a.clone(b, 10, 20, 7) arrives with d as a and target as b, and the signature fills in -1
// for width and height, 2 for the filter and 1.0 for the blur. The parameters after d must keep
// the order and types of the host signature, because the arguments are matched to them by
// position.
void cloneInto(DrawArea& d, DrawArea* target, int x, int y, int align, int width, int height, int filter, double blur) {
    // A null target turns the call into a silent no-op: the method returns nothing, so the host
    // program gets no sign that no copy was made. Only the pointer is checked. Sizes, alignment,
    // filter and blur go on to the library exactly as the host gave them, including the -1
    // defaults.
    if (target) d.clone(target, x, y, align, width, height, filter, blur);
}

// Draws the argument onto the canvas the method is called on, so in a.tile(b, 0) it is a that
// changes, while b is const and only read. Both arguments are required, as the host signature has
// no defaults. The table binds this function and not DrawArea::tile itself, because a direct
// binding would have no place for the null test.
void tile(DrawArea& d, const DrawArea* source, int transparency) {
    // Without a source there is nothing to draw, so the canvas stays as it was. The transparency
    // is passed on without a range check.
    if (source) d.tile(source, transparency);
}

// Works in the same direction as tile: the receiver is changed and the source only read. It
// differs in taking a position and an alignment. In a.merge(b, 5, 8, 7, 0), x is 5, y is 8, the
// alignment is 7 and the transparency 0, and none of the four has a default to fall back on. As x,
// y, align and transparency are all integers, swapping two of them here or in the signature would
// still compile and only show in the picture.
void merge(DrawArea& d, const DrawArea* source, int x, int y, int align, int transparency) {
    // Skips the call for a null source, as tile does, and leaves the receiver unchanged. The
    // source is needed only while the call runs as far as this wrapper is concerned: unlike the
    // symbol setters of a data set, it registers nothing to be kept alive.
    if (source) d.merge(source, x, y, align, transparency);
}

// clang-format off
const MethodTable DrawAreaMethods(DrawAreaClass, DrawAreaDestructor, {
    // Settings
    constructor<DrawArea>("Constructor"),
    method<&DrawArea::initDynamicLayer>("initDynamicLayer"),
    method<&DrawArea::removeDynamicLayer>("removeDynamicLayer(keepOriginal as boolean = false)"),
    method<&DrawArea::setSize>(
        "setSize(width as integer, height as integer, bgColor as integer = &hFFFFFF)",
        "setSize(width as integer, height as integer, bgColor as color)"),
    method<&DrawArea::resize>(
        "resize(newWidth as integer, newHeight as integer, filter as integer = 1, blur as double = 1.0)"),
    method<&DrawArea::getWidth>("getWidth as integer"),
    method<&DrawArea::getHeight>("getHeight as integer"),
    method<&DrawArea::setBgColor>(
        "setBgColor(c as integer)",
        "setBgColor(c as color)"),
    method<&DrawArea::setClipRect>("setClipRect(left as integer, top as integer, right as integer, bottom as integer)"),
    method<&DrawArea::setAntiAlias>("setAntiAlias(shapeAntiAlias as boolean=true, textAntiAlias as integer = 2)"),
    method<&DrawArea::setAntiAliasText>("setAntiAliasText(value as integer)"),
    method<&DrawArea::setPaletteMode>("setPaletteMode(value as integer)"),
    method<&DrawArea::setDitherMethod>("setDitherMethod(value as integer)"),
    method<&DrawArea::setTransparentColor>(
        "setTransparentColor(value as integer)",
        "setTransparentColor(value as color)"),
    method<&DrawArea::setInterlace>("setInterlace(value as boolean)"),
    method<&DrawArea::setColorTable>(
        "setColorTable(colors() as integer, offset as integer)",
        "setColorTable(colors() as color, offset as integer)"),
    method<&DrawArea::reduceColors>("reduceColors(colorCount as integer, blackAndWhite as boolean=false) as integer"),
    method<&DrawArea::enableVectorOutput>("enableVectorOutput"),
    method<&DrawArea::setSearchPath>("setSearchPath(path as string)"),
    method<&DrawArea::setFontTable>("setFontTable(index as integer, font as string)"),
    method<&DrawArea::setDefaultFonts>(
        "setDefaultFonts(normal as string, bold as string, italic as string, boldItalic as string)"),

    // Pixels and shapes
    method<&DrawArea::getPixel>("getPixel(x as integer, y as integer) as integer"),
    method<&DrawArea::pixel>("Pixel(x as integer, y as integer, c as integer)"),
    method<&DrawArea::hline>("hline(x1 as integer, x2 as integer, y as integer, c as integer)"),
    method<&DrawArea::vline>("vline(y1 as integer, y2 as integer, x as integer, c as integer)"),
    method<&DrawArea::line>(
        "line(x1 as double, y1 as double, x2 as double, y2 as double, colorValue as integer, "
        "lineWidth as integer = 1)",
        "line(x1 as double, y1 as double, x2 as double, y2 as double, colorValue as color, lineWidth as integer = 1)"),
    method<&DrawArea::arc>(
        "arc(cx as integer, cy as integer, rx as integer, ry as integer, a1 as double, a2 as double, c as integer)"),
    method<&DrawArea::rect>(
        "rect(x1 as integer, y1 as integer, x2 as integer, y2 as integer, edgeColor as integer, "
        "fillColor as integer, raisedEffect as integer = 0)",
        "rect(x1 as integer, y1 as integer, x2 as integer, y2 as integer, edgeColor as color, fillColor as color, "
        "raisedEffect as integer = 0)"),
    method<overload<IntArray, IntArray, int, int>(&DrawArea::polygon)>(
        "polygon(x() as integer, y() as integer, edgeColor as integer, fillColor as integer)",
        "polygon(x() as integer, y() as integer, edgeColor as color, fillColor as color)"),
    method<overload<DoubleArray, DoubleArray, int, int>(&DrawArea::polygon)>(
        "polygon(x() as double, y() as double, edgeColor as integer, fillColor as integer)",
        "polygon(x() as double, y() as double, edgeColor as color, fillColor as color)"),
    method<&DrawArea::surface>(
        "surface(cx1 as double, y1 as double, x2 as double, y2 as double, depthX as integer, depthY as integer, "
        "edgeColor as integer, fillColor as integer)",
        "surface(cx1 as double, y1 as double, x2 as double, y2 as double, depthX as integer, depthY as integer, "
        "edgeColor as color, fillColor as color)"),
    method<&DrawArea::sector>(
        "sector(cx as integer, cy as integer, rx as integer, ry as integer, a1 as double, a2 as double, "
        "edgeColor as integer, fillColor as integer)",
        "sector(cx as integer, cy as integer, rx as integer, ry as integer, a1 as double, a2 as double, "
        "edgeColor as color, fillColor as color)"),
    method<&DrawArea::cylinder>(
        "cylinder(cx as integer, cy as integer, rx as integer, ry as integer, a1 as double, a2 as double, "
        "depthX as integer, depthY as integer, edgeColor as integer, fillColor as integer)",
        "cylinder(cx as integer, cy as integer, rx as integer, ry as integer, a1 as double, a2 as double, "
        "depthX as integer, depthY as integer, edgeColor as color, fillColor as color)"),
    method<&DrawArea::circle>(
        "circle(cx as integer, cy as integer, rx as integer, ry as integer, edgeColor as integer, "
        "fillColor as integer)",
        "circle(cx as integer, cy as integer, rx as integer, ry as integer, edgeColor as color, fillColor as color)"),
    method<&DrawArea::ringSector>(
        "ringSector(cx as integer, cy as integer, rx as integer, ry as integer, rx2 as integer, ry2 as integer, "
        "a1 as double, a2 as double, edgeColor as integer, fillColor as integer)",
        "ringSector(cx as integer, cy as integer, rx as integer, ry as integer, rx2 as integer, ry2 as integer, "
        "a1 as double, a2 as double, edgeColor as color, fillColor as color)"),
    method<&DrawArea::ring>(
        "ring(cx as integer, cy as integer, rx as integer, ry as integer, rx2 as integer, ry2 as integer, "
        "edgeColor as integer, fillColor as integer)",
        "ring(cx as integer, cy as integer, rx as integer, ry as integer, rx2 as integer, ry2 as integer, "
        "edgeColor as color, fillColor as color)"),
    method<overload<int, int, int>(&DrawArea::fill)>(
        "fill(x as integer, y as integer, colorvalue as integer)",
        "fill(x as integer, y as integer, colorvalue as color)"),
    method<overload<int, int, int, int>(&DrawArea::fill)>(
        "fill(x as integer, y as integer, colorvalue as integer, borderColor as integer)",
        "fill(x as integer, y as integer, colorvalue as color, borderColor as color)"),

    // Text
    method<overload<const char*, const char*, double, int, int, int>(&DrawArea::text)>(
        "text(str as string, font as string, fontsize as double, x as integer, y as integer, colorvalue as integer)",
        "text(str as string, font as string, fontsize as double, x as integer, y as integer, colorvalue as color)"),
    method<drawText>(
        "text(str as string, font as string, fontIndex as integer, fontHeight as double, fontWidth as double, "
        "angle as double, vertical as boolean, x as integer, y as integer, colorvalue as integer, "
        "alignment as integer = 7)",
        "text(str as string, font as string, fontIndex as integer, fontHeight as double, fontWidth as double, "
        "angle as double, vertical as boolean, x as integer, y as integer, colorvalue as color, "
        "alignment as integer = 7)"),
    method<overload<const char*, const char*, double>(&DrawArea::text)>(
        "text(str as string, font as string, fontsize as double) as ZVTTFTextRuv"),
    method<overload<const char*, const char*, int, double, double, double, bool>(&DrawArea::text)>(
        "text(str as string, font as string, fontIndex as integer, fontHeight as double, fontWidth as double, "
        "angle as double, vertical as boolean) as ZVTTFTextRuv"),

    // Combining and transforming
    method<cloneInto>(
        "clone(d as ZVDrawAreaRuv, x as integer, y as integer, align as integer, newWidth as integer = -1, "
        "newHeight as integer = -1, filter as integer = 2, blur as double = 1.0)"),
    method<tile>("tile(d as ZVDrawAreaRuv, transparency as integer)"),
    method<merge>("merge(d as ZVDrawAreaRuv, x as integer, y as integer, align as integer, transparency as integer)"),
    method<&DrawArea::move>(
        "move(xOffset as double, yOffset as double, bgColor as integer = &hFFFFFF, filter as integer = 2, "
        "blur as double = 1.0)",
        "move(xOffset as double, yOffset as double, bgColor as color, filter as integer = 2, blur as double = 1.0)"),
    method<&DrawArea::rotate>(
        "rotate(angle as double, bgColor as integer = &hFFFFFF, cx as double = -1, cy as double = -1, "
        "filter as integer = 2, blur as double = 1.0)",
        "rotate(angle as double, bgColor as color, cx as double = -1, cy as double = -1, filter as integer = 2, "
        "blur as double = 1.0)"),
    method<&DrawArea::hFlip>("hFlip"),
    method<&DrawArea::vFlip>("vFlip"),
    method<&DrawArea::affineTransform>(
        "affineTransform(a as double, b as double, c as double, d as double, e as double, f as double, "
        "bgColor as integer = &hFFFFFF, filter as integer = 2, blur as double = 1.0)",
        "affineTransform(a as double, b as double, c as double, d as double, e as double, f as double, "
        "bgColor as color, filter as integer = 2, blur as double = 1.0)"),
    method<&DrawArea::rAffineTransform>(
        "rAffineTransform(a as double, b as double, c as double, d as double, e as double, f as double, "
        "bgColor as integer = &hFFFFFF, filter as integer = 2, blur as double = 1.0)",
        "rAffineTransform(a as double, b as double, c as double, d as double, e as double, f as double, "
        "bgColor as color, filter as integer = 2, blur as double = 1.0)"),
    method<&DrawArea::sphereTransform>(
        "sphereTransform(xDiameter as integer, yDiameter as integer, bgColor as integer = &hFFFFFF, "
        "filter as integer = 2, blur as double = 1.0)",
        "sphereTransform(xDiameter as integer, yDiameter as integer, bgColor as color, filter as integer = 2, "
        "blur as double = 1.0)"),
    method<&DrawArea::hCylinderTransform>(
        "hCylinderTransform(yDiameter as integer, bgColor as integer = &hFFFFFF, filter as integer = 2, "
        "blur as double = 1.0)",
        "hCylinderTransform(yDiameter as integer, bgColor as color, filter as integer = 2, blur as double = 1.0)"),
    method<&DrawArea::vCylinderTransform>(
        "vCylinderTransform(xDiameter as integer, bgColor as integer = &hFFFFFF, filter as integer = 2, "
        "blur as double = 1.0)",
        "vCylinderTransform(xDiameter as integer, bgColor as color, filter as integer = 2, blur as double = 1.0)"),
    method<&DrawArea::hTriangleTransform>(
        "hTriangleTransform(tWidth as integer = -1, bgColor as integer = &hFFFFFF, filter as integer = 2, "
        "blur as double = 1.0)",
        "hTriangleTransform(tWidth as integer, bgColor as color, filter as integer = 2, blur as double = 1.0)"),
    method<&DrawArea::vTriangleTransform>(
        "vTriangleTransform(tHeight as integer = -1, bgColor as integer = &hFFFFFF, filter as integer = 2, "
        "blur as double = 1.0)",
        "vTriangleTransform(tHeight as integer, bgColor as color, filter as integer = 2, blur as double = 1.0)"),
    method<&DrawArea::shearTransform>(
        "shearTransform(xShear as double, yShear as double = 0, bgColor as integer = &hFFFFFF, "
        "filter as integer = 2, blur as double = 1.0)",
        "shearTransform(xShear as double, yShear as double, bgColor as color, filter as integer = 2, "
        "blur as double = 1.0)"),
    method<&DrawArea::waveTransform>(
        "waveTransform(period as integer, amplitude as double, direction as double = 0, startAngle as double = 0, "
        "longitudinal as boolean=false, bgColor as integer = &hFFFFFF, filter as integer = 2, blur as double = 1.0)",
        "waveTransform(period as integer, amplitude as double, direction as double, startAngle as double, "
        "longitudinal as boolean, bgColor as color, filter as integer = 2, blur as double = 1.0)"),

    // Colours and brushes
    method<&DrawArea::getARGBColor>("getARGBColor(c as integer) as integer"),
    method<&DrawArea::halfColor>("halfColor(c as integer) as integer"),
    method<&DrawArea::adjustBrightness>("adjustBrightness(c as integer, brightness as double) as integer"),
    method<&DrawArea::dashLineColor>(
        "dashLineColor(colorvalue as integer, patternCode as integer = &h0505) as integer",
        "dashLineColor(colorvalue as color, patternCode as integer = &h0505) as integer"),
    method<overload<IntArray, int, int, int>(&DrawArea::patternColor)>(
        "patternColor(colors() as integer, height as integer, startX as integer = 0, "
        "startY as integer = 0) as integer",
        "patternColor(colors() as color, height as integer, startX as integer = 0, startY as integer = 0) as integer"),
    method<patternFromFile<DrawArea>>(
        "patternColor(file as folderitem, startX as integer = 0, startY as integer = 0) as integer"),
    method<overload<int, int, int, int, int, int>(&DrawArea::gradientColor)>(
        "gradientColor(startX as integer, startY as integer, endX as integer, endY as integer, "
        "startColor as integer, endColor as integer) as integer",
        "gradientColor(startX as integer, startY as integer, endX as integer, endY as integer, startColor as color, "
        "endColor as color) as integer"),
    method<overload<IntArray, double, double, int, int>(&DrawArea::gradientColor)>(
        "gradientColor(colors() as integer, angle as double = 90, scale as double = 1.0, startX as integer = 0, "
        "startY as integer = 0) as integer",
        "gradientColor(colors() as color, angle as double = 90, scale as double = 1.0, startX as integer = 0, "
        "startY as integer = 0) as integer"),
    method<overload<int, int, int, int, int, int, bool>(&DrawArea::linearGradientColor)>(
        "linearGradientColor(startX as integer, startY as integer, endX as integer, endY as integer, "
        "startColor as integer, endColor as integer, periodic as boolean=false) as integer",
        "linearGradientColor(startX as integer, startY as integer, endX as integer, endY as integer, "
        "startColor as color, endColor as color, periodic as boolean=false) as integer"),
    method<overload<int, int, int, int, IntArray, bool>(&DrawArea::linearGradientColor)>(
        "linearGradientColor(startX as integer, startY as integer, endX as integer, endY as integer, "
        "colors() as integer, periodic as boolean=false) as integer",
        "linearGradientColor(startX as integer, startY as integer, endX as integer, endY as integer, "
        "colors() as color, periodic as boolean=false) as integer"),
    method<overload<int, int, int, int, int, int, bool>(&DrawArea::radialGradientColor)>(
        "radialGradientColor(cx as integer, cy as integer, rx as integer, ry as integer, startColor as integer, "
        "endColor as integer, periodic as boolean=false) as integer",
        "radialGradientColor(cx as integer, cy as integer, rx as integer, ry as integer, startColor as color, "
        "endColor as color, periodic as boolean=false) as integer"),
    method<overload<int, int, int, int, IntArray, bool>(&DrawArea::radialGradientColor)>(
        "radialGradientColor(cx as integer, cy as integer, rx as integer, ry as integer, data() as integer, "
        "periodic as boolean=false) as integer"),

    // Input and output
    method<&DrawArea::loadGIF>("loadGIF(path as string) as boolean"),
    method<&DrawArea::loadPNG>("loadPNG(path as string) as boolean"),
    method<&DrawArea::loadJPG>("loadJPG(path as string) as boolean"),
    method<&DrawArea::loadWMP>("loadWMP(path as string) as boolean"),
    method<&DrawArea::load>("load(path as string) as boolean"),
    method("out(file as folderitem) as boolean", [](DrawArea& d, FilePath file) { return d.out(file); }),
    method("outGIF(file as folderitem) as boolean", [](DrawArea& d, FilePath file) { return d.outGIF(file); }),
    method("outPNG(file as folderitem) as boolean", [](DrawArea& d, FilePath file) { return d.outPNG(file); }),
    method("outWMP(file as folderitem) as boolean", [](DrawArea& d, FilePath file) { return d.outWMP(file); }),
    method("outBMP(file as folderitem) as boolean", [](DrawArea& d, FilePath file) { return d.outBMP(file); }),
    method(
        "outJPG(file as folderitem, quality as integer = 80) as boolean",
        [](DrawArea& d, FilePath file, int quality) { return d.outJPG(file, quality); }),
    method(
        "outSVG(file as folderitem, options as string = \"\") as boolean",
        [](DrawArea& d, FilePath file, const char* options) { return d.outSVG(file, options); }),
    method<overload<>(&DrawArea::outGIF)>("outGIF as string"),
    method<overload<>(&DrawArea::outPNG)>("outPNG as string"),
    method<overload<>(&DrawArea::outWMP)>("outWMP as string"),
    method<overload<>(&DrawArea::outBMP)>("outBMP as string"),
    method<overload<int>(&DrawArea::outJPG)>("outJPG(quality as integer = 80) as string"),
    method<&DrawArea::outSVG2, nullIfEmpty(0)>("outSVG(options as string = \"\") as string"),
    method("outPicture as picture", [](DrawArea& d) { return BMPDatatoPicture(d.outBMP()); }),
});
// clang-format on

}  // namespace
}  // namespace zovella
