// The server's half of a chart that a browser zooms and drags. Each request draws the chart for the part in view and
// writes the page, or the update, that goes back:
//
//     webviewer
//
// It plays three requests: the first page, then the updates after a zoom and after a drag, with the view port that the
// browser would post worked out here by a ViewPortManager from the mouse.

#include <zovella/axis.h>
#include <zovella/deverevidirera.h>
#include <zovella/owned.h>
#include <zovella/viewportmanager.h>
#include <zovella/xychart.h>

#include <cstdio>
#include <string>

namespace {

constexpr double kVisits[] = {120, 135, 128, 160, 171, 158, 190, 204};
constexpr int kDays = std::size(kVisits);
constexpr int kLinearAxis = 3;  ///< Of the scale kinds of `syncAxisWithViewPort`: 3 linear, 4 logarithmic, 5 date.

/// Draws the chart for the view port that `viewer` holds, and gives the viewer the picture's address, map and model.
void drawChart(DevEreviDirera& viewer, const char* pictureFile) {
    const zovella::Owned<XYChart> chart(XYChart::create(320, 200));
    chart->setPlotArea(40, 20, 260, 150);
    chart->setClipping();  // The line goes on beyond the part in view.
    chart->addLineLayer({kDays, kVisits}, 0x2F6DB5, "Visits");
    chart->yAxis()->setLinearScale(100, 220, 40);
    viewer.setFullRange("day", 0, kDays - 1);
    viewer.syncAxisWithViewPort(chart->xAxis(), "day", kLinearAxis);
    chart->layout();

    chart->makeChart(pictureFile);
    viewer.putAttrS(":url", pictureFile);
    viewer.putAttrS(":map", chart->getHTMLImageMap("", "", "title='Day {x}: {value} visits'"));
    viewer.putAttrS(":model", chart->getJsChartModel());
    viewer.putAttrS(":metrics", chart->getChartMetrics());
    std::printf("Metrics: %s\nDays in view: %g to %g\n", chart->getChartMetrics(), chart->xAxis()->getMinValue(),
                chart->xAxis()->getMaxValue());
}

/// The state that the browser posts back: the view port's left, top, width and height as settings 4 to 7.
std::string postedState(const ViewPortManager& viewPort) {
    char state[128];
    std::snprintf(state, sizeof state, "4*%g\0365*%g\0366*%g\0367*%g", viewPort.getViewPortLeft(),
                  viewPort.getViewPortTop(), viewPort.getViewPortWidth(), viewPort.getViewPortHeight());
    return state;
}

/// A later request: the posted state, the chart drawn for it, and the partial update that answers.
void update(const ViewPortManager& viewPort, const char* what) {
    const zovella::Owned<DevEreviDirera> viewer(DevEreviDirera::create());
    viewer->putAttrS(":id", "visits");
    viewer->putAttrS(":state", postedState(viewPort).c_str());
    std::printf("\n== %s: view port left %g, width %g\n", what, viewPort.getViewPortLeft(),
                viewPort.getViewPortWidth());
    drawChart(*viewer, "visits.png");
    std::printf("%s\n", viewer->partialUpdateChart("", 0));
}

}  // namespace

int main() {
    // The first request: the whole range, and the page with the picture, its map and the viewer's state.
    const zovella::Owned<DevEreviDirera> viewer(DevEreviDirera::create());
    viewer->putAttrS(":id", "visits");
    std::printf("== First page\n");
    drawChart(*viewer, "visits.png");
    std::printf("%s\n", viewer->renderHTML("/visits", "", ""));

    // The browser's script keeps the view port; the same arithmetic here turns mouse positions into it.
    ViewPortManager viewPort;
    viewPort.setChartMetrics(viewer->getAttrS(":metrics", ""));
    viewPort.zoomAt(kDirectionHorizontal, 170, 95, 2);
    update(viewPort, "Zoomed in twice at the middle");
    viewPort.startDrag();
    viewPort.dragTo(kDirectionHorizontal, -65, 0);
    update(viewPort, "Dragged 65 pixels to the left");
    return 0;
}
