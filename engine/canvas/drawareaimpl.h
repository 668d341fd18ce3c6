/*
 * Declares the canvas that paints on one pixel surface and, when there is a recorder, describes
 * the same drawing to a vector document. Colours come in as ints that the colour table resolves;
 * dynamic ones stand for a brush held there. Lines and shapes go to painters that share the
 * surface and the recorder, while pixels, fills and merges are painted and recorded side by side.
 * Drawing that the document can't describe, such as a dashed face, is recorded as the image of its
 * pixels, started before the painting and finished after it.
 */
#pragma once

#include <zovella/drawarea.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/codec/namedimages.h"
#include "engine/canvas/codec/outputsettings.h"
#include "engine/canvas/colortable.h"
#include "engine/canvas/fonttable.h"
#include "engine/canvas/raster/linepainter.h"
#include "engine/canvas/raster/shapepainter.h"
#include "engine/canvas/raster/surface.h"
#include "engine/kel/ostream.h"

namespace zovella {

class DrawSVG;
enum class ImageFormat;
struct DecodedImage;
struct ImageEncoding;

/// The raster canvas, and the only kind of `DrawArea`. It holds the parts that do the work, passes each call on to one
/// of them, and mirrors it to the vector recorder when there is one.
class DrawAreaImpl : public DrawArea {
public:
    DrawAreaImpl();
    // The painters refer to this object's own surface and recorder, so a copied canvas would go on
    // painting on the first one's pixels. Deleting the copies also leaves the class without moves,
    // which would break the same references.
    DrawAreaImpl(const DrawAreaImpl&) = delete;
    DrawAreaImpl& operator=(const DrawAreaImpl&) = delete;
    // Has to be defined where the whole `DrawSVG` type is known, because destroying `recorder_`
    // deletes one.
    ~DrawAreaImpl() override;

    // The cast isn't checked at run time and holds only while no other class derives from
    // `DrawArea`; with a second kind it would be undefined behaviour. `merge` relies on it to
    // reach the source's surface and recorder.
    static DrawAreaImpl& of(DrawArea& canvas) { return static_cast<DrawAreaImpl&>(canvas); }
    static const DrawAreaImpl& of(const DrawArea& canvas) { return static_cast<const DrawAreaImpl&>(canvas); }

    /// The pixels. What is painted on them directly does not reach the recorder.
    Surface& raster() { return surface_; }
    LinePainter& lines() { return lines_; }
    const Surface& raster() const { return surface_; }
    // On a canvas that uses another's colours this is that other's table, so a brush added or
    // freed through it is added or freed for both.
    ColorTable& colors() { return colors_; }
    /// Null without vector output.
    DrawSVG* recorder() const { return recorder_.get(); }
    /// Whether the document may take scaled `pixels` laid over its drawing at `topLeft`, whose growth it then counts.
    bool embedsScaledPixels(PixelView pixels, Point topLeft);
    OutputSettings& outputSettings() { return output_; }
    int textAntiAlias() const { return textAntiAlias_; }

    void destroy() override;
    void enableVectorOutput() override;
    bool hasVectorOutput() const override;
    void initDynamicLayer() override;
    void removeDynamicLayer(bool keepSnapshot) override;

    // Size, clipping and background
    void setSize(int width, int height, int bgColor) override;
    void resize(int newWidth, int newHeight, int filter, double blur) override;
    int getWidth() const override;
    int getHeight() const override;
    void setClipRect(int left, int top, int right, int bottom) override;
    void getClipRect(int* rect) const override;
    void setBgColor(int color) override;
    void addDropShadow(int color, int offsetX, int offsetY, int blurRadius, int outerColor) override;

    // Moving and copying the picture
    void move(double xOffset, double yOffset, int bgColor, int filter, double blur) override;
    void rotate(double angle, int bgColor, double cx, double cy, int filter, double blur) override;
    void hFlip() override;
    void vFlip() override;
    void clone(DrawArea* target, int x, int y, int align, int newWidth, int newHeight, int filter,
               double blur) const override;

    // Pixels
    void pixel(int x, int y, int color) override;
    // Without shape smoothing a pixel is painted whole from half coverage up and not at all below
    // it: 0.5 paints, 0.4 doesn't. With smoothing and a recorder, the colour is worked out once
    // for this spot, and the document gets it with the transparency that the coverage, counted in
    // sixteenths, adds. An invisible result isn't recorded.
    void pixel(int x, int y, int color, double coverage) override;
    int getPixel(int x, int y) const override;
    int getSubPixel(double x, double y, int filter, double blurX, double blurY) const override;
    // Takes the pending list and drops the points that are off the surface or no longer super
    // pixels. That check has to come before the surface commits, since afterwards the waiting
    // points couldn't be told from the others. The rest is recorded after the commit if a recorder
    // is there and not paused; the list is emptied either way.
    void commitAllSuperPixels() override;

    // Lines
    void hline(int x1, int x2, int y, int color) override;
    // Recorded as a filled rectangle one pixel wide, cut to the clip, with both ends included:
    // from 10 to 14 it is five pixels tall.
    void vline(int y1, int y2, int x, int color) override;
    void line(double x1, double y1, double x2, double y2, int color, int lineWidth) override;
    // Makes the line painter forget its remembered segment; call it before a run of `lineTo` that
    // shouldn't follow on from earlier lines.
    void initLineTo() override;
    void initLineTo(double x1, double y1, double x2, double y2, int lineWidth) override;
    void lineTo(double x1, double y1, double x2, double y2, int color, int lineWidth) override;
    void arc(int cx, int cy, int rx, int ry, double a1, double a2, int color) override;

    // Filled shapes
    void rect(int x1, int y1, int x2, int y2, int edgeColor, int fillColor, int raisedEffect) override;
    void roundedRect(int x1, int y1, int x2, int y2, int r1, int r2, int r3, int r4, int edgeColor, int fillColor,
                     int raisedEffect) override;
    void clipRoundedCorners(int r1, int r2, int r3, int r4, int outerColor) override;
    void polygon(const int* x, const int* y, int count, int edgeColor, int fillColor) override;
    void polygon(IntArray x, IntArray y, int edgeColor, int fillColor) override;
    void polygon(DoubleArray x, DoubleArray y, int edgeColor, int fillColor) override;
    // Reads `coor` as pairs, scales each, turns it by `angle` in degrees and places it around (x,
    // y); an odd last number is dropped. The second number of a pair points up: around (50, 50) at
    // scale 1, the pair (0, 10) lands on (50, 40) at angle 0 and on (60, 50) at 90, so angles turn
    // clockwise on the screen.
    void polygonEx(IntArray coor, double x, double y, double angle, double xScale, double yScale, int edgeColor,
                   int fillColor) override;
    // Paints a fan of triangles from the first corner: four corners give 0-1-2 and 0-2-3, and
    // fewer than three paint nothing. The fan matches the outline only if the whole inside can be
    // seen from that corner, as in a convex shape. A dashed fill, or one whose layers need a mask,
    // is recorded as pixels, and its super pixels are left to `commitAllSuperPixels`.
    void exactPolygon(DoubleArray x, DoubleArray y, int color) override;
    // Calls `surfaceEx` with `shadeAlongDepth` off, so dynamic colours slant by one pixel per row
    // or column, whatever the direction of the depth.
    void surface(double x1, double y1, double x2, double y2, int depthX, int depthY, int edgeColor,
                 int fillColor) override;
    // The corners are the front edge and the same edge moved `depthX` right and `depthY` up.
    // Dynamic colours are looked up through a shear: for a level edge at y 100 and a depth of (8,
    // 5), the pixel (18, 95) takes the colour of column 10 with `shadeAlongDepth`, as 18 - 5 * 8 /
    // 5, and of column 13 without. The sheared brushes are freed before the call returns, and
    // equal edge and fill words share one.
    void surfaceEx(double x1, double y1, double x2, double y2, int depthX, int depthY, int edgeColor, int fillColor,
                   bool shadeAlongDepth) override;
    void sector(int cx, int cy, int rx, int ry, double a1, double a2, int edgeColor, int fillColor) override;
    void cylinder(int cx, int cy, int rx, int ry, double a1, double a2, int depthX, int depthY, int edgeColor,
                  int fillColor) override;
    void circle(int cx, int cy, int rx, int ry, int edgeColor, int fillColor) override;
    void ringSector(int cx, int cy, int rx, int ry, int rx2, int ry2, double a1, double a2, int edgeColor,
                    int fillColor) override;
    void ringSectorEx(int cx, int cy, int rx, int ry, int rx2, int ry2, double a1, double a2, int startColor,
                      int endColor, int outerColor, int innerColor, int lineWidth, int fillColor) override;
    void ring(int cx, int cy, int rx, int ry, int rx2, int ry2, int edgeColor, int fillColor) override;
    void ringEx(int cx, int cy, int rx, int ry, int rx2, int ry2, int outerColor, int innerColor, int lineWidth,
                int fillColor, bool inset) override;
    // Nothing is painted or recorded when the colour resolves to clear. The recorder describes the
    // triangle as shading unless the colour is dashed or would lend its opacity by a mask; then it
    // holds the pixels around the corners, with two more on each side for the smoothing. Corners
    // from x 10.4 to 20.7 give columns 8 to 22.
    void gouraudShading(double x1, double y1, double b1, double x2, double y2, double b2, double x3, double y3,
                        double b3, int color) override;
    // What a flood fill covers depends on the pixels already there, not on a shape that could be
    // described, so `reworkedAsAWhole` has to follow the painting.
    void fill(int x, int y, int color, int borderColor) override;
    void fill(int x, int y, int color) override;
    // Does nothing for a null line or a count below 1. One dashed colour among the four makes the
    // document hold the whole band as pixels; otherwise the recorder describes it. Those pixels
    // run from offset + 1 to offset + count - 1 across the full canvas: offset 10 and count 5 give
    // columns 11 to 14, or rows with `swapXY`.
    void vFill(bool swapXY, LineObj* line1, LineObj* line2, int colorDown, int colorUp, int altColorDown,
               int altColorUp, int offset, int valueOffset, int count, int extent) override;

    // Text
    void text(const char* str, const char* font, int fontIndex, double fontHeight, double fontWidth, double angle,
              bool vertical, int x, int y, int color, int align) override;
    void text(const wchar_t* str, const char* font, int fontIndex, double fontHeight, double fontWidth, double angle,
              bool vertical, int x, int y, int color, int align) override;
    void text(const char* str, const char* font, double fontSize, int x, int y, int color) override;
    void text(const wchar_t* str, const char* font, double fontSize, int x, int y, int color) override;
    TTFText* text(const char* str, const char* font, int fontIndex, double fontHeight, double fontWidth, double angle,
                  bool vertical) override;
    TTFText* text(const wchar_t* str, const char* font, int fontIndex, double fontHeight, double fontWidth,
                  double angle, bool vertical) override;
    TTFText* text(const char* str, const char* font, double fontSize) override;
    TTFText* text(const wchar_t* str, const char* font, double fontSize) override;
    TTFText* textEx(const char* str, const char* font, int fontIndex, double fontHeight, double fontWidth, double angle,
                    bool vertical, int maxWidth, int maxLines) override;
    TTFText* textEx(const wchar_t* str, const char* font, int fontIndex, double fontHeight, double fontWidth,
                    double angle, bool vertical, int maxWidth, int maxLines) override;
    void close(TTFText* text) override;

    // Fonts
    void setDefaultFonts(const char* normal, const char* bold, const char* italic, const char* boldItalic) override;
    void setFontTable(int index, const char* font) override;
    const char* resolveFont(const char* name) const override;

    // Merging
    void merge(const DrawArea* source, int x, int y, int align, int transparency) override;
    // The words are read in place as rows of `width` colours, and an unfinished last row is left
    // out: 10 words of width 4 give two rows. This form neither aligns nor fades the picture.
    void merge(IntArray pixels, int width, int x, int y) override;
    void tile(const DrawArea* source, int transparency) override;

    // Reading images
    void setSearchPath(const char* path) override;
    const char* getSearchPath() const override;
    bool loadGIF(const char* path) override;
    bool loadPNG(const char* path) override;
    bool loadJPG(const char* path) override;
    bool loadWMP(const char* path) override;
    bool load(const char* path) override;
    void load(IntArray pixels, int width) override;

    // Warps of the whole picture
    void rAffineTransform(double a, double b, double c, double d, double e, double f, int bgColor, int filter,
                          double blur) override;
    void affineTransform(double a, double b, double c, double d, double e, double f, int bgColor, int filter,
                         double blur) override;
    void sphereTransform(int xDiameter, int yDiameter, int bgColor, int filter, double blur) override;
    void hCylinderTransform(int yDiameter, int bgColor, int filter, double blur) override;
    void vCylinderTransform(int xDiameter, int bgColor, int filter, double blur) override;
    void vTriangleTransform(int tHeight, int bgColor, int filter, double blur) override;
    void hTriangleTransform(int tWidth, int bgColor, int filter, double blur) override;
    void shearTransform(double xShear, double yShear, int bgColor, int filter, double blur) override;
    void waveTransform(int period, double amplitude, double direction, double startAngle, bool longitudinal,
                       int bgColor, int filter, double blur) override;

    // Writing images
    bool out(const char* path) override;
    bool outGIF(const char* path) override;
    bool outPNG(const char* path) override;
    bool outJPG(const char* path, int quality) override;
    bool outWMP(const char* path) override;
    bool outBMP(const char* path) override;
    bool outSVG(const char* path, const char* options) override;
    bool outGIF(const char** data, int* len) override;
    bool outPNG(const char** data, int* len) override;
    bool outJPG(const char** data, int* len, int quality) override;
    bool outWMP(const char** data, int* len) override;
    bool outBMP(const char** data, int* len) override;
    MemBlock outGIF() override;
    MemBlock outPNG() override;
    MemBlock outJPG(int quality) override;
    MemBlock outWMP() override;
    MemBlock outBMP() override;
    MemBlock outSVG() override;
    MemBlock outSVG2(const char* options) override;
    bool cacheOutput(const char* name) override;

    // Settings
    void setPaletteMode(int mode) override;
    void setDitherMethod(int method) override;
    void setTransparentColor(int color) override;
    void setAntiAliasText(int mode) override;
    void setAntiAlias(bool shapeAntiAlias, int textAntiAlias) override;
    void setInterlace(bool interlace) override;

    // Colours
    void setColorTable(const int* colors, int count, int offset) override;
    void setColorTable(IntArray colors, int offset) override;
    int getARGBColor(int color) override;
    int getARGBColor(int color, int x, int y) override;
    bool isOpaque(int color) override;
    bool isDynamic(int color) override;
    int halfColor(int color) override;
    int adjustBrightness(int color, double factor) override;
    int reduceColors(int colorCount, bool blackAndWhite) override;

    // Making dynamic colours
    int dashLineColor(int color, int pattern) override;
    int patternColor(const int* pixels, int width, int height, int x, int y) override;
    int patternColor(IntArray pixels, int height, int x, int y) override;
    int patternColor(const char* path, int x, int y) override;
    int gradientColor(const int* stops, double angle, double scale, int x, int y) override;
    int gradientColor(IntArray stops, double angle, double scale, int x, int y) override;
    int gradientColor(int x0, int y0, int x1, int y1, int color0, int color1) override;
    int linearGradientColor(int x0, int y0, int x1, int y1, int color0, int color1, bool repeat) override;
    int linearGradientColor(int x0, int y0, int x1, int y1, IntArray stops, bool repeat) override;
    int radialGradientColor(int cx, int cy, int rx, int ry, int color0, int color1, bool repeat) override;
    int radialGradientColor(int cx, int cy, int rx, int ry, IntArray stops, bool repeat) override;
    int lightingColor(IntArray bright, IntArray white, int color, double angle, double scale, int x, int y) override;
    int linearLightingColor(IntArray bright, IntArray white, int color, int x0, int y0, int x1, int y1) override;
    int radialLightingColor(IntArray bright, IntArray white, int color, int cx, int cy, int rx, int ry) override;

    // For the engine's own charts and text
    int dynamicColor(ColorBrush* brush) override;
    void freeColor(int color) override;
    int zoneColor(SplitLine* line, int below, int above) override;
    int zColor(DynamicGradient* gradient) override;
    int zColor(TransformableGradient* gradient) override;
    void delayedBgColor(int dynamicColor, int metalColor) override;
    DrawArea* subDrawArea(int width, int height) override;
    void mergeParent(int x, int y, double angle) override;
    const DrawArea* getDrawAreaCache(const char* name) const override;
    void putDrawAreaCache(const char* name, const DrawArea* image) override;
    int registerShape(Shape* shape) override;
    Shape* getRegisteredShape(int index) override;
    void renderGlyphs(const Glyph* glyphs, int start, int end, int x, int y, int color) override;
    std::FILE* urlfopen(const char* path, const char* mode) override;

protected:
    /// A canvas that uses another's colours.
    explicit DrawAreaImpl(ColorTable& sharedColors);

private:
    /// Registers a brush and describes it to the recorder, or, until there is one, keeps the description with it.
    Color addBrush(std::unique_ptr<ColorBrush> brush, ColorTable::Description describe);
    Color makeMetalColor(Color metal);
    /// Gives the canvas's size to a brush that asks for it only when it is first painted.
    std::function<Size()> sizeSource() const;
    /// Returns to the state of `initDynamicLayer`, with these pixels; `ending` the layer, the document forgets that
    /// state.
    void restore(Image snapshot, bool ending);
    /// Lets the document show the pixels after work that moves or recolours them beyond what it can record.
    void reworkedAsAWhole();
    /// Starts a new recorder's document from what the canvas holds already.
    void startDocumentFromCanvas();

    bool loadFile(const char* path, ImageFormat format);
    /// Takes a decoded picture, as `loadFile` describes; false for one that failed in its rows.
    bool takeDecoded(DecodedImage&& decoded);
    bool outFile(const char* path, ImageEncoding encoding);
    MemBlock outMemory(ImageEncoding encoding);

    /// Null on a child canvas.
    std::unique_ptr<ColorTable> ownColors_;
    // Bound once, in the constructor, so a canvas keeps the same table for life, and a shared
    // table has to outlive it. It stands before `surface_`, which is built from it. Members are
    // destroyed in reverse order, so the surface and the painters go before a table that the
    // canvas owns.
    ColorTable& colors_;
    Surface surface_{colors_};
    // The painters below are given this pointer itself, not the object it holds, so they also see
    // a recorder that is made after them. Keep it declared above them.
    std::unique_ptr<DrawSVG> recorder_;
    /// How many pixels of images the scaled pictures laid over the drawing have made.
    std::int64_t scaledPixelsEmbedded_ = 0;
    /// The super pixels that a drawing recorded as the image of its pixels left, which the image could not hold.
    std::vector<Point> pendingSuperPixels_;
    LinePainter lines_{surface_, recorder_};
    ShapePainter shapes_{surface_, recorder_};

    /// The picture under the dynamic layer, while there is one.
    std::optional<Image> snapshot_;
    // Holds the shapes by pointer, so their addresses stay valid while the list grows.
    std::vector<std::unique_ptr<Shape>> registeredShapes_;

    /// As set by `clipRoundedCorners`; the drop shadow follows them.
    CornerRadii cornerRadii_;
    OutputSettings output_;
    /// The last image that was written to memory.
    kel::ostrstream outputBuffer_;
    NamedImages namedImages_;
    std::string searchPath_;

    FontTable fonts_;
    int textAntiAlias_ = kAutoAntiAlias;
};

}  // namespace zovella
