#include "api/flat/pyramidchart.h"

#include <zovella/pyramidchart.h>

TextBoxInternal* CPyramidLayer_setCenterLabel(PyramidLayerInternal* h, const char* labelTemplate, const char* font,
                                              double fontSize, int fontColor) {
    return h->setCenterLabel(labelTemplate, font, fontSize, fontColor);
}

TextBoxInternal* CPyramidLayer_setRightLabel(PyramidLayerInternal* h, const char* labelTemplate, const char* font,
                                             double fontSize, int fontColor) {
    return h->setRightLabel(labelTemplate, font, fontSize, fontColor);
}

TextBoxInternal* CPyramidLayer_setLeftLabel(PyramidLayerInternal* h, const char* labelTemplate, const char* font,
                                            double fontSize, int fontColor) {
    return h->setLeftLabel(labelTemplate, font, fontSize, fontColor);
}

void CPyramidLayer_setColor(PyramidLayerInternal* h, int color) { h->setColor(color); }

void CPyramidLayer_setJoinLine(PyramidLayerInternal* h, int color, int width) { h->setJoinLine(color, width); }

void CPyramidLayer_setJoinLineGap(PyramidLayerInternal* h, int pyramidGap, int pyramidMargin, int textGap) {
    h->setJoinLineGap(pyramidGap, pyramidMargin, textGap);
}

void CPyramidLayer_setLayerGap(PyramidLayerInternal* h, double layerGap) { h->setLayerGap(layerGap); }

void CPyramidLayer_setLayerBorder(PyramidLayerInternal* h, int color, int width) { h->setLayerBorder(color, width); }

BaseChartInternal* PyramidChart2BaseChart(PyramidChartInternal* h) { return h; }

PyramidChartInternal* CPyramidChart_create(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    return PyramidChart::create(width, height, bgColor, edgeColor, raisedEffect);
}

void CPyramidChart_setPyramidSize(PyramidChartInternal* h, int cx, int cy, int radius, int height) {
    h->setPyramidSize(cx, cy, radius, height);
}

void CPyramidChart_setConeSize(PyramidChartInternal* h, int cx, int cy, int radius, int height) {
    h->setConeSize(cx, cy, radius, height);
}

void CPyramidChart_setFunnelSize(PyramidChartInternal* h, int cx, int cy, int radius, int height, double tubeRadius,
                                 double tubeHeight) {
    h->setFunnelSize(cx, cy, radius, height, tubeRadius, tubeHeight);
}

void CPyramidChart_setData(PyramidChartInternal* h, const double* data, int dataCount, const char* const* labels,
                           int labelsCount) {
    h->setData({dataCount, data}, {labelsCount, labels});
}

TextBoxInternal* CPyramidChart_setCenterLabel(PyramidChartInternal* h, const char* labelTemplate, const char* font,
                                              double fontSize, int fontColor) {
    return h->setCenterLabel(labelTemplate, font, fontSize, fontColor);
}

TextBoxInternal* CPyramidChart_setRightLabel(PyramidChartInternal* h, const char* labelTemplate, const char* font,
                                             double fontSize, int fontColor) {
    return h->setRightLabel(labelTemplate, font, fontSize, fontColor);
}

TextBoxInternal* CPyramidChart_setLeftLabel(PyramidChartInternal* h, const char* labelTemplate, const char* font,
                                            double fontSize, int fontColor) {
    return h->setLeftLabel(labelTemplate, font, fontSize, fontColor);
}

void CPyramidChart_setJoinLineGap(PyramidChartInternal* h, int pyramidGap, int pyramidMargin, int textGap) {
    h->setJoinLineGap(pyramidGap, pyramidMargin, textGap);
}

void CPyramidChart_setPyramidSides(PyramidChartInternal* h, int noOfSides) { h->setPyramidSides(noOfSides); }

void CPyramidChart_setViewAngle(PyramidChartInternal* h, double elevation, double rotation, double twist) {
    h->setViewAngle(elevation, rotation, twist);
}

void CPyramidChart_setGradientShading(PyramidChartInternal* h, double startBrightness, double endBrightness) {
    h->setGradientShading(startBrightness, endBrightness);
}

void CPyramidChart_setLighting(PyramidChartInternal* h, double ambientIntensity, double diffuseIntensity,
                               double specularIntensity, double shininess) {
    h->setLighting(ambientIntensity, diffuseIntensity, specularIntensity, shininess);
}

void CPyramidChart_setJoinLine(PyramidChartInternal* h, int color, int width) { h->setJoinLine(color, width); }

void CPyramidChart_setLayerGap(PyramidChartInternal* h, double layerGap) { h->setLayerGap(layerGap); }

void CPyramidChart_setLayerBorder(PyramidChartInternal* h, int color, int width) { h->setLayerBorder(color, width); }

PyramidLayerInternal* CPyramidChart_getLayer(PyramidChartInternal* h, int layerNo) { return h->getLayer(layerNo); }
