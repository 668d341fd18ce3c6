/*
 * Declares the calls that create a drawing surface, load, draw on, warp and recolour its image,
 * and write the result to a path or to memory. Work starts with CDrawArea_create and goes through
 * the pointer it returns until CDrawArea_destroy. CDrawArea_text3 and CDrawArea_text4 yield a
 * second kind of object, which is measured and drawn through the CTTFText calls and has its own
 * release. A numeric suffix marks a variant, with different parameters, of the call it is named
 * after.
 */
#pragma once

// The flat entries of the drawing surface and its laid-out texts. Their conventions are in handles.h.

#include "api/flat/handles.h"

extern "C" {

// Ends one laid-out text; CDrawArea_destroy is a separate call for the surface, so a caller that
// holds both makes both calls.
void CTTFText_destroy(TTFTextInternal* h);
int CTTFText_getWidth(TTFTextInternal* h);
int CTTFText_getHeight(TTFTextInternal* h);
int CTTFText_getLineHeight(TTFTextInternal* h);
int CTTFText_getLineDistance(TTFTextInternal* h);
// No surface is passed, so the place it draws to comes from the text object itself. Position,
// colour and alignment are given per call rather than when the text is laid out.
void CTTFText_draw(TTFTextInternal* h, int x, int y, int color, int alignment);

// Takes no size; width, height and background colour are given afterwards with CDrawArea_setSize.
DrawAreaInternal* CDrawArea_create();
void CDrawArea_destroy(DrawAreaInternal* h);
void CDrawArea_enableVectorOutput(DrawAreaInternal* h);
void CDrawArea_initDynamicLayer(DrawAreaInternal* h);
void CDrawArea_removeDynamicLayer(DrawAreaInternal* h, bool keepSnapshot);
void CDrawArea_setSize(DrawAreaInternal* h, int width, int height, int bgColor);
// filter and blur close the argument list, here and in the other calls that take them.
void CDrawArea_resize(DrawAreaInternal* h, int newWidth, int newHeight, int filter, double blur);
int CDrawArea_getWidth(DrawAreaInternal* h);
int CDrawArea_getHeight(DrawAreaInternal* h);
void CDrawArea_setClipRect(DrawAreaInternal* h, int left, int top, int right, int bottom);
void CDrawArea_setBgColor(DrawAreaInternal* h, int color);
void CDrawArea_move(DrawAreaInternal* h, double xOffset, double yOffset, int bgColor, int filter, double blur);
void CDrawArea_rotate(DrawAreaInternal* h, double angle, int bgColor, double cx, double cy, int filter, double blur);
void CDrawArea_hFlip(DrawAreaInternal* h);
void CDrawArea_vFlip(DrawAreaInternal* h);
void CDrawArea_clone(DrawAreaInternal* h, DrawAreaInternal* target, int x, int y, int align, int newWidth,
                     int newHeight, int filter, double blur);
void CDrawArea_pixel(DrawAreaInternal* h, int x, int y, int color);
int CDrawArea_getPixel(DrawAreaInternal* h, int x, int y);
void CDrawArea_hline(DrawAreaInternal* h, int x1, int x2, int y, int color);
void CDrawArea_vline(DrawAreaInternal* h, int y1, int y2, int x, int color);
void CDrawArea_line(DrawAreaInternal* h, double x1, double y1, double x2, double y2, int color, int lineWidth);
void CDrawArea_arc(DrawAreaInternal* h, int cx, int cy, int rx, int ry, double a1, double a2, int color);
// x2 and y2 are coordinates, not a width and a height: a box starting at x 100 and reaching to x
// 140 takes 140, not 40.
void CDrawArea_rect(DrawAreaInternal* h, int x1, int y1, int x2, int y2, int edgeColor, int fillColor,
                    int raisedEffect);
// xCount is the number of elements at x and yCount the number at y, each directly after its
// pointer.
void CDrawArea_polygon(DrawAreaInternal* h, const double* x, int xCount, const double* y, int yCount, int edgeColor,
                       int fillColor);
void CDrawArea_polygon2(DrawAreaInternal* h, const int* x, int xCount, const int* y, int yCount, int edgeColor,
                        int fillColor);
void CDrawArea_surface(DrawAreaInternal* h, double x1, double y1, double x2, double y2, int depthX, int depthY,
                       int edgeColor, int fillColor);
void CDrawArea_sector(DrawAreaInternal* h, int cx, int cy, int rx, int ry, double a1, double a2, int edgeColor,
                      int fillColor);
void CDrawArea_cylinder(DrawAreaInternal* h, int cx, int cy, int rx, int ry, double a1, double a2, int depthX,
                        int depthY, int edgeColor, int fillColor);
void CDrawArea_circle(DrawAreaInternal* h, int cx, int cy, int rx, int ry, int edgeColor, int fillColor);
// The two radius pairs come before the angles; CDrawArea_ring has the same list without a1 and a2,
// just as CDrawArea_circle has that of CDrawArea_sector without them.
void CDrawArea_ringSector(DrawAreaInternal* h, int cx, int cy, int rx, int ry, int rx2, int ry2, double a1, double a2,
                          int edgeColor, int fillColor);
void CDrawArea_ring(DrawAreaInternal* h, int cx, int cy, int rx, int ry, int rx2, int ry2, int edgeColor,
                    int fillColor);
void CDrawArea_fill(DrawAreaInternal* h, int x, int y, int color);
void CDrawArea_fill2(DrawAreaInternal* h, int x, int y, int color, int borderColor);
void CDrawArea_text(DrawAreaInternal* h, const char* str, const char* font, double fontSize, int x, int y, int color);
void CDrawArea_text2(DrawAreaInternal* h, const char* str, const char* font, int fontIndex, double fontHeight,
                     double fontWidth, double angle, bool vertical, int x, int y, int color, int align);
/// The caller releases the result of these two with `CTTFText_destroy`.
TTFTextInternal* CDrawArea_text3(DrawAreaInternal* h, const char* str, const char* font, double fontSize);
// Takes the arguments of CDrawArea_text2 up to vertical and leaves out x, y, color and align,
// which go to CTTFText_draw. That lets a caller read the size with CTTFText_getWidth before
// choosing where the text goes.
TTFTextInternal* CDrawArea_text4(DrawAreaInternal* h, const char* str, const char* font, int fontIndex,
                                 double fontHeight, double fontWidth, double angle, bool vertical);
void CDrawArea_setDefaultFonts(DrawAreaInternal* h, const char* normal, const char* bold, const char* italic,
                               const char* boldItalic);
void CDrawArea_setFontTable(DrawAreaInternal* h, int index, const char* font);
void CDrawArea_merge(DrawAreaInternal* h, const DrawAreaInternal* source, int x, int y, int align, int transparency);
void CDrawArea_tile(DrawAreaInternal* h, const DrawAreaInternal* source, int transparency);
void CDrawArea_setSearchPath(DrawAreaInternal* h, const char* path);
// The int that comes back is the library's own, passed on unchanged by this and the other load
// calls.
int CDrawArea_loadGIF(DrawAreaInternal* h, const char* path);
int CDrawArea_loadPNG(DrawAreaInternal* h, const char* path);
int CDrawArea_loadJPG(DrawAreaInternal* h, const char* path);
int CDrawArea_loadWMP(DrawAreaInternal* h, const char* path);
int CDrawArea_load(DrawAreaInternal* h, const char* path);
void CDrawArea_rAffineTransform(DrawAreaInternal* h, double a, double b, double c, double d, double e, double f,
                                int bgColor, int filter, double blur);
void CDrawArea_affineTransform(DrawAreaInternal* h, double a, double b, double c, double d, double e, double f,
                               int bgColor, int filter, double blur);
void CDrawArea_sphereTransform(DrawAreaInternal* h, int xDiameter, int yDiameter, int bgColor, int filter, double blur);
void CDrawArea_hCylinderTransform(DrawAreaInternal* h, int yDiameter, int bgColor, int filter, double blur);
void CDrawArea_vCylinderTransform(DrawAreaInternal* h, int xDiameter, int bgColor, int filter, double blur);
void CDrawArea_vTriangleTransform(DrawAreaInternal* h, int tHeight, int bgColor, int filter, double blur);
void CDrawArea_hTriangleTransform(DrawAreaInternal* h, int tWidth, int bgColor, int filter, double blur);
void CDrawArea_shearTransform(DrawAreaInternal* h, double xShear, double yShear, int bgColor, int filter, double blur);
// period is an int while amplitude is a double, so a period of 12.5 reaches the call as 12.
void CDrawArea_waveTransform(DrawAreaInternal* h, int period, double amplitude, double direction, double startAngle,
                             bool longitudinal, int bgColor, int filter, double blur);
int CDrawArea_out(DrawAreaInternal* h, const char* path);
int CDrawArea_outGIF(DrawAreaInternal* h, const char* path);
// The in-memory forms of the image writers take the addresses of a pointer and an int instead of a
// path. data receives a pointer to const bytes, which the caller reads but doesn't modify, and len
// their number; take the length from len, not from a terminator, because image data can hold zero
// bytes.
int CDrawArea_outGIF2(DrawAreaInternal* h, const char** data, int* len);
int CDrawArea_outPNG(DrawAreaInternal* h, const char* path);
int CDrawArea_outPNG2(DrawAreaInternal* h, const char** data, int* len);
int CDrawArea_outJPG(DrawAreaInternal* h, const char* path, int quality);
int CDrawArea_outJPG2(DrawAreaInternal* h, const char** data, int* len, int quality);
int CDrawArea_outWMP(DrawAreaInternal* h, const char* path);
int CDrawArea_outWMP2(DrawAreaInternal* h, const char** data, int* len);
int CDrawArea_outBMP(DrawAreaInternal* h, const char* path);
int CDrawArea_outBMP2(DrawAreaInternal* h, const char** data, int* len);
int CDrawArea_outSVG(DrawAreaInternal* h, const char* path, const char* options);
/// Returns whether there are any bytes.
int CDrawArea_outSVG2(DrawAreaInternal* h, const char** data, int* len, const char* options);
void CDrawArea_setPaletteMode(DrawAreaInternal* h, int mode);
void CDrawArea_setDitherMethod(DrawAreaInternal* h, int method);
void CDrawArea_setTransparentColor(DrawAreaInternal* h, int color);
void CDrawArea_setAntiAliasText(DrawAreaInternal* h, int mode);
// Shapes are switched by a bool, but text takes an int mode, as in CDrawArea_setAntiAliasText.
void CDrawArea_setAntiAlias(DrawAreaInternal* h, bool shapeAntiAlias, int textAntiAlias);
void CDrawArea_setInterlace(DrawAreaInternal* h, bool interlace);
void CDrawArea_setColorTable(DrawAreaInternal* h, const int* colors, int count, int offset);
int CDrawArea_getARGBColor(DrawAreaInternal* h, int color);
int CDrawArea_halfColor(DrawAreaInternal* h, int color);
int CDrawArea_adjustBrightness(DrawAreaInternal* h, int color, double factor);
int CDrawArea_reduceColors(DrawAreaInternal* h, int colorCount, bool blackAndWhite);
// Returns an int, the type the drawing calls take for color, edgeColor and fillColor; the pattern
// and gradient calls below do the same, so a result can be handed to a call such as CDrawArea_line
// in place of a plain colour.
int CDrawArea_dashLineColor(DrawAreaInternal* h, int color, int pattern);
int CDrawArea_patternColor(DrawAreaInternal* h, const int* pixels, int count, int height, int x, int y);
int CDrawArea_patternColor2(DrawAreaInternal* h, const char* path, int x, int y);
int CDrawArea_gradientColor(DrawAreaInternal* h, int x0, int y0, int x1, int y1, int color0, int color1);
int CDrawArea_gradientColor2(DrawAreaInternal* h, const int* stops, int count, double angle, double scale, int x,
                             int y);
int CDrawArea_linearGradientColor(DrawAreaInternal* h, int x0, int y0, int x1, int y1, int color0, int color1,
                                  bool repeat);
// count is the length of stops in ints, so an array of four ints is passed with 4.
int CDrawArea_linearGradientColor2(DrawAreaInternal* h, int x0, int y0, int x1, int y1, const int* stops, int count,
                                   bool repeat);
int CDrawArea_radialGradientColor(DrawAreaInternal* h, int cx, int cy, int rx, int ry, int color0, int color1,
                                  bool repeat);
int CDrawArea_radialGradientColor2(DrawAreaInternal* h, int cx, int cy, int rx, int ry, const int* stops, int count,
                                   bool repeat);

}  // extern "C"
