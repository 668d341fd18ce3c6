/*
 * Builds, decorates and outputs charts by forwarding to flat functions, with the engine's chart
 * held by one handle that BaseChart destroys. Objects handed out on the way, such as text boxes,
 * legends and drawing surfaces, are wrapped and filed in the chart's container. The destructor
 * body runs before the container base is torn down, so wrappers and adopted objects are still
 * there while the engine's chart goes away. MultiChart adds a list of borrowed charts, which lets
 * callers get back the very wrappers they passed in.
 */
#pragma once

// The wrappers of what all charts share, and of the multi-chart.
// The operations are described in <zovella/basechart.h>, <zovella/multichart.h>.

#include <vector>

#include "api/flat/basechart.h"
#include "api/wrappers/drawarea.h"
#include "api/wrappers/drawobj.h"
#include "api/wrappers/ownership.h"
#include "api/wrappers/values.h"

namespace abc {

/// Owns a `::BaseChart` and every wrapper obtained through it.
class BaseChart : protected GarbageContainer {
public:
    /// Destroys the engine's chart, and after it every wrapper obtained through this one.
    ~BaseChart() override { CBaseChart_destroy(handle_); }
    BaseChartInternal* handle() const { return handle_; }

    void setSize(int width, int height) { CBaseChart_setSize(handle_, width, height); }
    int getWidth() const { return CBaseChart_getWidth(handle_); }
    int getHeight() const { return CBaseChart_getHeight(handle_); }
    int getAbsOffsetX() const { return CBaseChart_getAbsOffsetX(handle_); }
    int getAbsOffsetY() const { return CBaseChart_getAbsOffsetY(handle_); }
    void setBackground(int color, int edgeColor = kTransparent, int raisedEffect = 0) {
        CBaseChart_setBackground(handle_, color, edgeColor, raisedEffect);
    }
    void setBorder(int color) { CBaseChart_setBorder(handle_, color); }
    void setRoundedFrame(int extColor = 0xFFFFFF, int r1 = 10, int r2 = -1, int r3 = -1, int r4 = -1) {
        CBaseChart_setRoundedFrame(handle_, extColor, r1, r2, r3, r4);
    }
    void setWallpaper(const char* path) { CBaseChart_setWallpaper(handle_, path); }
    void setBgImage(const char* path, int alignment = kCenter) { CBaseChart_setBgImage(handle_, path, alignment); }
    void setDropShadow(int color = 0xAAAAAA, int offsetX = 5, int offsetY = 0x7FFFFFFF, int blurRadius = 5) {
        CBaseChart_setDropShadow(handle_, color, offsetX, offsetY, blurRadius);
    }
    void setTransparentColor(int color) { CBaseChart_setTransparentColor(handle_, color); }
    void setAntiAlias(bool shapeAntiAlias = true, int textAntiAlias = kAutoAntiAlias) {
        CBaseChart_setAntiAlias(handle_, shapeAntiAlias, textAntiAlias);
    }
    void setSearchPath(const char* path) { CBaseChart_setSearchPath(handle_, path); }
    void enableVectorOutput() { CBaseChart_enableVectorOutput(handle_); }
    // The wrapper belongs to this chart and goes away with it, so callers must neither delete it
    // nor use it after the chart. This applies to everything here that is returned through keep.
    TextBox* addTitle(const char* text, const char* font = nullptr, double fontSize = 12, int fontColor = kTextColor,
                      int bgColor = kTransparent, int edgeColor = kTransparent) {
        return keep<TextBox>(CBaseChart_addTitle(handle_, text, font, fontSize, fontColor, bgColor, edgeColor));
    }
    // The first argument selects the overload: addTitle("A", "f") reads "f" as the font, while
    // addTitle(kTopLeft, "A") reads "A" as the text.
    TextBox* addTitle(int alignment, const char* text, const char* font = nullptr, double fontSize = 12,
                      int fontColor = kTextColor, int bgColor = kTransparent, int edgeColor = kTransparent) {
        return keep<TextBox>(
            CBaseChart_addTitle2(handle_, alignment, text, font, fontSize, fontColor, bgColor, edgeColor));
    }
    TextBox* addText(int x, int y, const char* text, const char* font = nullptr, double fontSize = 8,
                     int fontColor = kTextColor, int alignment = kTopLeft, double angle = 0, bool vertical = false) {
        return keep<TextBox>(
            CBaseChart_addText(handle_, x, y, text, font, fontSize, fontColor, alignment, angle, vertical));
    }
    ZVLine* addLine(int x1, int y1, int x2, int y2, int color = kLineColor, int lineWidth = 1) {
        return keep<ZVLine>(CBaseChart_addLine(handle_, x1, y1, x2, y2, color, lineWidth));
    }
    ZVMLTable* addTable(int x, int y, int alignment, int cols, int rows) {
        return keep<ZVMLTable>(CBaseChart_addTable(handle_, x, y, alignment, cols, rows));
    }
    // The third parameter is a flag, not a count. A column count passed here still compiles, since
    // 3 converts to true, and the number is lost; addLegend2 is the one that takes columns.
    LegendBox* addLegend(int x, int y, bool vertical = true, const char* font = nullptr, double fontSize = 10) {
        return keep<LegendBox>(CBaseChart_addLegend(handle_, x, y, vertical, font, fontSize));
    }
    LegendBox* addLegend2(int x, int y, int noOfCols, const char* font = nullptr, double fontSize = 10) {
        return keep<LegendBox>(CBaseChart_addLegend2(handle_, x, y, noOfCols, font, fontSize));
    }
    // Nothing here remembers the wrapper between calls, in contrast to initDynamicLayer, so don't
    // rely on two calls giving the same pointer.
    LegendBox* getLegend() { return keep<LegendBox>(CBaseChart_getLegend(handle_)); }
    DrawArea* getDrawArea() { return keep<DrawArea>(CBaseChart_getDrawArea(handle_)); }
    /// Gives the same wrapper for as long as the engine gives the same surface.
    DrawArea* initDynamicLayer() { return keepCached(dynamicLayer_, CBaseChart_initDynamicLayer(handle_)); }
    // Leaves dynamicLayer_ as it is. Whether the remembered wrapper is used again is settled at
    // the next initDynamicLayer, when keepCached is given the slot and the surface the engine then
    // returns.
    void removeDynamicLayer() { CBaseChart_removeDynamicLayer(handle_); }
    void setColors(int paletteEntry, IntArray colors) {
        CBaseChart_setColors(handle_, paletteEntry, colors.data, colors.len);
    }
    int getColor(int paletteEntry) { return CBaseChart_getColor(handle_, paletteEntry); }
    int halfColor(int color) { return CBaseChart_halfColor(handle_, color); }
    int adjustBrightness(int color, double brightness) {
        return CBaseChart_adjustBrightness(handle_, color, brightness);
    }
    int dashLineColor(int color, int patternCode = kDashLine) {
        return CBaseChart_dashLineColor(handle_, color, patternCode);
    }
    // Mind the second argument when switching between the overloads: patternColor(colors, 5) sets
    // height to 5, whereas patternColor(file, 5) sets startX to 5, because the file form has no
    // height.
    int patternColor(IntArray colors, int height, int startX = 0, int startY = 0) {
        return CBaseChart_patternColor(handle_, colors.data, colors.len, height, startX, startY);
    }
    int patternColor(const char* file, int startX = 0, int startY = 0) {
        return CBaseChart_patternColor2(handle_, file, startX, startY);
    }
    int gradientColor(int startX, int startY, int endX, int endY, int startColor, int endColor) {
        return CBaseChart_gradientColor(handle_, startX, startY, endX, endY, startColor, endColor);
    }
    // Differs from the form above in more than the colours: direction comes from an angle and a
    // scale instead of two points, and the start point moves to the end with a default of 0, 0.
    int gradientColor(IntArray colors, double angle = 90, double scale = 1, int startX = 0, int startY = 0) {
        return CBaseChart_gradientColor2(handle_, colors.data, colors.len, angle, scale, startX, startY);
    }
    int linearGradientColor(int startX, int startY, int endX, int endY, int startColor, int endColor,
                            bool periodic = false) {
        return CBaseChart_linearGradientColor(handle_, startX, startY, endX, endY, startColor, endColor, periodic);
    }
    // The array takes the place of both startColor and endColor, so periodic is the sixth argument
    // here and the seventh in the two-colour form.
    int linearGradientColor(int startX, int startY, int endX, int endY, IntArray colors, bool periodic = false) {
        return CBaseChart_linearGradientColor2(handle_, startX, startY, endX, endY, colors.data, colors.len, periodic);
    }
    int radialGradientColor(int cx, int cy, int rx, int ry, int startColor, int endColor, bool periodic = false) {
        return CBaseChart_radialGradientColor(handle_, cx, cy, rx, ry, startColor, endColor, periodic);
    }
    int radialGradientColor(int cx, int cy, int rx, int ry, IntArray colors, bool periodic = false) {
        return CBaseChart_radialGradientColor2(handle_, cx, cy, rx, ry, colors.data, colors.len, periodic);
    }
    void setDefaultFonts(const char* normal, const char* bold = nullptr, const char* italic = nullptr,
                         const char* boldItalic = nullptr) {
        CBaseChart_setDefaultFonts(handle_, normal, bold, italic, boldItalic);
    }
    void setFontTable(int index, const char* font) { CBaseChart_setFontTable(handle_, index, font); }
    void setNumberFormat(char thousandSeparator = '~', char decimalPointChar = '.', char signChar = '-') {
        CBaseChart_setNumberFormat(handle_, thousandSeparator, decimalPointChar, signChar);
    }
    void setMonthNames(StringArray names) { CBaseChart_setMonthNames(handle_, names.data, names.len); }
    void setWeekDayNames(StringArray names) { CBaseChart_setWeekDayNames(handle_, names.data, names.len); }
    void setAMPM(const char* am, const char* pm) { CBaseChart_setAMPM(handle_, am, pm); }
    void addExtraField(StringArray texts) { CBaseChart_addExtraField(handle_, texts.data, texts.len); }
    // Numbers and texts go to different flat functions; the element type of the array makes the
    // choice.
    void addExtraField(DoubleArray values) { CBaseChart_addExtraField2(handle_, values.data, values.len); }
    const char* formatValue(double value, const char* format) { return CBaseChart_formatValue(handle_, value, format); }
    LegendBox* layoutLegend() { return keep<LegendBox>(CBaseChart_layoutLegend(handle_)); }
    void layout() { CBaseChart_layout(handle_); }
    // The flat function reports an int, which becomes a bool here: any value other than zero
    // counts as true. The result is the only sign of failure this wrapper gives, as it throws
    // nothing itself.
    bool makeChart(const char* path) { return CBaseChart_makeChart(handle_, path) != 0; }
    // An int selects this overload, so even makeChart(0) is a format and not a null path.
    MemBlock makeChart(int format) {
        MemBlock bytes;
        // The engine writes the address and length straight into the fields of the block, so both
        // come from the same call and no bytes are copied here.
        CBaseChart_makeChart2(handle_, format, &bytes.data, &bytes.len);
        return bytes;
    }
    // Returns the drawing surface instead of encoded output. Its wrapper is filed with the chart,
    // so it can't be used once the chart is gone.
    DrawArea* makeChart() { return keep<DrawArea>(CBaseChart_makeChart3(handle_)); }
    const char* getHTMLImageMap(const char* url, const char* queryFormat = nullptr, const char* extraAttr = nullptr,
                                int offsetX = 0, int offsetY = 0) {
        return CBaseChart_getHTMLImageMap(handle_, url, queryFormat, extraAttr, offsetX, offsetY);
    }
    const char* getChartMetrics() { return CBaseChart_getChartMetrics(handle_); }

    /// Keeps something that the chart paints from, such as a symbol's surface, until the chart has been destroyed.
    using GarbageContainer::adopt;

protected:
    // Protected, so a BaseChart comes into being only as part of a derived chart. The derived
    // class creates the engine object and passes its converted handle; from then on this class is
    // the one that destroys it.
    explicit BaseChart(BaseChartInternal* h) : handle_(h) {}

private:
    BaseChartInternal* handle_;
    // The slot that initDynamicLayer reads and updates through keepCached. It is null until that
    // method is first called, and it isn't a second owner: the wrapper itself is held by the
    // container.
    DrawArea* dynamicLayer_ = nullptr;
};

/// Wraps `::MultiChart`.
class MultiChart : public BaseChart {
public:
    // Creates the engine object and delegates to the private constructor, because the new handle
    // is needed twice: converted for BaseChart and unchanged for handle_. There is no destroy call
    // in this class, since BaseChart already releases the chart and a second call would release it
    // twice.
    MultiChart(int width, int height, int bgColor = kBackgroundColor, int edgeColor = kTransparent,
               int raisedEffect = 0)
        : MultiChart(CMultiChart_create(width, height, bgColor, edgeColor, raisedEffect)) {}
    MultiChartInternal* handle() const { return handle_; }

    /// Borrows `chart`, which must live for as long as this one is used. Null is ignored.
    void addChart(int x, int y, BaseChart* chart) {
        if (!chart) return;
        // The engine is told first, then the wrapper is recorded, so positions in charts_ follow
        // the order of the calls. The same chart added twice takes two positions.
        CMultiChart_addChart(handle_, x, y, handleOf(chart));
        charts_.push_back(chart);
    }
    // Has no null test of its own, unlike addChart. The main chart isn't put in the list, so
    // getChartCount stays the same, and a later call replaces the remembered pointer.
    void setMainChart(BaseChart* chart) {
        CMultiChart_setMainChart(handle_, handleOf(chart));
        mainChart_ = chart;
    }

    // Counts the charts recorded by addChart. After adding a, null and b it is 2.
    int getChartCount() const { return static_cast<int>(charts_.size()); }
    /// The wrapper that was added as number `index`, or the main chart for -1. Null when there is none.
    BaseChart* getChart(int index) const {
        if (index == -1) return mainChart_;
        // The lower bound is tested before the list is read, so a negative index other than -1
        // gives null. With a and b added, getChart(1) is b and getChart(2) is null.
        return index >= 0 && index < getChartCount() ? charts_[index] : nullptr;
    }

private:
    explicit MultiChart(MultiChartInternal* h) : BaseChart(MultiChart2BaseChart(h)), handle_(h) {}

    MultiChartInternal* handle_;
    BaseChart* mainChart_ = nullptr;
    // Plain pointers, so destroying the multi-chart drops the list without deleting the charts in
    // it.
    std::vector<BaseChart*> charts_;
};

}  // namespace abc
