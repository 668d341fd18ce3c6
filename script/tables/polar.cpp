#include <zovella/angularaxis.h>
#include <zovella/axis.h>
#include <zovella/drawarea.h>
#include <zovella/meter.h>
#include <zovella/piechart.h>
#include <zovella/polarchart.h>
#include <zovella/polarlayer.h>
#include <zovella/textbox.h>

#include "script/registration.h"
#include "script/tables/tables.h"

namespace zovella::script {

void addPolarNames() {
    addLink<BaseChart, PieChart>();
    addMethod(NAMED(PieChart, create), kMakesObject);
    addMethod(NAMED(PieChart, setPieSize));
    addMethod(OVERLOAD(PieChart, set3D, "", int, double, bool));
    addMethod(OVERLOAD(PieChart, set3D, "2", DoubleArray, double, bool));
    addMethod(NAMED(PieChart, setStartAngle));
    addMethod(NAMED(PieChart, setLabelFormat));
    addMethod(NAMED(PieChart, setLabelStyle));
    addMethod(NAMED(PieChart, setLabelPos));
    addMethod(OVERLOAD(PieChart, setData, "", DoubleArray, StringArray));
    addMethod(NAMED(PieChart, sector));
    addMethod(NAMED(PieChart, setLabelLayout));
    addMethod(NAMED(PieChart, setLineColor));
    addMethod(NAMED(PieChart, setJoinLine));
    addMethod(NAMED(PieChart, setExplode));
    addMethod(NAMED(PieChart, setExplodeGroup));
    addMethod(NAMED(PieChart, setDonutSize));
    addMethod(NAMED(PieChart, setSectorStyle));

    addMethod(NAMED(Sector, setExplode));
    addMethod(NAMED(Sector, setLabelFormat));
    addMethod(NAMED(Sector, setLabelStyle));
    addMethod(NAMED(Sector, setLabelPos));
    addMethod(NAMED(Sector, setJoinLine));
    addMethod(NAMED(Sector, setColor));
    addMethod(NAMED(Sector, getImageCoor));
    addMethod(NAMED(Sector, getLabelCoor));
    addMethod(NAMED(Sector, setLabelLayout));
    addMethod(NAMED(Sector, getPercent));
    addMethod(NAMED(Sector, setStyle));

    addLink<BaseChart, PolarChart>();
    addLink<const PolarChart, PolarChart>();
    addMethod(NAMED(PolarChart, create), kMakesObject);
    addMethod(NAMED(PolarChart, setPlotArea));
    addMethod(NAMED(PolarChart, setGridColor));
    addMethod(NAMED(PolarChart, setGridStyle));
    addMethod(NAMED(PolarChart, setStartAngle));
    addMethod(NAMED(PolarChart, angularAxis));
    addMethod(NAMED(PolarChart, radialAxis));
    addMethod(NAMED(PolarChart, getXCoor));
    addMethod(NAMED(PolarChart, getYCoor));
    addMethod(NAMED(PolarChart, addAreaLayer));
    addMethod(NAMED(PolarChart, addLineLayer));
    addMethod(NAMED(PolarChart, addSplineLineLayer));
    addMethod(NAMED(PolarChart, addSplineAreaLayer));
    addMethod(NAMED(PolarChart, addVectorLayer));
    addMethod(NAMED(PolarChart, setPlotAreaBg));

    addMethod(NAMED(PolarLayer, setData));
    addMethod(NAMED(PolarLayer, setAngles));
    addMethod(NAMED(PolarLayer, setBorderColor));
    addMethod(NAMED(PolarLayer, setLineWidth));
    addMethod(OVERLOAD(PolarLayer, setDataSymbol, "", int, int, int, int, int));
    addMethod(OVERLOAD(PolarLayer, setDataSymbol, "2", const char*));
    addMethod(OVERLOAD(PolarLayer, setDataSymbol, "3", const DrawArea*));
    addMethod(OVERLOAD(PolarLayer, setDataSymbol, "4", IntArray, int, int, int));
    addMethod(NAMED(PolarLayer, setSymbolScale));
    addMethod(NAMED(PolarLayer, getMaxR));
    addMethod(NAMED(PolarLayer, getMinR));
    addMethod(NAMED(PolarLayer, setImageMapWidth));
    addMethod(NAMED(PolarLayer, getImageCoor));
    addMethod(NAMED(PolarLayer, getHTMLImageMap));
    addMethod(NAMED(PolarLayer, setDataLabelFormat));
    addMethod(NAMED(PolarLayer, setDataLabelStyle));
    addMethod(NAMED(PolarLayer, addCustomDataLabel));
    addMethod(NAMED(PolarLayer, setHTMLImageMap));

    addLink<PolarLayer, PolarAreaLayer>();

    addLink<PolarLayer, PolarLineLayer>();
    addMethod(NAMED(PolarLineLayer, setCloseLoop));
    addMethod(NAMED(PolarLineLayer, setGapColor));

    addLink<PolarLineLayer, PolarSplineLineLayer>();
    addMethod(NAMED(PolarSplineLineLayer, setTension));

    addLink<PolarAreaLayer, PolarSplineAreaLayer>();
    addMethod(NAMED(PolarSplineAreaLayer, setTension));

    addLink<PolarLayer, PolarVectorLayer>();
    addMethod(NAMED(PolarVectorLayer, setVector));
    addMethod(OVERLOAD(PolarVectorLayer, setArrowHead, "", int, int));
    addMethod(OVERLOAD(PolarVectorLayer, setArrowHead, "2", IntArray));
    addMethod(NAMED(PolarVectorLayer, setArrowStem));
    addMethod(NAMED(PolarVectorLayer, setArrowAlignment));
    addMethod(NAMED(PolarVectorLayer, setIconSize));
    addMethod(NAMED(PolarVectorLayer, setVectorMargin));

    addLink<BaseChart, BaseMeter>();
    addLink<const BaseMeter, BaseMeter>();
    addMethod(NAMED(BaseMeter, addPointer));
    addMethod(OVERLOAD(BaseMeter, setScale, "", double, double, double, double, double));
    addMethod(OVERLOAD(BaseMeter, setScale, "2", double, double, StringArray));
    addMethod(OVERLOAD(BaseMeter, setScale, "3", double, double, DoubleArray, const char*));
    addMethod(NAMED(BaseMeter, addLabel));
    addMethod(NAMED(BaseMeter, getLabel));
    addMethod(NAMED(BaseMeter, getTicks));
    addMethod(NAMED(BaseMeter, setLabelStyle));
    addMethod(NAMED(BaseMeter, setLabelPos));
    addMethod(NAMED(BaseMeter, setLabelFormat));
    addMethod(NAMED(BaseMeter, setTickLength));
    addMethod(NAMED(BaseMeter, setLineWidth));
    addMethod(NAMED(BaseMeter, setMeterColors));
    addMethod(NAMED(BaseMeter, getCoor));

    addLink<BaseMeter, AngularMeter>();
    addLink<const AngularMeter, AngularMeter>();
    addMethod(NAMED(AngularMeter, create), kMakesObject);
    // Like "LinearMeter.destroy", this is only another name for "BaseChart.destroy" and accepts any chart.
    addMethod("AngularMeter.destroy", &BaseChart::destroy);
    addMethod(NAMED(AngularMeter, addRing));
    addMethod(NAMED(AngularMeter, addRingSector));
    addMethod(NAMED(AngularMeter, setCap));
    addMethod(NAMED(AngularMeter, setMeter));
    addMethod(OVERLOAD(AngularMeter, addZone, "", double, double, int, int, int, int));
    addMethod(OVERLOAD(AngularMeter, addZone, "2", double, double, int, int));

    addLink<BaseMeter, LinearMeter>();
    addLink<const LinearMeter, LinearMeter>();
    addMethod(NAMED(LinearMeter, create), kMakesObject);
    addMethod("LinearMeter.destroy", &BaseChart::destroy);
    addMethod(NAMED(LinearMeter, setMeter));
    addMethod(NAMED(LinearMeter, setRail));
    addMethod(NAMED(LinearMeter, addZone));

    addLink<DrawObj, MeterPointer>();
    addMethod(NAMED(MeterPointer, setColor));
    addMethod(NAMED(MeterPointer, setPos));
    addMethod(OVERLOAD(MeterPointer, setShape, "", int, double, double));
    addMethod(OVERLOAD(MeterPointer, setShape, "2", IntArray, double, double));
}

}  // namespace zovella::script
