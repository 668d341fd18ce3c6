#pragma once

#include <zovella/pyramidchart.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "engine/threed/pyramidlabel.h"

namespace zovella {

/// The settings that a layer takes from its chart unless it has its own.
struct PyramidLayerStyle {
    double layerGap = 0;
    int borderColor = kTransparent, borderWidth = 1;
    int joinLineColor = kLineColor, joinLineWidth = 1;
    int pyramidGap = 3, pyramidMargin = 10, textGap = 3;

    /// A join line distance of this or less is not a distance.
    static constexpr int kNoDistance = -9999;
};

/// What the layers of a chart share.
struct PyramidSeries {
    explicit PyramidSeries(BaseChart& owner);

    BaseChart& chart;
    double total = 0;  ///< Of the magnitudes that are drawn.
    PyramidLayerStyle style;
    TextBoxPrototype centerLabel, leftLabel, rightLabel;
};

class PyramidLayerImpl final : public PyramidLayer {
public:
    PyramidLayerImpl(PyramidSeries& series, int index, double value, std::string_view label);
    PyramidLayerImpl(const PyramidLayerImpl&) = delete;
    PyramidLayerImpl& operator=(const PyramidLayerImpl&) = delete;

    TextBox* setCenterLabel(const char* labelTemplate, const char* font, double fontSize, int fontColor) override {
        return setLabel(centerLabel_, labelTemplate, font, fontSize, fontColor);
    }
    TextBox* setRightLabel(const char* labelTemplate, const char* font, double fontSize, int fontColor) override {
        return setLabel(rightLabel_, labelTemplate, font, fontSize, fontColor);
    }
    TextBox* setLeftLabel(const char* labelTemplate, const char* font, double fontSize, int fontColor) override {
        return setLabel(leftLabel_, labelTemplate, font, fontSize, fontColor);
    }
    void setColor(int color) override;
    void setJoinLine(int color, int width) override;
    void setJoinLineGap(int pyramidGap, int pyramidMargin, int textGap) override;
    void setLayerGap(double layerGap) override;
    void setLayerBorder(int color, int width) override;

    int index() const { return index_; }
    double value() const { return value_; }
    int color() const { return color_; }
    bool isDrawn() const { return value_ != 0 && value_ != NoValue && !std::isnan(value_); }
    bool hasLegendEntry() const { return value_ != NoValue && !label_.empty(); }
    /// The layer's own settings over the chart's.
    PyramidLayerStyle style() const;
    TextBoxTemplate& centerLabel() { return centerLabel_; }
    TextBoxTemplate& leftLabel() { return leftLabel_; }
    TextBoxTemplate& rightLabel() { return rightLabel_; }

    /// Fills in a template, with the bits of `TemplateMode`.
    std::string formatLabel(std::string_view text, int escapeMode) const;
    /// For a layer that new data have replaced: all its texts are empty from now on.
    void retire() { retired_ = true; }

private:
    TextBoxTemplate::Fill labelFill() const;

    const PyramidSeries& series_;
    int index_;
    double value_;
    std::string label_;
    int color_;
    bool retired_ = false;
    std::optional<double> layerGap_;
    std::optional<int> borderColor_, borderWidth_, joinLineColor_, joinLineWidth_;
    std::optional<int> pyramidGap_, pyramidMargin_, textGap_;
    TextBoxTemplate centerLabel_, leftLabel_, rightLabel_;
};

}  // namespace zovella
