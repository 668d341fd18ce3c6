#pragma once

// The wrappers of the drawing surface and its laid-out texts.
// The operations are described in <zovella/drawarea.h>, <zovella/ttftext.h>.

#include <memory>

#include "api/flat/drawarea.h"
#include "api/wrappers/ownership.h"
#include "api/wrappers/values.h"

namespace abc {

/// Owns a `::TTFText`, which must be released before the surface that made it.
class TTFText : public Holder<TTFTextInternal, CTTFText_destroy> {
public:
    explicit TTFText(TTFTextInternal* h) : Holder(h) {}

    int getWidth() const { return CTTFText_getWidth(handle()); }
    int getHeight() const { return CTTFText_getHeight(handle()); }
    int getLineHeight() const { return CTTFText_getLineHeight(handle()); }
    int getLineDistance() const { return CTTFText_getLineDistance(handle()); }
    void draw(int x, int y, int color, int alignment = kTopLeft) const {
        CTTFText_draw(handle(), x, y, color, alignment);
    }
};

/// Wraps `::DrawArea`.
class DrawArea : public AutoDestroy {
public:
    /// Makes a surface of its own, which is destroyed with the wrapper.
    DrawArea() : handle_(CDrawArea_create()), owned_(true) {}
    /// Borrows a surface, such as a chart's.
    explicit DrawArea(DrawAreaInternal* h) : handle_(h) {}
    ~DrawArea() override {
        if (owned_) CDrawArea_destroy(handle_);
    }
    DrawAreaInternal* handle() const { return handle_; }

    void enableVectorOutput() { CDrawArea_enableVectorOutput(handle_); }
    void initDynamicLayer() { CDrawArea_initDynamicLayer(handle_); }
    void removeDynamicLayer(bool keepSnapshot = false) { CDrawArea_removeDynamicLayer(handle_, keepSnapshot); }
    void setSize(int width, int height, int bgColor = 0xFFFFFF) { CDrawArea_setSize(handle_, width, height, bgColor); }
    void resize(int newWidth, int newHeight, int filter = kLinearFilter, double blur = 1) {
        CDrawArea_resize(handle_, newWidth, newHeight, filter, blur);
    }
    int getWidth() const { return CDrawArea_getWidth(handle_); }
    int getHeight() const { return CDrawArea_getHeight(handle_); }
    void setClipRect(int left, int top, int right, int bottom) {
        CDrawArea_setClipRect(handle_, left, top, right, bottom);
    }
    void setBgColor(int color) { CDrawArea_setBgColor(handle_, color); }
    void move(double xOffset, double yOffset, int bgColor = 0xFFFFFF, int filter = kQuadraticFilter, double blur = 1) {
        CDrawArea_move(handle_, xOffset, yOffset, bgColor, filter, blur);
    }
    void rotate(double angle, int bgColor = 0xFFFFFF, double cx = -1, double cy = -1, int filter = kQuadraticFilter,
                double blur = 1) {
        CDrawArea_rotate(handle_, angle, bgColor, cx, cy, filter, blur);
    }
    void hFlip() { CDrawArea_hFlip(handle_); }
    void vFlip() { CDrawArea_vFlip(handle_); }
    void clone(DrawArea* target, int x, int y, int align, int newWidth = -1, int newHeight = -1,
               int filter = kQuadraticFilter, double blur = 1) const {
        CDrawArea_clone(handle_, handleOf(target), x, y, align, newWidth, newHeight, filter, blur);
    }
    void pixel(int x, int y, int color) { CDrawArea_pixel(handle_, x, y, color); }
    int getPixel(int x, int y) const { return CDrawArea_getPixel(handle_, x, y); }
    void hline(int x1, int x2, int y, int color) { CDrawArea_hline(handle_, x1, x2, y, color); }
    void vline(int y1, int y2, int x, int color) { CDrawArea_vline(handle_, y1, y2, x, color); }
    void line(double x1, double y1, double x2, double y2, int color, int lineWidth = 1) {
        CDrawArea_line(handle_, x1, y1, x2, y2, color, lineWidth);
    }
    void arc(int cx, int cy, int rx, int ry, double a1, double a2, int color) {
        CDrawArea_arc(handle_, cx, cy, rx, ry, a1, a2, color);
    }
    void rect(int x1, int y1, int x2, int y2, int edgeColor, int fillColor, int raisedEffect = 0) {
        CDrawArea_rect(handle_, x1, y1, x2, y2, edgeColor, fillColor, raisedEffect);
    }
    void polygon(DoubleArray x, DoubleArray y, int edgeColor, int fillColor) {
        CDrawArea_polygon(handle_, x.data, x.len, y.data, y.len, edgeColor, fillColor);
    }
    void polygon(IntArray x, IntArray y, int edgeColor, int fillColor) {
        CDrawArea_polygon2(handle_, x.data, x.len, y.data, y.len, edgeColor, fillColor);
    }
    void surface(double x1, double y1, double x2, double y2, int depthX, int depthY, int edgeColor, int fillColor) {
        CDrawArea_surface(handle_, x1, y1, x2, y2, depthX, depthY, edgeColor, fillColor);
    }
    void sector(int cx, int cy, int rx, int ry, double a1, double a2, int edgeColor, int fillColor) {
        CDrawArea_sector(handle_, cx, cy, rx, ry, a1, a2, edgeColor, fillColor);
    }
    void cylinder(int cx, int cy, int rx, int ry, double a1, double a2, int depthX, int depthY, int edgeColor,
                  int fillColor) {
        CDrawArea_cylinder(handle_, cx, cy, rx, ry, a1, a2, depthX, depthY, edgeColor, fillColor);
    }
    void circle(int cx, int cy, int rx, int ry, int edgeColor, int fillColor) {
        CDrawArea_circle(handle_, cx, cy, rx, ry, edgeColor, fillColor);
    }
    void ringSector(int cx, int cy, int rx, int ry, int rx2, int ry2, double a1, double a2, int edgeColor,
                    int fillColor) {
        CDrawArea_ringSector(handle_, cx, cy, rx, ry, rx2, ry2, a1, a2, edgeColor, fillColor);
    }
    void ring(int cx, int cy, int rx, int ry, int rx2, int ry2, int edgeColor, int fillColor) {
        CDrawArea_ring(handle_, cx, cy, rx, ry, rx2, ry2, edgeColor, fillColor);
    }
    void fill(int x, int y, int color) { CDrawArea_fill(handle_, x, y, color); }
    void fill(int x, int y, int color, int borderColor) { CDrawArea_fill2(handle_, x, y, color, borderColor); }
    void text(const char* str, const char* font, double fontSize, int x, int y, int color) {
        CDrawArea_text(handle_, str, font, fontSize, x, y, color);
    }
    void text(const char* str, const char* font, int fontIndex, double fontHeight, double fontWidth, double angle,
              bool vertical, int x, int y, int color, int align = kTopLeft) {
        CDrawArea_text2(handle_, str, font, fontIndex, fontHeight, fontWidth, angle, vertical, x, y, color, align);
    }
    std::unique_ptr<TTFText> text(const char* str, const char* font, double fontSize) {
        return std::make_unique<TTFText>(CDrawArea_text3(handle_, str, font, fontSize));
    }
    std::unique_ptr<TTFText> text(const char* str, const char* font, int fontIndex, double fontHeight, double fontWidth,
                                  double angle, bool vertical) {
        return std::make_unique<TTFText>(
            CDrawArea_text4(handle_, str, font, fontIndex, fontHeight, fontWidth, angle, vertical));
    }
    void setDefaultFonts(const char* normal, const char* bold = nullptr, const char* italic = nullptr,
                         const char* boldItalic = nullptr) {
        CDrawArea_setDefaultFonts(handle_, normal, bold, italic, boldItalic);
    }
    void setFontTable(int index, const char* font) { CDrawArea_setFontTable(handle_, index, font); }
    void merge(const DrawArea* source, int x, int y, int align, int transparency) {
        CDrawArea_merge(handle_, handleOf(source), x, y, align, transparency);
    }
    void tile(const DrawArea* source, int transparency) { CDrawArea_tile(handle_, handleOf(source), transparency); }
    void setSearchPath(const char* path) { CDrawArea_setSearchPath(handle_, path); }
    bool loadGIF(const char* path) { return CDrawArea_loadGIF(handle_, path) != 0; }
    bool loadPNG(const char* path) { return CDrawArea_loadPNG(handle_, path) != 0; }
    bool loadJPG(const char* path) { return CDrawArea_loadJPG(handle_, path) != 0; }
    bool loadWMP(const char* path) { return CDrawArea_loadWMP(handle_, path) != 0; }
    bool load(const char* path) { return CDrawArea_load(handle_, path) != 0; }
    void rAffineTransform(double a, double b, double c, double d, double e, double f, int bgColor = 0xFFFFFF,
                          int filter = kQuadraticFilter, double blur = 1) {
        CDrawArea_rAffineTransform(handle_, a, b, c, d, e, f, bgColor, filter, blur);
    }
    void affineTransform(double a, double b, double c, double d, double e, double f, int bgColor = 0xFFFFFF,
                         int filter = kQuadraticFilter, double blur = 1) {
        CDrawArea_affineTransform(handle_, a, b, c, d, e, f, bgColor, filter, blur);
    }
    void sphereTransform(int xDiameter, int yDiameter, int bgColor = 0xFFFFFF, int filter = kQuadraticFilter,
                         double blur = 1) {
        CDrawArea_sphereTransform(handle_, xDiameter, yDiameter, bgColor, filter, blur);
    }
    void hCylinderTransform(int yDiameter, int bgColor = 0xFFFFFF, int filter = kQuadraticFilter, double blur = 1) {
        CDrawArea_hCylinderTransform(handle_, yDiameter, bgColor, filter, blur);
    }
    void vCylinderTransform(int xDiameter, int bgColor = 0xFFFFFF, int filter = kQuadraticFilter, double blur = 1) {
        CDrawArea_vCylinderTransform(handle_, xDiameter, bgColor, filter, blur);
    }
    void vTriangleTransform(int tHeight = -1, int bgColor = 0xFFFFFF, int filter = kQuadraticFilter, double blur = 1) {
        CDrawArea_vTriangleTransform(handle_, tHeight, bgColor, filter, blur);
    }
    void hTriangleTransform(int tWidth = -1, int bgColor = 0xFFFFFF, int filter = kQuadraticFilter, double blur = 1) {
        CDrawArea_hTriangleTransform(handle_, tWidth, bgColor, filter, blur);
    }
    void shearTransform(double xShear, double yShear = 0, int bgColor = 0xFFFFFF, int filter = kQuadraticFilter,
                        double blur = 1) {
        CDrawArea_shearTransform(handle_, xShear, yShear, bgColor, filter, blur);
    }
    void waveTransform(int period, double amplitude, double direction = 0, double startAngle = 0,
                       bool longitudinal = false, int bgColor = 0xFFFFFF, int filter = kQuadraticFilter,
                       double blur = 1) {
        CDrawArea_waveTransform(handle_, period, amplitude, direction, startAngle, longitudinal, bgColor, filter, blur);
    }
    bool out(const char* path) { return CDrawArea_out(handle_, path) != 0; }
    bool outGIF(const char* path) { return CDrawArea_outGIF(handle_, path) != 0; }
    MemBlock outGIF() {
        MemBlock bytes;
        CDrawArea_outGIF2(handle_, &bytes.data, &bytes.len);
        return bytes;
    }
    bool outPNG(const char* path) { return CDrawArea_outPNG(handle_, path) != 0; }
    MemBlock outPNG() {
        MemBlock bytes;
        CDrawArea_outPNG2(handle_, &bytes.data, &bytes.len);
        return bytes;
    }
    bool outJPG(const char* path, int quality = 80) { return CDrawArea_outJPG(handle_, path, quality) != 0; }
    MemBlock outJPG(int quality = 80) {
        MemBlock bytes;
        CDrawArea_outJPG2(handle_, &bytes.data, &bytes.len, quality);
        return bytes;
    }
    bool outWMP(const char* path) { return CDrawArea_outWMP(handle_, path) != 0; }
    MemBlock outWMP() {
        MemBlock bytes;
        CDrawArea_outWMP2(handle_, &bytes.data, &bytes.len);
        return bytes;
    }
    bool outBMP(const char* path) { return CDrawArea_outBMP(handle_, path) != 0; }
    MemBlock outBMP() {
        MemBlock bytes;
        CDrawArea_outBMP2(handle_, &bytes.data, &bytes.len);
        return bytes;
    }
    bool outSVG(const char* path, const char* options = nullptr) {
        return CDrawArea_outSVG(handle_, path, options) != 0;
    }
    MemBlock outSVG2(const char* options) {
        MemBlock bytes;
        CDrawArea_outSVG2(handle_, &bytes.data, &bytes.len, options);
        return bytes;
    }
    void setPaletteMode(int mode) { CDrawArea_setPaletteMode(handle_, mode); }
    void setDitherMethod(int method) { CDrawArea_setDitherMethod(handle_, method); }
    void setTransparentColor(int color) { CDrawArea_setTransparentColor(handle_, color); }
    void setAntiAliasText(int mode) { CDrawArea_setAntiAliasText(handle_, mode); }
    void setAntiAlias(bool shapeAntiAlias = true, int textAntiAlias = kAutoAntiAlias) {
        CDrawArea_setAntiAlias(handle_, shapeAntiAlias, textAntiAlias);
    }
    void setInterlace(bool interlace) { CDrawArea_setInterlace(handle_, interlace); }
    void setColorTable(IntArray colors, int offset) {
        CDrawArea_setColorTable(handle_, colors.data, colors.len, offset);
    }
    int getARGBColor(int color) { return CDrawArea_getARGBColor(handle_, color); }
    int halfColor(int color) { return CDrawArea_halfColor(handle_, color); }
    int adjustBrightness(int color, double factor) { return CDrawArea_adjustBrightness(handle_, color, factor); }
    int reduceColors(int colorCount, bool blackAndWhite = false) {
        return CDrawArea_reduceColors(handle_, colorCount, blackAndWhite);
    }
    int dashLineColor(int color, int pattern = kDashLine) { return CDrawArea_dashLineColor(handle_, color, pattern); }
    int patternColor(IntArray pixels, int height, int x = 0, int y = 0) {
        return CDrawArea_patternColor(handle_, pixels.data, pixels.len, height, x, y);
    }
    int patternColor(const char* path, int x = 0, int y = 0) { return CDrawArea_patternColor2(handle_, path, x, y); }
    int gradientColor(int x0, int y0, int x1, int y1, int color0, int color1) {
        return CDrawArea_gradientColor(handle_, x0, y0, x1, y1, color0, color1);
    }
    int gradientColor(IntArray stops, double angle = 90, double scale = 1, int x = 0, int y = 0) {
        return CDrawArea_gradientColor2(handle_, stops.data, stops.len, angle, scale, x, y);
    }
    int linearGradientColor(int x0, int y0, int x1, int y1, int color0, int color1, bool repeat = false) {
        return CDrawArea_linearGradientColor(handle_, x0, y0, x1, y1, color0, color1, repeat);
    }
    int linearGradientColor(int x0, int y0, int x1, int y1, IntArray stops, bool repeat = false) {
        return CDrawArea_linearGradientColor2(handle_, x0, y0, x1, y1, stops.data, stops.len, repeat);
    }
    int radialGradientColor(int cx, int cy, int rx, int ry, int color0, int color1, bool repeat = false) {
        return CDrawArea_radialGradientColor(handle_, cx, cy, rx, ry, color0, color1, repeat);
    }
    int radialGradientColor(int cx, int cy, int rx, int ry, IntArray stops, bool repeat = false) {
        return CDrawArea_radialGradientColor2(handle_, cx, cy, rx, ry, stops.data, stops.len, repeat);
    }

private:
    DrawAreaInternal* handle_;
    bool owned_ = false;
};

}  // namespace abc
