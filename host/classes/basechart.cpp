#include "api/wrappers/basechart.h"
#include "api/wrappers/chart.h"
#include "host/chartblock.h"
#include "host/glue.h"
#include "host/pictures.h"

namespace zovella {
namespace {

using abc::BaseChart;

int patternFromPicture(BaseChart& c, TAVLpicture picture, int startX, int startY) {
    const PicturePixels pixels = CopyIntArray(picture);
    return c.patternColor(pixels.view(), pixels.height, startX, startY);
}

/// Leaves out the palette's end marker, which would become an invisible data colour.
template <const int* palette>
void setPalette(BaseChart& c, int firstEntry) {
    c.setColors(firstEntry, {abc::Chart::kPaletteSize, palette});
}

void setColorsFromStart(BaseChart& c, IntArray colors) { c.setColors(0, colors); }

// clang-format off
const MethodTable BaseChartMethods(BaseChartClass, {
    method<&BaseChart::initDynamicLayer>("initDynamicLayer as ZVDrawAreaRuv"),
    method<&BaseChart::removeDynamicLayer>("removeDynamicLayer"),
    method<&BaseChart::getAbsOffsetX>("getAbsOffsetX as integer"),
    method<&BaseChart::getAbsOffsetY>("getAbsOffsetY as integer"),
    method<&BaseChart::addTable>(
        "addTable(x as integer, y as integer, alignment as integer, col as integer, row as integer) as ZVMLTableRuv"),
    method<&BaseChart::setDropShadow>(
        "setDropShadow(ColorValue as integer = &hAAAAAA, OffsetX as integer = 5, OffsetY as integer = &h7fffffff, "
        "blurRadius as integer = 5)",
        "setDropShadow(ColorValue as color, OffsetX as integer = 5, OffsetY as integer = &h7fffffff, "
        "blurRadius as integer = 5)"),
    method<&BaseChart::adjustBrightness>(
        "adjustBrightness(ColorValue as integer, brightness as double) as integer",
        "adjustBrightness(ColorValue as color, brightness as double) as integer"),
    method<&BaseChart::getHeight>("getHeight as integer"),
    method<&BaseChart::getWidth>("getWidth as integer"),
    method<&BaseChart::enableVectorOutput>("enableVectorOutput"),
    method<overload<int, int, int, int, int, int, bool>(&BaseChart::radialGradientColor)>(
        "radialGradientColor(cx as integer, cy as integer, rx as integer, ry as integer, startColor as integer, "
        "endColor as integer, periodic as boolean=false) as integer"),
    method<overload<int, int, int, int, IntArray, bool>(&BaseChart::radialGradientColor)>(
        "radialGradientColor(cx as integer, cy as integer, rx as integer, ry as integer, data() as integer, "
        "periodic as boolean=false) as integer"),
    method<overload<int, int, int, int, int, int, bool>(&BaseChart::radialGradientColor)>(
        "radialGradientColor(cx as integer, cy as integer, rx as integer, ry as integer, startColor as color, "
        "endColor as color, periodic as boolean=false) as integer"),
    method<&BaseChart::setNumberFormat>(
        "setNumberFormat(thousandSeparator as string = \"~\", decimalPointChar as string = \".\", "
        "signChar as string = \"-\")"),
    method<&BaseChart::setDefaultFonts>(
        "setDefaultFonts(normal as string, bold as string, italic as string, boldItalic as string)"),
    method<&BaseChart::getColor>("getColor(index as integer) as integer"),
    method<&BaseChart::setFontTable>("setFontTable(index as integer, font as string)"),
    method<&BaseChart::getChartMetrics>("getChartMetrics as string"),
    method<&BaseChart::getHTMLImageMap, nullIfEmpty(1, 2)>(
        "getHTMLImageMap(url as string, queryFormat as string = \"\", extraAttr as string = \"\", "
        "offsetX as integer = 0, offsetY as integer = 0) as string"),
    method<&BaseChart::setMonthNames>("setMonthNames(names() as string)"),
    method<&BaseChart::setWeekDayNames>("setWeekDayNames(names() as string)"),
    method<&BaseChart::setAMPM>("setAMPM(am as string, pm as string)"),
    method<&BaseChart::formatValue>("formatValue(value as double, formatstring as string) as string"),
    method<&BaseChart::layoutLegend>("layoutLegend as ZVLegendBoxRuv"),
    method<&BaseChart::layout>("layout"),
    method<&BaseChart::setBorder>(
        "setBorder(colorvalue as integer)",
        "setBorder(colorvalue as color)"),
    method<overload<IntArray, double, double, int, int>(&BaseChart::gradientColor)>(
        "gradientColor(colors() as integer, angle as double = 90, scale as double = 1.0, startX as integer = 0, "
        "startY as integer = 0) as integer"),
    method<overload<int, int, int, int, int, int>(&BaseChart::gradientColor)>(
        "gradientColor(startX as integer, startY as integer, endX as integer, endY as integer, "
        "startColor as integer, endColor as integer) as integer"),
    method<overload<IntArray, double, double, int, int>(&BaseChart::gradientColor)>(
        "gradientColor(colors() as color, angle as double = 90, scale as double = 1.0, startX as integer = 0, "
        "startY as integer = 0) as integer"),
    method<overload<int, int, int, int, int, int>(&BaseChart::gradientColor)>(
        "gradientColor(startX as integer, startY as integer, endX as integer, endY as integer, startColor as color, "
        "endColor as color) as integer"),
    method<&BaseChart::dashLineColor>(
        "dashLineColor(colorvalue as integer, patternCode as integer = &h0505) as integer",
        "dashLineColor(colorvalue as color, patternCode as integer = &h0505) as integer"),
    method<overload<int, int, int, int, int, int, bool>(&BaseChart::linearGradientColor)>(
        "linearGradientColor(startX as integer, startY as integer, endX as integer, endY as integer, "
        "startColor as integer, endColor as integer, periodic as boolean=false) as integer"),
    method<overload<int, int, int, int, IntArray, bool>(&BaseChart::linearGradientColor)>(
        "linearGradientColor(startX as integer, startY as integer, endX as integer, endY as integer, "
        "colors() as integer, periodic as boolean=false) as integer"),
    method<overload<int, int, int, int, int, int, bool>(&BaseChart::linearGradientColor)>(
        "linearGradientColor(startX as integer, startY as integer, endX as integer, endY as integer, "
        "startColor as color, endColor as color, periodic as boolean=false) as integer"),
    method<overload<int, int, int, int, IntArray, bool>(&BaseChart::linearGradientColor)>(
        "linearGradientColor(startX as integer, startY as integer, endX as integer, endY as integer, "
        "colors() as color, periodic as boolean=false) as integer"),
    method<&BaseChart::addText, nullIfEmpty(3)>(
        "addText(x as integer, y as integer, text as string, font as string = \"\", fontsize as double = 8, "
        "fontcolor as integer = &hffff0002, alignment as integer = 7, angle as double = 0, "
        "vertical as boolean=false) as ZVTextBoxRuv",
        "addText(x as integer, y as integer, text as string, font as string, fontsize as double, fontcolor as color, "
        "alignment as integer = 7, angle as double = 0, vertical as boolean=false) as ZVTextBoxRuv"),
    method<&BaseChart::addLine>(
        "addLine(x1 as integer, y1 as integer, x2 as integer, y2 as integer, colorvalue as integer = &hffff0001, "
        "lineWidth as integer = 1) as ZVLineRuv",
        "addLine(x1 as integer, y1 as integer, x2 as integer, y2 as integer, colorvalue as color, "
        "lineWidth as integer = 1) as ZVLineRuv"),
    method<&BaseChart::getDrawArea>("getDrawArea as ZVDrawAreaRuv"),
    method<overload<>(&BaseChart::makeChart)>("makeChart as ZVDrawAreaRuv"),
    method<patternFromFile<BaseChart>>(
        "patternColor(file as folderitem, startX as integer = 0, startY as integer = 0) as integer"),
    method<overload<IntArray, int, int, int>(&BaseChart::patternColor)>(
        "patternColor(colorvalues() as integer, height as integer, startX as integer = 0, "
        "startY as integer = 0) as integer",
        "patternColor(colorvalues() as color, height as integer, startX as integer = 0, "
        "startY as integer = 0) as integer"),
    method<patternFromPicture>("patternColor(pic as picture, startX as integer = 0, startY as integer = 0) as integer"),
    method(
        "setColor(paletteEntry as integer, colorvalue as integer)",
        "setColor(paletteEntry as integer, colorvalue as color)",
        [](BaseChart& c, int entry, int color) { c.setColors(entry, {1, &color}); }),
    method<setPalette<abc::Chart::defaultPalette>>("setDefaultColors(paletteEntry as integer = 0)"),
    method<setPalette<abc::Chart::whiteOnBlackPalette>>("setWhiteOnBlackColors(paletteEntry as integer = 0)"),
    method<setPalette<abc::Chart::transparentPalette>>("setTransparentColors(paletteEntry as integer = 0)"),
    method<&BaseChart::setColors>("setColors(paletteEntry as integer, numbers() as integer)"),
    method<setColorsFromStart>("setColors(numbers() as integer)"),
    method<&BaseChart::setColors>("setColors(paletteEntry as integer, numbers() as color)"),
    method<setColorsFromStart>("setColors(numbers() as color)"),
    method<&BaseChart::halfColor>("halfColor(c as integer) as integer"),
    method<&BaseChart::setBackground>(
        "setBackground(colorvalue as integer, edgeColor as integer = &hff000000, raisedEffect as integer = 0)",
        "setBackground(colorvalue as color, edgeColor as color, raisedEffect as integer = 0)"),
    method<&BaseChart::setRoundedFrame>(
        "setRoundedFrame(extColor as integer = &hFFFFFF, r1 as integer = 10, r2 as integer = -1, r3 as integer = -1, "
        "r4 as integer = -1)",
        "setRoundedFrame(extColor as color, r1 as integer = 10, r2 as integer = -1, r3 as integer = -1, "
        "r4 as integer = -1)"),
    method("setWallpaper(img as folderitem)", [](BaseChart& c, FilePath file) { c.setWallpaper(file); }),
    method<&BaseChart::setBgImage>("setBgImage(img as string, align as integer = 5)"),
    method<&BaseChart::setTransparentColor>(
        "setTransparentColor(c as integer)",
        "setTransparentColor(c as color)"),
    method<&BaseChart::setAntiAlias>("setAntiAlias(shapeAntiAlias as Boolean, textAntiAlias as integer)"),
    method<&BaseChart::setSearchPath>("setSearchPath(path as string)"),
    method<overload<StringArray>(&BaseChart::addExtraField)>("addExtraField(texts() as string)"),
    method<overload<DoubleArray>(&BaseChart::addExtraField)>("addExtraField(numbers() as double)"),
    method("addExtraField(paths() as folderitem)", [](BaseChart& c, PathArray paths) { c.addExtraField(paths); }),
    method<overload<const char*, const char*, double, int, int, int>(&BaseChart::addTitle), nullIfEmpty(1)>(
        "addTitle(text as string, font as string = \"\", fontsize as double = 12, fontColor as integer = &hffff0002, "
        "bgColor as integer = &hff000000, edgeColor as integer = &hff000000) as ZVTextBoxRuv"),
    method<overload<int, const char*, const char*, double, int, int, int>(&BaseChart::addTitle), nullIfEmpty(2)>(
        "addTitle(alignment as integer, text as string, font as string = \"\", fontsize as double = 12, "
        "fontColor as integer = &hffff0002, bgColor as integer = &hff000000, "
        "edgeColor as integer = &hff000000) as ZVTextBoxRuv"),
    method<overload<const char*, const char*, double, int, int, int>(&BaseChart::addTitle), nullIfEmpty(1)>(
        "addTitle(text as string, font as string, fontsize as double, fontColor as color, bgColor as color, "
        "edgeColor as color) as ZVTextBoxRuv"),
    method<overload<int, const char*, const char*, double, int, int, int>(&BaseChart::addTitle), nullIfEmpty(2)>(
        "addTitle(alignment as integer, text as string, font as string, fontsize as double, fontColor as color, "
        "bgColor as color, edgeColor as color) as ZVTextBoxRuv"),
    method("makeChartPicture as picture", [](BaseChart& c) { return BMPDatatoPicture(c.makeChart(kBMP)); }),
    method<overload<int>(&BaseChart::makeChart)>("makeChart(format as integer) as string"),
    method("makeChart(path as folderitem) as boolean", [](BaseChart& c, FilePath file) { return c.makeChart(file); }),
    method<&BaseChart::setSize>("setSize(width as integer, height as integer)"),
    method<&BaseChart::getLegend>("getLegend as ZVLegendBoxRuv"),
    method<&BaseChart::addLegend>(
        "addLegend(x as integer, y as integer, vertical as boolean=true, font as string = \"\", "
        "fontsize as double = 10) as ZVLegendBoxRuv"),
    method<&BaseChart::addLegend2>(
        "addLegend(x as integer, y as integer, noOfCols as integer, font as string = \"\", "
        "fontsize as double = 10) as ZVLegendBoxRuv"),
    destructorMethod(BaseChartDestructor),
});
// clang-format on

}  // namespace
}  // namespace zovella
