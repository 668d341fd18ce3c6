#include "api/wrappers/axis.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::Axis;

// clang-format off
const MethodTable AxisMethods(AxisClass, {
    // Scale
    method<overload<double, double, double, double>(&Axis::setLinearScale)>(
        "setLinearScale(lowerLimit as double, upperLimit as double, majorTickInc as double = 0, "
        "minorTickInc as double = 0)"),
    method<overload<double, double, StringArray>(&Axis::setLinearScale)>(
        "setLinearScale(lowerLimit as double, upperLimit as double, labels() as string)"),
    method<overload<const char*>(&Axis::setLinearScale), nullIfEmpty(0)>(
        "setLinearScale(formatString as string = \"\")"),
    method<overload<double, double, double, double>(&Axis::setLogScale)>(
        "setLogScale(lowerLimit as double, upperLimit as double, majorTickInc as double = 0, "
        "minorTickInc as double = 0)"),
    method<overload<double, double, StringArray>(&Axis::setLogScale)>(
        "setLogScale(lowerLimit as double, upperLimit as double, labels() as string)"),
    method<overload<const char*>(&Axis::setLogScale), nullIfEmpty(0)>("setLogScale(formatString as string = \"\")"),
    method<overload<double, double, double, double>(&Axis::setDateScale)>(
        "setDateScale(lowerLimit as double, upperLimit as double, majorTickInc as double = 0, "
        "minorTickInc as double = 0)"),
    method<overload<double, double, StringArray>(&Axis::setDateScale)>(
        "setDateScale(lowerLimit as double, upperLimit as double, labels() as string)"),
    method<overload<const char*>(&Axis::setDateScale), nullIfEmpty(0)>("setDateScale(formatString as string = \"\")"),
    method<&Axis::setAutoScale>(
        "setAutoScale(topExtension as double = 0.1, bottomExtension as double = 0.1, zeroAffinity as double = 0.8)"),
    method<&Axis::setTickDensity>("setTickDensity(majorTickSpacing as integer, minorTickSpacing as integer = -1)"),
    method<&Axis::setMinTickInc>("setMinTickInc(value as double)"),
    method<&Axis::setRounding>("setRounding(roundMin as boolean, roundMax as boolean)"),
    method<&Axis::setReverse>("setReverse(value as boolean=true)"),
    method<&Axis::setLabelStep>(
        "setLabelStep(majorTickStep as integer, minorTickStep as integer = 0, majorTickOffset as integer = 0, "
        "minorTickOffset as integer = -2147483647)"),
    method<&Axis::syncAxis>("syncAxis(axis as ZVAxisRuv, slope as double, intercept as double)"),
    method<&Axis::copyAxis>("copyAxis(axis as ZVAxisRuv)"),

    // Labels and title
    method<overload<StringArray>(&Axis::setLabels)>("setLabels(labels() as string) as ZVTextBoxRuv"),
    method<overload<DoubleArray, const char*>(&Axis::setLabels), nullIfEmpty(1)>(
        "setLabels(labels() as double, formatString as string = \"\") as ZVTextBoxRuv"),
    method<&Axis::addLabel>("addLabel(pos as double, label as string)"),
    method<&Axis::setLabelFormat>("setLabelFormat(formatString as string)"),
    method<overload<int, const char*, int, const char*, int, bool>(&Axis::setMultiFormat), nullIfEmpty(1, 3)>(
        "setMultiFormat(filter1 as integer, format1 as string, filter2 as integer, format2 as string, "
        "labelSpan as integer = 1, promoteFirst as boolean=true)"),
    method<overload<int, const char*, int, bool>(&Axis::setMultiFormat)>(
        "setMultiFormat(filter as integer, format as string, labelSpan as integer = 1, promoteFirst as boolean=true)"),
    method<&Axis::setFormatCondition>("setFormatCondition(condition as string, operand as double = 0)"),
    method<&Axis::setLabelStyle, nullIfEmpty(0)>(
        "setLabelStyle(font as string = \"\", fontsize as double = 8, fontcolor as integer = &hffff0002, "
        "fontAngle as double = 0) as ZVTextBoxRuv",
        "setLabelStyle(font as string, fontsize as double, fontcolor as color, "
        "fontAngle as double = 0) as ZVTextBoxRuv"),
    method<&Axis::setLabelGap>("setLabelGap(d as integer)"),
    method<&Axis::setLabelOffset>("setLabelOffset(offset as double)"),
    method<&Axis::getFormattedLabel, nullIfEmpty(1)>(
        "getFormattedLabel(v as double, options as string = \"\") as string"),
    method<&Axis::getLabel>("getLabel(i as double) as string"),
    method<&Axis::setTitle, nullIfEmpty(1)>(
        "setTitle(text as string, font as string = \"\", fontsize as double = 8, "
        "fontcolor as integer = &hffff0002) as ZVTextBoxRuv",
        "setTitle(text as string, font as string, fontsize as double, fontcolor as color) as ZVTextBoxRuv"),
    method<&Axis::setTitlePos>("setTitlePos(alignment as integer, titleGap as integer = 3)"),

    // Look and placement
    method<&Axis::setColors>(
        "setColors(axisColor as integer, labelColor as integer = &hffff0002, titleColor as integer = -1, "
        "tickColor as integer = -1)",
        "setColors(axisColor as color, labelColor as color, titleColor as color, tickColor as color)"),
    method<overload<int>(&Axis::setTickLength)>("setTickLength(majorTickLen as integer)"),
    method<overload<int, int>(&Axis::setTickLength)>("setTickLength(majorTickLen as integer, minorTickLen as integer)"),
    method<&Axis::setTickWidth>("setTickWidth(majorTickWidth as integer, minorTickWidth as integer = -1)"),
    method<&Axis::setTickColor>(
        "setTickColor(majorTickColor as integer, minorTickColor as integer = -1)",
        "setTickColor(majorTickColor as color, minorTickColor as color)"),
    method<&Axis::setTickOffset>("setTickOffset(offset as double)"),
    method<&Axis::setWidth>("setWidth(width as integer)"),
    method<&Axis::setLength>("setLength(length as integer)"),
    method<&Axis::setOffset>("setOffset(x as integer, y as integer)"),
    method<&Axis::setAngle>("setAngle(angle as double)"),
    method<&Axis::setMargin>("setMargin(topMargin as integer, bottomMargin as integer = 0)"),
    method<&Axis::setIndent>("setIndent(indent as boolean)"),

    // Zones and marks
    method<&Axis::addZone>(
        "addZone(startValue as double, endValue as double, colorvalue as integer)",
        "addZone(startValue as double, endValue as double, colorvalue as color)"),
    method<&Axis::addMark>(
        "addMark(value as double, lineColor as integer, text as string = \"\", font as string = \"\", "
        "fontsize as double = 8) as ZVMarkRuv",
        "addMark(value as double, lineColor as color, text as string = \"\", font as string = \"\", "
        "fontsize as double = 8) as ZVMarkRuv"),

    // Results of the layout
    method<&Axis::getCoor>("getCoor(value as double) as integer"),
    method<&Axis::getMinValue>("getMinValue as double"),
    method<&Axis::getMaxValue>("getMaxValue as double"),
    method("getTicks as ZVArrayRuv", [](Axis& a) { return ArrayObject{a.getTicks()}; }),
    method<&Axis::getAlignment>("getAlignment as integer"),
    method<&Axis::getX>("getX as integer"),
    method<&Axis::getY>("getY as integer"),
    method<&Axis::getThickness>("getThickness as integer"),
    method<&Axis::getLabelTable>("getLabelTable as ZVMLTableRuv"),
    method<&Axis::makeLabelTable>("makeLabelTable as ZVMLTableRuv"),
    method<&Axis::getHTMLImageMap, nullIfEmpty(1, 2)>(
        "getHTMLImageMap(url as string, queryFormat as string = \"\", extraAttr as string = \"\", "
        "offsetX as integer = 0, offsetY as integer = 0) as string"),
    method<&Axis::getAxisImageMap, nullIfEmpty(3, 4)>(
        "getAxisImageMap(noOfSegments as integer, mapWidth as integer, url as string, queryFormat as string = \"\", "
        "extraAttr as string = \"\", offsetX as integer = 0, offsetY as integer = 0) as string"),
});
// clang-format on

}  // namespace
}  // namespace zovella
