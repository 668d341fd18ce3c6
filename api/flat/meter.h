#pragma once

// The flat entries of meters and their pointers. Their conventions are in handles.h.

#include "api/flat/handles.h"

extern "C" {

DrawObjInternal* MeterPointer2DrawObj(MeterPointerInternal* h);
void CMeterPointer_setColor(MeterPointerInternal* h, int fillColor, int edgeColor);
void CMeterPointer_setPos(MeterPointerInternal* h, double value);
void CMeterPointer_setShape(MeterPointerInternal* h, int pointerType, double lengthRatio, double widthRatio);
void CMeterPointer_setShape2(MeterPointerInternal* h, const int* pointerCoor, int count, double lengthRatio,
                             double widthRatio);

BaseChartInternal* BaseMeter2BaseChart(BaseMeterInternal* h);
MeterPointerInternal* CBaseMeter_addPointer(BaseMeterInternal* h, double value, int fillColor, int edgeColor);
void CBaseMeter_setScale(BaseMeterInternal* h, double lowerLimit, double upperLimit, double majorTickInc,
                         double minorTickInc, double microTickInc);
void CBaseMeter_setScale2(BaseMeterInternal* h, double lowerLimit, double upperLimit, const char* const* labels,
                          int count);
void CBaseMeter_setScale3(BaseMeterInternal* h, double lowerLimit, double upperLimit, const double* labels, int count,
                          const char* formatString);
void CBaseMeter_addLabel(BaseMeterInternal* h, double v, const char* label);
const char* CBaseMeter_getLabel(BaseMeterInternal* h, double v);
void CBaseMeter_getTicks(BaseMeterInternal* h, const double** result, int* resultCount);
TextBoxInternal* CBaseMeter_setLabelStyle(BaseMeterInternal* h, const char* font, double fontSize, int fontColor,
                                          double fontAngle);
void CBaseMeter_setLabelPos(BaseMeterInternal* h, bool labelInside, int labelOffset);
void CBaseMeter_setLabelFormat(BaseMeterInternal* h, const char* formatString);
void CBaseMeter_setTickLength(BaseMeterInternal* h, int majorLen, int minorLen, int microLen);
void CBaseMeter_setLineWidth(BaseMeterInternal* h, int axisWidth, int majorTickWidth, int minorTickWidth,
                             int microTickWidth);
void CBaseMeter_setMeterColors(BaseMeterInternal* h, int axisColor, int labelColor, int tickColor);
int CBaseMeter_getCoor(BaseMeterInternal* h, double v);

BaseMeterInternal* AngularMeter2BaseMeter(AngularMeterInternal* h);
AngularMeterInternal* CAngularMeter_create(int width, int height, int bgColor, int edgeColor, int raisedEffect);
void CAngularMeter_setMeter(AngularMeterInternal* h, int cx, int cy, int radius, double startAngle, double endAngle);
void CAngularMeter_addRing(AngularMeterInternal* h, int startRadius, int endRadius, int fillColor, int edgeColor);
void CAngularMeter_addRingSector(AngularMeterInternal* h, int startRadius, int endRadius, double a1, double a2,
                                 int fillColor, int edgeColor);
void CAngularMeter_setCap(AngularMeterInternal* h, int radius, int fillColor, int edgeColor);
void CAngularMeter_addZone(AngularMeterInternal* h, double startValue, double endValue, int startRadius, int endRadius,
                           int fillColor, int edgeColor);
void CAngularMeter_addZone2(AngularMeterInternal* h, double startValue, double endValue, int fillColor, int edgeColor);

BaseMeterInternal* LinearMeter2BaseMeter(LinearMeterInternal* h);
LinearMeterInternal* CLinearMeter_create(int width, int height, int bgColor, int edgeColor, int raisedEffect);
void CLinearMeter_setMeter(LinearMeterInternal* h, int leftX, int topY, int width, int height, int axisPos,
                           bool isReversed);
void CLinearMeter_setRail(LinearMeterInternal* h, int railColor, int railWidth, int railOffset);
TextBoxInternal* CLinearMeter_addZone(LinearMeterInternal* h, double startValue, double endValue, int color,
                                      const char* label);

}  // extern "C"
