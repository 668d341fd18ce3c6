#pragma once

#include <zovella/barlayer.h>

#include <deque>
#include <map>
#include <vector>

#include "engine/xy/bar.h"
#include "engine/xy/barspacing.h"
#include "engine/xy/layerimpl.h"

namespace zovella {

/// The bar layer: its spacing and shapes, and the bars of its last painting, which its hot spots are taken from.
class BarLayerImpl final : public BarLayer, public LayerImpl {
public:
    BarLayerImpl();

    void setBarGap(double barGap, double subBarGap) override;
    void setBarWidth(int barWidth, int subBarWidth) override;
    void setMinLabelSize(int size) override { minLabelSize_ = size; }
    void setMinImageMapSize(int size) override { minImageMapSize_ = kel::limitPixels(size); }
    void setBarShape(int shape, int dataGroup, int dataItem) override;
    void setBarShape(IntArray shape, int dataGroup, int dataItem) override;
    void setIconSize(int height, int width) override;
    void setOverlapRatio(double overlapRatio, bool firstOnTop) override;

    using LayerImpl::addDataSet;
    DataSet* addDataSet(DoubleArray values, int color, const char* name) override;
    DataSet* addSingleValueDataSet(DoubleArray values, int index, int color, const char* name) override;
    int getDataOffset(int dataSet) const override;
    void layoutLegend() override;
    void setSize(int x, int y, int width, int height, bool swapXY) override;
    void paint() override;

    std::optional<LegendKey> getCustomKey(const DataSetImpl& dataSet) const override;
    IntArray getImageMap(int dataSet, int item) override;
    bool reverseImageMapOrder() const override { return firstOnTop_ == frame().swapped; }

private:
    class Painter;

    /// Where the value of a data set was drawn.
    struct BarAreaMap {
        int dataSet;
        const Bar* bar;
        BarStretch stretch;
    };

    bool isSideBySide() const { return data().combineMethod() == kSide; }
    int subBarCount() const { return isSideBySide() ? data().count() : data().groupCount(); }
    int subBarOf(int dataSet) const { return isSideBySide() ? dataSet : data()[dataSet].group(); }
    BarShape findShape(int dataSet, int item) const;
    Size iconSize(bool square) const;
    void updateLook() const;

    BarSpacing spacing_;
    bool firstOnTop_ = false;
    int minLabelSize_ = -1, minImageMapSize_ = kDefaultMinImageMapSize;
    Size iconSize_{-1, -1};
    /// By sub-bar and item, where -1 stands for all. Packed into one int, large item numbers would take the shapes of
    /// small ones.
    std::map<std::pair<int, int>, BarShape> shapes_;

    mutable BarLook look_;
    std::deque<Bar> bars_;
    /// For each item, in the order of the data sets.
    std::vector<std::vector<BarAreaMap>> areaMaps_;
    HotSpot hotSpot_;
};

}  // namespace zovella
