#pragma once

#include <zovella/arrays.h>
#include <zovella/constants.h>

class DrawArea;
class DrawObj;
class LegendBox;
class Line;
class MultiChart;
class TextBox;
class ZVMLTable;

namespace zovella {
class Formatter;
class JSONBuilder;
class LegendBoxImpl;
class ZVParser;
}  // namespace zovella

/// What every kind of chart can do.
///
/// A chart is described first, then laid out once and painted once, by the first `makeChart`. Later calls paint only
/// the texts, lines and tables added since. Measures are in pixels, font sizes in points. Texts and arrays are copied,
/// and a null text is the empty one. Every object that a chart returns belongs to it and lives as long as it does.
class BaseChart {
public:
    virtual ~BaseChart() = default;
    /// Deletes the chart and everything that it owns.
    virtual void destroy() = 0;

    // Size, background and frame

    /// Sets the size, at first 480 by 360. It erases a canvas that is already in use. A side beyond 2^24 is held at
    /// 2^24, and the chart's picture then fails (see `makeChart`).
    virtual void setSize(int width, int height) = 0;
    /// The width that was set, without a drop shadow.
    virtual int getWidth() const = 0;
    /// The height that was set, without a drop shadow.
    virtual int getHeight() const = 0;
    /// The chart's left edge on the outermost multi-chart that shows it; 0 when none does.
    virtual int getAbsOffsetX() const = 0;
    /// The chart's top edge on the outermost multi-chart that shows it; 0 when none does.
    virtual int getAbsOffsetY() const = 0;
    /// Sets the background, which is palette entry 0, and the border, with a raised (positive) or sunken (negative)
    /// edge of `raisedEffect` pixels. It erases a canvas that is already in use.
    virtual void setBackground(int color, int edgeColor = kTransparent, int raisedEffect = 0) = 0;
    /// Sets the colour of the border alone.
    virtual void setBorder(int color) = 0;
    /// Rounds the top-left, top-right, bottom-right and bottom-left corners; a radius of -1 repeats `r1`.
    /// `extColor` fills what lies outside them, and behind a drop shadow.
    virtual void setRoundedFrame(int extColor = 0xFFFFFF, int r1 = 10, int r2 = -1, int r3 = -1, int r4 = -1) = 0;
    /// Tiles the background with an image file. A file that cannot be read is left out.
    virtual void setWallpaper(const char* path) = 0;
    /// Puts an image file on the background at an `Alignment` from 1 to 9; any other value tiles it.
    virtual void setBgImage(const char* path, int alignment = kCenter) = 0;
    /// Gives the chart a shadow, for which the picture grows. An `offsetY` of 0x7FFFFFFF repeats `offsetX`;
    /// `kTransparent` removes the shadow.
    virtual void setDropShadow(int color = 0xAAAAAA, int offsetX = 5, int offsetY = 0x7FFFFFFF, int blurRadius = 5) = 0;
    /// Names the colour that is written as transparent; see `DrawArea::setTransparentColor`.
    virtual void setTransparentColor(int color) = 0;
    /// Switches the smoothing of shapes, and chooses that of text from `TextAntiAlias`.
    virtual void setAntiAlias(bool shapeAntiAlias = true, int textAntiAlias = kAutoAntiAlias) = 0;
    /// Sets the folders in which image files are looked for; see `DrawArea::setSearchPath`.
    virtual void setSearchPath(const char* path) = 0;
    /// Makes SVG output hold shapes and text instead of an embedded image. Call it before anything is drawn.
    virtual void enableVectorOutput() = 0;

    // Titles, texts, lines, tables and the legend

    /// Adds a title across the top. An empty font is "bold".
    virtual TextBox* addTitle(const char* text, const char* font = nullptr, double fontSize = 12,
                              int fontColor = kTextColor, int bgColor = kTransparent, int edgeColor = kTransparent) = 0;
    /// Adds a title along the edge that `alignment` names, or in the centre. At `kLeft` and `kRight` it reads upwards.
    virtual TextBox* addTitle(int alignment, const char* text, const char* font = nullptr, double fontSize = 12,
                              int fontColor = kTextColor, int bgColor = kTransparent, int edgeColor = kTransparent) = 0;
    /// Adds a text whose `alignment` point lies on (x, y), turned counter-clockwise by `angle` degrees.
    virtual TextBox* addText(int x, int y, const char* text, const char* font = nullptr, double fontSize = 8,
                             int fontColor = kTextColor, int alignment = kTopLeft, double angle = 0,
                             bool vertical = false) = 0;
    /// Adds a straight line from (x1, y1) to (x2, y2), `lineWidth` pixels wide.
    virtual Line* addLine(int x1, int y1, int x2, int y2, int color = kLineColor, int lineWidth = 1) = 0;
    /// Adds an empty table whose `alignment` point lies on (x, y).
    virtual ZVMLTable* addTable(int x, int y, int alignment, int cols, int rows) = 0;
    /// Shows the legend at (x, y), in one column or else in wrapping rows. A chart has one legend; a second call
    /// changes it.
    virtual LegendBox* addLegend(int x, int y, bool vertical = true, const char* font = nullptr,
                                 double fontSize = 10) = 0;
    /// Shows the legend in 1 to 1000 columns, in as many as fit (`kAutoGrid`), or in wrapping rows (0).
    /// Any other count is 1.
    virtual LegendBox* addLegend2(int x, int y, int noOfCols, const char* font = nullptr, double fontSize = 10) = 0;
    /// The legend, never null. It is shown only once it has a position.
    virtual LegendBox* getLegend() = 0;

    // The canvas

    /// The canvas, sized and filled with the background. What is drawn on it before `makeChart` lies under the chart.
    virtual DrawArea* getDrawArea() = 0;
    /// Returns the canvas after noting its state, so that `removeDynamicLayer` can undo what is drawn from now on.
    virtual DrawArea* initDynamicLayer() = 0;
    /// Undoes what was drawn since `initDynamicLayer`.
    virtual void removeDynamicLayer() = 0;

    // The palette: entry 0 is the background, 1 the lines, 2 the texts, and the data colours start at 8.

    /// Sets one entry, named by its index or as `kPalette + index`.
    virtual void setColor(int paletteEntry, int color) = 0;
    /// Sets the entries from 0 on.
    virtual void setColors(IntArray colors) = 0;
    /// Sets the entries from 0 on to a list that ends with -1.
    virtual void setColors(const int* colors) = 0;
    /// Sets the entries from `paletteEntry` on.
    virtual void setColors(int paletteEntry, IntArray colors) = 0;
    /// Sets the entries from `paletteEntry` on to a list that ends with -1.
    virtual void setColors(int paletteEntry, const int* colors) = 0;
    /// The colour that a word such as `kPalette + index` stands for.
    virtual int getColor(int paletteEntry) = 0;
    /// The next data colour: `kDataColor`, then `kDataColor + 1`, and so on.
    virtual int autoColor() = 0;

    // Derived colours. Each works as the `DrawArea` operation of its name, and its result is valid on this chart only.

    /// The colour at half its brightness.
    virtual int halfColor(int color) = 0;
    /// The colour made brighter (above 1) or darker (below 1).
    virtual int adjustBrightness(int color, double brightness) = 0;
    /// A colour that draws lines dashed, by a pattern such as `kDashLine`.
    virtual int dashLineColor(int color, int patternCode = kDashLine) = 0;
    /// A colour that repeats a bitmap of `height` rows, starting at (startX, startY).
    virtual int patternColor(IntArray colors, int height, int startX = 0, int startY = 0) = 0;
    /// The same for `width` times `height` colours at `colors`.
    virtual int patternColor(const int* colors, int width, int height, int startX, int startY) = 0;
    /// A colour that repeats an image file.
    virtual int patternColor(const char* file, int startX = 0, int startY = 0) = 0;
    /// A repeating gradient between two points.
    virtual int gradientColor(int startX, int startY, int endX, int endY, int startColor, int endColor) = 0;
    /// A repeating gradient of position and colour pairs, with positions from 0 to 256, in the direction `angle`.
    virtual int gradientColor(IntArray colors, double angle = 90, double scale = 1, int startX = 0, int startY = 0) = 0;
    /// The same for a list that ends with the pair of position 256.
    virtual int gradientColor(const int* colors, double angle = 90, double scale = 1, int startX = 0,
                              int startY = 0) = 0;
    /// A gradient between two points, which repeats beyond them when `periodic`.
    virtual int linearGradientColor(int startX, int startY, int endX, int endY, int startColor, int endColor,
                                    bool periodic = false) = 0;
    /// The same through position and colour pairs.
    virtual int linearGradientColor(int startX, int startY, int endX, int endY, IntArray colors,
                                    bool periodic = false) = 0;
    /// A gradient from the centre of an ellipse to its edge, which repeats beyond it when `periodic`.
    virtual int radialGradientColor(int cx, int cy, int rx, int ry, int startColor, int endColor,
                                    bool periodic = false) = 0;
    /// The same through position and colour pairs.
    virtual int radialGradientColor(int cx, int cy, int rx, int ry, IntArray colors, bool periodic = false) = 0;

    // Fonts, numbers and dates

    /// Sets the fonts that the names "normal", "bold", "italic" and "boldItalic" stand for.
    virtual void setDefaultFonts(const char* normal, const char* bold = nullptr, const char* italic = nullptr,
                                 const char* boldItalic = nullptr) = 0;
    /// Sets one entry of the font table; see `DrawArea::setFontTable`.
    virtual void setFontTable(int index, const char* font) = 0;
    /// Sets how numbers are written where a format does not say; '~' means no such character.
    virtual void setNumberFormat(char thousandSeparator = '~', char decimalPointChar = '.', char signChar = '-') = 0;
    /// Sets the 12 month names, from January. Those left out become empty.
    virtual void setMonthNames(StringArray names) = 0;
    /// Sets the 7 weekday names, from Sunday. Those left out become empty.
    virtual void setWeekDayNames(StringArray names) = 0;
    /// Sets the texts for the two halves of the day.
    virtual void setAMPM(const char* am, const char* pm) = 0;
    /// Adds an array that templates can read. The arrays are numbered from 0: "{field0}" and "{diField0}" are the
    /// element of the data item, "{dsField0}" that of the data set.
    virtual void addExtraField(StringArray texts) = 0;
    /// Adds an array of numbers or chart times that templates can read.
    virtual void addExtraField(DoubleArray values) = 0;
    /// Writes `value` by a number format ("2,"), a date format ("yyyy-mm-dd") or a template ("{value|1} km").
    /// Copy the text before the next call on this chart.
    virtual const char* formatValue(double value, const char* format) = 0;

    // Layout and output

    /// Lays out the legend alone, so that its size can be read, and returns it; null when the chart has none.
    virtual LegendBox* layoutLegend() = 0;
    /// Lays out the legend and the content, so that scales and positions can be read.
    virtual void layout() = 0;
    /// Paints the chart and returns its canvas.
    ///
    /// Every form of `makeChart` fails when the canvas does not hold the chart's picture: when it cannot be given the
    /// chart's size (more than 2^28 pixels, or 2^24 on a side, as `DrawArea::setSize` says) or the room for its drop
    /// shadow, or when a chart inside a `MultiChart` fails. This form then gives null. The chart is laid out all the
    /// same, and its image map and model are as usual.
    virtual DrawArea* makeChart() = 0;
    /// Paints the chart and writes it to a file, in the format of the extension (PNG for an unknown one).
    /// False when the file cannot be written or the picture fails; an empty path only paints.
    virtual bool makeChart(const char* path) = 0;
    /// Paints the chart and encodes it in an `ImageFormat`. The bytes are valid until the next output; there are none
    /// when encoding or the picture fails.
    virtual MemBlock makeChart(int format) = 0;
    /// The same with the bytes given through `data` and `len`; false, null and 0 when encoding or the picture fails.
    virtual bool makeChart(int format, const char** data, int* len) = 0;
    /// The HTML areas of the laid-out chart's content, moved by the offsets; null or empty when there are none.
    /// Each links to `url` with the query `queryFormat` and carries `extraAttr`; all three are templates, and an empty
    /// query is the chart's own. The text is valid until the next call.
    virtual const char* getHTMLImageMap(const char* url, const char* queryFormat = nullptr,
                                        const char* extraAttr = nullptr, int offsetX = 0, int offsetY = 0) = 0;
    /// The size of the picture and the place of the plot area, for `ViewPortManager::setChartMetrics`.
    /// The text is valid until the next call of this or `formatValue`.
    virtual const char* getChartMetrics() = 0;
    /// The laid-out chart as JSON for a viewer in a browser, valid until the next call. `options` is ignored. The text
    /// is pure ASCII, and its texts carry "<", ">" and "&" as escapes, so it can be put in a page's script as it is.
    virtual const char* getJsChartModel(const char* options = nullptr) = 0;

    // For the engine's own use.

    /// Names the multi-chart that shows this chart.
    virtual void setContainer(MultiChart* container) = 0;
    /// The canvas as it is, perhaps not yet sized.
    virtual DrawArea* getRawDrawArea() = 0;
    virtual zovella::Formatter* getFormatter() const = 0;
    /// The legend with its internal operations. Unlike `getLegend` it makes none, and is null when there is none.
    virtual zovella::LegendBoxImpl* findLegend() const = 0;
    /// Answers the parser's current field from the extra fields; false when `fieldName` is not one of them.
    virtual bool formatCustomAttr(zovella::ZVParser* parser, const zovella::Formatter* formatter, int dataSet,
                                  int dataItem, const char* fieldName) const = 0;
    /// The part of a series that the chart shows.
    virtual DoubleArray filterData(DoubleArray data) const = 0;
    virtual StringArray filterData(StringArray data) const = 0;
    /// Takes ownership of `object`, paints it with the chart, and returns it.
    virtual DrawObj* addDrawObj(DrawObj* object) = 0;

    /// The groups of `getProperty`. Add the `Alignment` of a corner or a side.
    enum Property : int { kFrameRadius = 0x100, kPlotAreaEdge = 0x200 };
    virtual double getProperty(int code) const = 0;
    /// Writes the chart's model as one JSON value, or nothing.
    virtual void onJSONize(zovella::JSONBuilder& json) = 0;
};
