#pragma once

#include <zovella/basechart.h>

class TextBox;

/// One band of a pyramid chart. What is set here overrides the chart's setting. The chart owns it.
class PyramidLayer {
public:
    /// Sets the label on the band, or beside it, as the chart's operations of the same names do, and returns its box.
    /// An empty template stands for the chart's, and "{none}" hides the label.
    virtual TextBox* setCenterLabel(const char* labelTemplate = "{skip}", const char* font = nullptr,
                                    double fontSize = -1, int fontColor = -1) = 0;
    virtual TextBox* setRightLabel(const char* labelTemplate = "{skip}", const char* font = nullptr,
                                   double fontSize = -1, int fontColor = -1) = 0;
    virtual TextBox* setLeftLabel(const char* labelTemplate = "{skip}", const char* font = nullptr,
                                  double fontSize = -1, int fontColor = -1) = 0;
    /// Sets the colour of the band, which at first is the palette's data colour of the same number. -1 is ignored.
    virtual void setColor(int color) = 0;
    /// Sets the lines to the side labels. -1 leaves a setting as it is.
    virtual void setJoinLine(int color, int width = -1) = 0;
    /// As `PyramidChart::setJoinLineGap`. `kNotGiven` leaves a distance as it is, and any other value of -9999 or less
    /// returns to the chart's.
    virtual void setJoinLineGap(int pyramidGap, int pyramidMargin = kNotGiven, int textGap = kNotGiven) = 0;
    /// Sets the gap to the next band as a fraction of the height. `NoValue` returns to the chart's.
    virtual void setLayerGap(double layerGap) = 0;
    /// Sets the outline. -1 leaves a setting as it is.
    virtual void setLayerBorder(int color, int width = -1) = 0;

protected:
    ~PyramidLayer() = default;
};

/// A chart that shows one series as the bands of a pyramid, a cone or a funnel. The first value is the widest band,
/// and each band's height is in proportion to the magnitude of its value.
///
/// Templates know the fields {label}, {value}, {percent} and {index}, and the chart's extra fields.
class PyramidChart : public virtual BaseChart {
public:
    /// An empty chart; the arguments are those of `setSize` and `setBackground`. Release it with `destroy()`.
    static PyramidChart* create(int width, int height, int bgColor = kBackgroundColor, int edgeColor = kTransparent,
                                int raisedEffect = 0);

    /// Centres the solid on (cx, cy), with the radius of its base and its height in pixels.
    virtual void setPyramidSize(int cx, int cy, int radius, int height) = 0;
    /// The same, and makes the solid a cone.
    virtual void setConeSize(int cx, int cy, int radius, int height) = 0;
    /// The same, and makes the solid a funnel whose tube takes the given fractions of the radius and the height.
    virtual void setFunnelSize(int cx, int cy, int radius, int height, double tubeRadius = 0.2,
                               double tubeHeight = 0.3) = 0;
    /// Replaces the layers with one for each value. Those of 0 and `NoValue` are not drawn.
    virtual void setData(DoubleArray data, StringArray labels = {}) = 0;

    /// Labels every band in its middle, or in a column beside the solid, and returns the box whose style the labels
    /// share. A template or font of "{skip}", a null font, and a size or colour of -1 leave that setting as it is.
    virtual TextBox* setCenterLabel(const char* labelTemplate = "{skip}", const char* font = nullptr,
                                    double fontSize = -1, int fontColor = -1) = 0;
    virtual TextBox* setRightLabel(const char* labelTemplate = "{skip}", const char* font = nullptr,
                                   double fontSize = -1, int fontColor = -1) = 0;
    virtual TextBox* setLeftLabel(const char* labelTemplate = "{skip}", const char* font = nullptr,
                                  double fontSize = -1, int fontColor = -1) = 0;
    /// Sets the pixels from a band to its join line (3 at first), from the solid's widest point to the end of the join
    /// lines (10), and from there to the labels (3). A value of -9999 or less leaves a distance as it is.
    virtual void setJoinLineGap(int pyramidGap, int pyramidMargin = kNotGiven, int textGap = kNotGiven) = 0;

    /// Sets the number of sides, 4 at first and at most 1024. Fewer than 2 give a cone, and -n a cone of n segments.
    virtual void setPyramidSides(int noOfSides) = 0;
    /// Looks at the solid from `elevation` degrees above, after turning it about its axis, and then turns the picture
    /// by `twist`. `NoValue` leaves an angle as it is.
    virtual void setViewAngle(double elevation, double rotation = 0, double twist = 0) = 0;
    /// Shades each flat face from one brightness to another, where 1 is the band's own colour. Pyramids start like
    /// this, from 0.75 to 2. A negative value leaves a brightness as it is.
    virtual void setGradientShading(double startBrightness, double endBrightness) = 0;
    /// Shades the solid by Phong lighting, as cones are at first. A negative value leaves a factor as it is.
    virtual void setLighting(double ambientIntensity = 0.5, double diffuseIntensity = 0.5, double specularIntensity = 1,
                             double shininess = 8) = 0;
    /// Sets the lines to the side labels. -1 leaves a setting as it is.
    virtual void setJoinLine(int color, int width = -1) = 0;
    /// Sets the gap between two bands as a fraction of the height. Nothing is drawn when the gaps add up to 1.
    virtual void setLayerGap(double layerGap) = 0;
    /// Sets the outline of the bands, which have none at first. -1 leaves a setting as it is.
    virtual void setLayerBorder(int color, int width = -1) = 0;

    /// The layer of value number `layerNo`, counting from 0, or null. It can be called as long as the chart lives.
    virtual PyramidLayer* getLayer(int layerNo) = 0;
};
