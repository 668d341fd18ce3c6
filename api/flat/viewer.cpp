#include "api/flat/viewer.h"

#include <zovella/imagemaphandler.h>
#include <zovella/viewportmanager.h>

ViewPortManagerInternal* CViewPortManager_create() { return new ViewPortManager; }

void CViewPortManager_destroy(ViewPortManagerInternal* h) { delete h; }

void CViewPortManager_setChartMetrics(ViewPortManagerInternal* h, const char* metrics) { h->setChartMetrics(metrics); }

int CViewPortManager_getPlotAreaLeft(ViewPortManagerInternal* h) { return h->getPlotAreaLeft(); }

int CViewPortManager_getPlotAreaTop(ViewPortManagerInternal* h) { return h->getPlotAreaTop(); }

int CViewPortManager_getPlotAreaWidth(ViewPortManagerInternal* h) { return h->getPlotAreaWidth(); }

int CViewPortManager_getPlotAreaHeight(ViewPortManagerInternal* h) { return h->getPlotAreaHeight(); }

void CViewPortManager_setPlotAreaMouseMargin(ViewPortManagerInternal* h, int leftMargin, int rightMargin, int topMargin,
                                             int bottomMargin) {
    h->setPlotAreaMouseMargin(leftMargin, rightMargin, topMargin, bottomMargin);
}

int CViewPortManager_inPlotArea(ViewPortManagerInternal* h, int x, int y) { return h->inPlotArea(x, y); }

int CViewPortManager_inExtendedPlotArea(ViewPortManagerInternal* h, int x, int y) {
    return h->inExtendedPlotArea(x, y);
}

double CViewPortManager_getViewPortLeft(ViewPortManagerInternal* h) { return h->getViewPortLeft(); }

double CViewPortManager_getViewPortTop(ViewPortManagerInternal* h) { return h->getViewPortTop(); }

double CViewPortManager_getViewPortWidth(ViewPortManagerInternal* h) { return h->getViewPortWidth(); }

double CViewPortManager_getViewPortHeight(ViewPortManagerInternal* h) { return h->getViewPortHeight(); }

void CViewPortManager_setViewPortLeft(ViewPortManagerInternal* h, double left) { h->setViewPortLeft(left); }

void CViewPortManager_setViewPortTop(ViewPortManagerInternal* h, double top) { h->setViewPortTop(top); }

void CViewPortManager_setViewPortWidth(ViewPortManagerInternal* h, double width) { h->setViewPortWidth(width); }

void CViewPortManager_setViewPortHeight(ViewPortManagerInternal* h, double height) { h->setViewPortHeight(height); }

void CViewPortManager_validateViewPort(ViewPortManagerInternal* h) { h->validateViewPort(); }

double CViewPortManager_getZoomInWidthLimit(ViewPortManagerInternal* h) { return h->getZoomInWidthLimit(); }

double CViewPortManager_getZoomOutWidthLimit(ViewPortManagerInternal* h) { return h->getZoomOutWidthLimit(); }

double CViewPortManager_getZoomInHeightLimit(ViewPortManagerInternal* h) { return h->getZoomInHeightLimit(); }

double CViewPortManager_getZoomOutHeightLimit(ViewPortManagerInternal* h) { return h->getZoomOutHeightLimit(); }

void CViewPortManager_setZoomInWidthLimit(ViewPortManagerInternal* h, double viewPortWidth) {
    h->setZoomInWidthLimit(viewPortWidth);
}

void CViewPortManager_setZoomOutWidthLimit(ViewPortManagerInternal* h, double viewPortWidth) {
    h->setZoomOutWidthLimit(viewPortWidth);
}

void CViewPortManager_setZoomInHeightLimit(ViewPortManagerInternal* h, double viewPortHeight) {
    h->setZoomInHeightLimit(viewPortHeight);
}

void CViewPortManager_setZoomOutHeightLimit(ViewPortManagerInternal* h, double viewPortHeight) {
    h->setZoomOutHeightLimit(viewPortHeight);
}

int CViewPortManager_canZoomIn(ViewPortManagerInternal* h, int direction) { return h->canZoomIn(direction); }

int CViewPortManager_canZoomOut(ViewPortManagerInternal* h, int direction) { return h->canZoomOut(direction); }

int CViewPortManager_zoomAt(ViewPortManagerInternal* h, int direction, int x, int y, double zoomRatio) {
    return h->zoomAt(direction, x, y, zoomRatio);
}

int CViewPortManager_zoomTo(ViewPortManagerInternal* h, int direction, int x1, int y1, int x2, int y2) {
    return h->zoomTo(direction, x1, y1, x2, y2);
}

void CViewPortManager_startDrag(ViewPortManagerInternal* h) { h->startDrag(); }

int CViewPortManager_dragTo(ViewPortManagerInternal* h, int direction, int x, int y) {
    return h->dragTo(direction, x, y);
}

void CViewPortManager_setFullRange(ViewPortManagerInternal* h, const char* id, double minValue, double maxValue) {
    h->setFullRange(id, minValue, maxValue);
}

void CViewPortManager_clearAllRanges(ViewPortManagerInternal* h) { h->clearAllRanges(); }

double CViewPortManager_getValueAtViewPort(ViewPortManagerInternal* h, const char* id, double ratio, bool isLogScale) {
    return h->getValueAtViewPort(id, ratio, isLogScale);
}

double CViewPortManager_getViewPortAtValue(ViewPortManagerInternal* h, const char* id, double value, bool isLogScale) {
    return h->getViewPortAtValue(id, value, isLogScale);
}

void CViewPortManager_syncLinearAxisWithViewPort(ViewPortManagerInternal* h, const char* id, AxisInternal* axis) {
    h->syncLinearAxisWithViewPort(id, axis);
}

void CViewPortManager_syncLogAxisWithViewPort(ViewPortManagerInternal* h, const char* id, AxisInternal* axis) {
    h->syncLogAxisWithViewPort(id, axis);
}

void CViewPortManager_syncDateAxisWithViewPort(ViewPortManagerInternal* h, const char* id, AxisInternal* axis) {
    h->syncDateAxisWithViewPort(id, axis);
}

void CViewPortManager_commitPendingSyncAxis(ViewPortManagerInternal* h, BaseChartInternal* chart) {
    h->commitPendingSyncAxis(chart);
}

ImageMapHandlerInternal* CImageMapHandler_create(const char* imageMap) { return ImageMapHandler::create(imageMap); }

void CImageMapHandler_destroy(ImageMapHandlerInternal* h) { delete h; }

int CImageMapHandler_getHotSpot(ImageMapHandlerInternal* h, int x, int y) { return h->getHotSpot(x, y); }

const char* CImageMapHandler_getValue(ImageMapHandlerInternal* h, const char* key) { return h->getValue(key); }

const char* CImageMapHandler_getValue2(ImageMapHandlerInternal* h, int i) { return h->getValue(i); }

const char* CImageMapHandler_getKey(ImageMapHandlerInternal* h, int i) { return h->getKey(i); }
