/*
 * Lets callers create a pie or donut chart, feed it data and style it as a whole or one sector at
 * a time. `PieChart` creates the engine object and forwards settings for the whole chart, while
 * `sector` returns a `Sector` that forwards the same kinds of settings for a single slice. The
 * wrappers form a tree: the chart owns its sector wrappers, and each of those owns the text boxes
 * made through it.
 */
#pragma once

// The wrappers of the pie chart and its sectors.
// The operations are described in <zovella/piechart.h>.

#include "api/flat/piechart.h"
#include "api/wrappers/basechart.h"
#include "api/wrappers/drawobj.h"
#include "api/wrappers/ownership.h"
#include "api/wrappers/values.h"

namespace abc {

/// Wraps `::Sector`.
class Sector : public AutoDestroy, protected GarbageContainer {
public:
    // Only stores the handle. The class has no code that frees it, so deleting the wrapper
    // releases the text boxes it owns but not the engine's sector. The public base lets a chart
    // own the sector; the protected one keeps `adopt` and `keep` away from callers.
    explicit Sector(SectorInternal* h) : handle_(h) {}
    SectorInternal* handle() const { return handle_; }

    void setExplode(int distance = -1) { CSector_setExplode(handle_, distance); }
    void setLabelFormat(const char* formatString) { CSector_setLabelFormat(handle_, formatString); }
    // The text box belongs to this sector wrapper, not directly to the chart, so it goes when the
    // wrapper does.
    TextBox* setLabelStyle(const char* font = nullptr, double fontSize = 8, int fontColor = kTextColor) {
        return keep<TextBox>(CSector_setLabelStyle(handle_, font, fontSize, fontColor));
    }
    void setLabelPos(int pos, int joinLineColor = -1) { CSector_setLabelPos(handle_, pos, joinLineColor); }
    void setJoinLine(int joinLineColor, int joinLineWidth = -1) {
        CSector_setJoinLine(handle_, joinLineColor, joinLineWidth);
    }
    void setLabelLayout(int layoutMethod, int pos = -1) { CSector_setLabelLayout(handle_, layoutMethod, pos); }
    void setColor(int color, int edgeColor = -1, int joinLineColor = -1) {
        CSector_setColor(handle_, color, edgeColor, joinLineColor);
    }
    void setStyle(int shadingMethod, int edgeColor = -1, int edgeWidth = -1) {
        CSector_setStyle(handle_, shadingMethod, edgeColor, edgeWidth);
    }
    const char* getImageCoor(int offsetX = 0, int offsetY = 0) {
        return CSector_getImageCoor(handle_, offsetX, offsetY);
    }
    const char* getLabelCoor(int offsetX = 0, int offsetY = 0) {
        return CSector_getLabelCoor(handle_, offsetX, offsetY);
    }

private:
    SectorInternal* handle_;
};

/// Wraps `::PieChart`.
class PieChart : public BaseChart {
public:
    PieChart(int width, int height, int bgColor = kBackgroundColor, int edgeColor = kTransparent, int raisedEffect = 0)
        : PieChart(CPieChart_create(width, height, bgColor, edgeColor, raisedEffect)) {}
    PieChartInternal* handle() const { return handle_; }

    void setPieSize(int x, int y, int r) { CPieChart_setPieSize(handle_, x, y, r); }
    void setDonutSize(int x, int y, int r, int r2) { CPieChart_setDonutSize(handle_, x, y, r, r2); }
    // `set3D()` and `set3D(20)` both come here, since the other overload has no default for its
    // first argument. An angle left out is sent as -1 here but as 45 with an array of depths, so
    // changing a call from one depth to several also changes the angle that is sent. A bare `{}`
    // also selects this overload, as an `int` of 0, not as an empty array.
    void set3D(int depth = -1, double angle = -1, bool shadowMode = false) {
        CPieChart_set3D(handle_, depth, angle, shadowMode);
    }
    void set3D(DoubleArray depths, double angle = 45, bool shadowMode = false) {
        CPieChart_set3D2(handle_, depths.data, depths.len, angle, shadowMode);
    }
    void setSectorStyle(int shadingMethod, int edgeColor = -1, int edgeWidth = -1) {
        CPieChart_setSectorStyle(handle_, shadingMethod, edgeColor, edgeWidth);
    }
    void setStartAngle(double startAngle, bool clockwise = true) {
        CPieChart_setStartAngle(handle_, startAngle, clockwise);
    }
    // The sector comes first: `setExplode(10)` sends sector 10 with distance -1. To give just a
    // distance, pass -1 for the sector, as in `setExplode(-1, 10)`.
    void setExplode(int sectorNo = -1, int distance = -1) { CPieChart_setExplode(handle_, sectorNo, distance); }
    void setExplodeGroup(int startSector, int endSector, int distance = -1) {
        CPieChart_setExplodeGroup(handle_, startSector, endSector, distance);
    }
    void setLabelFormat(const char* formatString) { CPieChart_setLabelFormat(handle_, formatString); }
    TextBox* setLabelStyle(const char* font = nullptr, double fontSize = 8, int fontColor = kTextColor) {
        return keep<TextBox>(CPieChart_setLabelStyle(handle_, font, fontSize, fontColor));
    }
    void setLabelPos(int pos, int joinLineColor = -1) { CPieChart_setLabelPos(handle_, pos, joinLineColor); }
    void setJoinLine(int joinLineColor, int joinLineWidth = -1) {
        CPieChart_setJoinLine(handle_, joinLineColor, joinLineWidth);
    }
    void setLabelLayout(int layoutMethod, int pos = -1, int topBound = -1, int bottomBound = -1) {
        CPieChart_setLabelLayout(handle_, layoutMethod, pos, topBound, bottomBound);
    }
    void setLineColor(int edgeColor, int joinLineColor = -1) {
        CPieChart_setLineColor(handle_, edgeColor, joinLineColor);
    }
    // Data and labels go down with separate lengths, which are not compared here. Without labels,
    // the pointer and length of an array made from `{}` are sent.
    void setData(DoubleArray data, StringArray labels = {}) {
        CPieChart_setData(handle_, data.data, data.len, labels.data, labels.len);
    }
    // Two calls with the same number make two wrappers, both kept until the chart goes, so store
    // the result when setting several things on one sector. Check it before use if the number may
    // be one for which the engine returns null.
    Sector* sector(int sectorNo) { return keep<Sector>(CPieChart_sector(handle_, sectorNo)); }

private:
    // Private, so callers cannot wrap a handle they already have; the public constructor is the
    // way in.
    explicit PieChart(PieChartInternal* h) : BaseChart(PieChart2BaseChart(h)), handle_(h) {}

    PieChartInternal* handle_;
};

}  // namespace abc
