#pragma once

#include <zovella/arrays.h>
#include <zovella/constants.h>

#include <cstdio>

class LineObj;
class TTFText;

namespace kel {
class ostream;
}

namespace zovella {
class ColorBrush;
class DynamicGradient;
class Shape;
class SplitLine;
class TransformableGradient;
struct Glyph;
}  // namespace zovella

/// A drawing surface: a rectangle of pixels with a clip rectangle, a colour table and, on request, a vector recording.
///
/// Coordinates are pixels from the top-left corner; pixel (x, y) is the unit square centred on the point (x, y). The
/// angles of arcs are degrees, clockwise from 12 o'clock. Colours are words 0xTTRRGGBB, with TT the transparency, or
/// references: `kPalette + n`, a metal colour, or a dynamic colour made by this surface, which varies from pixel to
/// pixel and means nothing on another surface. A `filter` is a `FilterType`, and `blur` widens it. An `align` is an
/// `Alignment`.
///
/// A surface belongs to one thread at a time.
class DrawArea {
public:
    /// A new surface of one white pixel. Release it with `destroy()`.
    static DrawArea* create();
    /// Deletes the surface, with its dynamic colours, registered shapes and cached images.
    virtual void destroy() = 0;
    virtual ~DrawArea() = default;

    /// How far the point that `align` names lies from the left side of a box of this width.
    static int alignX(int width, int align);
    /// How far the point that `align` names lies from the top of a box of this height.
    static int alignY(int height, int align);

    /// Records what is drawn from now on, so that SVG output holds shapes and text instead of one image. What the
    /// canvas holds already stays under it, as one image unless it is a plain background, and the colours that the
    /// canvas has made already paint in the SVG as they do in the picture.
    virtual void enableVectorOutput() = 0;
    /// Whether `enableVectorOutput` has been called.
    virtual bool hasVectorOutput() const = 0;

    /// Takes a snapshot, of the picture and of its vector recording, to draw transient content over. When there is one
    /// already, returns to it.
    virtual void initDynamicLayer() = 0;
    /// Returns to the snapshot, dropping the dynamic colours made since, and ends the layer. The picture is the
    /// same whatever `keepSnapshot` says.
    virtual void removeDynamicLayer(bool keepSnapshot = false) = 0;

    // Size, clipping and background

    /// Cuts or extends the surface at its right and bottom, fills new pixels (on a 1 x 1 surface, all pixels) with
    /// `bgColor` and resets the clip rectangle. Sides count as at least 1. A size of more than 2^28 pixels, or 2^24
    /// on a side, is ignored.
    virtual void setSize(int width, int height, int bgColor = 0xFFFFFF) = 0;
    /// Scales the picture to a new size, within the limits of `setSize`, and resets the clip rectangle.
    virtual void resize(int newWidth, int newHeight, int filter = kLinearFilter, double blur = 1) = 0;
    /// The width in pixels.
    virtual int getWidth() const = 0;
    /// The height in pixels.
    virtual int getHeight() const = 0;
    /// Limits drawing to a rectangle, edges included.
    virtual void setClipRect(int left, int top, int right, int bottom) = 0;
    /// Stores the clip rectangle's left, top, right and bottom in `rect[0]` to `rect[3]`.
    virtual void getClipRect(int* rect) const = 0;
    /// Replaces every pixel in the clip rectangle. A colour that is not opaque gives PNG output an alpha channel.
    virtual void setBgColor(int color) = 0;
    /// Enlarges the surface and puts a blurred shadow under the picture; `outerColor` is the page around it.
    virtual void addDropShadow(int color, int offsetX, int offsetY, int blurRadius, int outerColor) = 0;

    // Moving and copying the picture

    /// Shifts the picture left by `xOffset` and down by `yOffset`; uncovered pixels take `bgColor`.
    virtual void move(double xOffset, double yOffset, int bgColor = 0xFFFFFF, int filter = kQuadraticFilter,
                      double blur = 1) = 0;
    /// Turns the picture counter-clockwise by `angle` degrees about (cx, cy); -1 means the centre. A half turn about
    /// the centre, and a quarter turn of a square about it, move the pixels exactly, whatever the filter, unless `blur`
    /// is above 1.
    virtual void rotate(double angle, int bgColor = 0xFFFFFF, double cx = -1, double cy = -1,
                        int filter = kQuadraticFilter, double blur = 1) = 0;
    /// Exchanges left and right.
    virtual void hFlip() = 0;
    /// Exchanges top and bottom.
    virtual void vFlip() = 0;
    /// Draws this picture on `target`, scaled (-1 keeps a side), with its point `align` at (x, y).
    virtual void clone(DrawArea* target, int x, int y, int align, int newWidth = -1, int newHeight = -1,
                       int filter = kQuadraticFilter, double blur = 1) const = 0;

    // Pixels

    /// Paints one pixel, blending by transparency.
    virtual void pixel(int x, int y, int color) = 0;
    /// Paints one pixel of which the share `coverage`, 0 to 1, is covered.
    virtual void pixel(int x, int y, int color, double coverage) = 0;
    /// The colour of a pixel; -1 outside the surface.
    virtual int getPixel(int x, int y) const = 0;
    /// The filtered colour at a fractional position.
    virtual int getSubPixel(double x, double y, int filter, double blurX, double blurY) const = 0;
    /// Turns the multi-sample edge pixels that `gouraudShading` leaves into plain colours.
    virtual void commitAllSuperPixels() = 0;

    // Lines

    /// Paints row `y` from `x1` to `x2`, both included.
    virtual void hline(int x1, int x2, int y, int color) = 0;
    /// Paints column `x` from `y1` to `y2`, both included.
    virtual void vline(int y1, int y2, int x, int color) = 0;
    /// Draws a straight line with both of its ends. A dash pattern starts at the first.
    virtual void line(double x1, double y1, double x2, double y2, int color, int lineWidth = 1) = 0;
    /// Makes the next `lineTo` the start of a new polyline.
    virtual void initLineTo() = 0;
    /// Names a segment, without drawing it, that the next `lineTo` is to join.
    virtual void initLineTo(double x1, double y1, double x2, double y2, int lineWidth) = 0;
    /// Draws a segment of a polyline, with a corner where it continues the previous one.
    virtual void lineTo(double x1, double y1, double x2, double y2, int color, int lineWidth) = 0;
    /// Draws the arc of an ellipse from `a1` to `a2`. Equal angles, and 0 to 360, draw nothing.
    virtual void arc(int cx, int cy, int rx, int ry, double a1, double a2, int color) = 0;

    // Filled shapes

    /// Draws a rectangle between two corners. `raisedEffect` is the width of a 3D border (negative: sunken), or a
    /// glass, soft-lighting or cylinder effect code.
    virtual void rect(int x1, int y1, int x2, int y2, int edgeColor, int fillColor, int raisedEffect = 0) = 0;
    /// `rect` with corner radii, clockwise from the top-left.
    virtual void roundedRect(int x1, int y1, int x2, int y2, int r1, int r2, int r3, int r4, int edgeColor,
                             int fillColor, int raisedEffect = 0) = 0;
    /// Rounds the surface's own corners, clockwise from the top-left, by painting their outsides in `outerColor`.
    virtual void clipRoundedCorners(int r1, int r2, int r3, int r4, int outerColor) = 0;
    /// Draws a polygon of `count` points.
    virtual void polygon(const int* x, const int* y, int count, int edgeColor, int fillColor) = 0;
    /// Draws a polygon of at least three points, filled by the even-odd rule.
    virtual void polygon(IntArray x, IntArray y, int edgeColor, int fillColor) = 0;
    /// Draws a polygon with fractional coordinates.
    virtual void polygon(DoubleArray x, DoubleArray y, int edgeColor, int fillColor) = 0;
    /// Draws a polygon given as x, y pairs with y upwards: scaled, turned by `angle` and with its origin at (x, y).
    virtual void polygonEx(IntArray coor, double x, double y, double angle, double xScale, double yScale, int edgeColor,
                           int fillColor) = 0;
    /// Fills a convex polygon so that it meets its neighbours without a seam. With anti-aliasing, call
    /// `commitAllSuperPixels` after the last one.
    virtual void exactPolygon(DoubleArray x, DoubleArray y, int color) = 0;
    /// Draws the parallelogram that a segment sweeps when it moves `depthX` to the right and `depthY` up.
    virtual void surface(double x1, double y1, double x2, double y2, int depthX, int depthY, int edgeColor,
                         int fillColor) = 0;
    /// `surface`; with `shadeAlongDepth`, dynamic colours are carried from the front edge along the depth.
    virtual void surfaceEx(double x1, double y1, double x2, double y2, int depthX, int depthY, int edgeColor,
                           int fillColor, bool shadeAlongDepth) = 0;
    /// Draws the sector of an ellipse from `a1` to `a2`. Equal angles, and 0 to 360, leave it empty.
    virtual void sector(int cx, int cy, int rx, int ry, double a1, double a2, int edgeColor, int fillColor) = 0;
    /// Draws the band that an arc sweeps when it moves `depthX` to the right and `depthY` down.
    virtual void cylinder(int cx, int cy, int rx, int ry, double a1, double a2, int depthX, int depthY, int edgeColor,
                          int fillColor) = 0;
    /// Draws an ellipse about (cx, cy) with the radii `rx` and `ry`.
    virtual void circle(int cx, int cy, int rx, int ry, int edgeColor, int fillColor) = 0;
    /// Draws the part of a ring from `a1` to `a2`; `rx2` and `ry2` are the inner radii.
    virtual void ringSector(int cx, int cy, int rx, int ry, int rx2, int ry2, double a1, double a2, int edgeColor,
                            int fillColor) = 0;
    /// `ringSector` with a colour for each of the four sides and a width for the outline. An outline wider than 1 is
    /// all in `outerColor`, and one narrower than 1 in `fillColor`.
    virtual void ringSectorEx(int cx, int cy, int rx, int ry, int rx2, int ry2, double a1, double a2, int startColor,
                              int endColor, int outerColor, int innerColor, int lineWidth, int fillColor) = 0;
    /// Draws the ring between two ellipses.
    virtual void ring(int cx, int cy, int rx, int ry, int rx2, int ry2, int edgeColor, int fillColor) = 0;
    /// `ring` with a colour for each outline and a width for both. `inset` keeps the fill inside a thin outline.
    /// An outline wider than 1 is all in `outerColor`, and one narrower than 1 in `fillColor`.
    virtual void ringEx(int cx, int cy, int rx, int ry, int rx2, int ry2, int outerColor, int innerColor, int lineWidth,
                        int fillColor, bool inset) = 0;
    /// Fills a triangle whose brightness runs between the factors `b1`, `b2` and `b3` of its corners: 0 is black,
    /// 1 the colour itself, and more leads to white. With anti-aliasing, call `commitAllSuperPixels` after the last
    /// one.
    virtual void gouraudShading(double x1, double y1, double b1, double x2, double y2, double b2, double x3, double y3,
                                double b3, int color) = 0;
    /// Paints the region around (x, y) up to the pixels of `borderColor`.
    virtual void fill(int x, int y, int color, int borderColor) = 0;
    /// Replaces the colour of the connected region that has the colour of (x, y).
    virtual void fill(int x, int y, int color) = 0;
    /// Fills between two lines, over `count` columns from `offset` on and `extent` rows from `valueOffset` on (rows and
    /// columns exchanged with `swapXY`). The down colours apply where `line2` lies below `line1`, and the alternative
    /// ones where either line bridges a gap.
    virtual void vFill(bool swapXY, LineObj* line1, LineObj* line2, int colorDown, int colorUp, int altColorDown,
                       int altColorUp, int offset, int valueOffset, int count, int extent) = 0;

    // Text. It is UTF-8 or wide, and may hold mark-up. Font sizes are points; a width of 0 means as wide as high.

    /// Draws text with its point `align` at (x, y), turned counter-clockwise by `angle` degrees.
    virtual void text(const char* str, const char* font, int fontIndex, double fontHeight, double fontWidth,
                      double angle, bool vertical, int x, int y, int color, int align = kTopLeft) = 0;
    virtual void text(const wchar_t* str, const char* font, int fontIndex, double fontHeight, double fontWidth,
                      double angle, bool vertical, int x, int y, int color, int align = kTopLeft) = 0;
    /// Draws text with its top-left corner at (x, y).
    virtual void text(const char* str, const char* font, double fontSize, int x, int y, int color) = 0;
    virtual void text(const wchar_t* str, const char* font, double fontSize, int x, int y, int color) = 0;
    /// Lays text out, for measuring and later drawing on this surface. The caller releases the result with `close`.
    virtual TTFText* text(const char* str, const char* font, int fontIndex, double fontHeight, double fontWidth,
                          double angle, bool vertical) = 0;
    virtual TTFText* text(const wchar_t* str, const char* font, int fontIndex, double fontHeight, double fontWidth,
                          double angle, bool vertical) = 0;
    /// Lays upright text out. The caller releases the result with `close`.
    virtual TTFText* text(const char* str, const char* font, double fontSize) = 0;
    virtual TTFText* text(const wchar_t* str, const char* font, double fontSize) = 0;
    /// Lays text out, wrapped at `maxWidth` pixels (0: not wrapped) and cut after `maxLines` lines. The caller releases
    /// the result with `close`.
    virtual TTFText* textEx(const char* str, const char* font, int fontIndex, double fontHeight, double fontWidth,
                            double angle, bool vertical, int maxWidth, int maxLines) = 0;
    virtual TTFText* textEx(const wchar_t* str, const char* font, int fontIndex, double fontHeight, double fontWidth,
                            double angle, bool vertical, int maxWidth, int maxLines) = 0;
    /// Releases laid-out text; null is ignored.
    virtual void close(TTFText* text) = 0;

    // Fonts

    /// Sets the fonts behind the names "normal", "bold", "italic" and "boldItalic"; null or empty keeps one.
    virtual void setDefaultFonts(const char* normal, const char* bold = nullptr, const char* italic = nullptr,
                                 const char* boldItalic = nullptr) = 0;
    /// Sets the font behind the name "font<index>", for an index from 0 to 255.
    virtual void setFontTable(int index, const char* font) = 0;
    /// The font that a name stands for. The result lives as long as `name`, or until the font table changes.
    virtual const char* resolveFont(const char* name) const = 0;
    /// Replaces the process-wide list of font folders; "%PATH%" stands for the default list. It takes effect only
    /// before the first text is laid out.
    static void setCustomFontSearchPath(const char* path);
    /// What `setCustomFontSearchPath` was last given.
    static const char* getCustomFontSearchPath();
    /// Sets the engine's own font folder.
    static void setFontSearchPath(const char* path);
    /// The engine's own font folder: "fonts" beside the file that holds the engine.
    static const char* getFontSearchPath();
    /// Tries to load a font and writes a report into `buffer`, which holds `kFontReportSize` bytes; true when it
    /// loads.
    static bool testFont(const char* font, int fontIndex, double fontHeight, double fontWidth, double angle,
                         char* buffer);

    // Merging

    /// Paints another surface with its point `align` at (x, y), made more transparent by `transparency`, 0 to 255.
    virtual void merge(const DrawArea* source, int x, int y, int align, int transparency) = 0;
    /// Paints rows of `width` colours with their top-left corner at (x, y).
    virtual void merge(IntArray pixels, int width, int x, int y) = 0;
    /// Repeats another surface over this one, made more transparent by `transparency`, 0 to 255.
    virtual void tile(const DrawArea* source, int transparency) = 0;

    // Reading images. A loader resizes the picture as `setSize` does, with transparent new pixels, and puts the image
    // in it; an image with a side of 0 has no pixels and leaves what the resizing kept. It returns false on failure and
    // leaves the picture as it was, but for a JPEG file that fails in or after its rows: the picture then has the new
    // size and the rows read before the failure. A JPEG file that ends early is read, with the missing pixels made up.
    // With vector output, the recording is replaced by a file that the decoder takes, or by nothing when it cannot
    // tell the image's size; by a WBMP file's pixels, once they are read, as no document can hold the file. A file that
    // the decoder refuses leaves the recording as it was, as it leaves the picture.

    /// Sets the folders in which image files are looked for: separated by ';', or by ':' when the path holds no ';'.
    virtual void setSearchPath(const char* path) = 0;
    /// The search path; null when it is empty.
    virtual const char* getSearchPath() const = 0;
    /// Loads a GIF file.
    virtual bool loadGIF(const char* path) = 0;
    /// Loads a PNG file.
    virtual bool loadPNG(const char* path) = 0;
    /// Loads a JPEG file.
    virtual bool loadJPG(const char* path) = 0;
    /// Loads a WBMP file.
    virtual bool loadWMP(const char* path) = 0;
    /// Loads a file in the format of its extension; GIF when that is unknown.
    virtual bool load(const char* path) = 0;
    /// Takes rows of `width` colours as the picture.
    virtual void load(IntArray pixels, int width) = 0;

    // Warps of the whole picture. Pixels without a source take `bgColor`.

    /// Gives pixel (x, y) the colour found at (a x + b y + c, d x + e y + f).
    virtual void rAffineTransform(double a, double b, double c, double d, double e, double f, int bgColor = 0xFFFFFF,
                                  int filter = kQuadraticFilter, double blur = 1) = 0;
    /// Moves pixel (x, y) to (a x + b y + c, d x + e y + f).
    virtual void affineTransform(double a, double b, double c, double d, double e, double f, int bgColor = 0xFFFFFF,
                                 int filter = kQuadraticFilter, double blur = 1) = 0;
    /// Wraps the picture around a sphere.
    virtual void sphereTransform(int xDiameter, int yDiameter, int bgColor = 0xFFFFFF, int filter = kQuadraticFilter,
                                 double blur = 1) = 0;
    /// Wraps the picture around a lying cylinder.
    virtual void hCylinderTransform(int yDiameter, int bgColor = 0xFFFFFF, int filter = kQuadraticFilter,
                                    double blur = 1) = 0;
    /// Wraps the picture around an upright cylinder.
    virtual void vCylinderTransform(int xDiameter, int bgColor = 0xFFFFFF, int filter = kQuadraticFilter,
                                    double blur = 1) = 0;
    /// Narrows the picture to a triangle that points up (down for a negative height); -1 is the surface's height.
    virtual void vTriangleTransform(int tHeight = -1, int bgColor = 0xFFFFFF, int filter = kQuadraticFilter,
                                    double blur = 1) = 0;
    /// Narrows the picture to a triangle that points right (left for a negative width); -1 is the surface's width.
    virtual void hTriangleTransform(int tWidth = -1, int bgColor = 0xFFFFFF, int filter = kQuadraticFilter,
                                    double blur = 1) = 0;
    /// Shears the picture horizontally, then vertically.
    virtual void shearTransform(double xShear, double yShear = 0, int bgColor = 0xFFFFFF, int filter = kQuadraticFilter,
                                double blur = 1) = 0;
    /// Runs a wave through the picture. `period` and `amplitude` are pixels, `direction` and `startAngle` degrees.
    virtual void waveTransform(int period, double amplitude, double direction = 0, double startAngle = 0,
                               bool longitudinal = false, int bgColor = 0xFFFFFF, int filter = kQuadraticFilter,
                               double blur = 1) = 0;

    // Writing images. A JPEG quality runs from 0 to 100. SVG options that contain "compress" ask for gzip.

    /// Writes a file in the format of its extension, PNG when that is unknown; false on failure.
    virtual bool out(const char* path) = 0;
    /// Writes a file in one format; false on failure.
    virtual bool outGIF(const char* path) = 0;
    virtual bool outPNG(const char* path) = 0;
    virtual bool outJPG(const char* path, int quality = 80) = 0;
    virtual bool outWMP(const char* path) = 0;
    virtual bool outBMP(const char* path) = 0;
    virtual bool outSVG(const char* path, const char* options = nullptr) = 0;
    /// Encodes into memory that the surface owns until its next such output; false, null and 0 on failure.
    virtual bool outGIF(const char** data, int* len) = 0;
    virtual bool outPNG(const char** data, int* len) = 0;
    virtual bool outJPG(const char** data, int* len, int quality = 80) = 0;
    virtual bool outWMP(const char** data, int* len) = 0;
    virtual bool outBMP(const char** data, int* len) = 0;
    /// Encodes into memory that the surface owns until its next such output; empty on failure.
    virtual MemBlock outGIF() = 0;
    virtual MemBlock outPNG() = 0;
    virtual MemBlock outJPG(int quality = 80) = 0;
    virtual MemBlock outWMP() = 0;
    virtual MemBlock outBMP() = 0;
    virtual MemBlock outSVG() = 0;
    virtual MemBlock outSVG2(const char* options) = 0;
    /// Hands the last in-memory output to the process-wide output cache; true when the cache takes it.
    virtual bool cacheOutput(const char* name) = 0;
    /// Writes `height` rows of `width` colours as a PNG image with an alpha channel; false on failure.
    static bool encodePNG(kel::ostream& out, const int* pixels, int width, int height);

    // Settings

    /// Chooses when images are written with a palette: a `PaletteMode`.
    virtual void setPaletteMode(int mode) = 0;
    /// Chooses how colours are reduced to a palette: a `DitherMethod`.
    virtual void setDitherMethod(int method) = 0;
    /// Names the colour that GIF and PNG output show as transparent. -1 asks for an alpha channel instead, and
    /// `kTransparent` for neither.
    virtual void setTransparentColor(int color) = 0;
    /// Chooses how text is smoothed: a `TextAntiAlias` mode.
    virtual void setAntiAliasText(int mode) = 0;
    /// Chooses whether lines and shapes are smoothed, and how text is.
    virtual void setAntiAlias(bool shapeAntiAlias = true, int textAntiAlias = kAutoAntiAlias) = 0;
    /// Asks for interlaced PNG and GIF, and progressive JPEG.
    virtual void setInterlace(bool interlace) = 0;

    // Colours

    /// Sets `count` palette entries from `offset` on.
    virtual void setColorTable(const int* colors, int count, int offset) = 0;
    /// Sets the palette entries from `offset` on, which is an index up to 32767 or a palette colour.
    virtual void setColorTable(IntArray colors, int offset) = 0;
    /// What a palette or metal colour stands for, which may be a dynamic colour. Other words come back unchanged.
    virtual int getARGBColor(int color) = 0;
    /// The plain colour that `color` has at a pixel.
    virtual int getARGBColor(int color, int x, int y) = 0;
    /// Whether `color` stands for a plain colour without transparency.
    virtual bool isOpaque(int color) = 0;
    /// Whether `color` is a reference of any kind rather than a plain colour or `kTransparent`.
    virtual bool isDynamic(int color) = 0;
    /// `color` at half its brightness.
    virtual int halfColor(int color) = 0;
    /// `color` darkened (a factor below 1) or lightened. Dynamic colours and `kSameAsMainColor` give a dynamic colour.
    virtual int adjustBrightness(int color, double factor) = 0;
    /// Reduces the picture to at most `colorCount` colours, 2 to 256, or greys; returns how many it now has.
    virtual int reduceColors(int colorCount, bool blackAndWhite = false) = 0;

    // Making dynamic colours. They live as long as the surface. Unusable arguments give `kTransparent`. A list of stops
    // holds position, colour, position, colour and so on, with positions ascending from 0 to 256.

    /// A colour that draws lines dashed. The bytes of `pattern`, highest first, are lengths on, off, on, off.
    virtual int dashLineColor(int color, int pattern = kDashLine) = 0;
    /// A tiling of `height` rows of `width` colours, with a tile's corner at (x, y).
    virtual int patternColor(const int* pixels, int width, int height, int x, int y) = 0;
    /// A tiling of colours that make `height` rows, with a tile's corner at (x, y).
    virtual int patternColor(IntArray pixels, int height, int x = 0, int y = 0) = 0;
    /// A tiling of an image file, with a tile's corner at (x, y).
    virtual int patternColor(const char* path, int x = 0, int y = 0) = 0;
    /// A repeating gradient as for an `IntArray`, from a list of stops that ends with its first position above 255.
    virtual int gradientColor(const int* stops, double angle = 90, double scale = 1, int x = 0, int y = 0) = 0;
    /// A repeating gradient from (x, y), `scale` pixels per position. Angle 0 runs downwards and 90 to the left.
    virtual int gradientColor(IntArray stops, double angle = 90, double scale = 1, int x = 0, int y = 0) = 0;
    /// A repeating gradient between two points.
    virtual int gradientColor(int x0, int y0, int x1, int y1, int color0, int color1) = 0;
    /// A gradient between two points. Beyond them it repeats or keeps its end colours.
    virtual int linearGradientColor(int x0, int y0, int x1, int y1, int color0, int color1, bool repeat = false) = 0;
    virtual int linearGradientColor(int x0, int y0, int x1, int y1, IntArray stops, bool repeat = false) = 0;
    /// A gradient from the centre of an ellipse to its rim. Beyond that it repeats or keeps its end colour.
    virtual int radialGradientColor(int cx, int cy, int rx, int ry, int color0, int color1, bool repeat = false) = 0;
    virtual int radialGradientColor(int cx, int cy, int rx, int ry, IntArray stops, bool repeat = false) = 0;

    /// As the `x` of `lightingColor`: the lighting spans the surface and repeats, and `y` shifts it in 1/1024.
    static constexpr int kRelativePosition = static_cast<int>(0x80000001);
    /// `color` under a light that varies along a direction from (x, y). The stops of `bright` hold brightness factors
    /// and those of `white`, which may be empty, shares of white to mix in, both in 1/1024.
    virtual int lightingColor(IntArray bright, IntArray white, int color, double angle, double scale, int x, int y) = 0;
    /// `color` under a light that varies between two points.
    virtual int linearLightingColor(IntArray bright, IntArray white, int color, int x0, int y0, int x1, int y1) = 0;
    /// `color` under a light that varies from the centre of an ellipse to its rim.
    virtual int radialLightingColor(IntArray bright, IntArray white, int color, int cx, int cy, int rx, int ry) = 0;

    // The rest serves the engine's own charts and text.

    /// Takes a brush over and gives its dynamic colour.
    virtual int dynamicColor(zovella::ColorBrush* brush) = 0;
    /// Deletes a dynamic colour if it is the one made last; its word may then be given out again.
    virtual void freeColor(int color) = 0;
    /// A colour that is `below` on one side of a line, which it takes over, and `above` on the other.
    virtual int zoneColor(zovella::SplitLine* line, int below, int above) = 0;
    /// Takes a colour scale over and gives its dynamic colour.
    virtual int zColor(zovella::DynamicGradient* gradient) = 0;
    virtual int zColor(zovella::TransformableGradient* gradient) = 0;
    /// Tells a vector recording that began late which metal colour `dynamicColor` was made from.
    virtual void delayedBgColor(int dynamicColor, int metalColor) = 0;

    /// A transparent surface that shares this one's colours. The caller destroys it, and uses it only while this one
    /// lives.
    virtual DrawArea* subDrawArea(int width, int height) = 0;
    /// Paints a surface made by `subDrawArea` on its parent, turned counter-clockwise by `angle` degrees, with the
    /// corner of its bounding box at (x, y).
    virtual void mergeParent(int x, int y, double angle) = 0;

    /// The image cached under a name; null when there is none.
    virtual const DrawArea* getDrawAreaCache(const char* name) const = 0;
    /// Takes an image over and caches it under a name.
    virtual void putDrawAreaCache(const char* name, const DrawArea* image) = 0;
    /// Takes a shape over and gives the index by which the mark-up "<*img=@@index*>" shows it.
    virtual int registerShape(zovella::Shape* shape) = 0;
    /// A registered shape; null for an unknown index.
    virtual zovella::Shape* getRegisteredShape(int index) = 0;

    /// Draws the glyphs from `start` up to, but without, `end`, with the pen's origin at (x, y).
    virtual void renderGlyphs(const zovella::Glyph* glyphs, int start, int end, int x, int y, int color) = 0;
    /// Opens a file along the search path; null when it is not found. The caller closes it.
    virtual std::FILE* urlfopen(const char* path, const char* mode) = 0;
};
