/*
 * Turns a layer into JSON for the chart model. The items to keep are chosen once, by pixel column
 * along the x axis, and the same index list then drives both the x values and the values of each
 * data set, which keeps them parallel. An empty list stands for all items. Items are offered in
 * data order, and a column's slots change as it and its neighbours receive items, so the choice is
 * final only after the last offer.
 */
#include "engine/xy/layerjson.h"

#include <zovella/drawarea.h>
#include <zovella/plotarea.h>
#include <zovella/xychart.h>

#include <cmath>

#include "engine/chart/jsonbuilder.h"
#include "engine/kel/numeric.h"
#include "engine/xy/layerimpl.h"

namespace zovella {

namespace {

/// Data with more items to a pixel than this is thinned.
constexpr double kDenseItemsPerPixel = 1.5;

/// Keeps for each pixel column the item nearest to its middle, and, towards a column without items, the outermost one:
/// that is the nearest item for a pointer over the empty stretch.
class ColumnThinner {
public:
    ColumnThinner(int firstColumn, int count) : firstColumn_(firstColumn), columns_(count) {}

    // Coordinates outside the columns are dropped. The test is negated so that NaN fails it too,
    // and it runs in floating point because a huge coordinate must not reach the cast to an index.
    void offer(int item, double coor) {
        const double column = kel::roundToWhole(coor);
        if (!(column >= firstColumn_ && column - firstColumn_ < static_cast<double>(columns_.size()))) return;
        const auto index = static_cast<std::size_t>(column - firstColumn_);
        const Slot offered{item, coor - column};
        if (columns_[index].centre.item == kFree)
            open(index, offered);
        else
            columns_[index].offer(offered);
    }

    /// In ascending order.
    std::vector<int> chosenItems() const {
        // Columns follow the canvas, which on a reversed axis or with unsorted x values is not the
        // order of the data, hence the sort. An item sits in one slot at most, so none appears
        // twice.
        std::vector<int> items;
        for (const Column& column : columns_)
            for (const Slot& slot : {column.left, column.centre, column.right})
                if (slot.item >= 0) items.push_back(slot.item);
        std::ranges::sort(items);
        return items;
    }

private:
    // Both marks are negative, so `chosenItems` skips them with one test. A free side can still
    // take an item; an unwanted one stays closed.
    static constexpr int kFree = -1, kUnwanted = -2;

    struct Slot {
        int item = kFree;
        double offset = 0;  ///< From the middle of the column.
    };

    struct Column {
        Slot left, centre, right;

        Slot& sideOf(Slot slot) { return slot.offset > 0 ? right : left; }

        // The centre holds the smallest distance from the middle, a side the largest. Offsets
        // -0.2, 0.3 and 0.1 arriving in this order make -0.2 the centre, put 0.3 on the right,
        // then make 0.1 the centre and move -0.2 to the left. An item at the same offset as the
        // centre adds nothing.
        void offer(Slot offered) {
            if (offered.offset == centre.offset) return;
            if (std::abs(offered.offset) < std::abs(centre.offset)) {
                // A side that is already taken lies at least as far out as the old centre, so the
                // old centre can be dropped without comparing.
                if (Slot& side = sideOf(centre); side.item == kFree) side = centre;
                centre = offered;
                return;
            }
            Slot& side = sideOf(offered);
            if (side.item == kFree || (side.item >= 0 && std::abs(offered.offset) > std::abs(side.offset)))
                side = offered;
        }
    };

    // Runs at a column's first item. The neighbours then no longer border on an empty stretch
    // here, so their facing sides are closed, discarding an item already held there. This column's
    // own sides are left alone, as earlier neighbours may have closed them.
    void open(std::size_t index, Slot centre) {
        columns_[index].centre = centre;
        if (index > 0) columns_[index - 1].right.item = kUnwanted;
        if (index + 1 < columns_.size()) columns_[index + 1].left.item = kUnwanted;
    }

    double firstColumn_;
    std::vector<Column> columns_;
};

/// None when the data is not dense enough to be thinned.
std::vector<int> thinnedItems(const LayerImpl& layer) {
    const LayerData& data = layer.data();
    XYChart& chart = *layer.chart();
    const PlotArea& plot = *chart.getPlotArea();
    const bool swapped = layer.frame().swapped;
    const int length = swapped ? plot.getHeight() : plot.getWidth();
    const auto listed = static_cast<int>(data.xPositions().values().size());
    const int itemCount = listed > 0 ? listed : data.pointCount();
    // With a length of 1000 pixels, 1500 items are still written in full and 1501 are thinned.
    if (length < 1 || itemCount <= kDenseItemsPerPixel * length) return {};

    // One column more than the length, because both edges count: a plot from 50 with length 1000
    // has columns 50 to 1050.
    ColumnThinner thinner(swapped ? plot.getTopY() : plot.getLeftX(), length + 1);
    for (int item = 0; item < itemCount; ++item)
        if (const double x = data.x(item); x != NoValue) thinner.offer(item, chart.getExactXCoor(x));
    return thinner.chosenItems();
}

void writeXData(const LayerData& data, std::span<const int> chosen, JSONBuilder& json) {
    const XPositions& x = data.xPositions();
    // Thinned items are no longer evenly spaced, so each x is written out even if the data has
    // only a range.
    if (!chosen.empty()) {
        json.attr("xValues").startArray();
        for (const int item : chosen) json.val(data.x(item));
        json.endArray();
    } else if (!x.values().empty()) {
        json.av("xValues", kel::view(x.values()));
    } else if (x.hasRange()) {
        json.av("minX", x.start()).av("maxX", x.end()).av("dss", data.pointCount());
    }
}

void writeDataSet(const DataSetImpl& dataSet, std::span<const int> chosen, JSONBuilder& json) {
    const LayerImpl& layer = dataSet.layer();
    json.startObj()
        .av("id", dataSet.getDataName())
        .av("g", dataSet.group())
        .av("color", layer.canvas()->getARGBColor(dataSet.getDataColor()))
        .av("axis", layer.chart()->getPlotArea()->getAxisIndex(dataSet.getUseYAxis()));
    const int count = chosen.empty() ? dataSet.size() : std::min(dataSet.size(), static_cast<int>(chosen.size()));
    json.attr("data").startArray();
    // The k-th value belongs to the k-th x that `writeXData` wrote.
    for (int k = 0; k < count; ++k) json.val(dataSet.getValue(chosen.empty() ? k : chosen[k]));
    json.endArray().endObj();
}

}  // namespace

void writeLayerJson(const LayerImpl& layer, JSONBuilder& json) {
    const std::vector<int> chosen = thinnedItems(layer);
    json.startObj().av("id", layer.getLayerId());
    writeXData(layer.data(), chosen, json);
    json.attr("dataSets").startArray();
    for (const auto& dataSet : layer.data()) writeDataSet(*dataSet, chosen, json);
    json.endArray().av("dcm", layer.data().combineMethod()).endObj();
}

}  // namespace zovella
