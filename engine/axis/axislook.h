#pragma once

#include <array>
#include <climits>
#include <memory>
#include <vector>

#include "engine/axis/markimpl.h"
#include "engine/chart/alignment.h"
#include "engine/chart/textboximpl2.h"

namespace zovella {

/// The orientation of a radial axis. The others are the sides `kLeft`, `kRight`, `kTop` and `kBottom`.
inline constexpr int kRadial = kCenter;
/// As the alignment of a title, a label or a mark: the painter chooses.
inline constexpr int kAutoAlignment = -1;
inline constexpr int kNoIntersection = INT_MAX;

/// The style that the labels of an axis copy. Without a wrap width it reports the width of the box; the copies are
/// plain boxes, which wrap only after `setWidth` or `setMaxWidth`.
class AxisLabelPrototype final : public TextBoxImpl2 {
public:
    explicit AxisLabelPrototype(DrawArea* canvas);

    int getMaxWidth() const override;
};

/// The title of an axis. While its angle is `AutoAngle`, it is turned as the painter says.
class AxisTitle final : public TextBoxImpl2 {
public:
    explicit AxisTitle(DrawArea* canvas);

    double getTextAngle() const override;
    void setDefaultFontAngle(double angle);

private:
    double defaultAngle_ = 0;
};

/// How the major or the minor ticks are drawn. Lengths and widths are pixels.
struct TickStyle {
    int length;  ///< Positive: away from the plot area.
    int color;
    int width;

    bool isVisible() const { return color != kTransparent && length != 0 && width != 0; }
};

/// A band of values that is coloured across the plot area.
struct Zone {
    double startValue, endValue;
    int color;
};

/// Where an axis stands and how it looks: all that its painter needs besides the scale. Pixel measures lie within
/// `kel::limitPixels`.
struct AxisLook {
    explicit AxisLook(DrawArea* canvas) : labelStyle(canvas), title(canvas) {}

    /// The axis runs along a colour bar of `axisWidth` pixels, which takes the place of its line.
    bool colorAxisMode = false;
    Point reference;
    int referenceZ = 0;
    Point offset;
    int orientation = kRadial;
    double angle = 0;  ///< Of a radial axis: from 0 to below 360.
    /// The absolute pixel positions along the axis at which other axes cross it.
    std::array<int, 2> intersections{kNoIntersection, kNoIntersection};
    bool visible = false;

    int axisColor = kLineColor;
    int axisWidth = 1;
    TickStyle majorTick{4, kLineColor, 1};
    TickStyle givenMinorTick{3, kAutoColor, -1};  ///< A colour or width of -1 is that of the major ticks.
    int labelGap = 1;
    AxisLabelPrototype labelStyle;
    AxisTitle title;
    int titleGap = 3;
    std::vector<std::unique_ptr<MarkImpl>> marks;
    std::vector<Zone> zones;

    /// The start of the axis: its left or bottom end, or the centre of a polar plot.
    Point origin() const { return reference + offset; }
    bool isVertical() const { return isVerticalSide(orientation); }
    bool hasTitle() const { return *title.getText() != '\0'; }
    TickStyle minorTick() const;
    /// Whether label texts lie along the axis rather than across it, so that each needs more of its length.
    bool labelsRunAlongAxis() const;
};

}  // namespace zovella
