#include "api/flat/meter.h"

#include <zovella/meter.h>

#include "api/flat/storeview.h"

DrawObjInternal* MeterPointer2DrawObj(MeterPointerInternal* h) { return h; }

void CMeterPointer_setColor(MeterPointerInternal* h, int fillColor, int edgeColor) {
    h->setColor(fillColor, edgeColor);
}

void CMeterPointer_setPos(MeterPointerInternal* h, double value) { h->setPos(value); }

void CMeterPointer_setShape(MeterPointerInternal* h, int pointerType, double lengthRatio, double widthRatio) {
    h->setShape(pointerType, lengthRatio, widthRatio);
}

void CMeterPointer_setShape2(MeterPointerInternal* h, const int* pointerCoor, int count, double lengthRatio,
                             double widthRatio) {
    h->setShape({count, pointerCoor}, lengthRatio, widthRatio);
}

BaseChartInternal* BaseMeter2BaseChart(BaseMeterInternal* h) { return h; }

MeterPointerInternal* CBaseMeter_addPointer(BaseMeterInternal* h, double value, int fillColor, int edgeColor) {
    return h->addPointer(value, fillColor, edgeColor);
}

void CBaseMeter_setScale(BaseMeterInternal* h, double lowerLimit, double upperLimit, double majorTickInc,
                         double minorTickInc, double microTickInc) {
    h->setScale(lowerLimit, upperLimit, majorTickInc, minorTickInc, microTickInc);
}

void CBaseMeter_setScale2(BaseMeterInternal* h, double lowerLimit, double upperLimit, const char* const* labels,
                          int count) {
    h->setScale(lowerLimit, upperLimit, {count, labels});
}

void CBaseMeter_setScale3(BaseMeterInternal* h, double lowerLimit, double upperLimit, const double* labels, int count,
                          const char* formatString) {
    h->setScale(lowerLimit, upperLimit, {count, labels}, formatString);
}

void CBaseMeter_addLabel(BaseMeterInternal* h, double v, const char* label) { h->addLabel(v, label); }

const char* CBaseMeter_getLabel(BaseMeterInternal* h, double v) { return h->getLabel(v); }

void CBaseMeter_getTicks(BaseMeterInternal* h, const double** result, int* resultCount) {
    zovella::storeView(h->getTicks(), result, resultCount);
}

TextBoxInternal* CBaseMeter_setLabelStyle(BaseMeterInternal* h, const char* font, double fontSize, int fontColor,
                                          double fontAngle) {
    return h->setLabelStyle(font, fontSize, fontColor, fontAngle);
}

void CBaseMeter_setLabelPos(BaseMeterInternal* h, bool labelInside, int labelOffset) {
    h->setLabelPos(labelInside, labelOffset);
}

void CBaseMeter_setLabelFormat(BaseMeterInternal* h, const char* formatString) { h->setLabelFormat(formatString); }

void CBaseMeter_setTickLength(BaseMeterInternal* h, int majorLen, int minorLen, int microLen) {
    h->setTickLength(majorLen, minorLen, microLen);
}

void CBaseMeter_setLineWidth(BaseMeterInternal* h, int axisWidth, int majorTickWidth, int minorTickWidth,
                             int microTickWidth) {
    h->setLineWidth(axisWidth, majorTickWidth, minorTickWidth, microTickWidth);
}

void CBaseMeter_setMeterColors(BaseMeterInternal* h, int axisColor, int labelColor, int tickColor) {
    h->setMeterColors(axisColor, labelColor, tickColor);
}

int CBaseMeter_getCoor(BaseMeterInternal* h, double v) { return h->getCoor(v); }

BaseMeterInternal* AngularMeter2BaseMeter(AngularMeterInternal* h) { return h; }

AngularMeterInternal* CAngularMeter_create(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    return AngularMeter::create(width, height, bgColor, edgeColor, raisedEffect);
}

void CAngularMeter_setMeter(AngularMeterInternal* h, int cx, int cy, int radius, double startAngle, double endAngle) {
    h->setMeter(cx, cy, radius, startAngle, endAngle);
}

void CAngularMeter_addRing(AngularMeterInternal* h, int startRadius, int endRadius, int fillColor, int edgeColor) {
    h->addRing(startRadius, endRadius, fillColor, edgeColor);
}

void CAngularMeter_addRingSector(AngularMeterInternal* h, int startRadius, int endRadius, double a1, double a2,
                                 int fillColor, int edgeColor) {
    h->addRingSector(startRadius, endRadius, a1, a2, fillColor, edgeColor);
}

void CAngularMeter_setCap(AngularMeterInternal* h, int radius, int fillColor, int edgeColor) {
    h->setCap(radius, fillColor, edgeColor);
}

void CAngularMeter_addZone(AngularMeterInternal* h, double startValue, double endValue, int startRadius, int endRadius,
                           int fillColor, int edgeColor) {
    h->addZone(startValue, endValue, startRadius, endRadius, fillColor, edgeColor);
}

void CAngularMeter_addZone2(AngularMeterInternal* h, double startValue, double endValue, int fillColor, int edgeColor) {
    h->addZone(startValue, endValue, fillColor, edgeColor);
}

BaseMeterInternal* LinearMeter2BaseMeter(LinearMeterInternal* h) { return h; }

LinearMeterInternal* CLinearMeter_create(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    return LinearMeter::create(width, height, bgColor, edgeColor, raisedEffect);
}

void CLinearMeter_setMeter(LinearMeterInternal* h, int leftX, int topY, int width, int height, int axisPos,
                           bool isReversed) {
    h->setMeter(leftX, topY, width, height, axisPos, isReversed);
}

void CLinearMeter_setRail(LinearMeterInternal* h, int railColor, int railWidth, int railOffset) {
    h->setRail(railColor, railWidth, railOffset);
}

TextBoxInternal* CLinearMeter_addZone(LinearMeterInternal* h, double startValue, double endValue, int color,
                                      const char* label) {
    return h->addZone(startValue, endValue, color, label);
}
