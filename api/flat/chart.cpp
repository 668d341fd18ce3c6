#include "api/flat/chart.h"

#include <zovella/chart.h>
#include <zovella/drawarea.h>

int CChart_getVersion() { return Chart::getVersion(); }

const char* CChart_getDescription() { return Chart::getDescription(); }

const char* CChart_getCopyright() { return Chart::getCopyright(); }

int CChart_testFont(const char* font, int fontIndex, double fontHeight, double fontWidth, double angle, char* buffer) {
    return Chart::testFont(font, fontIndex, fontHeight, fontWidth, angle, buffer);
}

double CChart_chartTime(int year, int month, int day, int hour, int minute, int second) {
    return Chart::chartTime(year, month, day, hour, minute, second);
}

double CChart_chartTime2(int t) { return Chart::chartTime2(t); }

int CChart_getChartYMD(double t) { return Chart::getChartYMD(t); }

int CChart_metalColor(int color, int angle) { return Chart::metalColor(color, angle); }

int CChart_barLighting(double startBrightness, double endBrightness) {
    return Chart::barLighting(startBrightness, endBrightness);
}

int CChart_glassEffect(int glareSize, int glareDirection, int raisedEffect) {
    return Chart::glassEffect(glareSize, glareDirection, raisedEffect);
}

int CChart_softLighting(int direction, int raisedEffect) { return Chart::softLighting(direction, raisedEffect); }

int CChart_encodeFilter(int type, int param, double value) { return Chart::encodeFilter(type, param, value); }

double CChart_bSearch(const double* values, int count, double value) { return Chart::bSearch({count, values}, value); }

int CChart_cylinderEffect(int orientation, double ambientIntensity, double diffuseIntensity, double specularIntensity,
                          int shininess) {
    return cylinderEffect(orientation, ambientIntensity, diffuseIntensity, specularIntensity, shininess);
}

int CChart_phongLighting(double ambientIntensity, double diffuseIntensity, double specularIntensity, int shininess) {
    return phongLighting(ambientIntensity, diffuseIntensity, specularIntensity, shininess);
}

int CChart_ClearTypeMono(double gamma) { return ClearTypeMono(gamma); }

int CChart_ClearTypeColor(double gamma) { return ClearTypeColor(gamma); }

void CChart_setFontSearchPath(const char* path) { DrawArea::setCustomFontSearchPath(path); }
