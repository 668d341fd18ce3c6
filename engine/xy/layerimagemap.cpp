/*
 * Turns the hot spots of a layer's items into HTML areas or one coordinate string. Both are
 * written to one text buffer that is cleared first, so a returned pointer holds only until the
 * next request that clears it. The templates are settled before anything else, and without them no
 * item is visited. The layer then prepares itself, and its hot spots pass through one filter that
 * may answer from a shared box, so a hot spot has to be used before the next one is fetched.
 */
#include "engine/xy/layerimagemap.h"

#include <array>

#include "engine/chart/imagemap.h"
#include "engine/xy/layerimpl.h"

namespace zovella {

namespace {

constexpr int kRectCoors = 4;
/// A polygon thinner than this is hard to hit, and becomes the box around it.
constexpr int kMinPolygonSpan = 3;

}  // namespace

const char* LayerImageMap::writeAreas(const MapTemplates& given, Point offset) {
    const std::optional<AreaTemplates> templates = combineTemplates(own_, given, layer_.getDefaultQueryString());
    if (!templates) return nullptr;

    text_.clear();
    layer_.prepareImageMap();
    writeItems(templates->link, templates->attributes, offset);
    return text_.ensureNullTerminated();
}

void LayerImageMap::writeItems(std::string_view link, std::string_view extraAttr, Point offset) {
    const LayerData& data = layer_.data();
    ZVParser linkParser(link, kEscapeUrl), attrParser(extraAttr, kEscapeHtml);
    // Aggregate areas have a negative data set and use slot 0, so there is a slot even without
    // data sets.
    std::vector<std::array<int, kRectCoors>> lastRects(std::max(data.count(), 1));

    const auto writeArea = [&](int dataSet, int item) {
        const IntArray coords = hotSpot(dataSet, item);
        if (coords.len == kRectCoors) {
            auto& last = lastRects[std::max(dataSet, 0)];
            // A covered rectangle is not stored, so the items after it are still compared with the
            // last one that was kept.
            if (layer_.isAinB(coords, kel::view(last))) return;
            std::copy_n(coords.data, kRectCoors, last.begin());
        }
        if (!areCoorsValid(coords)) return;
        const DataItem at{dataSet, item, data.value(dataSet, item)};
        makeHTMLImageMap(text_, coords, offset.x, offset.y, layer_.fillTemplate(linkParser, at),
                         layer_.fillTemplate(attrParser, at));
    };

    // A browser takes the first area that it hits, so the items that are painted last come first.
    const bool ascending = layer_.isXReversed();
    // One template that depends on the data set is enough to need separate areas.
    const bool perDataSet = layer_.isDependOnDataSet(link) || layer_.isDependOnDataSet(extraAttr);
    const bool lastSetFirst = layer_.reverseImageMapOrder();
    int itemCount = 0;
    for (const auto& dataSet : data) itemCount = std::max(itemCount, dataSet->size());

    for (int k = 0; k < itemCount; ++k) {
        const int item = ascending ? k : itemCount - 1 - k;
        if (!perDataSet) {
            writeArea(kAggregate, item);
            continue;
        }
        const std::span<const int> sets = data.setsAt(item);
        for (std::size_t s = 0; s < sets.size(); ++s) writeArea(sets[lastSetFirst ? sets.size() - 1 - s : s], item);
    }
}

const char* LayerImageMap::writeCoor(int dataSet, int item, Point offset) {
    text_.clear();
    layer_.prepareImageMap();
    return makeImageCoor(text_, hotSpot(dataSet, item), offset.x, offset.y) ? text_.ensureNullTerminated() : nullptr;
}

IntArray LayerImageMap::hotSpot(int dataSet, int item) {
    const LayerData& data = layer_.data();
    // A negative data set stands for the whole item and is checked against the point count, others
    // against their own size, so the kind is asked only about existing items.
    const int itemCount = dataSet < 0 ? data.pointCount() : data.contains(dataSet) ? data[dataSet].size() : 0;
    if (item < 0 || item >= itemCount) return {};
    const IntArray coords = layer_.getImageMap(dataSet, item);
    if (coords.len <= kRectCoors) return coords;

    const Rect bounds = boundsOf(coords);
    if (bounds.right == 0 && bounds.bottom == 0) return {};
    // Negative minima are raised to 0 and the maxima left alone, so a box that ends before the chart's left or top
    // edge counts as thin.
    const Rect box{std::max(bounds.left, 0), std::max(bounds.top, 0), bounds.right, bounds.bottom};
    // A polygon from x 10 to 12 is 2 wide and becomes its box. One from -8 to 2 is measured from 0
    // and is thin too.
    const bool isThin = box.right - box.left < kMinPolygonSpan || box.bottom - box.top < kMinPolygonSpan;
    return isThin ? box_.setRect(box) : coords;
}

}  // namespace zovella
