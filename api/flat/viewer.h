/*
 * Declares C-linkage entries for two objects reached by pointer: one relates a plot area to a view
 * port over it, the other looks up hot spots in an image map. Each object starts at its create
 * entry, is passed as h to the others and ends at its destroy entry. Plot area positions travel as
 * int, view port positions and sizes as double. Full ranges, value conversions and axis syncs name
 * their axis by a string id, so one axis needs the same id in all of them.
 */
#pragma once

// The flat entries of the viewport manager and the image-map handler. Their conventions are in handles.h.

#include "api/flat/handles.h"

extern "C" {

// The pointer returned is the h of the entries below, and it is given back through
// CViewPortManager_destroy rather than with delete or free.
ViewPortManagerInternal* CViewPortManager_create();
/// Accepts null.
void CViewPortManager_destroy(ViewPortManagerInternal* h);
void CViewPortManager_setChartMetrics(ViewPortManagerInternal* h, const char* metrics);
int CViewPortManager_getPlotAreaLeft(ViewPortManagerInternal* h);
int CViewPortManager_getPlotAreaTop(ViewPortManagerInternal* h);
int CViewPortManager_getPlotAreaWidth(ViewPortManagerInternal* h);
int CViewPortManager_getPlotAreaHeight(ViewPortManagerInternal* h);
// The order is left, right, top, bottom. All four are int, so a mix-up compiles without a warning.
void CViewPortManager_setPlotAreaMouseMargin(ViewPortManagerInternal* h, int leftMargin, int rightMargin, int topMargin,
                                             int bottomMargin);
int CViewPortManager_inPlotArea(ViewPortManagerInternal* h, int x, int y);
int CViewPortManager_inExtendedPlotArea(ViewPortManagerInternal* h, int x, int y);
double CViewPortManager_getViewPortLeft(ViewPortManagerInternal* h);
double CViewPortManager_getViewPortTop(ViewPortManagerInternal* h);
double CViewPortManager_getViewPortWidth(ViewPortManagerInternal* h);
double CViewPortManager_getViewPortHeight(ViewPortManagerInternal* h);
void CViewPortManager_setViewPortLeft(ViewPortManagerInternal* h, double left);
void CViewPortManager_setViewPortTop(ViewPortManagerInternal* h, double top);
void CViewPortManager_setViewPortWidth(ViewPortManagerInternal* h, double width);
void CViewPortManager_setViewPortHeight(ViewPortManagerInternal* h, double height);
void CViewPortManager_validateViewPort(ViewPortManagerInternal* h);
double CViewPortManager_getZoomInWidthLimit(ViewPortManagerInternal* h);
double CViewPortManager_getZoomOutWidthLimit(ViewPortManagerInternal* h);
double CViewPortManager_getZoomInHeightLimit(ViewPortManagerInternal* h);
double CViewPortManager_getZoomOutHeightLimit(ViewPortManagerInternal* h);
// The four limits are given as view port sizes, not as zoom ratios such as the one zoomAt takes.
void CViewPortManager_setZoomInWidthLimit(ViewPortManagerInternal* h, double viewPortWidth);
void CViewPortManager_setZoomOutWidthLimit(ViewPortManagerInternal* h, double viewPortWidth);
void CViewPortManager_setZoomInHeightLimit(ViewPortManagerInternal* h, double viewPortHeight);
void CViewPortManager_setZoomOutHeightLimit(ViewPortManagerInternal* h, double viewPortHeight);
int CViewPortManager_canZoomIn(ViewPortManagerInternal* h, int direction);
int CViewPortManager_canZoomOut(ViewPortManagerInternal* h, int direction);
int CViewPortManager_zoomAt(ViewPortManagerInternal* h, int direction, int x, int y, double zoomRatio);
int CViewPortManager_zoomTo(ViewPortManagerInternal* h, int direction, int x1, int y1, int x2, int y2);
// Takes no position; the coordinates of a drag come in through CViewPortManager_dragTo.
void CViewPortManager_startDrag(ViewPortManagerInternal* h);
int CViewPortManager_dragTo(ViewPortManagerInternal* h, int direction, int x, int y);
void CViewPortManager_setFullRange(ViewPortManagerInternal* h, const char* id, double minValue, double maxValue);
void CViewPortManager_clearAllRanges(ViewPortManagerInternal* h);
// The scale is chosen by a flag here, while the axis syncs below have a separate entry for each
// kind of axis.
double CViewPortManager_getValueAtViewPort(ViewPortManagerInternal* h, const char* id, double ratio, bool isLogScale);
double CViewPortManager_getViewPortAtValue(ViewPortManagerInternal* h, const char* id, double value, bool isLogScale);
void CViewPortManager_syncLinearAxisWithViewPort(ViewPortManagerInternal* h, const char* id, AxisInternal* axis);
void CViewPortManager_syncLogAxisWithViewPort(ViewPortManagerInternal* h, const char* id, AxisInternal* axis);
void CViewPortManager_syncDateAxisWithViewPort(ViewPortManagerInternal* h, const char* id, AxisInternal* axis);
// Takes the base chart type, so a caller holding an XYChartInternal pointer converts it with
// XYChart2BaseChart first.
void CViewPortManager_commitPendingSyncAxis(ViewPortManagerInternal* h, BaseChartInternal* chart);

ImageMapHandlerInternal* CImageMapHandler_create(const char* imageMap);
/// Accepts null.
void CImageMapHandler_destroy(ImageMapHandlerInternal* h);
int CImageMapHandler_getHotSpot(ImageMapHandlerInternal* h, int x, int y);
const char* CImageMapHandler_getValue(ImageMapHandlerInternal* h, const char* key);
// Looks up by position instead of by key. Functions with C linkage can't be overloaded, hence the
// number in the name.
const char* CImageMapHandler_getValue2(ImageMapHandlerInternal* h, int i);
const char* CImageMapHandler_getKey(ImageMapHandlerInternal* h, int i);

}  // extern "C"
