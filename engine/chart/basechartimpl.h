#pragma once

#include <zovella/basechart.h>
#include <zovella/drawobj.h>
#include <zovella/owned.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/chart/extrafields.h"
#include "engine/chart/formatter.h"
#include "engine/kel/geometry.h"
#include "engine/kel/ostream.h"

namespace zovella {

/// The side or corner that a `BaseChart::Property` code names: its low byte holds an alignment code.
constexpr int propertyPlace(int code) { return code & 0xFF; }

/// The base of every chart kind: it owns the canvas, the formatter, the legend and the draw objects, and runs the one
/// layout and the one painting. A kind derives from its public interface and from this, and fills in the four hooks.
class BaseChartImpl : public virtual BaseChart {
public:
    BaseChartImpl();
    ~BaseChartImpl() override;
    void destroy() override { delete this; }

    void setSize(int width, int height) override;
    int getWidth() const override { return size_.width; }
    int getHeight() const override { return size_.height; }
    int getAbsOffsetX() const override;
    int getAbsOffsetY() const override;
    void setBackground(int color, int edgeColor, int raisedEffect) override;
    void setBorder(int color) override { frame_.edgeColor = color; }
    void setRoundedFrame(int extColor, int r1, int r2, int r3, int r4) override;
    void setWallpaper(const char* path) override { setBgImage(path, kTiled); }
    void setBgImage(const char* path, int alignment) override;
    void setDropShadow(int color, int offsetX, int offsetY, int blurRadius) override;
    void setTransparentColor(int color) override;
    void setAntiAlias(bool shapeAntiAlias, int textAntiAlias) override;
    void setSearchPath(const char* path) override;
    void enableVectorOutput() override;

    TextBox* addTitle(const char* text, const char* font, double fontSize, int fontColor, int bgColor,
                      int edgeColor) override;
    TextBox* addTitle(int alignment, const char* text, const char* font, double fontSize, int fontColor, int bgColor,
                      int edgeColor) override;
    TextBox* addText(int x, int y, const char* text, const char* font, double fontSize, int fontColor, int alignment,
                     double angle, bool vertical) override;
    Line* addLine(int x1, int y1, int x2, int y2, int color, int lineWidth) override;
    ZVMLTable* addTable(int x, int y, int alignment, int cols, int rows) override;
    LegendBox* addLegend(int x, int y, bool vertical, const char* font, double fontSize) override;
    LegendBox* addLegend2(int x, int y, int noOfCols, const char* font, double fontSize) override;
    LegendBox* getLegend() override;

    DrawArea* getDrawArea() override;
    DrawArea* initDynamicLayer() override;
    void removeDynamicLayer() override;

    void setColor(int paletteEntry, int color) override;
    void setColors(IntArray colors) override { setColors(0, colors); }
    void setColors(const int* colors) override { setColors(0, colors); }
    void setColors(int paletteEntry, IntArray colors) override;
    void setColors(int paletteEntry, const int* colors) override;
    int getColor(int paletteEntry) override;
    int autoColor() override { return static_cast<int>(nextAutoColor_++); }

    int halfColor(int color) override;
    int adjustBrightness(int color, double brightness) override;
    int dashLineColor(int color, int patternCode) override;
    int patternColor(IntArray colors, int height, int startX, int startY) override;
    int patternColor(const int* colors, int width, int height, int startX, int startY) override;
    int patternColor(const char* file, int startX, int startY) override;
    int gradientColor(int startX, int startY, int endX, int endY, int startColor, int endColor) override;
    int gradientColor(IntArray colors, double angle, double scale, int startX, int startY) override;
    int gradientColor(const int* colors, double angle, double scale, int startX, int startY) override;
    int linearGradientColor(int startX, int startY, int endX, int endY, int startColor, int endColor,
                            bool periodic) override;
    int linearGradientColor(int startX, int startY, int endX, int endY, IntArray colors, bool periodic) override;
    int radialGradientColor(int cx, int cy, int rx, int ry, int startColor, int endColor, bool periodic) override;
    int radialGradientColor(int cx, int cy, int rx, int ry, IntArray colors, bool periodic) override;

    void setDefaultFonts(const char* normal, const char* bold, const char* italic, const char* boldItalic) override;
    void setFontTable(int index, const char* font) override;
    void setNumberFormat(char thousandSeparator, char decimalPointChar, char signChar) override;
    void setMonthNames(StringArray names) override { formatter_.setMonthNames(names); }
    void setWeekDayNames(StringArray names) override { formatter_.setWeekDayNames(names); }
    void setAMPM(const char* am, const char* pm) override { formatter_.setAMPM(am, pm); }
    void addExtraField(StringArray texts) override { extraFields_.add(texts); }
    void addExtraField(DoubleArray values) override { extraFields_.add(values); }
    const char* formatValue(double value, const char* format) override;

    LegendBox* layoutLegend() override;
    void layout() override;
    DrawArea* makeChart() override;
    bool makeChart(const char* path) override;
    MemBlock makeChart(int format) override;
    bool makeChart(int format, const char** data, int* len) override;
    const char* getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                int offsetY) override;
    const char* getChartMetrics() override;
    const char* getJsChartModel(const char* options) override;

    void setContainer(MultiChart* container) override;
    DrawArea* getRawDrawArea() override { return canvas_.get(); }
    Formatter* getFormatter() const override { return &formatter_; }
    LegendBoxImpl* findLegend() const override { return legend_.get(); }
    bool formatCustomAttr(ZVParser* parser, const Formatter* formatter, int dataSet, int dataItem,
                          const char* fieldName) const override;
    DoubleArray filterData(DoubleArray data) const override { return data; }
    StringArray filterData(StringArray data) const override { return data; }
    DrawObj* addDrawObj(DrawObj* object) override;
    double getProperty(int code) const override;
    void onJSONize(JSONBuilder&) override {}

    /// `addDrawObj` for an object that is still owned, keeping its type.
    template <class T>
    T* adopt(std::unique_ptr<T> object) {
        T* const adopted = object.release();
        addDrawObj(adopted);
        return adopted;
    }

protected:
    /// Adds the legend's entries. The canvas is ready, and the legend is laid out next.
    virtual void onLayoutLegend() = 0;
    virtual void onLayoutChart() = 0;
    /// Paints the content, over the draw objects below `kPlotAreaZ` and under the legend.
    virtual void onPaint() = 0;
    /// The content's HTML areas, or null. The offsets include the room that a drop shadow takes.
    virtual const char* onGetHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                          int offsetY) = 0;

    /// For `onPaint`: paints the draw objects up to `maxZ` that have not been painted yet.
    void drawExtraObjs(int maxZ);
    DrawArea* canvas() const { return canvas_.get(); }
    /// A buffer for `onGetHTMLImageMap`, which clears it first.
    kel::ostrstream& outputStream() { return outputStream_; }

    /// For a chart kind whose content could not be painted: every output of the picture fails, until the canvas is
    /// prepared again.
    void notePictureFailed() { pictureFailed_ = true; }

    /// A reference to `chart` that expires when the chart is destroyed.
    static std::weak_ptr<BaseChart> linkTo(const BaseChart* chart);

private:
    /// The alignment of a background image that repeats.
    static constexpr int kTiled = -1;

    struct Frame {
        int edgeColor = kTransparent;
        int raisedEffect = 0;
        CornerRadii radii;
        int extColor = 0xFFFFFF;
    };
    struct Shadow {
        int color = kTransparent;
        Point offset{10, 10};
        int blur = 10;
    };

    void prepareCanvas(bool erase = false);
    void resetCanvas();
    void paintBgImage();
    void paint();
    void paintFrame();
    Size canvasSize() const;
    bool hasShadow() const { return shadow_.color != kTransparent; }
    const MultiChart* container() const;

    // Declared first, so that it outlives the objects whose texts were laid out for it.
    Owned<DrawArea> canvas_;
    mutable Formatter formatter_;
    ExtraFields extraFields_;
    std::unique_ptr<LegendBoxImpl> legend_;
    std::vector<Owned<DrawObj>> drawObjs_;
    std::size_t paintCursor_ = 0;

    Size size_{480, 360};
    bool sizeBeyondLimit_ = false;  // A side was set beyond the canvas's limit, at which `size_` holds it.
    int metalBgColor_ = kAutoColor;
    std::string bgImagePath_;
    int bgImageAlignment_ = kTiled;
    Frame frame_;
    Shadow shadow_;
    unsigned nextAutoColor_ = static_cast<unsigned>(kDataColor);
    bool canvasReady_ = false, legendLaidOut_ = false, laidOut_ = false, painted_ = false;
    // The canvas could not be given the chart's size or its shadow, or a contained chart failed.
    bool pictureFailed_ = false;

    std::shared_ptr<BaseChart> self_;  // Owns nothing; the links of other charts expire with it.
    std::weak_ptr<BaseChart> container_;

    kel::ostrstream outputStream_;
    std::string resultText_;
    std::unique_ptr<JSONBuilder> jsonModel_;
};

/// The factory of every chart kind. `arguments` go to the constructor.
template <class Chart, class... Arguments>
Chart* createChart(int width, int height, int bgColor, int edgeColor, int raisedEffect, Arguments... arguments) {
    auto chart = std::make_unique<Chart>(arguments...);
    BaseChart& base = *chart;
    base.setSize(width, height);
    base.setBackground(bgColor, edgeColor, raisedEffect);
    return chart.release();
}

}  // namespace zovella
