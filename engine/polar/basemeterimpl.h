#pragma once

#include <zovella/meter.h>

#include <array>
#include <map>
#include <span>

#include "engine/chart/basechartimpl.h"
#include "engine/chart/textboximpl.h"

namespace zovella {

/// A meter's scale, its styles and its order of painting. Each kind of meter adds the geometry.
class BaseMeterImpl : public virtual BaseMeter, public BaseChartImpl {
public:
    MeterPointer* addPointer(double value, int fillColor, int edgeColor) override;
    void setScale(double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc,
                  double microTickInc) override;
    void setScale(double lowerLimit, double upperLimit, StringArray labels) override;
    void setScale(double lowerLimit, double upperLimit, DoubleArray labels, const char* formatString) override;
    void addLabel(double pos, const char* label) override;
    const char* getLabel(double value) const override;
    DoubleArray getTicks() const override;
    TextBox* setLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) override;
    void setLabelPos(bool labelInside, int labelOffset) override;
    void setLabelFormat(const char* formatString) override { labelStyle_.setText(formatString); }
    void setTickLength(int majorLen, int minorLen, int microLen) override;
    void setLineWidth(int axisWidth, int majorTickWidth, int minorTickWidth, int microTickWidth) override;
    void setMeterColors(int axisColor, int labelColor, int tickColor) override;
    int getCoor(double value) const override;

    /// `getCoor` before rounding.
    virtual double getExactCoor(double value) const = 0;

protected:
    struct Stroke {
        int color, width;

        bool isVisible() const { return color != kTransparent && width >= 1; }
    };

    /// The z order of rings and zones.
    static constexpr int kBehindScaleZ = kPlotAreaZ - 1;

    BaseMeterImpl() { labelStyle_.setFontStyle("bold"); }

    void onPaint() override;

    /// 0 at the lower limit and 1 at the upper one.
    double scaleFraction(double value) const { return (value - lowerLimit_) / (upperLimit_ - lowerLimit_); }
    int majorTickLength() const { return ticks_[kMajor].length; }
    bool labelsInside() const { return labelsInside_; }
    /// How far outside the axis the labels lie, clear of major ticks that reach `tickLength` outwards.
    int labelDistance(int tickLength) const;

    TextBoxImpl labelStyle_;  // Its text is the template of the automatic labels.

private:
    enum TickKind { kMajor, kMinor, kMicro, kNoTick };
    struct TickStyle {
        int length = 0, width = 1;
    };
    struct MarkedLabel {
        TickKind tick;
        std::string_view text;
    };

    /// Whether the scale's end lies on its start.
    virtual bool isCircular() const { return false; }
    virtual std::unique_ptr<MeterPointer> createPointer() const = 0;
    virtual void drawAxis(DrawArea& canvas, Stroke stroke) const = 0;
    virtual void drawTick(DrawArea& canvas, double value, int length, Stroke stroke) const = 0;
    /// Moves a label from the offset that it has to its place on the scale.
    virtual void placeLabel(TextBoxImpl& label, double value) const = 0;

    void onLayoutLegend() override {}
    void onLayoutChart() override {}
    const char* onGetHTMLImageMap(const char*, const char*, const char*, int, int) override { return nullptr; }

    static MarkedLabel splitMark(std::string_view label);
    /// False, with nothing changed, when the limits are equal.
    bool setLimits(double lowerLimit, double upperLimit);
    void spreadLabels(std::span<const std::string> labels);
    std::string_view resolveFormat(std::string_view format) const;
    void drawScaleEntry(double value, std::string_view entry);

    double lowerLimit_ = 0, upperLimit_ = 100;
    std::map<double, std::string> labels_;
    mutable std::vector<double> tickValues_;
    Stroke axis_{kLineColor, 1};
    std::array<TickStyle, kNoTick> ticks_;
    int tickColor_ = kLineColor;
    bool labelsInside_ = false;
    int labelOffset_ = 0;
};

}  // namespace zovella
