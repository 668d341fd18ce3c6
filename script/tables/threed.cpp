/*
 * Fills the script registry with the 3D, surface, scatter, contour and pyramid classes. Where a
 * class is linked to its base, that comes before its methods, which are added one by one with
 * flags or signatures where needed. Names shared by a family stand on the class higher up, so the
 * blocks further down hold only what a class adds. ContourLayer hangs under Layer, whose own names
 * come from addXYNames.
 */
#include <zovella/axis.h>
#include <zovella/coloraxis.h>
#include <zovella/contourlayer.h>
#include <zovella/drawarea.h>
#include <zovella/pyramidchart.h>
#include <zovella/surfacechart.h>
#include <zovella/textbox.h>
#include <zovella/threedchart.h>
#include <zovella/threedscatterchart.h>

#include "script/registration.h"
#include "script/tables/tables.h"

namespace zovella::script {

void addThreeDNames() {
    // No create is added for ThreeDChart itself, only for SurfaceChart and ThreeDScatterChart,
    // which are linked to it below.
    addLink<BaseChart, ThreeDChart>();
    addMethod(NAMED(ThreeDChart, setPlotRegion));
    addMethod(NAMED(ThreeDChart, setViewAngle));
    addMethod(NAMED(ThreeDChart, setPerspective));
    addMethod(NAMED(ThreeDChart, xAxis));
    addMethod(NAMED(ThreeDChart, yAxis));
    addMethod(NAMED(ThreeDChart, zAxis));
    addMethod(NAMED(ThreeDChart, setZAxisPos));
    addMethod(NAMED(ThreeDChart, setColorAxis));
    addMethod(NAMED(ThreeDChart, colorAxis));
    addMethod(NAMED(ThreeDChart, setWallVisibility));
    addMethod(NAMED(ThreeDChart, setWallColor));
    addMethod(NAMED(ThreeDChart, setWallThickness));
    addMethod(NAMED(ThreeDChart, setWallGrid));

    addLink<ThreeDChart, SurfaceChart>();
    // Each create in this function carries kMakesObject, while calls that hand out a part of a
    // chart, such as xAxis or getLayer, go without it.
    addMethod(NAMED(SurfaceChart, create), kMakesObject);
    addMethod(NAMED(SurfaceChart, setData));
    addMethod(NAMED(SurfaceChart, setInterpolation));
    addMethod(NAMED(SurfaceChart, setLighting));
    addMethod(NAMED(SurfaceChart, setShadingMode));
    addMethod(NAMED(SurfaceChart, setSurfaceAxisGrid));
    addMethod(NAMED(SurfaceChart, setSurfaceDataGrid));
    addMethod(NAMED(SurfaceChart, setContourColor));
    addMethod(NAMED(SurfaceChart, setBackSideBrightness));
    addMethod(NAMED(SurfaceChart, setBackSideColor));
    addMethod(NAMED(SurfaceChart, setBackSideLighting));

    addLink<ThreeDChart, ThreeDScatterChart>();
    addMethod(NAMED(ThreeDScatterChart, create), kMakesObject);
    addMethod(NAMED(ThreeDScatterChart, addScatterGroup));

    // The four signatures and their tags match those of DataSet's setDataSymbol in addXYNames, so
    // a change to one set needs the same change in the other.
    addMethod(OVERLOAD(ThreeDScatterGroup, setDataSymbol, "", int, int, int, int, int));
    addMethod(OVERLOAD(ThreeDScatterGroup, setDataSymbol, "2", const char*));
    addMethod(OVERLOAD(ThreeDScatterGroup, setDataSymbol, "3", const DrawArea*));
    addMethod(OVERLOAD(ThreeDScatterGroup, setDataSymbol, "4", IntArray, int, int, int));
    addMethod(NAMED(ThreeDScatterGroup, setDropLine));
    addMethod(NAMED(ThreeDScatterGroup, setLegendIcon));

    addLink<Layer, ContourLayer>();
    addMethod(NAMED(ContourLayer, setZData));
    addMethod(NAMED(ContourLayer, setSmoothInterpolation));
    addMethod(NAMED(ContourLayer, setContourColor));
    addMethod(NAMED(ContourLayer, setContourWidth));
    addMethod(NAMED(ContourLayer, setColorAxis));
    addMethod(NAMED(ContourLayer, colorAxis));
    addMethod(NAMED(ContourLayer, setZBounds));
    // Only the form with two bools is added here, and the signature is what selects it.
    addMethod(OVERLOAD(ContourLayer, setExactContour, "", bool, bool));

    // PyramidChart links straight to BaseChart, so it shares nothing with ThreeDChart and lists a
    // setViewAngle of its own.
    addLink<BaseChart, PyramidChart>();
    addMethod(NAMED(PyramidChart, create), kMakesObject);
    addMethod(NAMED(PyramidChart, setPyramidSize));
    addMethod(NAMED(PyramidChart, setConeSize));
    addMethod(NAMED(PyramidChart, setFunnelSize));
    addMethod(NAMED(PyramidChart, setData));
    addMethod(NAMED(PyramidChart, setCenterLabel));
    addMethod(NAMED(PyramidChart, setRightLabel));
    addMethod(NAMED(PyramidChart, setLeftLabel));
    addMethod(NAMED(PyramidChart, setPyramidSides));
    addMethod(NAMED(PyramidChart, setViewAngle));
    addMethod(NAMED(PyramidChart, setGradientShading));
    addMethod(NAMED(PyramidChart, setLighting));
    addMethod(NAMED(PyramidChart, setJoinLine));
    addMethod(NAMED(PyramidChart, setJoinLineGap));
    addMethod(NAMED(PyramidChart, setLayerBorder));
    addMethod(NAMED(PyramidChart, setLayerGap));
    addMethod(NAMED(PyramidChart, getLayer));

    // Seven of these names also stand on PyramidChart. They belong to another class here, and
    // setColor is found on the layer alone.
    addMethod(NAMED(PyramidLayer, setCenterLabel));
    addMethod(NAMED(PyramidLayer, setRightLabel));
    addMethod(NAMED(PyramidLayer, setLeftLabel));
    addMethod(NAMED(PyramidLayer, setColor));
    addMethod(NAMED(PyramidLayer, setJoinLine));
    addMethod(NAMED(PyramidLayer, setJoinLineGap));
    addMethod(NAMED(PyramidLayer, setLayerBorder));
    addMethod(NAMED(PyramidLayer, setLayerGap));
}

}  // namespace zovella::script
