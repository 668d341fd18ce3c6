#pragma once

// The flat entries of the pyramid chart and its layers. Their conventions are in handles.h.

#include "api/flat/handles.h"

extern "C" {

TextBoxInternal* CPyramidLayer_setCenterLabel(PyramidLayerInternal* h, const char* labelTemplate, const char* font,
                                              double fontSize, int fontColor);
TextBoxInternal* CPyramidLayer_setRightLabel(PyramidLayerInternal* h, const char* labelTemplate, const char* font,
                                             double fontSize, int fontColor);
TextBoxInternal* CPyramidLayer_setLeftLabel(PyramidLayerInternal* h, const char* labelTemplate, const char* font,
                                            double fontSize, int fontColor);
void CPyramidLayer_setColor(PyramidLayerInternal* h, int color);
void CPyramidLayer_setJoinLine(PyramidLayerInternal* h, int color, int width);
void CPyramidLayer_setJoinLineGap(PyramidLayerInternal* h, int pyramidGap, int pyramidMargin, int textGap);
void CPyramidLayer_setLayerGap(PyramidLayerInternal* h, double layerGap);
void CPyramidLayer_setLayerBorder(PyramidLayerInternal* h, int color, int width);

BaseChartInternal* PyramidChart2BaseChart(PyramidChartInternal* h);
PyramidChartInternal* CPyramidChart_create(int width, int height, int bgColor, int edgeColor, int raisedEffect);
void CPyramidChart_setPyramidSize(PyramidChartInternal* h, int cx, int cy, int radius, int height);
void CPyramidChart_setConeSize(PyramidChartInternal* h, int cx, int cy, int radius, int height);
void CPyramidChart_setFunnelSize(PyramidChartInternal* h, int cx, int cy, int radius, int height, double tubeRadius,
                                 double tubeHeight);
void CPyramidChart_setData(PyramidChartInternal* h, const double* data, int dataCount, const char* const* labels,
                           int labelsCount);
TextBoxInternal* CPyramidChart_setCenterLabel(PyramidChartInternal* h, const char* labelTemplate, const char* font,
                                              double fontSize, int fontColor);
TextBoxInternal* CPyramidChart_setRightLabel(PyramidChartInternal* h, const char* labelTemplate, const char* font,
                                             double fontSize, int fontColor);
TextBoxInternal* CPyramidChart_setLeftLabel(PyramidChartInternal* h, const char* labelTemplate, const char* font,
                                            double fontSize, int fontColor);
void CPyramidChart_setJoinLineGap(PyramidChartInternal* h, int pyramidGap, int pyramidMargin, int textGap);
void CPyramidChart_setPyramidSides(PyramidChartInternal* h, int noOfSides);
void CPyramidChart_setViewAngle(PyramidChartInternal* h, double elevation, double rotation, double twist);
void CPyramidChart_setGradientShading(PyramidChartInternal* h, double startBrightness, double endBrightness);
void CPyramidChart_setLighting(PyramidChartInternal* h, double ambientIntensity, double diffuseIntensity,
                               double specularIntensity, double shininess);
void CPyramidChart_setJoinLine(PyramidChartInternal* h, int color, int width);
void CPyramidChart_setLayerGap(PyramidChartInternal* h, double layerGap);
void CPyramidChart_setLayerBorder(PyramidChartInternal* h, int color, int width);
PyramidLayerInternal* CPyramidChart_getLayer(PyramidChartInternal* h, int layerNo);

}  // extern "C"
