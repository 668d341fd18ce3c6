/*
 * Declares free functions under C linkage, so that languages unable to bind C++ names can find
 * them by plain name; numbers, dates, colours and text cross as ints, doubles and char pointers,
 * with no object handle to create or release first.
 */
#pragma once

// The flat entries of the functions that belong to no object. Their conventions are in handles.h.

#include "api/flat/handles.h"

extern "C" {

int CChart_getVersion();
const char* CChart_getDescription();
const char* CChart_getCopyright();
int CChart_testFont(const char* font, int fontIndex, double fontHeight, double fontWidth, double angle, char* buffer);
double CChart_chartTime(int year, int month, int day, int hour, int minute, int second);
// C linkage allows one function per name, so this second form with a different parameter list
// needs the suffix 2.
double CChart_chartTime2(int t);
int CChart_getChartYMD(double t);
int CChart_metalColor(int color, int angle);
int CChart_barLighting(double startBrightness, double endBrightness);
int CChart_glassEffect(int glareSize, int glareDirection, int raisedEffect);
int CChart_softLighting(int direction, int raisedEffect);
int CChart_encodeFilter(int type, int param, double value);
double CChart_bSearch(const double* values, int count, double value);
int CChart_cylinderEffect(int orientation, double ambientIntensity, double diffuseIntensity, double specularIntensity,
                          int shininess);
int CChart_phongLighting(double ambientIntensity, double diffuseIntensity, double specularIntensity, int shininess);
int CChart_ClearTypeMono(double gamma);
int CChart_ClearTypeColor(double gamma);
/// Calls `DrawArea::setCustomFontSearchPath`.
void CChart_setFontSearchPath(const char* path);

}  // extern "C"
