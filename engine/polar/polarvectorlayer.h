/*
 * A polar layer whose points carry arrows. The setters only store settings, in the layer itself,
 * in `placement_` for alignment and margins, or in `painter_` for the arrow's shape and icon. They
 * are combined when the layer paints or makes its legend key.
 */
#pragma once

#include "engine/polar/polarlayerimpl.h"
#include "engine/xy/vectorpainter.h"

namespace zovella {

class PolarVectorLayerImpl final : public PolarVectorLayer, public PolarLayerImpl {
public:
    using PolarLayerImpl::PolarLayerImpl;

    void setVector(DoubleArray lengths, DoubleArray directions, int lengthScale) override;
    void setArrowHead(IntArray polygon) override { painter_.setArrowHead(polygon); }
    void setArrowHead(int width, int height) override { painter_.setArrowHead(width, height); }
    void setArrowStem(IntArray polygon) override { painter_.setArrowStem(polygon); }
    void setArrowAlignment(int alignment) override { placement_.alignment = alignment; }
    // The height comes first here, unlike in `setArrowHead`.
    void setIconSize(int height, int width) override { painter_.setIconSize(height, width); }
    void setVectorMargin(double startMargin, double endMargin) override {
        placement_.setMargins(startMargin, endMargin);
    }

private:
    void onPaint() override;
    int getDefaultBorderColor() const override { return color(); }
    Key getLegendKey() const override { return {0, painter_.getVectorIcon(arrowStyle())}; }
    const char* getDefaultQueryString() const override {
        return "x={x}&label={label}&name={name}&value={value}&dir={dir}&len={len}";
    }
    const char* getDefaultDataLabel() const override {
        // With end points, `len` and `dir` are the tip's coordinates, so the label shows them in
        // the same order as the tail's: radius last for the tail, first for the tip.
        return hasEndPoints() ? "({x},{value})->({len},{dir})" : "({len},{dir|0})";
    }
    std::optional<double> numericField(const char* field, int item) const override;

    // Changes what both arrays mean, and lets either be empty, in which case the following point
    // supplies the tip's coordinate.
    bool hasEndPoints() const { return lengthScale_ == kEndPoints; }
    double lengthValue(int item) const;
    double directionValue(int item) const;
    ArrowStyle arrowStyle() const { return {lineWidth(), color(), borderColor(), color(), borderColor()}; }
    /// The whole vector, before alignment and margins.
    std::optional<Arrow> arrowFromPoint(int item) const;

    std::vector<double> lengths_, directions_;
    int lengthScale_ = kPixelScale;
    ArrowPlacement placement_;
    VectorPainter painter_;
};

}  // namespace zovella
