/*
 * Lets callers create a chart drawn as a pyramid, cone or funnel, give it data and style it as a
 * whole or layer by layer. `PyramidChart` makes the engine object and forwards labels, gaps,
 * borders and join lines for the whole chart, along with its shape, view and lighting. `getLayer`
 * returns a `PyramidLayer`, which offers a similar set of operations for one layer. No setting is
 * stored in either wrapper.
 */
#pragma once

// The wrappers of the pyramid chart and its layers.
// The operations are described in <zovella/pyramidchart.h>.

#include "api/flat/pyramidchart.h"
#include "api/wrappers/basechart.h"
#include "api/wrappers/drawobj.h"
#include "api/wrappers/ownership.h"
#include "api/wrappers/values.h"

namespace abc {

/// Wraps `::PyramidLayer`.
class PyramidLayer : public AutoDestroy, protected GarbageContainer {
public:
    // Called through `getLayer`, which filters out null handles first, so the operations below use
    // `handle_` without a test.
    explicit PyramidLayer(PyramidLayerInternal* h) : handle_(h) {}
    PyramidLayerInternal* handle() const { return handle_; }

    // The template is the first argument, so a caller who wants to change only the font must still
    // pass a template, such as the default, ahead of it. The default is handed to the engine as it
    // stands, and so are the -1 values for size and colour. The three label operations share this
    // pattern.
    TextBox* setCenterLabel(const char* labelTemplate = "{skip}", const char* font = nullptr, double fontSize = -1,
                            int fontColor = -1) {
        return keep<TextBox>(CPyramidLayer_setCenterLabel(handle_, labelTemplate, font, fontSize, fontColor));
    }
    TextBox* setRightLabel(const char* labelTemplate = "{skip}", const char* font = nullptr, double fontSize = -1,
                           int fontColor = -1) {
        return keep<TextBox>(CPyramidLayer_setRightLabel(handle_, labelTemplate, font, fontSize, fontColor));
    }
    TextBox* setLeftLabel(const char* labelTemplate = "{skip}", const char* font = nullptr, double fontSize = -1,
                          int fontColor = -1) {
        return keep<TextBox>(CPyramidLayer_setLeftLabel(handle_, labelTemplate, font, fontSize, fontColor));
    }
    void setColor(int color) { CPyramidLayer_setColor(handle_, color); }
    void setJoinLine(int color, int width = -1) { CPyramidLayer_setJoinLine(handle_, color, width); }
    // One argument is enough: the other two are sent as `kNotGiven`, which marks them as left out,
    // so pass that constant to skip `pyramidMargin` and still set `textGap`.
    void setJoinLineGap(int pyramidGap, int pyramidMargin = kNotGiven, int textGap = kNotGiven) {
        CPyramidLayer_setJoinLineGap(handle_, pyramidGap, pyramidMargin, textGap);
    }
    void setLayerGap(double layerGap) { CPyramidLayer_setLayerGap(handle_, layerGap); }
    void setLayerBorder(int color, int width = -1) { CPyramidLayer_setLayerBorder(handle_, color, width); }

private:
    PyramidLayerInternal* handle_;
};

/// Wraps `::PyramidChart`.
class PyramidChart : public BaseChart {
public:
    PyramidChart(int width, int height, int bgColor = kBackgroundColor, int edgeColor = kTransparent,
                 int raisedEffect = 0)
        : PyramidChart(CPyramidChart_create(width, height, bgColor, edgeColor, raisedEffect)) {}
    PyramidChartInternal* handle() const { return handle_; }

    void setPyramidSize(int cx, int cy, int radius, int height) {
        CPyramidChart_setPyramidSize(handle_, cx, cy, radius, height);
    }
    // Takes the same four numbers in the same order as `setPyramidSize`, so switching between the
    // two shapes needs only another name.
    void setConeSize(int cx, int cy, int radius, int height) {
        CPyramidChart_setConeSize(handle_, cx, cy, radius, height);
    }
    // The first four arguments match those of the other two shapes. The tube measures are
    // `double`, unlike the whole numbers before them: `setFunnelSize(200, 200, 100, 300)` sends
    // 0.2 and 0.3 for the tube.
    void setFunnelSize(int cx, int cy, int radius, int height, double tubeRadius = 0.2, double tubeHeight = 0.3) {
        CPyramidChart_setFunnelSize(handle_, cx, cy, radius, height, tubeRadius, tubeHeight);
    }
    void setData(DoubleArray data, StringArray labels = {}) {
        CPyramidChart_setData(handle_, data.data, data.len, labels.data, labels.len);
    }
    // The text box belongs to the chart here, whereas the one from `PyramidLayer::setCenterLabel`
    // belongs to the layer wrapper. Both last until the chart goes.
    TextBox* setCenterLabel(const char* labelTemplate = "{skip}", const char* font = nullptr, double fontSize = -1,
                            int fontColor = -1) {
        return keep<TextBox>(CPyramidChart_setCenterLabel(handle_, labelTemplate, font, fontSize, fontColor));
    }
    TextBox* setRightLabel(const char* labelTemplate = "{skip}", const char* font = nullptr, double fontSize = -1,
                           int fontColor = -1) {
        return keep<TextBox>(CPyramidChart_setRightLabel(handle_, labelTemplate, font, fontSize, fontColor));
    }
    TextBox* setLeftLabel(const char* labelTemplate = "{skip}", const char* font = nullptr, double fontSize = -1,
                          int fontColor = -1) {
        return keep<TextBox>(CPyramidChart_setLeftLabel(handle_, labelTemplate, font, fontSize, fontColor));
    }
    void setJoinLineGap(int pyramidGap, int pyramidMargin = kNotGiven, int textGap = kNotGiven) {
        CPyramidChart_setJoinLineGap(handle_, pyramidGap, pyramidMargin, textGap);
    }
    void setPyramidSides(int noOfSides) { CPyramidChart_setPyramidSides(handle_, noOfSides); }
    // The elevation has to be given; rotation and twist are sent as 0 when left out, so a later
    // call with one argument does not repeat the values of an earlier one.
    void setViewAngle(double elevation, double rotation = 0, double twist = 0) {
        CPyramidChart_setViewAngle(handle_, elevation, rotation, twist);
    }
    void setGradientShading(double startBrightness, double endBrightness) {
        CPyramidChart_setGradientShading(handle_, startBrightness, endBrightness);
    }
    // Each call sends all four values, with defaults for those left out. `setLighting(0.3)` sends
    // 0.3, 0.5, 1 and 8, so to change one value and keep others that were set before, pass those
    // again.
    void setLighting(double ambientIntensity = 0.5, double diffuseIntensity = 0.5, double specularIntensity = 1,
                     double shininess = 8) {
        CPyramidChart_setLighting(handle_, ambientIntensity, diffuseIntensity, specularIntensity, shininess);
    }
    void setJoinLine(int color, int width = -1) { CPyramidChart_setJoinLine(handle_, color, width); }
    void setLayerGap(double layerGap) { CPyramidChart_setLayerGap(handle_, layerGap); }
    void setLayerBorder(int color, int width = -1) { CPyramidChart_setLayerBorder(handle_, color, width); }
    // Makes another wrapper at each call, even for the same number, and gives null if the engine
    // does. Test the result before chaining a call on it when `layerNo` may not exist.
    PyramidLayer* getLayer(int layerNo) { return keep<PyramidLayer>(CPyramidChart_getLayer(handle_, layerNo)); }

private:
    explicit PyramidChart(PyramidChartInternal* h) : BaseChart(PyramidChart2BaseChart(h)), handle_(h) {}

    PyramidChartInternal* handle_;
};

}  // namespace abc
