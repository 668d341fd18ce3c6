#include <zovella/basechart.h>
#include <zovella/drawarea.h>
#include <zovella/drawobj.h>
#include <zovella/legendbox.h>
#include <zovella/multichart.h>
#include <zovella/textbox.h>
#include <zovella/zvmltable.h>

#include "script/registration.h"
#include "script/tables/tables.h"

namespace zovella::script {

void addChartNames() {
    addMethod(NAMED(DrawObj, setZOrder));

    addLink<DrawObj, Box>();
    addLink<const Box, Box>();
    addMethod(NAMED(Box, setPos));
    addMethod(NAMED(Box, setSize));
    addMethod(NAMED(Box, setBackground));
    addMethod(NAMED(Box, getWidth));
    addMethod(NAMED(Box, getHeight));
    addMethod(NAMED(Box, getImageCoor));
    addMethod(NAMED(Box, setRoundedCorners));
    addMethod(NAMED(Box, getLeftX));
    addMethod(NAMED(Box, getTopY));

    addLink<Box, TextBox>();
    addMethod(NAMED(TextBox, setText));
    addMethod(NAMED(TextBox, setAlignment));
    addMethod(NAMED(TextBox, setFontStyle));
    addMethod(NAMED(TextBox, setFontSize));
    addMethod(NAMED(TextBox, setFontAngle));
    addMethod(NAMED(TextBox, setFontColor));
    addMethod(OVERLOAD(TextBox, setMargin, "", int));
    addMethod(OVERLOAD(TextBox, setMargin, "2", int, int, int, int));
    addMethod(NAMED(TextBox, setWidth));
    addMethod(NAMED(TextBox, setHeight));
    addMethod(NAMED(TextBox, setMaxWidth));
    addMethod(NAMED(TextBox, setTruncate));

    addLink<DrawObj, Line>();
    addMethod(NAMED(Line, setPos));
    addMethod(NAMED(Line, setColor));
    addMethod(NAMED(Line, setWidth));

    addLink<DrawObj, ZVMLTable>();
    addLink<const ZVMLTable, ZVMLTable>();
    addMethod(NAMED(ZVMLTable, setPos));
    addMethod(NAMED(ZVMLTable, insertCol));
    addMethod(NAMED(ZVMLTable, appendCol));
    addMethod(NAMED(ZVMLTable, getColCount));
    addMethod(NAMED(ZVMLTable, insertRow));
    addMethod(NAMED(ZVMLTable, appendRow));
    addMethod(NAMED(ZVMLTable, getRowCount));
    addMethod(NAMED(ZVMLTable, setText));
    addMethod(NAMED(ZVMLTable, setCell));
    addMethod(NAMED(ZVMLTable, getCell));
    addMethod(NAMED(ZVMLTable, getColStyle));
    addMethod(NAMED(ZVMLTable, getRowStyle));
    addMethod(NAMED(ZVMLTable, getStyle));
    addMethod(NAMED(ZVMLTable, layout));
    addMethod(NAMED(ZVMLTable, getColWidth));
    addMethod(NAMED(ZVMLTable, getRowHeight));
    addMethod(NAMED(ZVMLTable, getWidth));
    addMethod(NAMED(ZVMLTable, getHeight));

    addLink<TextBox, LegendBox>();
    addMethod(OVERLOAD(LegendBox, addKey, "", const char*, int, int, const DrawArea*));
    addMethod(OVERLOAD(LegendBox, addKey, "2", int, const char*, int, int, const DrawArea*));
    addMethod(NAMED(LegendBox, setKeySize));
    addMethod(NAMED(LegendBox, getImageCoor));
    addMethod(NAMED(LegendBox, getHTMLImageMap));
    addMethod(NAMED(LegendBox, setKeySpacing));
    addMethod(NAMED(LegendBox, setCols));
    addMethod(NAMED(LegendBox, setKeyBorder));
    addMethod(NAMED(LegendBox, setReverse));
    addMethod(NAMED(LegendBox, setLineStyleKey));

    addLink<const BaseChart, BaseChart>();
    addMethod(NAMED(BaseChart, destroy));
    addMethod(NAMED(BaseChart, setSize));
    addMethod(NAMED(BaseChart, setBorder));
    addMethod(NAMED(BaseChart, setBackground));
    addMethod(NAMED(BaseChart, setWallpaper));
    addMethod(NAMED(BaseChart, setBgImage));
    addMethod(OVERLOAD(BaseChart, addTitle, "", const char*, const char*, double, int, int, int));
    addMethod(OVERLOAD(BaseChart, addTitle, "2", int, const char*, const char*, double, int, int, int));
    addMethod(NAMED(BaseChart, addLegend));
    addMethod(NAMED(BaseChart, getLegend));
    addMethod(NAMED(BaseChart, getDrawArea));
    addMethod(NAMED(BaseChart, addText));
    addMethod(NAMED(BaseChart, addLine));
    addMethod(NAMED(BaseChart, setColor));
    addMethod(OVERLOAD(BaseChart, setColors, "", IntArray));
    addMethod(OVERLOAD(BaseChart, setColors, "2", int, IntArray));
    addMethod(NAMED(BaseChart, getColor));
    addMethod(NAMED(BaseChart, layout));
    addMethod(OVERLOAD(BaseChart, makeChart, "", const char*));
    addMethod(OVERLOAD(BaseChart, makeChart, "2", int));
    addMethod(OVERLOAD(BaseChart, makeChart, "3"));
    addMethod(NAMED(BaseChart, getHTMLImageMap));
    addMethod(NAMED(BaseChart, setTransparentColor));
    addMethod(NAMED(BaseChart, dashLineColor));
    addMethod(OVERLOAD(BaseChart, patternColor, "", IntArray, int, int, int));
    addMethod(OVERLOAD(BaseChart, patternColor, "2", const char*, int, int));
    addMethod(OVERLOAD(BaseChart, gradientColor, "", int, int, int, int, int, int));
    addMethod(OVERLOAD(BaseChart, gradientColor, "2", IntArray, double, double, int, int));
    addMethod(NAMED(BaseChart, halfColor));
    addMethod(NAMED(BaseChart, autoColor));
    addMethod(NAMED(BaseChart, setSearchPath));
    addMethod(NAMED(BaseChart, setDefaultFonts));
    addMethod(NAMED(BaseChart, setFontTable));
    addMethod(NAMED(BaseChart, setNumberFormat));
    addMethod(NAMED(BaseChart, setMonthNames));
    addMethod(NAMED(BaseChart, setWeekDayNames));
    addMethod(NAMED(BaseChart, setAMPM));
    addMethod(NAMED(BaseChart, setAntiAlias));
    addMethod(NAMED(BaseChart, addLegend2));
    addMethod(OVERLOAD(BaseChart, addExtraField, "", StringArray));
    addMethod(OVERLOAD(BaseChart, addExtraField, "2", DoubleArray));
    addMethod(NAMED(BaseChart, formatValue));
    addMethod(NAMED(BaseChart, layoutLegend));
    addMethod(NAMED(BaseChart, setRoundedFrame));
    addMethod(OVERLOAD(BaseChart, linearGradientColor, "", int, int, int, int, int, int, bool));
    addMethod(OVERLOAD(BaseChart, linearGradientColor, "2", int, int, int, int, IntArray, bool));
    addMethod(OVERLOAD(BaseChart, radialGradientColor, "", int, int, int, int, int, int, bool));
    addMethod(OVERLOAD(BaseChart, radialGradientColor, "2", int, int, int, int, IntArray, bool));
    addMethod(NAMED(BaseChart, getChartMetrics));
    addMethod(NAMED(BaseChart, enableVectorOutput));
    addMethod(NAMED(BaseChart, getWidth));
    addMethod(NAMED(BaseChart, getHeight));
    addMethod(NAMED(BaseChart, setDropShadow));
    addMethod(NAMED(BaseChart, addTable));
    addMethod(NAMED(BaseChart, adjustBrightness));
    addMethod(NAMED(BaseChart, getAbsOffsetX));
    addMethod(NAMED(BaseChart, getAbsOffsetY));
    addMethod(NAMED(BaseChart, initDynamicLayer));
    addMethod(NAMED(BaseChart, removeDynamicLayer));
    addMethod(NAMED(BaseChart, getJsChartModel));

    addLink<BaseChart, MultiChart>();
    addMethod(NAMED(MultiChart, create), kMakesObject);
    addMethod(NAMED(MultiChart, addChart));
    addMethod(NAMED(MultiChart, setMainChart));
    addMethod(NAMED(MultiChart, getChart));
    addMethod(NAMED(MultiChart, getChartCount));
}

}  // namespace zovella::script
