#pragma once

#include <zovella/arrays.h>
#include <zovella/constants.h>

// Functions that belong to no object.

namespace Chart {

/// The engine's version: the major number in the top byte, the minor in the next, and the build in the low 16 bits.
int getVersion();
/// The engine's name, as a static text.
const char* getDescription();
/// The engine's copyright notice, as a static text.
const char* getCopyright();

/// Tells whether a file can be opened for a font, and writes a line for every path tried into `buffer`, which must hold
/// `kFontReportSize` bytes. Sizes are in points and the angle in degrees. `DrawArea::setCustomFontSearchPath` sets
/// where to look.
bool testFont(const char* font, int fontIndex, double fontHeight, double fontWidth, double angle, char* buffer);

/// The chart time of a date: seconds since 0001-01-01 00:00:00 in the Gregorian calendar, without a time zone. January
/// is month 1. Fields beyond their range carry over, so day 0 is the last day of the month before.
double chartTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
/// The chart time, on the local clock, of `t` seconds since 1970-01-01 00:00:00 UTC. Negative times count as 0.
double chartTime2(int t);
/// The date of a chart time as the number yyyymmdd.
int getChartYMD(double t);

/// A colour that makes `color` look like metal. Each channel is reduced to 4 bits, and `angle`, the direction of the
/// sheen in degrees, to a multiple of 45. Palette and dynamic colours are allowed; a transparent one stays transparent.
int metalColor(int color, int angle = 90);

/// An effect code that shades bars from one brightness at their base to another at their end; 1 leaves the colour as
/// is.
int barLighting(double startBrightness = 0.75, double endBrightness = 1.5);
/// An effect code for a glassy look, for use wherever a raised effect is taken. `glareSize` is a `GlareSize`,
/// `glareDirection` one of `kTop`, `kBottom`, `kLeft` and `kRight`, and `raisedEffect` the rim's depth in pixels.
int glassEffect(int glareSize = kNormalGlare, int glareDirection = kTop, int raisedEffect = 5);
/// An effect code for soft light from one side: a glass effect without a highlight.
int softLighting(int direction = kTop, int raisedEffect = 4);

/// A label filter for axes. `type` is a `FilterTag`, `param` its step or item (16 bits), and `value` its initial margin
/// as a fraction from 0 to 1.
int encodeFilter(int type, int param, double value);

/// The position of `value` among ascending `values`, interpolated between indices and limited to the first and the
/// last. -1 when there are no values.
double bSearch(DoubleArray values, double value);

/// The outline of a `SymbolType` as x, y pairs, x from -500 to 500 and y from 0 at the bottom to 1000. Two points stand
/// for a circle, and shapes without an outline give an empty array. The caller releases `data` with `delete[]`.
IntArray makePolygon(int shape);

}  // namespace Chart

/// An effect code that lights a shape like a cylinder. `kLeft` or `kRight` lay it horizontally and `kTop` or `kBottom`
/// vertically; any other orientation leaves the choice to the shape. An intensity of 1 is the colour's own brightness,
/// and `shininess`, from 1 to 32, narrows the highlight.
int cylinderEffect(int orientation = kCenter, double ambientIntensity = 0.5, double diffuseIntensity = 0.5,
                   double specularIntensity = 0.75, int shininess = 8);
/// An effect code for Phong lighting: `cylinderEffect` without an orientation.
int phongLighting(double ambientIntensity = 0.5, double diffuseIntensity = 0.5, double specularIntensity = 0.75,
                  int shininess = 8);

/// The text anti-aliasing mode for grey sub-pixel text. `gamma` is at most 10.23, and 0 means 1.4.
int ClearTypeMono(double gamma = 0);
/// The text anti-aliasing mode for coloured sub-pixel text. `gamma` is at most 10.23, and 0 means 1.4.
int ClearTypeColor(double gamma = 0);
