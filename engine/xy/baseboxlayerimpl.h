#pragma once

#include <zovella/boxlayers.h>

#include <optional>
#include <span>

#include "engine/xy/layerimpl.h"

namespace zovella {

/// How far a box item reaches from its centre towards smaller and towards larger x pixels.
struct HalfWidths {
    int left = 0, right = 0;
};

/// Draws the pieces of one box item at data values, and notes the extent of what it drew.
class ItemPainter {
public:
    ItemPainter(const LayerImpl& layer, const CoorMapping& yMapping, int xCoor, HalfWidths half)
        : layer_(layer), yMapping_(yMapping), x_(xCoor), half_(half) {}

    HalfWidths halfWidths() const { return half_; }
    /// On the canvas.
    const std::optional<Rect>& extent() const { return extent_; }

    // Each draws nothing when one of its values is `NoValue`.

    /// A line through the item's centre.
    void stem(double value1, double value2, int color);
    /// A line across the item, between two offsets from its centre.
    void crossLine(double value, int fromOffset, int toOffset, int color);
    /// A box as wide as the item, filled with the main colour.
    void box(double value1, double value2, int edgeColor);

private:
    void line(Point from, Point to, int color);
    void include(Point a, Point b);

    const LayerImpl& layer_;
    const CoorMapping& yMapping_;
    int x_;
    HalfWidths half_;
    std::optional<Rect> extent_;
};

/// The widths, labels and hot spots of the layers that draw each item from several data sets.
class BaseBoxLayerImpl : public virtual BaseBoxLayer, public LayerImpl {
public:
    void setDataGap(double gap) override { dataGap_ = gap; }
    void setDataWidth(int width) override;
    void setMinImageMapSize(int size) override { minImageMapSize_ = kel::limitPixels(size); }

    void paint() override;
    void formatAttr(ZVParser& parser, const char* field, const DataItem& item) override;
    void prepareImageMap() override { half_ = halfWidths(); }
    IntArray getImageMap(int dataSet, int item) override;
    bool isDependOnDataSet(std::string_view) const override { return false; }

protected:
    /// `fields` are the template fields that read the first data sets. They must outlive the layer.
    explicit BaseBoxLayerImpl(std::span<const std::string_view> fields) : fields_(fields) {}

    /// Called only while there are at least two data sets.
    virtual void drawItem(ItemPainter& painter, int item) = 0;

private:
    HalfWidths halfWidths() const;
    void drawLabel(int item, int xCoor, Rect extent);

    std::span<const std::string_view> fields_;
    double dataGap_ = 0;  ///< `NoValue`: `dataWidth_` applies.
    int dataWidth_ = 1;
    int minImageMapSize_ = kDefaultMinImageMapSize;
    HalfWidths half_;
    HotSpot hotSpot_;
};

}  // namespace zovella
