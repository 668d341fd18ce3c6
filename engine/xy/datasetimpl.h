#pragma once

#include <zovella/dataset.h>

#include <span>
#include <string>
#include <vector>

#include "engine/canvas/datasymbol.h"
#include "engine/xy/labelstyle.h"

namespace zovella {

class LayerImpl;

/// What a data set is painted with. The layer settles the automatic values in `layoutLegend`.
struct DataSetStyle {
    static constexpr int kLayerLineWidth = -1;

    int dataColor = kAutoColor, edgeColor = kAutoColor;
    int shadowColor = kAutoColor, shadowEdgeColor = kAutoColor;  ///< Of 3D sides.
    int lineWidth = kLayerLineWidth;
};

/// A data set of a layer: its values as the chart's filter left them, its name, style, symbol and label style.
class DataSetImpl final : public DataSet {
public:
    DataSetImpl(LayerImpl& layer, int index, int group) : layer_(layer), index_(index), group_(group) {}

    void setData(DoubleArray data) override;
    void setData(int len, const double* data) override { setData(DoubleArray{len, data}); }
    double getValue(int i) const override {
        const std::size_t at = static_cast<unsigned>(i) - static_cast<unsigned>(firstStored_);
        return at < stored_.size() ? stored_[at] : NoValue;
    }
    double getPosition(int i) const override;
    void setDataName(const char* name) override;
    const char* getDataName() const override { return name_.c_str(); }
    void setDataColor(int dataColor, int edgeColor, int shadowColor, int shadowEdgeColor) override;
    int getDataColor() const override { return style_.dataColor; }
    void setLineWidth(int width) override;
    void setDataSymbol(const char* imageFile) override { symbol_.setSymbol(imageFile); }
    void setDataSymbol(const DrawArea* symbol) override { symbol_.setSymbol(symbol); }
    void setDataSymbol(int symbol, int size, int fillColor, int edgeColor, int lineWidth) override;
    void setDataSymbol(IntArray polygon, int size, int fillColor, int edgeColor) override;
    const char* getLegendIcon() const override;
    void setDataLabelFormat(const char* formatString) override { label_.setFormat(formatString); }
    TextBox* setDataLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) override;
    void setUseYAxis2(bool b) override;
    void setUseYAxis(const Axis* axis) override { yAxis_ = axis; }
    const Axis* getUseYAxis() const override;

    LayerImpl& layer() const { return layer_; }
    int index() const { return index_; }
    int group() const { return group_; }
    bool hasName() const { return !name_.empty(); }

    /// The number of items, missing ones included.
    int size() const { return size_; }
    /// As `setData`, for values that have been through the chart's filter already.
    void setValues(std::vector<double> values);
    /// As `setData` with every value but `data[index]` missing. This makes the data set sparse.
    void setSingleValue(DoubleArray data, int index);
    bool isSparse() const { return sparse_; }
    /// The values from item `firstStored()` on; those around them are missing. Unless the data set is sparse, which
    /// only those of multi-colour bars are, these are all the values.
    std::span<const double> stored() const { return stored_; }
    int firstStored() const { return firstStored_; }

    DataSetStyle& style() { return style_; }
    const DataSetStyle& style() const { return style_; }
    DataSymbol& symbol() { return symbol_; }
    const DataSymbol& symbol() const { return symbol_; }
    /// The symbol's picture, or null.
    const DrawArea* getSymbol() const { return symbol_.getSymbol(); }
    LabelStyle& label() { return label_; }
    const LabelStyle& label() const { return label_; }
    /// Empty until someone asks for the legend icon.
    std::string& iconText() { return iconText_; }

private:
    LayerImpl& layer_;
    int index_, group_;
    std::string name_;
    std::vector<double> stored_;
    int firstStored_ = 0, size_ = 0;
    bool sparse_ = false;
    DataSetStyle style_;
    const Axis* yAxis_ = nullptr;
    DataSymbol symbol_;
    LabelStyle label_;
    std::string iconText_;
};

}  // namespace zovella
