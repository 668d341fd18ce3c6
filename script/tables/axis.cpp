#include <zovella/angularaxis.h>
#include <zovella/axis.h>
#include <zovella/coloraxis.h>
#include <zovella/lineobj.h>
#include <zovella/mark.h>
#include <zovella/textbox.h>
#include <zovella/zvmltable.h>

#include "script/registration.h"
#include "script/tables/tables.h"

namespace zovella::script {

void addAxisNames() {
    addLink<TextBox, Mark>();
    addMethod(NAMED(Mark, setValue));
    addMethod(NAMED(Mark, setMarkColor));
    addMethod(NAMED(Mark, setLineWidth));
    addMethod(NAMED(Mark, setDrawOnTop));
    addMethod(NAMED(Mark, getLine));

    addLink<const Axis, Axis>();
    addMethod(NAMED(Axis, setLabelStyle));
    addMethod(NAMED(Axis, setLabelFormat));
    addMethod(NAMED(Axis, setLabelGap));
    addMethod(NAMED(Axis, setTitle));
    addMethod(NAMED(Axis, setTitlePos));
    addMethod(NAMED(Axis, setColors));
    addMethod(OVERLOAD(Axis, setTickLength, "", int));
    addMethod(OVERLOAD(Axis, setTickLength, "2", int, int));
    addMethod(NAMED(Axis, setWidth));
    addMethod(NAMED(Axis, setLength));
    addMethod(NAMED(Axis, setMargin));
    addMethod(NAMED(Axis, setIndent));
    addMethod(NAMED(Axis, setAutoScale));
    addMethod(NAMED(Axis, setTickDensity));
    addMethod(NAMED(Axis, setReverse));
    addMethod(OVERLOAD(Axis, setLabels, "", StringArray));
    addMethod(OVERLOAD(Axis, setLabels, "2", DoubleArray, const char*));
    addMethod(OVERLOAD(Axis, setLinearScale, "", double, double, double, double));
    addMethod(OVERLOAD(Axis, setLinearScale, "2", double, double, StringArray));
    addMethod(OVERLOAD(Axis, setLinearScale, "3", const char*));
    addMethod(OVERLOAD(Axis, setLogScale, "", double, double, double, double));
    addMethod(OVERLOAD(Axis, setLogScale, "2", double, double, StringArray));
    addMethod(OVERLOAD(Axis, setLogScale, "3", const char*));
    addMethod(OVERLOAD(Axis, setDateScale, "", double, double, double, double));
    addMethod(OVERLOAD(Axis, setDateScale, "2", double, double, StringArray));
    addMethod(OVERLOAD(Axis, setDateScale, "3", const char*));
    addMethod(NAMED(Axis, addLabel));
    addMethod(NAMED(Axis, addMark));
    addMethod(NAMED(Axis, addZone));
    addMethod(NAMED(Axis, getCoor));
    addMethod(NAMED(Axis, getLength));
    addMethod(NAMED(Axis, getMinValue));
    addMethod(NAMED(Axis, getMaxValue));
    addMethod(NAMED(Axis, getScaleType));
    addMethod(NAMED(Axis, getTicks));
    addMethod(NAMED(Axis, getLabel));
    addMethod(NAMED(Axis, setRounding));
    addMethod(NAMED(Axis, setTickWidth));
    addMethod(NAMED(Axis, setTickColor));
    addMethod(NAMED(Axis, setTickOffset));
    addMethod(NAMED(Axis, setLabelOffset));
    addMethod(NAMED(Axis, setMinTickInc));
    addMethod(NAMED(Axis, syncAxis));
    addMethod(NAMED(Axis, copyAxis));
    addMethod(OVERLOAD(Axis, setMultiFormat, "", int, const char*, int, const char*, int, bool));
    addMethod(OVERLOAD(Axis, setMultiFormat, "2", int, const char*, int, bool));
    addMethod(NAMED(Axis, setLabelStep));
    addMethod(NAMED(Axis, getAxisImageMap));
    addMethod(NAMED(Axis, getHTMLImageMap));
    addMethod(NAMED(Axis, setFormatCondition));
    addMethod(NAMED(Axis, setOffset));
    addMethod(NAMED(Axis, makeLabelTable));
    addMethod(OVERLOAD(Axis, getLabelTable, ""));
    addMethod(NAMED(Axis, getThickness));
    addMethod(NAMED(Axis, getFormattedLabel));
    addMethod(NAMED(Axis, getX));
    addMethod(NAMED(Axis, getY));
    addMethod(NAMED(Axis, getAlignment));

    addLink<const AngularAxis, AngularAxis>();
    addMethod(NAMED(AngularAxis, setLabelStyle));
    addMethod(NAMED(AngularAxis, setLabelGap));
    addMethod(NAMED(AngularAxis, setAngle));
    addMethod(NAMED(AngularAxis, setReverse));
    addMethod(OVERLOAD(AngularAxis, setLabels, "", StringArray));
    addMethod(OVERLOAD(AngularAxis, setLabels, "2", DoubleArray, const char*));
    addMethod(NAMED(AngularAxis, addLabel));
    addMethod(OVERLOAD(AngularAxis, setLinearScale, "", double, double, double, double));
    addMethod(OVERLOAD(AngularAxis, setLinearScale, "2", double, double, StringArray));
    addMethod(NAMED(AngularAxis, getCoor));
    addMethod(NAMED(AngularAxis, getLabel));
    addMethod(CONST_OVERLOAD(AngularAxis, getTicks, ""));
    addMethod(OVERLOAD(AngularAxis, addZone, "", double, double, double, double, int, int));
    addMethod(OVERLOAD(AngularAxis, addZone, "2", double, double, int, int));
    addMethod(NAMED(AngularAxis, getAxisImageMap));
    addMethod(NAMED(AngularAxis, getHTMLImageMap));

    addLink<Axis, ColorAxis>();
    addLink<const ColorAxis, ColorAxis>();
    addMethod(NAMED(ColorAxis, setColorGradient));
    addMethod(NAMED(ColorAxis, setAxisPos));
    addMethod(NAMED(ColorAxis, setLevels));
    addMethod(NAMED(ColorAxis, setCompactAxis));
    addMethod(NAMED(ColorAxis, setAxisBorder));
    addMethod(NAMED(ColorAxis, setBoundingBox));
    addMethod(OVERLOAD(ColorAxis, setBoxMargin, "", int));
    addMethod(OVERLOAD(ColorAxis, setBoxMargin, "2", int, int, int, int));
    addMethod(NAMED(ColorAxis, setRoundedCorners));
    addMethod(NAMED(ColorAxis, getBoxWidth));
    addMethod(NAMED(ColorAxis, getBoxHeight));
    addMethod(NAMED(ColorAxis, getColor));
}

}  // namespace zovella::script
