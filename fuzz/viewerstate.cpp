// The state that a browser posts to the web viewer, and chart metrics.

#include <zovella/constants.h>
#include <zovella/deverevidirera.h>
#include <zovella/owned.h>
#include <zovella/viewportmanager.h>

#include <string>

#include "fuzz/target.h"

namespace zovella {
namespace {

// The same text serves as the saved state, as the metrics and as the argument of the partial
// update.
void serveRequest(const char* state) {
    const Owned<DevEreviDirera> viewer(DevEreviDirera::create());
    viewer->putAttrS(":id", "chart");
    viewer->putAttrS(":state", state);
    // Each pass feeds the result of the first conversion into the second under the same scale
    // flag.
    for (const bool isLogScale : {false, true})
        viewer->getViewPortAtValue("x", viewer->getValueAtViewPort("x", viewer->getAttrF("4", 0), isLogScale),
                                   isLogScale);
    viewer->renderHTML("/chart", "a=1", nullptr);
    // Set only after rendering, so the page is built from the state alone.
    viewer->putAttrS(":metrics", state);
    viewer->partialUpdateChart(state, 1);
}

void zoomWithin(const char* metrics) {
    ViewPortManager viewPort;
    viewPort.setChartMetrics(metrics);
    viewPort.inExtendedPlotArea(50, 50);
    viewPort.zoomAt(kDirectionHorizontalVertical, 50, 50, 2);
    viewPort.zoomTo(kDirectionHorizontalVertical, 20, 20, 90, 70);
    // The drag starts from the view that the two zooms left.
    viewPort.startDrag();
    viewPort.dragTo(kDirectionHorizontalVertical, 5, -5);
}

}  // namespace

void fuzz(std::string_view input) {
    // A view need not end in a zero byte, while both calls below take a C string.
    const std::string text(input);
    serveRequest(text.c_str());
    zoomWithin(text.c_str());
}

}  // namespace zovella
