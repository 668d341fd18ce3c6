#pragma once

#include <zovella/lineobj.h>
#include <zovella/mark.h>

#include "engine/chart/textboximpl2.h"

class Axis;

namespace zovella {

/// A mark: the settings of its line, and the text box of its label. The axis's painter draws both.
class MarkImpl final : public Mark, public TextBoxImpl2, public LineObj {
public:
    MarkImpl(const Axis& axis, DrawArea* canvas);

    void setValue(double value) override { value_ = value; }
    void setMarkColor(int lineColor, int textColor = -1, int tickColor = -1) override;
    void setLineWidth(int width) override;
    void setDrawOnTop(bool onTop) override { drawOnTop_ = onTop; }
    LineObj* getLine() override { return this; }

    double getValue() const override { return value_; }
    int getLineColor() const override { return lineColor_; }
    int getLineWidth() const override { return lineWidth_; }
    int getTickColor() const { return tickColor_; }
    bool hasVisibleLine() const override { return lineWidth_ > 0 && lineColor_ != kTransparent; }
    bool hasVisibleText() const { return *getText() != '\0' && getTextColor() != kTransparent; }
    bool isInRange() const override;
    bool isOnTop() const override { return drawOnTop_; }
    /// Whether the label is placed like a tick label, rather than beside the line.
    bool isAutoAligned() const { return autoAlign_; }

    void setAlignment(int alignment) override;
    const char* getImageCoor(int offsetX = 0, int offsetY = 0) override;
    double getY(double x) override;

private:
    const Axis& axis_;
    double value_ = 0;
    int lineColor_ = kLineColor;
    int tickColor_ = kLineColor;
    int lineWidth_ = 1;
    bool drawOnTop_ = true;
    bool autoAlign_ = true;
};

}  // namespace zovella
