/*
 * Exposes a drawing surface, and the text objects it lays out, as C-linkage functions that forward
 * to members of the object passed as h. Control goes straight through: the object holds the state,
 * and nothing is kept here between calls. The wrapping deals with two things that plain C
 * functions lack, overloaded members and array objects: overloads get a numeric suffix, and a
 * pointer with a count is packed into an array value where the member wants one. A surface starts
 * at CDrawArea_create and ends at CDrawArea_destroy, with its other calls in between.
 */
#include "api/flat/drawarea.h"

#include <zovella/drawarea.h>
#include <zovella/ttftext.h>

#include "api/flat/storeview.h"

// Hands the release to the object's own destroy, so the handle is finished once this returns and
// must not reach the entries below.
void CTTFText_destroy(TTFTextInternal* h) { h->destroy(); }

// No draw is issued on the way: a caller that needs the size to choose x and y asks for it first,
// then calls CTTFText_draw.
int CTTFText_getWidth(TTFTextInternal* h) { return h->getWidth(); }

int CTTFText_getHeight(TTFTextInternal* h) { return h->getHeight(); }

int CTTFText_getLineHeight(TTFTextInternal* h) { return h->getLineHeight(); }

int CTTFText_getLineDistance(TTFTextInternal* h) { return h->getLineDistance(); }

void CTTFText_draw(TTFTextInternal* h, int x, int y, int color, int alignment) { h->draw(x, y, color, alignment); }

// Calls a static function, since there is no object yet; this is the one entry here that takes no
// h. The pointer it returns is the h for the other CDrawArea entries.
DrawAreaInternal* CDrawArea_create() { return DrawArea::create(); }

void CDrawArea_destroy(DrawAreaInternal* h) { h->destroy(); }

void CDrawArea_enableVectorOutput(DrawAreaInternal* h) { h->enableVectorOutput(); }

void CDrawArea_initDynamicLayer(DrawAreaInternal* h) { h->initDynamicLayer(); }

void CDrawArea_removeDynamicLayer(DrawAreaInternal* h, bool keepSnapshot) { h->removeDynamicLayer(keepSnapshot); }

void CDrawArea_setSize(DrawAreaInternal* h, int width, int height, int bgColor) { h->setSize(width, height, bgColor); }

void CDrawArea_resize(DrawAreaInternal* h, int newWidth, int newHeight, int filter, double blur) {
    h->resize(newWidth, newHeight, filter, blur);
}

int CDrawArea_getWidth(DrawAreaInternal* h) { return h->getWidth(); }

int CDrawArea_getHeight(DrawAreaInternal* h) { return h->getHeight(); }

void CDrawArea_setClipRect(DrawAreaInternal* h, int left, int top, int right, int bottom) {
    h->setClipRect(left, top, right, bottom);
}

void CDrawArea_setBgColor(DrawAreaInternal* h, int color) { h->setBgColor(color); }

void CDrawArea_move(DrawAreaInternal* h, double xOffset, double yOffset, int bgColor, int filter, double blur) {
    h->move(xOffset, yOffset, bgColor, filter, blur);
}

// bgColor sits between the angle and the centre here, whereas the move and transform entries have
// it just before filter. With angle 30, colour c and centre (50, 40) the arguments start 30, c,
// 50, 40; a colour placed as cx would convert to double without an error.
void CDrawArea_rotate(DrawAreaInternal* h, double angle, int bgColor, double cx, double cy, int filter, double blur) {
    h->rotate(angle, bgColor, cx, cy, filter, blur);
}

void CDrawArea_hFlip(DrawAreaInternal* h) { h->hFlip(); }

void CDrawArea_vFlip(DrawAreaInternal* h) { h->vFlip(); }

// The member is called on h, and target is a non-const argument, so the roles are the reverse of
// CDrawArea_merge, where h is called with a const source.
void CDrawArea_clone(DrawAreaInternal* h, DrawAreaInternal* target, int x, int y, int align, int newWidth,
                     int newHeight, int filter, double blur) {
    h->clone(target, x, y, align, newWidth, newHeight, filter, blur);
}

void CDrawArea_pixel(DrawAreaInternal* h, int x, int y, int color) { h->pixel(x, y, color); }

int CDrawArea_getPixel(DrawAreaInternal* h, int x, int y) { return h->getPixel(x, y); }

void CDrawArea_hline(DrawAreaInternal* h, int x1, int x2, int y, int color) { h->hline(x1, x2, y, color); }

// The two ends come first and the shared coordinate third, so the axes swap against
// CDrawArea_hline: 10, 50, 20 means y from 10 to 50 at x 20, not a point (10, 50).
void CDrawArea_vline(DrawAreaInternal* h, int y1, int y2, int x, int color) { h->vline(y1, y2, x, color); }

void CDrawArea_line(DrawAreaInternal* h, double x1, double y1, double x2, double y2, int color, int lineWidth) {
    h->line(x1, y1, x2, y2, color, lineWidth);
}

// The centre and radii are ints while the angles are doubles, so a fractional angle gets through,
// but a centre of 10.7 is cut to 10 by the conversion at the call.
void CDrawArea_arc(DrawAreaInternal* h, int cx, int cy, int rx, int ry, double a1, double a2, int color) {
    h->arc(cx, cy, rx, ry, a1, a2, color);
}

void CDrawArea_rect(DrawAreaInternal* h, int x1, int y1, int x2, int y2, int edgeColor, int fillColor,
                    int raisedEffect) {
    h->rect(x1, y1, x2, y2, edgeColor, fillColor, raisedEffect);
}

// Naming DoubleArray settles on the double form of polygon, where CDrawArea_polygon2 names
// IntArray for the int form. Each array carries its own length, count first, so a triangle is
// passed with 3 for both counts.
void CDrawArea_polygon(DrawAreaInternal* h, const double* x, int xCount, const double* y, int yCount, int edgeColor,
                       int fillColor) {
    h->polygon(DoubleArray{xCount, x}, DoubleArray{yCount, y}, edgeColor, fillColor);
}

void CDrawArea_polygon2(DrawAreaInternal* h, const int* x, int xCount, const int* y, int yCount, int edgeColor,
                        int fillColor) {
    h->polygon(IntArray{xCount, x}, IntArray{yCount, y}, edgeColor, fillColor);
}

// The corners may be fractional but the depths are ints: a depthX of 4.6 arrives as 4.
void CDrawArea_surface(DrawAreaInternal* h, double x1, double y1, double x2, double y2, int depthX, int depthY,
                       int edgeColor, int fillColor) {
    h->surface(x1, y1, x2, y2, depthX, depthY, edgeColor, fillColor);
}

void CDrawArea_sector(DrawAreaInternal* h, int cx, int cy, int rx, int ry, double a1, double a2, int edgeColor,
                      int fillColor) {
    h->sector(cx, cy, rx, ry, a1, a2, edgeColor, fillColor);
}

void CDrawArea_cylinder(DrawAreaInternal* h, int cx, int cy, int rx, int ry, double a1, double a2, int depthX,
                        int depthY, int edgeColor, int fillColor) {
    h->cylinder(cx, cy, rx, ry, a1, a2, depthX, depthY, edgeColor, fillColor);
}

void CDrawArea_circle(DrawAreaInternal* h, int cx, int cy, int rx, int ry, int edgeColor, int fillColor) {
    h->circle(cx, cy, rx, ry, edgeColor, fillColor);
}

void CDrawArea_ringSector(DrawAreaInternal* h, int cx, int cy, int rx, int ry, int rx2, int ry2, double a1, double a2,
                          int edgeColor, int fillColor) {
    h->ringSector(cx, cy, rx, ry, rx2, ry2, a1, a2, edgeColor, fillColor);
}

void CDrawArea_ring(DrawAreaInternal* h, int cx, int cy, int rx, int ry, int rx2, int ry2, int edgeColor,
                    int fillColor) {
    h->ring(cx, cy, rx, ry, rx2, ry2, edgeColor, fillColor);
}

void CDrawArea_fill(DrawAreaInternal* h, int x, int y, int color) { h->fill(x, y, color); }

void CDrawArea_fill2(DrawAreaInternal* h, int x, int y, int color, int borderColor) {
    h->fill(x, y, color, borderColor);
}

// The four text entries share one member name, and the number of arguments picks the overload: 6
// here, 11 in CDrawArea_text2, 3 in CDrawArea_text3 and 7 in CDrawArea_text4. The first two return
// nothing, the last two give back a text object.
void CDrawArea_text(DrawAreaInternal* h, const char* str, const char* font, double fontSize, int x, int y, int color) {
    h->text(str, font, fontSize, x, y, color);
}

void CDrawArea_text2(DrawAreaInternal* h, const char* str, const char* font, int fontIndex, double fontHeight,
                     double fontWidth, double angle, bool vertical, int x, int y, int color, int align) {
    h->text(str, font, fontIndex, fontHeight, fontWidth, angle, vertical, x, y, color, align);
}

TTFTextInternal* CDrawArea_text3(DrawAreaInternal* h, const char* str, const char* font, double fontSize) {
    return h->text(str, font, fontSize);
}

TTFTextInternal* CDrawArea_text4(DrawAreaInternal* h, const char* str, const char* font, int fontIndex,
                                 double fontHeight, double fontWidth, double angle, bool vertical) {
    return h->text(str, font, fontIndex, fontHeight, fontWidth, angle, vertical);
}

void CDrawArea_setDefaultFonts(DrawAreaInternal* h, const char* normal, const char* bold, const char* italic,
                               const char* boldItalic) {
    h->setDefaultFonts(normal, bold, italic, boldItalic);
}

void CDrawArea_setFontTable(DrawAreaInternal* h, int index, const char* font) { h->setFontTable(index, font); }

void CDrawArea_merge(DrawAreaInternal* h, const DrawAreaInternal* source, int x, int y, int align, int transparency) {
    h->merge(source, x, y, align, transparency);
}

void CDrawArea_tile(DrawAreaInternal* h, const DrawAreaInternal* source, int transparency) {
    h->tile(source, transparency);
}

void CDrawArea_setSearchPath(DrawAreaInternal* h, const char* path) { h->setSearchPath(path); }

int CDrawArea_loadGIF(DrawAreaInternal* h, const char* path) { return h->loadGIF(path); }

int CDrawArea_loadPNG(DrawAreaInternal* h, const char* path) { return h->loadPNG(path); }

int CDrawArea_loadJPG(DrawAreaInternal* h, const char* path) { return h->loadJPG(path); }

int CDrawArea_loadWMP(DrawAreaInternal* h, const char* path) { return h->loadWMP(path); }

int CDrawArea_load(DrawAreaInternal* h, const char* path) { return h->load(path); }

// The six coefficients are consecutive doubles, so a swapped pair still compiles; a to f have to
// keep this order in the declaration, in the definition and in the call.
void CDrawArea_rAffineTransform(DrawAreaInternal* h, double a, double b, double c, double d, double e, double f,
                                int bgColor, int filter, double blur) {
    h->rAffineTransform(a, b, c, d, e, f, bgColor, filter, blur);
}

void CDrawArea_affineTransform(DrawAreaInternal* h, double a, double b, double c, double d, double e, double f,
                               int bgColor, int filter, double blur) {
    h->affineTransform(a, b, c, d, e, f, bgColor, filter, blur);
}

void CDrawArea_sphereTransform(DrawAreaInternal* h, int xDiameter, int yDiameter, int bgColor, int filter,
                               double blur) {
    h->sphereTransform(xDiameter, yDiameter, bgColor, filter, blur);
}

void CDrawArea_hCylinderTransform(DrawAreaInternal* h, int yDiameter, int bgColor, int filter, double blur) {
    h->hCylinderTransform(yDiameter, bgColor, filter, blur);
}

void CDrawArea_vCylinderTransform(DrawAreaInternal* h, int xDiameter, int bgColor, int filter, double blur) {
    h->vCylinderTransform(xDiameter, bgColor, filter, blur);
}

void CDrawArea_vTriangleTransform(DrawAreaInternal* h, int tHeight, int bgColor, int filter, double blur) {
    h->vTriangleTransform(tHeight, bgColor, filter, blur);
}

void CDrawArea_hTriangleTransform(DrawAreaInternal* h, int tWidth, int bgColor, int filter, double blur) {
    h->hTriangleTransform(tWidth, bgColor, filter, blur);
}

void CDrawArea_shearTransform(DrawAreaInternal* h, double xShear, double yShear, int bgColor, int filter, double blur) {
    h->shearTransform(xShear, yShear, bgColor, filter, blur);
}

void CDrawArea_waveTransform(DrawAreaInternal* h, int period, double amplitude, double direction, double startAngle,
                             bool longitudinal, int bgColor, int filter, double blur) {
    h->waveTransform(period, amplitude, direction, startAngle, longitudinal, bgColor, filter, blur);
}

int CDrawArea_out(DrawAreaInternal* h, const char* path) { return h->out(path); }

int CDrawArea_outGIF(DrawAreaInternal* h, const char* path) { return h->outGIF(path); }

// The pointer types select the in-memory overload of outGIF, since a const char** can't be taken
// for a path. The addresses go down unchanged, so the member fills the caller's own two variables.
// The PNG, JPG, WMP and BMP entries work the same way.
int CDrawArea_outGIF2(DrawAreaInternal* h, const char** data, int* len) { return h->outGIF(data, len); }

int CDrawArea_outPNG(DrawAreaInternal* h, const char* path) { return h->outPNG(path); }

int CDrawArea_outPNG2(DrawAreaInternal* h, const char** data, int* len) { return h->outPNG(data, len); }

int CDrawArea_outJPG(DrawAreaInternal* h, const char* path, int quality) { return h->outJPG(path, quality); }

int CDrawArea_outJPG2(DrawAreaInternal* h, const char** data, int* len, int quality) {
    return h->outJPG(data, len, quality);
}

int CDrawArea_outWMP(DrawAreaInternal* h, const char* path) { return h->outWMP(path); }

int CDrawArea_outWMP2(DrawAreaInternal* h, const char** data, int* len) { return h->outWMP(data, len); }

int CDrawArea_outBMP(DrawAreaInternal* h, const char* path) { return h->outBMP(path); }

int CDrawArea_outBMP2(DrawAreaInternal* h, const char** data, int* len) { return h->outBMP(data, len); }

int CDrawArea_outSVG(DrawAreaInternal* h, const char* path, const char* options) { return h->outSVG(path, options); }

// Differs from the other in-memory writers: the member takes just the options and returns its
// output, which storeView then hands out through data and len. The comparison reduces storeView's
// result to 0 or 1, so 120 becomes 1 and 0 stays 0; a caller needing the length reads len, not the
// return value.
int CDrawArea_outSVG2(DrawAreaInternal* h, const char** data, int* len, const char* options) {
    return zovella::storeView(h->outSVG2(options), data, len) != 0;
}

void CDrawArea_setPaletteMode(DrawAreaInternal* h, int mode) { h->setPaletteMode(mode); }

void CDrawArea_setDitherMethod(DrawAreaInternal* h, int method) { h->setDitherMethod(method); }

void CDrawArea_setTransparentColor(DrawAreaInternal* h, int color) { h->setTransparentColor(color); }

void CDrawArea_setAntiAliasText(DrawAreaInternal* h, int mode) { h->setAntiAliasText(mode); }

void CDrawArea_setAntiAlias(DrawAreaInternal* h, bool shapeAntiAlias, int textAntiAlias) {
    h->setAntiAlias(shapeAntiAlias, textAntiAlias);
}

void CDrawArea_setInterlace(DrawAreaInternal* h, bool interlace) { h->setInterlace(interlace); }

// The pointer and the count go down as separate arguments, because this member, unlike
// patternColor and gradientColor, is not given an array value.
void CDrawArea_setColorTable(DrawAreaInternal* h, const int* colors, int count, int offset) {
    h->setColorTable(colors, count, offset);
}

int CDrawArea_getARGBColor(DrawAreaInternal* h, int color) { return h->getARGBColor(color); }

int CDrawArea_halfColor(DrawAreaInternal* h, int color) { return h->halfColor(color); }

int CDrawArea_adjustBrightness(DrawAreaInternal* h, int color, double factor) {
    return h->adjustBrightness(color, factor);
}

int CDrawArea_reduceColors(DrawAreaInternal* h, int colorCount, bool blackAndWhite) {
    return h->reduceColors(colorCount, blackAndWhite);
}

int CDrawArea_dashLineColor(DrawAreaInternal* h, int color, int pattern) { return h->dashLineColor(color, pattern); }

// The braces build the array argument in place, length first. count is the number of ints at
// pixels, so an image 4 wide and 3 high has count 12 and height 3; the width has no argument of
// its own.
int CDrawArea_patternColor(DrawAreaInternal* h, const int* pixels, int count, int height, int x, int y) {
    return h->patternColor({count, pixels}, height, x, y);
}

int CDrawArea_patternColor2(DrawAreaInternal* h, const char* path, int x, int y) { return h->patternColor(path, x, y); }

int CDrawArea_gradientColor(DrawAreaInternal* h, int x0, int y0, int x1, int y1, int color0, int color1) {
    return h->gradientColor(x0, y0, x1, y1, color0, color1);
}

// The array form passes five arguments against six for the two-colour form, which is how the
// gradientColor overloads are told apart. It takes an angle and a scale where
// CDrawArea_gradientColor takes two points.
int CDrawArea_gradientColor2(DrawAreaInternal* h, const int* stops, int count, double angle, double scale, int x,
                             int y) {
    return h->gradientColor({count, stops}, angle, scale, x, y);
}

int CDrawArea_linearGradientColor(DrawAreaInternal* h, int x0, int y0, int x1, int y1, int color0, int color1,
                                  bool repeat) {
    return h->linearGradientColor(x0, y0, x1, y1, color0, color1, repeat);
}

// The array value replaces color0 and color1, so the member gets six arguments instead of seven;
// the end points and repeat keep their places.
int CDrawArea_linearGradientColor2(DrawAreaInternal* h, int x0, int y0, int x1, int y1, const int* stops, int count,
                                   bool repeat) {
    return h->linearGradientColor(x0, y0, x1, y1, {count, stops}, repeat);
}

int CDrawArea_radialGradientColor(DrawAreaInternal* h, int cx, int cy, int rx, int ry, int color0, int color1,
                                  bool repeat) {
    return h->radialGradientColor(cx, cy, rx, ry, color0, color1, repeat);
}

// Here too the array stands in for the two colours, and stops has to stay readable for count ints
// at least until the call returns.
int CDrawArea_radialGradientColor2(DrawAreaInternal* h, int cx, int cy, int rx, int ry, const int* stops, int count,
                                   bool repeat) {
    return h->radialGradientColor(cx, cy, rx, ry, {count, stops}, repeat);
}
