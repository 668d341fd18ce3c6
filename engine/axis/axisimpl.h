#pragma once

#include <zovella/axis.h>
#include <zovella/owned.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/axis/autoscaler.h"
#include "engine/axis/axismapping.h"
#include "engine/axis/axispainter.h"
#include "engine/axis/formatplan.h"
#include "engine/axis/ticktable.h"

namespace zovella {

/// The value axis. It joins a scale, a table of ticks, label formats and a look; the work on each of these is done
/// elsewhere. The operations are defined by topic: look and painting in axisimpl.cpp, ranges in
/// axisscale.cpp, coordinates in axiscoordinates.cpp, ticks and labels in axisticks.cpp.
class AxisImpl : public virtual Axis {
public:
    /// `chart` may be null.
    AxisImpl(BaseChart* chart, DrawArea* drawArea, const Formatter* formatter);
    AxisImpl(const AxisImpl&) = delete;
    AxisImpl& operator=(const AxisImpl&) = delete;
    ~AxisImpl() override;
    void destroy() override { delete this; }
    BaseChart* getContainer() override { return chart_; }

    // Look and position
    TextBox* setLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) override;
    void setLabelGap(int d) override;
    TextBox* setTitle(const char* text, const char* font, double fontSize, int fontColor) override;
    void setTitlePos(int alignment, int titleGap) override;
    void setColors(int axisColor, int labelColor, int titleColor, int tickColor) override;
    void setTickLength(int majorTickLen) override;
    void setTickLength(int majorTickLen, int minorTickLen) override;
    void setTickWidth(int majorTickWidth, int minorTickWidth) override;
    void setTickColor(int majorTickColor, int minorTickColor) override;
    void setWidth(int width) override;
    int getWidth() const override { return look_.axisWidth; }
    void setLength(int length) override;
    int getLength() const override { return length_; }
    void setAngle(double angle) override;
    void setRefPos(int x, int y, int z) override;
    void setOffset(int x, int y) override;
    int getX() const override { return look_.origin().x; }
    int getY() const override { return look_.origin().y; }
    void setOrientation(int orientation) override { look_.orientation = orientation; }
    int getOrientation() const override { return look_.orientation; }
    int getAlignment() const override { return look_.orientation; }
    bool isVertical() const override { return look_.isVertical(); }
    void setIntersection(int first, int second) override { look_.intersections = {first, second}; }
    void setVisible(bool visible) override { look_.visible = visible; }
    bool getVisible() const override;
    int getThickness() override;

    // Marks, zones and output
    Mark* addMark(double value, int lineColor, const char* text, const char* font, double fontSize) override;
    Mark* getMark(int i) override;
    void addZone(double startValue, double endValue, int color) override;
    void paint() override;
    void drawZonesH(int x, int y, int width, int depthX, int depthY) const override;
    void drawZonesV(int x, int y, int height, int depthX, int depthY) const override;
    void drawZonesR(int cx, int cy, DoubleArray angles) const override;
    void drawMarkLinesH(int x, int y, int width, int depthX, int depthY, bool onTop, bool secondary) const override;
    void drawMarkLinesV(int x, int y, int height, int depthX, int depthY, bool onTop, bool secondary) const override;
    void drawMarkLinesR(int cx, int cy, DoubleArray angles, bool onTop) const override;
    void paint3DBack(const Projection3D* projection, int wallThickness) override;
    void paint3DFront(const Projection3D* projection) override;
    const char* getAxisImageMap(int noOfSegments, int mapWidth, const char* url, const char* queryFormat,
                                const char* extraAttr, int offsetX, int offsetY) const override;
    const char* getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                int offsetY) const override;
    void JSONize(JSONBuilder& json) override;

    // Choosing the range
    void setAutoScale(double topExtension, double bottomExtension, double zeroAffinity) override;
    void setDefaultAutoScale(double topExtension, double bottomExtension, double zeroAffinity) override;
    void setRounding(bool roundMin, bool roundMax) override;
    void setTickDensity(int majorTickSpacing, int minorTickSpacing) override;
    void setMinTickInc(double value) override { autoScaler_.minTickInc = value; }
    void setLinearScale(const char* formatString) override;
    void setLinearScale(double lowerLimit, double upperLimit, StringArray labels) override;
    void setLinearScale(double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc) override;
    void setLogScale(const char* formatString) override;
    void setLogScale(double lowerLimit, double upperLimit, StringArray labels) override;
    void setLogScale(double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc) override;
    void setLogScale(bool logarithmic) override;
    void setDateScale(const char* formatString) override;
    void setDateScale(double lowerLimit, double upperLimit, StringArray labels) override;
    void setDateScale(double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc) override;
    void setEnumScale(double lower, double upper) override;
    void layout(double lower, double upper) override;
    int getScaleType() const override { return scaleType_; }
    int getAutoScaleType() const override { return static_cast<int>(autoScaler_.scaleType); }

    // Coordinates, through any axis that this one follows
    void syncAxis(const Axis* axis, double slope, double intercept) override;
    void copyAxis(const Axis* axis) override;
    void syncLayout() override;
    void setReverse(bool reverse) override { reverse_ = reverse; }
    void setMargin(int topMargin, int bottomMargin) override;
    void setTopMargin(int topMargin) override { setMargin(topMargin, bottomMargin_); }
    void setIndent(bool indent) override { indent_ = indent; }
    int getIndent() const override { return indent_ ? *indent_ : -1; }
    int resolveScaleType() const override;
    bool isLogScale() const override { return resolveScaleType() == kLogScale; }
    double getMinValue() const override;
    double getMaxValue() const override;
    bool isReversed() const override { return getMinValue() > getMaxValue(); }
    bool isInRange(double v) const override;
    int getCoor(double v) const override { return kel::roundPixels(getExactCoor(v)); }
    double getExactCoor(double v) const override;
    double getValue(double coor) const override;
    double getAbsScale(double v) const override;
    double getAbsValue(double fraction) const override;
    AxisMapping getMapping() const override;
    void setTickOffset(double offset) override { tickOffset_ = offset; }
    void setLabelOffset(double offset) override { labelOffset_ = offset; }
    double getTickOffset() const override { return effectiveOffset(&AxisImpl::tickOffset_); }
    double getLabelOffset() const override { return effectiveOffset(&AxisImpl::labelOffset_); }

    // Ticks and labels
    void setLabelFormat(const char* formatString) override;
    const char* getLabelFormat() const override;
    void setMultiFormat(int filter1, const char* format1, int filter2, const char* format2, int labelSpan,
                        bool promoteFirst) override;
    void setMultiFormat(int filter, const char* format, int labelSpan, bool promoteFirst) override;
    void setFormatCondition(const char* condition, double operand) override;
    TextBox* setLabels(StringArray labels) override;
    TextBox* setLabels(int count, const char* const* labels) override { return setLabels(StringArray{count, labels}); }
    TextBox* setLabels(DoubleArray labels, const char* formatString) override;
    void addLabel(double pos, const char* label) override;
    void setLabelStep(int majorTickStep, int minorTickStep, int majorTickOffset, int minorTickOffset) override;
    ZVMLTable* makeLabelTable() override;
    ZVMLTable* getLabelTable() override { return labelTables_.empty() ? nullptr : labelTables_.back().get(); }
    const ZVMLTable* getLabelTable() const override {
        return labelTables_.empty() ? nullptr : labelTables_.back().get();
    }
    AxisLabel* getAxisLabel(double position) override { return labels_.find(position); }
    const AxisLabel* getAxisLabel(double position) const override { return labels_.find(position); }
    const char* getLabel(double v) const override;
    const char* getFormattedLabel(double v, const char* options) const override;
    const char* internalGetFormattedLabel(const char* format, double v) const override;
    const char* formatAttr(ZVParser* parser, double v) const override;
    double getExtraTick() const override;
    DoubleArray getTicks() const override { return getTicks2(false); }
    DoubleArray getTicks2(bool all) const override;
    IntArray getTickCoors(bool withMinor) const override;
    int getExactTickCoors(double** values, bool** isMinor) const override;

protected:
    /// Where a tick is drawn, as a value.
    struct PlacedTick {
        double value;
        bool minor;
    };
    /// The least distances between automatic ticks in pixels; below 1 when not set.
    struct TickDensity {
        int major = -1, minor = -1;
    };

    DrawArea* drawArea() const { return drawArea_; }
    AxisLook& look() { return look_; }
    const AxisLook& look() const { return look_; }
    TickDensity tickDensity() const { return density_; }
    /// The distance in pixels that automatic major ticks keep.
    int majorTickSpacing() const;
    std::vector<PlacedTick> placedTicks() const;
    /// The extent of what `paint` draws.
    Bounds measure();
    /// Stops following the leading axis when a scale set since has taken the place of the following; the scale stays.
    void dropOverruledLeader();

private:
    /// The link to the axis that this one follows.
    struct Link {
        AxisImpl* leader = nullptr;
        SyncFormula formula;
        mutable bool busy = false;  ///< A question to the leader is under way.
        bool ticksTaken = false;
    };

    /// What `question` gives for the leader, or `inCircle` when the links lead back to this axis.
    template <class Result, class Question>
    Result askLeader(Result inCircle, Question question) const;
    void follow(const Axis* axis, SyncFormula formula, ScaleState state);
    void unfollow();
    /// A colour axis takes only its values from the leader, and keeps its own pixels.
    bool sharesPixels() const { return link_.leader && !look_.colorAxisMode; }
    PixelScale pixelScale() const;
    AxisMapping valueMapping() const;
    double effectiveOffset(double AxisImpl::*offset) const;
    double offsetAsValue(double offset) const;

    void fixScale(ValueScale scale, ScaleState state);
    void setAutoScaleType(AutoScaleType type, const char* formatString);
    void limitAutoScale(AutoScaleType type, double lowerLimit, double upperLimit);
    void autoScale(double lower, double upper);
    TickCounts tickCounts() const;
    bool ticksOnMultiples() const { return autoScaler_.roundMin == Rounding::kOff; }
    void copyLeaderLabels();
    void mirrorLeaderTicks();
    void chooseOwnTicks();
    void layoutLabels();
    /// Whether `getTicks` lists a position.
    bool isListed(double position, const AxisLabel& label) const;

    /// The pixels of a zone's ends, within the axis.
    std::pair<int, int> zoneCoors(const Zone& zone) const;

    BaseChart* chart_;
    DrawArea* drawArea_;
    const Formatter* formatter_;

    ScaleState scaleType_ = kUntouchedScale;
    ValueScale scale_;
    AutoScaler autoScaler_;
    double fixedMin_ = NoValue, fixedMax_ = NoValue;  ///< They take the place of the ends of the data.
    TickDensity density_;
    Link link_;
    std::vector<AxisImpl*> followers_;  ///< They may belong to other charts and outlive this axis.

    int length_ = 100;
    int topMargin_ = 0, bottomMargin_ = 0;
    bool reverse_ = false;
    std::optional<bool> indent_;

    TickTable labels_;
    LabelFormats formats_;
    double tickOffset_ = 0, labelOffset_ = 0;
    std::vector<Owned<ZVMLTable>> labelTables_;  ///< The last one is shown; callers may still hold the others.
    AxisLook look_;

    // What the results of the query operations point into.
    mutable std::vector<double> tickPositions_, tickValues_;
    mutable std::vector<int> tickCoors_;
    mutable std::unique_ptr<bool[]> tickIsMinor_;
    mutable kel::ostrstream mapBuffer_;
};

}  // namespace zovella
