/*
 * Exposes the engine's free functions and palettes under abc::Chart, as thin inline calls that
 * keep no state in this layer. The palettes and gradients are brought in by using declarations, so
 * they are the engine's own objects and not copies. Their leading :: is needed, because inside
 * abc::Chart a plain Chart would name this namespace instead of the engine's.
 */
#pragma once

// The wrappers of the functions that belong to no object.
// The operations are described in <zovella/chart.h>.

#include <zovella/palettes.h>

#include "api/flat/chart.h"
#include "api/wrappers/values.h"

namespace abc {

namespace Chart {

using ::Chart::blueMetalGradient;
using ::Chart::defaultPalette;
using ::Chart::goldGradient;
using ::Chart::greenMetalGradient;
using ::Chart::kPaletteSize;
using ::Chart::redMetalGradient;
using ::Chart::silverGradient;
using ::Chart::transparentPalette;
using ::Chart::whiteOnBlackPalette;

inline int getVersion() { return CChart_getVersion(); }
inline const char* getDescription() { return CChart_getDescription(); }
inline const char* getCopyright() { return CChart_getCopyright(); }
// Turns the int result into a bool, where any value other than zero is true. The buffer belongs to
// the caller and is passed on as it is.
inline bool testFont(const char* font, int fontIndex, double fontHeight, double fontWidth, double angle, char* buffer) {
    return CChart_testFont(font, fontIndex, fontHeight, fontWidth, angle, buffer) != 0;
}
// Leaving out the time of day sends 0 for hour, minute and second, which is midnight at the start
// of that day.
inline double chartTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return CChart_chartTime(year, month, day, hour, minute, second);
}
// Takes an int, so a wider time value is converted at the call, before the engine sees it; it has
// to fit.
inline double chartTime2(int t) { return CChart_chartTime2(t); }
inline int getChartYMD(double t) { return CChart_getChartYMD(t); }
inline int metalColor(int color, int angle = 90) { return CChart_metalColor(color, angle); }
inline int barLighting(double startBrightness = 0.75, double endBrightness = 1.5) {
    return CChart_barLighting(startBrightness, endBrightness);
}
inline int glassEffect(int glareSize = kNormalGlare, int glareDirection = kTop, int raisedEffect = 5) {
    return CChart_glassEffect(glareSize, glareDirection, raisedEffect);
}
inline int softLighting(int direction = kTop, int raisedEffect = 4) {
    return CChart_softLighting(direction, raisedEffect);
}
inline int encodeFilter(int type, int param, double value) { return CChart_encodeFilter(type, param, value); }
// The position comes back as a double, so storing it in an int would drop any fraction.
inline double bSearch(DoubleArray values, double value) { return CChart_bSearch(values.data, values.len, value); }
inline int cylinderEffect(int orientation = kCenter, double ambientIntensity = 0.5, double diffuseIntensity = 0.5,
                          double specularIntensity = 0.75, int shininess = 8) {
    return CChart_cylinderEffect(orientation, ambientIntensity, diffuseIntensity, specularIntensity, shininess);
}
inline int phongLighting(double ambientIntensity = 0.5, double diffuseIntensity = 0.5, double specularIntensity = 0.75,
                         int shininess = 8) {
    return CChart_phongLighting(ambientIntensity, diffuseIntensity, specularIntensity, shininess);
}
inline int ClearTypeMono(double gamma = 0) { return CChart_ClearTypeMono(gamma); }
inline int ClearTypeColor(double gamma = 0) { return CChart_ClearTypeColor(gamma); }
// Takes no chart handle, in contrast to BaseChart::setSearchPath, so the call isn't tied to one
// chart.
inline void setFontSearchPath(const char* path) { CChart_setFontSearchPath(path); }

}  // namespace Chart

}  // namespace abc
