#pragma once

#include <zovella/polarlayer.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/canvas/datasymbol.h"
#include "engine/chart/labelfont.h"
#include "engine/chart/maptemplates.h"
#include "engine/kel/convert.h"
#include "engine/kel/ostream.h"
#include "engine/kel/views.h"
#include "engine/polar/polarpath.h"
#include "engine/polar/polarplacement.h"
#include "engine/xy/hotspot.h"
#include "engine/xy/labelstyle.h"

namespace zovella {

class PolarChartImpl;
class Shape;
class ZVParser;

/// What all polar layers share: the series, its symbols, labels, legend entry and hot spots. A kind adds `onPaint`.
class PolarLayerImpl : public virtual PolarLayer {
public:
    /// The `getMinR` of a layer without values.
    static constexpr double kNoMinR = 1e304;

    /// `index` is the layer's place in the chart.
    PolarLayerImpl(PolarChartImpl& chart, int index);

    void setData(DoubleArray data, int color, const char* name) override;
    void setAngles(DoubleArray angles) override { angles_ = kel::copyData(angles); }
    void setBorderColor(int edgeColor) override { borderColor_ = edgeColor; }
    void setLineWidth(int width) override { lineWidth_ = kel::limitPixels(width); }

    void setDataSymbol(const char* imageFile) override { symbol_.setSymbol(imageFile); }
    void setDataSymbol(const DrawArea* image) override { symbol_.setSymbol(image); }
    void setDataSymbol(int symbol, int size, int fillColor, int edgeColor, int lineWidth) override {
        symbol_.setSymbol(symbol, size, fillColor, edgeColor, lineWidth);
    }
    void setDataSymbol(IntArray polygon, int size, int fillColor, int edgeColor) override {
        symbol_.setSymbol(polygon, size, fillColor, edgeColor);
    }
    void setSymbolScale(DoubleArray sizes, ScaleType scaleType) override;

    double getMaxR() const override;
    double getMinR() const override;

    void setImageMapWidth(int width) override { imageMapWidth_ = kel::limitPixels(width); }
    const char* getImageCoor(int dataItem, int offsetX, int offsetY) override;
    const char* getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                int offsetY) override;
    void setHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr) override {
        mapTemplates_ = MapTemplates::of(url, queryFormat, extraAttr);
    }

    void setDataLabelFormat(const char* formatString) override { labelStyle_.setFormat(formatString); }
    TextBox* setDataLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) override {
        return setLabelFont(labelStyle_, font, fontSize, fontColor, fontAngle);
    }
    TextBox* addCustomDataLabel(int i, const char* label, const char* font, double fontSize, int fontColor,
                                double fontAngle) override;

    // The chart calls these once each, in this order. The radial axis is scaled before the second.
    void layoutLegend();
    void layoutChart();
    void paint();

    /// A template filled in for a point, or for the whole layer when `item` is negative. The parser owns the result.
    const std::string& formatLabel(ZVParser& parser, int item) const;

protected:
    struct Key {
        int lineWidth;
        std::unique_ptr<const Shape> icon;
    };

    /// Draws what lies under the symbols and labels.
    virtual void onPaint() = 0;
    virtual int getDefaultBorderColor() const { return canvas().halfColor(color_); }
    virtual Key getLegendKey() const;
    virtual const char* getDefaultQueryString() const { return "x={x}&label={label}&name={name}&value={value}"; }
    virtual const char* getDefaultDataLabel() const { return "{value}"; }
    /// The value of a template field that is a number; nothing for any other.
    virtual std::optional<double> numericField(const char* field, int item) const;

    const PolarChartImpl& chart() const { return chart_; }
    DrawArea& canvas() const;
    int color() const { return color_; }
    int borderColor() const { return borderColor_; }
    int lineWidth() const { return lineWidth_; }

    /// How many items have an entry for both the radius and the angle.
    int itemCount() const;
    /// `NoValue` outside the data.
    double radiusAt(int item) const { return kel::valueAt(radii_, item); }
    double angleAt(int item) const { return angles_.empty() ? item : kel::valueAt(angles_, item); }
    double angleOrIndexAt(int item) const { return item < std::ssize(angles_) ? angleAt(item) : item; }
    /// Whether an item has both of its values, and so a place on the chart.
    bool isPlotted(int item) const { return radiusAt(item) != NoValue && angleAt(item) != NoValue; }
    /// Calls `visit(item, position)` for each item that `isPlotted`, in order, with its place as laid out; for none
    /// before the layout.
    template <class Visit>
    void forEachPoint(Visit visit) const {
        if (!placement_) return;
        for (int item = 0, count = itemCount(); item < count; ++item)
            if (isPlotted(item)) visit(item, placement_->at(radiusAt(item), angleAt(item)));
    }
    /// `forEachPoint` a block at a time: calls `visit(items, places)` with spans of as many items and their places.
    template <class Visit>
    void forEachBlockOfPoints(Visit visit) const {
        if (!placement_) return;
        constexpr std::size_t kBlock = PolarPlacement::kMostAtOnce;
        std::array<int, kBlock> items;
        std::array<double, kBlock> radii, angles;
        std::array<PointF, kBlock> places;
        std::size_t taken = 0;
        const auto placeTaken = [&] {
            placement_->place(std::span(radii).first(taken), std::span(angles).first(taken),
                              std::span(places).first(taken));
            visit(std::span<const int>(items).first(taken), std::span<const PointF>(places).first(taken));
            taken = 0;
        };
        for (int item = 0, count = itemCount(); item < count; ++item) {
            if (!isPlotted(item)) continue;
            items[taken] = item;
            radii[taken] = radiusAt(item);
            angles[taken] = angleAt(item);
            if (++taken == kBlock) placeTaken();
        }
        if (taken > 0) placeTaken();
    }
    /// Whether the way back from the last plotted item to the first runs through data rather than a gap.
    bool closesThroughData(int first, int last) const { return first == 0 && last == std::ssize(radii_) - 1; }
    /// The points that are not missing, as laid out. The last one's `gap` is about the way back to the first.
    std::vector<PolarPoint> placedPoints() const;

private:
    /// Whether anything is drawn at the points: symbols or labels.
    bool marksPoints() const;
    /// Whether the points outnumber the pixels of the plot's rim that their angles span.
    bool outnumbersRimPixels() const;
    std::optional<int> scaledSymbolSize(int item) const;
    Size symbolSize(int item) const;
    void paintLabel(int item, Point center, Size symbol);
    void formatAttr(ZVParser& parser, int item, const char* field) const;
    /// Empty for a missing point.
    IntArray hotSpot(int item);

    PolarChartImpl& chart_;
    int index_;
    std::string name_;
    std::vector<double> radii_, angles_;
    int color_ = kTransparent, borderColor_ = kAutoColor;
    int lineWidth_ = 1;

    DataSymbol symbol_;
    std::vector<double> symbolScale_;
    ScaleType symbolScaleType_ = kPixelScale;

    LabelStyle labelStyle_;
    std::map<int, LabelStyle> customLabels_;

    // Where the points lie is worked out as they are drawn, so that a long series is not held twice.
    std::optional<PolarPlacement> placement_;

    MapTemplates mapTemplates_;
    int imageMapWidth_ = 10;
    HotSpot hotSpot_;
    kel::ostrstream mapText_;
};

}  // namespace zovella
