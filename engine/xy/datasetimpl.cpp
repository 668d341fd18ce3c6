/*
 * Stores the values of one data set and passes questions about positions, icons and axes on to its
 * layer. New values go through the chart's filter, then the layer is told before the old ones are
 * replaced, and the layer's data is told after.
 */
#include "engine/xy/datasetimpl.h"

#include <zovella/xychart.h>

#include "engine/chart/labelfont.h"
#include "engine/kel/largebuffer.h"
#include "engine/xy/layerimpl.h"

namespace zovella {

void DataSetImpl::setData(DoubleArray data) {
    const auto shown = kel::elements(layer_.chart()->filterData(data));
    std::vector<double> values;
    kel::reserveLarge(values, shown.size());
    values.assign(shown.begin(), shown.end());
    for (double& v : values) v = kel::dataValue(v);
    setValues(std::move(values));
}

// Resets `firstStored_` and `sparse_` as well, since an earlier `setSingleValue` may have left
// them set.
void DataSetImpl::setValues(std::vector<double> values) {
    layer_.beforeDataChange();
    stored_ = std::move(values);
    firstStored_ = 0;
    size_ = static_cast<int>(stored_.size());
    sparse_ = false;
    // Comes last because it reads `size()` to update the layer's point count.
    layer_.data().noteValuesOf(*this);
}

void DataSetImpl::setSingleValue(DoubleArray data, int index) {
    const auto shown = kel::elements(layer_.chart()->filterData(data));
    // `index` counts from the start of the unfiltered array, so the items cut off in front are
    // subtracted: if the filter drops the first 10, index 12 becomes item 2. This relies on the
    // filter returning a part of the same array.
    const std::ptrdiff_t item = shown.empty() ? -1 : index - (shown.data() - data.data);
    const bool isShown = item >= 0 && item < std::ssize(shown);
    layer_.beforeDataChange();
    stored_.clear();
    if (isShown) stored_.push_back(kel::dataValue(shown[item]));
    firstStored_ = isShown ? static_cast<int>(item) : 0;
    // Counts all shown items although at most one value is stored; `getValue` gives `NoValue` for
    // the others.
    size_ = static_cast<int>(shown.size());
    sparse_ = true;
    layer_.data().noteValuesOf(*this);
}

double DataSetImpl::getPosition(int i) const { return layer_.data().position(*this, i); }

void DataSetImpl::setDataName(const char* name) { name_ = kel::textOf(name); }

void DataSetImpl::setDataColor(int dataColor, int edgeColor, int shadowColor, int shadowEdgeColor) {
    style_ = {dataColor, edgeColor, shadowColor, shadowEdgeColor, style_.lineWidth};
}

void DataSetImpl::setLineWidth(int width) { style_.lineWidth = kel::limitPixels(width); }

void DataSetImpl::setDataSymbol(int symbol, int size, int fillColor, int edgeColor, int lineWidth) {
    symbol_.setSymbol(symbol, size, fillColor, edgeColor, lineWidth);
}

void DataSetImpl::setDataSymbol(IntArray polygon, int size, int fillColor, int edgeColor) {
    symbol_.setSymbol(polygon, size, fillColor, edgeColor);
}

const char* DataSetImpl::getLegendIcon() const { return layer_.getLegendIcon(index_); }

TextBox* DataSetImpl::setDataLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) {
    return setLabelFont(label_, font, fontSize, fontColor, fontAngle);
}

void DataSetImpl::setUseYAxis2(bool b) { yAxis_ = layer_.chartYAxis(!b); }

// Resolved on each request, as `yAxis_` stays null until an axis is chosen.
const Axis* DataSetImpl::getUseYAxis() const { return layer_.resolveYAxis(yAxis_); }

}  // namespace zovella
