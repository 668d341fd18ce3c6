#pragma once

#include <zovella/arrays.h>
#include <zovella/constants.h>

class BaseChart;
class DrawArea;
class Mark;
class TextBox;
class ZVMLTable;

namespace zovella {
class Formatter;
class JSONBuilder;
class Projection3D;
class ZVParser;
struct AxisLabel;
struct AxisMapping;

/// How the range of an axis came about: the results of `Axis::getScaleType`.
enum ScaleState : int {
    kUntouchedScale = 0,  ///< Nothing was set; the layout chooses the range.
    kAutomaticScale = 1,  ///< The layout chooses the range, within the caller's settings.
    kEnumeratedScale = 2,
    kLinearScale = 3,
    kLogScale = 4,
    kDateScale = 5,
    kSyncedScale = 6,
    kCopiedScale = 7,
};
}  // namespace zovella

/// A value axis: it maps data values to pixels along its length, and shows ticks, labels, a title, marks and zones.
///
/// An axis belongs to its chart. So does every object that it returns; a returned text or array stays valid until the
/// next call of the same kind.
///
/// A label text may start with a tick directive: "-" asks for a minor tick and "~" for none, a "~" after either also
/// hides the text, and a backslash makes a leading "-" or "~" literal.
class Axis {
public:
    /// Makes an axis that maps 0 to 100 onto 100 pixels. Charts call this; the arguments must outlive the axis.
    static Axis* create(BaseChart* chart, DrawArea* drawArea, const zovella::Formatter* formatter);
    virtual ~Axis() = default;
    /// Releases an axis made by `create`.
    virtual void destroy() = 0;

    // Labels

    /// Sets the font, size in points, colour and angle in degrees of the labels, and returns the box that all labels
    /// take their style from. A transparent colour hides the ticks as well.
    virtual TextBox* setLabelStyle(const char* font = nullptr, double fontSize = 8, int fontColor = kTextColor,
                                   double fontAngle = 0) = 0;
    /// Sets the label template, with the fields {value} and {tickInc}. An empty one hides labels and ticks. After
    /// `setMultiFormat` or `setFormatCondition` it is appended, as the format of all labels that are left.
    virtual void setLabelFormat(const char* formatString) = 0;
    /// The text for the value `v` in the number or date format `options`. Where a label stands at `v`, it is that
    /// label's text or value.
    virtual const char* getFormattedLabel(double v, const char* options = nullptr) const = 0;
    /// Sets the distance in pixels between ticks and labels. A negative one puts the labels on the other side.
    virtual void setLabelGap(int d) = 0;
    /// Appends two formats; see the other form.
    virtual void setMultiFormat(int filter1, const char* format1, int filter2, const char* format2, int labelSpan = 1,
                                bool promoteFirst = true) = 0;
    /// Appends a format for the labels that pass `filter` (see `Chart::encodeFilter`). Earlier formats choose first,
    /// and each label keeps the `labelSpan` - 1 positions on either side free. With `promoteFirst`, the first label of
    /// the axis takes an earlier format if it was given this one.
    virtual void setMultiFormat(int filter, const char* format, int labelSpan = 1, bool promoteFirst = true) = 0;
    /// Makes the formats that follow conditional: "align" (all labels are multiples of `operand`), a comparison such as
    /// ">=" of the largest label magnitude with `operand`, "true", "false" or "else".
    virtual void setFormatCondition(const char* condition, double operand = 0) = 0;
    /// Makes the scale run from 0 to n - 1, with one label at each position, and returns the label style.
    virtual TextBox* setLabels(StringArray labels) = 0;
    virtual TextBox* setLabels(int count, const char* const* labels) = 0;
    /// The same with numbers or dates, shown with the template `formatString` or else with the axis's formats.
    /// `NoValue` leaves a position empty and `MinorTickOnly` gives it a minor tick.
    virtual TextBox* setLabels(DoubleArray labels, const char* formatString = nullptr) = 0;
    /// Puts a label at a value. A null or empty text removes the label there.
    virtual void addLabel(double pos, const char* label) = 0;
    /// Keeps every `majorTickStep`-th of the labels set so far, counted from `majorTickOffset`. Of the other positions
    /// every `minorTickStep`-th keeps a minor tick, counted from `minorTickOffset` (by default the major offset).
    virtual void setLabelStep(int majorTickStep, int minorTickStep = 0, int majorTickOffset = 0,
                              int minorTickOffset = kNotGiven) = 0;
    /// Shows the labels set so far as a table, to which rows or columns can be added, and indents the axis.
    virtual ZVMLTable* makeLabelTable() = 0;
    /// The table of the last `makeLabelTable`, or null.
    virtual ZVMLTable* getLabelTable() = 0;
    /// The text of the label at exactly `v`, or null when there is none.
    virtual const char* getLabel(double v) const = 0;

    // Look and position

    /// Sets the title and returns its box. The default font is bold.
    virtual TextBox* setTitle(const char* text, const char* font = nullptr, double fontSize = 8,
                              int fontColor = kTextColor) = 0;
    /// Places the title by an `Alignment` code, `titleGap` pixels from the labels.
    virtual void setTitlePos(int alignment, int titleGap = 3) = 0;
    /// Sets the colours. -1 gives the title the colour of the labels, and the ticks that of the axis.
    virtual void setColors(int axisColor, int labelColor = kTextColor, int titleColor = -1, int tickColor = -1) = 0;
    /// Sets the length of major ticks in pixels; minor ones get half of it. Negative ticks point into the plot area.
    virtual void setTickLength(int majorTickLen) = 0;
    virtual void setTickLength(int majorTickLen, int minorTickLen) = 0;
    /// Sets the line widths of ticks in pixels. -1 gives minor ticks the major width.
    virtual void setTickWidth(int majorTickWidth, int minorTickWidth = -1) = 0;
    /// Sets the colours of ticks. -1 gives minor ticks the major colour.
    virtual void setTickColor(int majorTickColor, int minorTickColor = -1) = 0;
    /// Sets the width of the axis line in pixels.
    virtual void setWidth(int width) = 0;
    /// Sets the length in pixels. Charts set it themselves for the axes around a plot area.
    virtual void setLength(int length) = 0;
    virtual int getLength() const = 0;
    /// Sets the direction of a radial axis, in degrees clockwise from 12 o'clock.
    virtual void setAngle(double angle) = 0;
    /// Keeps pixels at the far end (top) and at the start (bottom) of the axis free of the scale.
    virtual void setMargin(int topMargin, int bottomMargin = 0) = 0;
    virtual void setTopMargin(int topMargin) = 0;
    /// Moves both ends of the scale half a unit inwards, which leaves room for bars.
    virtual void setIndent(bool indent) = 0;
    /// Shifts the ticks along the axis by a value, or by k major steps when given as k * `TickInc`.
    virtual void setTickOffset(double offset) = 0;
    /// Shifts the labels in the same way.
    virtual void setLabelOffset(double offset) = 0;
    /// Moves the axis away from its normal position, in pixels.
    virtual void setOffset(int x, int y) = 0;
    /// The pixel position of the start of the axis, once the chart is laid out.
    virtual int getX() const = 0;
    virtual int getY() const = 0;
    /// The side of the plot area that the axis stands on: `kLeft`, `kRight`, `kTop` or `kBottom`; `kCenter` if radial.
    virtual int getAlignment() const = 0;
    /// The pixels that the axis takes beside the plot area, with ticks, labels and title.
    virtual int getThickness() = 0;

    // Scale

    /// Lets the layout choose the range. The extensions are the fractions of the axis to keep free above and below the
    /// data; a pair that adds up to 1 or more is ignored. The scale includes 0 when the data end nearer to 0 is at most
    /// `zeroAffinity` times the other. `NoValue` leaves a setting as it is.
    virtual void setAutoScale(double topExtension = 0.1, double bottomExtension = 0.1, double zeroAffinity = 0.8) = 0;
    /// Chooses whether the ends of an automatic scale are moved outwards to a tick.
    virtual void setRounding(bool roundMin, bool roundMax) = 0;
    /// Sets the least distance in pixels between automatic ticks. Below 1, the major spacing follows the direction of
    /// the labels, and there are no minor ticks.
    virtual void setTickDensity(int majorTickSpacing, int minorTickSpacing = -1) = 0;
    /// Makes the axis run from its maximum to its minimum.
    virtual void setReverse(bool reverse = true) = 0;
    /// Sets the least step between automatic ticks; seconds on a date scale.
    virtual void setMinTickInc(double value) = 0;

    /// Makes an automatic scale linear. A non-empty `formatString` becomes the label format.
    virtual void setLinearScale(const char* formatString = nullptr) = 0;
    /// Fixes a linear scale and replaces the labels by `labels`, spread evenly from end to end.
    virtual void setLinearScale(double lowerLimit, double upperLimit, StringArray labels) = 0;
    /// Fixes a linear scale with ticks at the given steps; a major step of `NoValue` makes none. With a major step of 0
    /// the layout chooses the ticks and may round the ends. A limit of `NoValue` follows the data.
    virtual void setLinearScale(double lowerLimit, double upperLimit, double majorTickInc = 0,
                                double minorTickInc = 0) = 0;
    /// The logarithmic forms of `setLinearScale`. Steps are factors, `LogTick` or `LinearTick`. Fixed limits that are
    /// not of one sign are ignored.
    virtual void setLogScale(const char* formatString = nullptr) = 0;
    virtual void setLogScale(double lowerLimit, double upperLimit, StringArray labels) = 0;
    virtual void setLogScale(double lowerLimit, double upperLimit, double majorTickInc = 0,
                             double minorTickInc = 0) = 0;
    /// Makes an automatic scale logarithmic or linear.
    virtual void setLogScale(bool logarithmic) = 0;
    /// The forms of `setLinearScale` for chart time. Steps are seconds; from 29 days on they follow the calendar, with
    /// 30 days standing for a month and 360 for a year.
    virtual void setDateScale(const char* formatString = nullptr) = 0;
    virtual void setDateScale(double lowerLimit, double upperLimit, StringArray labels) = 0;
    virtual void setDateScale(double lowerLimit, double upperLimit, double majorTickInc = 0,
                              double minorTickInc = 0) = 0;

    /// Shows `slope` * v + `intercept` wherever `axis` shows v. The ticks are those of `axis`, unless rounding of the
    /// minimum is switched off. Null, the axis itself or the destruction of `axis` ends the link.
    virtual void syncAxis(const Axis* axis, double slope = 1, double intercept = 0) = 0;
    /// Shows the scale and the labels of `axis`.
    virtual void copyAxis(const Axis* axis) = 0;

    /// The distance in pixels of a value from the start of the axis.
    virtual int getCoor(double v) const = 0;
    /// The values at the start and at the far end of the axis, once it is laid out.
    virtual double getMinValue() const = 0;
    virtual double getMaxValue() const = 0;
    /// How the range came about: 0 not set, 1 automatic, 2 enumerated, 3 linear, 4 logarithmic, 5 date, 6 synchronised,
    /// 7 copied. The layout turns 0 and 1 into 3, 4 or 5.
    virtual int getScaleType() const = 0;
    /// The values within the range that have a tick or a label, in ascending order.
    virtual DoubleArray getTicks() const = 0;

    // Marks, zones and image maps

    /// Adds a line across the plot area at a value, with an optional label.
    virtual Mark* addMark(double value, int lineColor, const char* text = nullptr, const char* font = nullptr,
                          double fontSize = 8) = 0;
    /// Adds a coloured band across the plot area, over the earlier ones.
    virtual void addZone(double startValue, double endValue, int color) = 0;
    /// The HTML image-map areas of the axis line, cut into equal segments `mapWidth` pixels wide. The templates may use
    /// {value} and {label}. Null when `url` is "{disable}".
    virtual const char* getAxisImageMap(int noOfSegments, int mapWidth, const char* url,
                                        const char* queryFormat = nullptr, const char* extraAttr = nullptr,
                                        int offsetX = 0, int offsetY = 0) const = 0;
    /// The HTML image-map areas of the labels as they were last painted.
    virtual const char* getHTMLImageMap(const char* url, const char* queryFormat = nullptr,
                                        const char* extraAttr = nullptr, int offsetX = 0, int offsetY = 0) const = 0;

    // The rest is for the engine's charts, layers and painters.

    /// The chart that made the axis.
    virtual BaseChart* getContainer() = 0;
    /// Where the axis starts, before `setOffset`. 3D charts pass engine coordinates.
    virtual void setRefPos(int x, int y, int z) = 0;
    /// An alignment code as for `getAlignment`. In 3D: 1 along x, 2 or 3 along y, 4 along -z; the sign picks the side.
    virtual void setOrientation(int orientation) = 0;
    virtual int getOrientation() const = 0;
    virtual bool isVertical() const = 0;
    /// The absolute pixel positions along the axis at which other axes cross it; `INT_MAX` for none.
    virtual void setIntersection(int first, int second) = 0;
    virtual void setVisible(bool visible) = 0;
    /// True when the axis was made visible or has anything to show.
    virtual bool getVisible() const = 0;
    virtual int getWidth() const = 0;
    /// 1 indented, 0 not indented, -1 never set (and not indented).
    virtual int getIndent() const = 0;

    /// What applies where the caller's `setAutoScale` says nothing.
    virtual void setDefaultAutoScale(double topExtension, double bottomExtension, double zeroAffinity) = 0;
    /// Fixes a linear range of item positions.
    virtual void setEnumScale(double lower, double upper) = 0;
    /// The kind of automatic scale: 0 undecided, 1 linear, 2 date, 3 logarithmic.
    virtual int getAutoScaleType() const = 0;
    /// The mapping in force or to come, through any links: enumerated, linear, logarithmic or date, as a `ScaleState`.
    virtual int resolveScaleType() const = 0;
    virtual bool isLogScale() const = 0;
    virtual bool isReversed() const = 0;
    /// Scales an automatic axis to the data, and makes the label texts. There is no data when `lower` > `upper` or
    /// either is `NoValue`.
    virtual void layout(double lower, double upper) = 0;
    /// Gives an axis that follows another its ticks. Call it after all axes are laid out; it acts only once.
    virtual void syncLayout() = 0;

    /// `getCoor` before rounding, and its inverse.
    virtual double getExactCoor(double v) const = 0;
    virtual double getValue(double coor) const = 0;
    /// A snapshot of `getExactCoor` for converting many values without virtual calls.
    virtual zovella::AxisMapping getMapping() const = 0;
    /// A value as a fraction of the range, whatever the direction and the margins, and its inverse.
    virtual double getAbsScale(double v) const = 0;
    virtual double getAbsValue(double fraction) const = 0;
    virtual bool isInRange(double v) const = 0;

    /// The offsets as values.
    virtual double getTickOffset() const = 0;
    virtual double getLabelOffset() const = 0;
    /// With ticks between the labels of an indented axis, the position that needs one on both sides; else `NoValue`.
    virtual double getExtraTick() const = 0;
    /// With `all`, every position in the table of ticks and labels; otherwise as `getTicks`.
    virtual DoubleArray getTicks2(bool all) const = 0;
    /// The pixel distances of the ticks from the start of the axis. Minor ones have the sign bit set.
    virtual IntArray getTickCoors(bool withMinor) const = 0;
    /// The number of ticks. Points the arguments at their values, offset included, and at their minor flags.
    virtual int getExactTickCoors(double** values, bool** isMinor) const = 0;
    /// The tick and label at exactly this position, or null.
    virtual zovella::AxisLabel* getAxisLabel(double position) = 0;
    virtual const zovella::AxisLabel* getAxisLabel(double position) const = 0;
    virtual const ZVMLTable* getLabelTable() const = 0;
    /// The first label format, or null.
    virtual const char* getLabelFormat() const = 0;
    /// The {label} field for a position, with the field's format; null when no label stands there.
    virtual const char* internalGetFormattedLabel(const char* format, double v) const = 0;
    /// Expands an image-map template for a position. The parser owns the result.
    virtual const char* formatAttr(zovella::ZVParser* parser, double v) const = 0;
    /// The i-th mark, or null.
    virtual Mark* getMark(int i) = 0;

    /// Paints the line, the ticks, the labels and the title.
    virtual void paint() = 0;
    /// Paint the zones and mark lines of a vertical (H) or horizontal (V) axis across a plot area whose bottom-left
    /// corner is (x, y). `secondary` continues the lines in front along the depth of a 3D plot area.
    virtual void drawZonesH(int x, int y, int width, int depthX, int depthY) const = 0;
    virtual void drawZonesV(int x, int y, int height, int depthX, int depthY) const = 0;
    virtual void drawMarkLinesH(int x, int y, int width, int depthX, int depthY, bool onTop, bool secondary) const = 0;
    virtual void drawMarkLinesV(int x, int y, int height, int depthX, int depthY, bool onTop, bool secondary) const = 0;
    /// Paint the zones and marks of a radial axis as polygons through the spoke angles, or as circles without three.
    virtual void drawZonesR(int cx, int cy, DoubleArray angles) const = 0;
    virtual void drawMarkLinesR(int cx, int cy, DoubleArray angles, bool onTop) const = 0;
    /// Paints the ticks, lengthened by the wall that they cross, and the labels of a 3D axis.
    virtual void paint3DBack(const zovella::Projection3D* projection, int wallThickness) = 0;
    /// Paints the line and the title of a 3D axis.
    virtual void paint3DFront(const zovella::Projection3D* projection) = 0;
    /// Writes the axis's object of the chart model.
    virtual void JSONize(zovella::JSONBuilder& json) = 0;
};
