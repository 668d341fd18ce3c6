/*
 * Lets a chart viewer drive the engine's viewport state and look up image map hot spots through
 * two owning classes. Each constructor creates an engine object and leaves its handle to Holder,
 * along with the destroy entry that matches it. The view port, zoom limits, drag and range state
 * are all held behind that handle, so the classes have no fields of their own here. Axis and chart
 * wrappers passed in are reduced to their engine handles by handleOf.
 */
#pragma once

// The wrappers of the viewport manager and the image-map handler.
// The operations are described in <zovella/imagemaphandler.h>, <zovella/viewportmanager.h>.

#include "api/flat/viewer.h"
#include "api/wrappers/axis.h"
#include "api/wrappers/basechart.h"
#include "api/wrappers/ownership.h"
#include "api/wrappers/values.h"

namespace abc {

/// Owns a `::ViewPortManager`.
class ViewPortManager : public Holder<ViewPortManagerInternal, CViewPortManager_destroy> {
public:
    ViewPortManager() : Holder(CViewPortManager_create()) {}

    // The text is forwarded as given and is not parsed here.
    void setChartMetrics(const char* metrics) { CViewPortManager_setChartMetrics(handle(), metrics); }
    int getPlotAreaLeft() const { return CViewPortManager_getPlotAreaLeft(handle()); }
    int getPlotAreaTop() const { return CViewPortManager_getPlotAreaTop(handle()); }
    int getPlotAreaWidth() const { return CViewPortManager_getPlotAreaWidth(handle()); }
    int getPlotAreaHeight() const { return CViewPortManager_getPlotAreaHeight(handle()); }
    void setPlotAreaMouseMargin(int leftMargin, int rightMargin, int topMargin, int bottomMargin) {
        CViewPortManager_setPlotAreaMouseMargin(handle(), leftMargin, rightMargin, topMargin, bottomMargin);
    }
    // Treats any nonzero result of the flat entry as true. The zoom and drag calls below convert
    // their results in the same way.
    bool inPlotArea(int x, int y) const { return CViewPortManager_inPlotArea(handle(), x, y) != 0; }
    bool inExtendedPlotArea(int x, int y) const { return CViewPortManager_inExtendedPlotArea(handle(), x, y) != 0; }
    // These getters read from the engine on each call, so a value fetched before a setter, a zoom
    // or a drag may be out of date afterwards.
    double getViewPortLeft() const { return CViewPortManager_getViewPortLeft(handle()); }
    double getViewPortTop() const { return CViewPortManager_getViewPortTop(handle()); }
    double getViewPortWidth() const { return CViewPortManager_getViewPortWidth(handle()); }
    double getViewPortHeight() const { return CViewPortManager_getViewPortHeight(handle()); }
    void setViewPortLeft(double left) { CViewPortManager_setViewPortLeft(handle(), left); }
    void setViewPortTop(double top) { CViewPortManager_setViewPortTop(handle(), top); }
    void setViewPortWidth(double width) { CViewPortManager_setViewPortWidth(handle(), width); }
    void setViewPortHeight(double height) { CViewPortManager_setViewPortHeight(handle(), height); }
    void validateViewPort() { CViewPortManager_validateViewPort(handle()); }
    double getZoomInWidthLimit() const { return CViewPortManager_getZoomInWidthLimit(handle()); }
    double getZoomOutWidthLimit() const { return CViewPortManager_getZoomOutWidthLimit(handle()); }
    double getZoomInHeightLimit() const { return CViewPortManager_getZoomInHeightLimit(handle()); }
    double getZoomOutHeightLimit() const { return CViewPortManager_getZoomOutHeightLimit(handle()); }
    // The parameter is a view port width, not a zoom factor, and so belongs to the same quantity
    // as getViewPortWidth. The height limits likewise take a view port height.
    void setZoomInWidthLimit(double viewPortWidth) { CViewPortManager_setZoomInWidthLimit(handle(), viewPortWidth); }
    void setZoomOutWidthLimit(double viewPortWidth) { CViewPortManager_setZoomOutWidthLimit(handle(), viewPortWidth); }
    void setZoomInHeightLimit(double viewPortHeight) {
        CViewPortManager_setZoomInHeightLimit(handle(), viewPortHeight);
    }
    void setZoomOutHeightLimit(double viewPortHeight) {
        CViewPortManager_setZoomOutHeightLimit(handle(), viewPortHeight);
    }
    bool canZoomIn(int direction) const { return CViewPortManager_canZoomIn(handle(), direction) != 0; }
    bool canZoomOut(int direction) const { return CViewPortManager_canZoomOut(handle(), direction) != 0; }
    // The result must be read to learn the outcome, as no exception or other signal is raised
    // here. The direction is a plain int passed through unchecked.
    bool zoomAt(int direction, int x, int y, double zoomRatio) {
        return CViewPortManager_zoomAt(handle(), direction, x, y, zoomRatio) != 0;
    }
    // Takes two corner points, x1, y1 and x2, y2; they are neither ordered nor clamped before the
    // call.
    bool zoomTo(int direction, int x1, int y1, int x2, int y2) {
        return CViewPortManager_zoomTo(handle(), direction, x1, y1, x2, y2) != 0;
    }
    void startDrag() { CViewPortManager_startDrag(handle()); }
    // Receives only the current position, with no starting point among its arguments; startDrag is
    // the separate call that comes before a run of these.
    bool dragTo(int direction, int x, int y) { return CViewPortManager_dragTo(handle(), direction, x, y) != 0; }
    // The id is the text key under which a range is filed. The conversion and axis synchronising
    // calls below take an id as well, so the spelling has to agree between them.
    void setFullRange(const char* id, double minValue, double maxValue) {
        CViewPortManager_setFullRange(handle(), id, minValue, maxValue);
    }
    void clearAllRanges() { CViewPortManager_clearAllRanges(handle()); }
    // A ratio goes in and an axis value comes out; getViewPortAtValue goes the other way. Use the
    // same id and isLogScale in both when converting there and back.
    double getValueAtViewPort(const char* id, double ratio, bool isLogScale = false) const {
        return CViewPortManager_getValueAtViewPort(handle(), id, ratio, isLogScale);
    }
    double getViewPortAtValue(const char* id, double value, bool isLogScale = false) const {
        return CViewPortManager_getViewPortAtValue(handle(), id, value, isLogScale);
    }
    // The linear, log and date variants differ only in the flat entry they call, so the caller has
    // to pick the one that fits the axis.
    void syncLinearAxisWithViewPort(const char* id, Axis* axis) {
        CViewPortManager_syncLinearAxisWithViewPort(handle(), id, handleOf(axis));
    }
    void syncLogAxisWithViewPort(const char* id, Axis* axis) {
        CViewPortManager_syncLogAxisWithViewPort(handle(), id, handleOf(axis));
    }
    void syncDateAxisWithViewPort(const char* id, Axis* axis) {
        CViewPortManager_syncDateAxisWithViewPort(handle(), id, handleOf(axis));
    }
    // Takes the chart as a BaseChart, so any wrapper derived from it, such as XYChart, can be
    // passed without a cast.
    void commitPendingSyncAxis(BaseChart* chart) { CViewPortManager_commitPendingSyncAxis(handle(), handleOf(chart)); }
};

/// Owns an `::ImageMapHandler`.
class ImageMapHandler : public Holder<ImageMapHandlerInternal, CImageMapHandler_destroy> {
public:
    explicit ImageMapHandler(const char* imageMap) : Holder(CImageMapHandler_create(imageMap)) {}

    int getHotSpot(int x, int y) { return CImageMapHandler_getHotSpot(handle(), x, y); }
    // Looks up by key, while the int overload looks up by position. getValue(0) is an exact match
    // for int and so asks for the entry at index 0, not for a null key.
    const char* getValue(const char* key) { return CImageMapHandler_getValue(handle(), key); }
    const char* getValue(int i) { return CImageMapHandler_getValue2(handle(), i); }
    // Shares its index with getValue(int): key and value of one entry are read with the same i.
    const char* getKey(int i) { return CImageMapHandler_getKey(handle(), i); }
};

}  // namespace abc
