#pragma once

#include <zovella/threedscatterchart.h>

#include <string>
#include <vector>

#include "engine/canvas/datasymbol.h"

namespace zovella {

class ZVParser;

/// One point of a group, in the units of the data.
struct ScatterItem {
    double x = 0, y = 0, z = 0;
    int index = 0;
};

/// The range of the data along each axis. It starts empty.
struct ScatterExtent {
    Interval x{NoValue, -NoValue}, y = x, z = x;
};

class ThreeDScatterGroupImpl final : public ThreeDScatterGroup {
public:
    ThreeDScatterGroupImpl(ThreeDChart& chart, int index, const char* name, DoubleArray x, DoubleArray y,
                           DoubleArray z);

    void setDataSymbol(int symbol, int size, int fillColor, int edgeColor, int lineWidth) override;
    void setDataSymbol(const char* imageFile) override;
    void setDataSymbol(const DrawArea* image) override;
    void setDataSymbol(IntArray polygon, int size, int fillColor, int edgeColor) override;
    void setDropLine(int dropLineColor, int dropLineWidth) override;
    void setLegendIcon(int width, int height, int color) override;

    void widen(ScatterExtent& extent) const;
    /// How many points there are, including those with missing values.
    std::size_t itemCount() const;
    /// The point of `index`, which is below `itemCount`.
    ScatterItem item(std::size_t index) const;

    /// Makes the picture of the symbol, and adds the key to the legend.
    void layoutLegend();
    /// Settles the colours of the symbol. The colour axis must have been laid out.
    void layoutChart();

    /// The symbol at its own size; null when the group has none.
    const DrawArea* picture() const { return symbol_.getSymbol(); }
    /// The size of the symbol on the chart, which its picture may not have.
    Size symbolSize() const { return symbol_.naturalSize(); }
    bool hasDropLine() const { return dropLineColor_ != kTransparent && dropLineWidth_ > 0; }
    void paintSymbol(Point center, double z);
    void paintDropLine(PointF from, PointF to, double z) const;

    /// Answers the current field of a legend or image-map template.
    void answerField(ZVParser& parser, const char* name, const ScatterItem& item) const;
    int index() const { return index_; }

private:
    class KeyIcon;
    class KeyText;

    void setSymbolColors(int mainColor, int edgeColor);
    void makePicture();
    /// Make `kSameAsMainColor` stand for the colour of a point, or for that of the legend icon.
    void usePointColor(double z) const;
    void useIconColor() const;

    ThreeDChart& chart_;
    DrawArea& canvas_;
    const int index_;
    const std::string name_;
    const std::vector<double> x_, y_, z_;

    DataSymbol symbol_;
    bool pictureMade_ = false, colorsSettled_ = false;
    int mainColor_ = kTransparent, edgeColor_ = kLineColor;
    int dropLineColor_ = kTransparent, dropLineWidth_ = 0;
    Size iconSize_{-1, -1};
    int iconColor_ = kAutoColor;
};

}  // namespace zovella
