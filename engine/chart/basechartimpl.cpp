// A chart's settings and the objects that it hands out. Its layout, painting and output are in chartoutput.cpp.

#include "engine/chart/basechartimpl.h"

#include <zovella/drawarea.h>
#include <zovella/multichart.h>
#include <zovella/palettes.h>
#include <zovella/zvmltable.h>

#include "engine/canvas/color.h"
#include "engine/chart/alignment.h"
#include "engine/chart/jsonbuilder.h"
#include "engine/chart/legendboximpl.h"
#include "engine/chart/textboximpl2.h"
#include "engine/chart/zvparser.h"
#include "engine/kel/convert.h"

namespace zovella {

using kel::limitPixels;

// self_ is a shared pointer to this chart whose deleter does nothing, so it never frees the chart.
// It exists to be observed: linkTo hands out weak pointers made from it, and these expire once the
// chart, and self_ with it, is destroyed.
BaseChartImpl::BaseChartImpl() : canvas_(DrawArea::create()), self_(static_cast<BaseChart*>(this), [](BaseChart*) {}) {
    // The default palette goes in from entry 0 before any setter can run, so setColor and
    // setColors replace entries in a filled table.
    canvas_->setColorTable(Chart::defaultPalette, Chart::kPaletteSize, 0);
}

BaseChartImpl::~BaseChartImpl() = default;

void BaseChartImpl::setSize(int width, int height) {
    // The layout works with the size held at the canvas's limit, but no canvas takes a side beyond it.
    sizeBeyondLimit_ = width > kel::kMaxPixels || height > kel::kMaxPixels;
    // The flag above has to come from the raw arguments, because the held size no longer shows
    // that a side was too long. It is worked out anew on each call, so a later size within the
    // limit clears it.
    size_ = {limitPixels(width), limitPixels(height)};
    resetCanvas();
}

void BaseChartImpl::setBackground(int color, int edgeColor, int raisedEffect) {
    // Passing kBackgroundColor itself means "keep the current background". Storing it would make
    // the palette entry refer to itself, so neither the entry nor metalBgColor_ is touched, while
    // the edge and the raised effect below still change.
    if (color != kBackgroundColor) {
        setColor(kBackgroundColor, color);
        // A metal colour is remembered separately only when the canvas has no vector output at the
        // time of this call. Any other colour resets the field to kAutoColor, which also drops a
        // metal colour from an earlier call.
        metalBgColor_ = isMetalColor(color) && !canvas_->hasVectorOutput() ? color : kAutoColor;
    }
    frame_.edgeColor = edgeColor;
    frame_.raisedEffect = raisedEffect;
    resetCanvas();
}

void BaseChartImpl::setRoundedFrame(int extColor, int r1, int r2, int r3, int r4) {
    // A radius of -1 copies r1, and this is settled before the limit is applied, which would
    // otherwise see the marker as a length. Radii of 10, -1, 0, -1 thus become 10, 10, 0, 10.
    const auto radius = [r1](int given) { return limitPixels(given == -1 ? r1 : given); };
    frame_.extColor = extColor;
    frame_.radii = {radius(r1), radius(r2), radius(r3), radius(r4)};
}

void BaseChartImpl::setBgImage(const char* path, int alignment) {
    // Only the path is kept. The image is not opened here, so this call does not report a wrong
    // path.
    bgImagePath_ = kel::textOf(path);
    bgImageAlignment_ = alignment;
}

void BaseChartImpl::setDropShadow(int color, int offsetX, int offsetY, int blurRadius) {
    // INT_MAX stands for "the same as offsetX" and must be replaced before limitPoint treats it as
    // a real offset. Offsets of 5 and INT_MAX give a shadow at 5, 5.
    if (offsetY == INT_MAX) offsetY = offsetX;
    shadow_ = {color, limitPoint(offsetX, offsetY), limitPixels(blurRadius)};
}

// A code is the sum of a property and a place, so kFrameRadius + kTopRight asks for the top right
// radius. Unknown codes and places give 0, which a caller cannot tell from a corner whose radius
// is 0.
double BaseChartImpl::getProperty(int code) const {
    const int place = propertyPlace(code);
    if (code - place == kFrameRadius) {
        if (place == kTopLeft) return frame_.radii.topLeft;
        if (place == kTopRight) return frame_.radii.topRight;
        if (place == kBottomRight) return frame_.radii.bottomRight;
        if (place == kBottomLeft) return frame_.radii.bottomLeft;
    } else if (code - place == kPlotAreaEdge) {
        // Edges are positions of the last pixel, so a chart 600 wide has its right edge at 599.
        // The left and top edges are 0 and need no case of their own, as the final return covers
        // them.
        if (place == kRight) return size_.width - 1;
        if (place == kBottom) return size_.height - 1;
    }
    return 0;
}

// The place in a multi-chart

std::weak_ptr<BaseChart> BaseChartImpl::linkTo(const BaseChart* chart) {
    // The cast gives null for a null chart and for one that is not built on BaseChartImpl. Both
    // produce an empty link.
    const auto* implementation = dynamic_cast<const BaseChartImpl*>(chart);
    return implementation ? implementation->self_ : nullptr;
}

void BaseChartImpl::setContainer(MultiChart* container) { container_ = linkTo(container); }

// The result is null when no container was set, when it has been destroyed, or when it is not a
// MultiChart. The locked pointer ends with this expression and does not keep the container alive,
// so fetch it afresh instead of storing it.
const MultiChart* BaseChartImpl::container() const { return dynamic_cast<const MultiChart*>(container_.lock().get()); }

int BaseChartImpl::getAbsOffsetX() const { return container() ? container()->getAbsOffsetX(this) : 0; }

int BaseChartImpl::getAbsOffsetY() const { return container() ? container()->getAbsOffsetY(this) : 0; }

// Draw objects and the legend

DrawObj* BaseChartImpl::addDrawObj(DrawObj* object) {
    // The object gets its owner before the list grows. A null object is not stored and is simply
    // returned.
    if (Owned<DrawObj> owned{object}) drawObjs_.push_back(std::move(owned));
    return object;
}

TextBox* BaseChartImpl::addTitle(const char* text, const char* font, double fontSize, int fontColor, int bgColor,
                                 int edgeColor) {
    return addTitle(kTop, text, font, fontSize, fontColor, bgColor, edgeColor);
}

TextBox* BaseChartImpl::addTitle(int alignment, const char* text, const char* font, double fontSize, int fontColor,
                                 int bgColor, int edgeColor) {
    if (kel::textOf(font).empty()) font = "bold";
    const bool sideways = isVerticalSide(alignment);
    // Top and left titles start at the top-left corner. In a 600 by 400 chart a right title starts
    // at 599, 0 and a bottom one at 0, 399. The figures come from size_ as it stands at this call.
    const Point position = alignment == kCenter  ? Point{size_.width / 2, size_.height / 2}
                           : alignment == kRight ? Point{size_.width - 1, 0}
                           : isBottom(alignment) ? Point{0, size_.height - 1}
                                                 : Point{0, 0};
    TextBox* title =
        addText(position.x, position.y, text, font, fontSize, fontColor, alignment, sideways ? 90 : 0, false);
    title->setBackground(bgColor, edgeColor);
    // A title on a side is stretched along it: 600 wide for the top or bottom of that chart, 400
    // high for the left or right, with 0 for the other dimension. A centred title keeps its own
    // size and gets no container.
    if (alignment != kCenter) {
        title->setSize(sideways ? 0 : size_.width, sideways ? size_.height : 0);
        title->setContainer(this);
    }
    return title;
}

TextBox* BaseChartImpl::addText(int x, int y, const char* text, const char* font, double fontSize, int fontColor,
                                int alignment, double angle, bool vertical) {
    TextBox* box = adopt(std::make_unique<TextBoxImpl2>(canvas()));
    box->setPos(x, y);
    box->setFontAngle(angle, vertical);
    box->setFontSize(fontSize);
    box->setAlignment(alignment);
    box->setFontColor(fontColor);
    box->setText(text);
    box->setFontStyle(font);
    return box;
}

Line* BaseChartImpl::addLine(int x1, int y1, int x2, int y2, int color, int lineWidth) {
    Line* line = Line::create();
    // The chart takes the line over before the setters run, so it already has an owner if one of
    // them throws. addTable keeps the same order.
    addDrawObj(line);
    line->setPos(x1, y1, x2, y2);
    line->setColor(color);
    line->setWidth(lineWidth);
    return line;
}

ZVMLTable* BaseChartImpl::addTable(int x, int y, int alignment, int cols, int rows) {
    ZVMLTable* table = ZVMLTable::create(canvas(), cols, rows);
    addDrawObj(table);
    table->setPos(x, y, alignment);
    return table;
}

LegendBox* BaseChartImpl::addLegend(int x, int y, bool vertical, const char* font, double fontSize) {
    return addLegend2(x, y, vertical ? 1 : 0, font, fontSize);
}

// A chart has a single legend, so a second call moves and restyles the existing one. It also puts
// back the transparent background and the line-coloured edge, so a caller's own background has to
// be set afterwards.
LegendBox* BaseChartImpl::addLegend2(int x, int y, int noOfCols, const char* font, double fontSize) {
    constexpr int kMaxLegendColumns = 1000;
    // Besides kAutoGrid, counts from 0 to 1000 are accepted, where 0 is what addLegend passes for
    // a horizontal legend. A count of 1001 falls back to one column.
    const bool valid = noOfCols == kAutoGrid || (noOfCols >= 0 && noOfCols <= kMaxLegendColumns);
    LegendBox* legend = getLegend();
    legend->setPos(x, y);
    legend->setCols(valid ? noOfCols : 1);
    legend->setFontStyle(font);
    legend->setFontSize(fontSize);
    legend->setBackground(kTransparent, kLineColor);
    return legend;
}

LegendBox* BaseChartImpl::getLegend() {
    if (!legend_) {
        legend_ = std::make_unique<LegendBoxImpl>();
        // A legend that was fetched without addLegend carries this marker instead of a real
        // position.
        legend_->setPos(LegendBoxImpl::kUnplaced, LegendBoxImpl::kUnplaced);
    }
    return legend_.get();
}

// Values as text

void BaseChartImpl::setNumberFormat(char thousandSeparator, char decimalPointChar, char signChar) {
    formatter_.setNumberFormat(thousandSeparator, decimalPointChar, signChar);
}

const char* BaseChartImpl::formatValue(double value, const char* format) {
    // Without a brace the format is a plain number format and goes straight to the formatter. With
    // one it is a template, whose text must outlive this call and is therefore held in
    // resultText_. The next template overwrites it, so callers should copy the result if they need
    // it longer.
    if (kel::textOf(format).find('{') == std::string_view::npos) return formatter_.format(format, value);
    resultText_ = formatValueTemplate(formatter_, format, value);
    return resultText_.c_str();
}

bool BaseChartImpl::formatCustomAttr(ZVParser* parser, const Formatter* formatter, int dataSet, int dataItem,
                                     const char* fieldName) const {
    return extraFields_.formatAttr(parser, formatter, dataSet, dataItem, fieldName);
}

// The palette

void BaseChartImpl::setColor(int paletteEntry, int color) {
    canvas_->setColorTable(&color, 1, colorIndex(paletteEntry));
}

void BaseChartImpl::setColors(int paletteEntry, IntArray colors) { canvas_->setColorTable(colors, paletteEntry); }

// The list ends at the first -1, which is not stored itself: two colours and a -1 given for entry
// 8 set entries 8 and 9. Without an end mark among the first 65535 elements nothing is changed.
void BaseChartImpl::setColors(int paletteEntry, const int* colors) {
    constexpr int kLongestList = 65535;
    if (!colors) return;
    int count = 0;
    while (count < kLongestList && colors[count] != -1) ++count;
    if (count < kLongestList) canvas_->setColorTable(colors, count, paletteEntry);
}

int BaseChartImpl::getColor(int paletteEntry) { return canvas_->getARGBColor(paletteEntry); }

// What the canvas does for the chart

void BaseChartImpl::setTransparentColor(int color) { canvas_->setTransparentColor(color); }

void BaseChartImpl::setAntiAlias(bool shapeAntiAlias, int textAntiAlias) {
    canvas_->setAntiAlias(shapeAntiAlias, textAntiAlias);
}

void BaseChartImpl::setSearchPath(const char* path) { canvas_->setSearchPath(path); }

void BaseChartImpl::setDefaultFonts(const char* normal, const char* bold, const char* italic, const char* boldItalic) {
    canvas_->setDefaultFonts(normal, bold, italic, boldItalic);
}

void BaseChartImpl::setFontTable(int index, const char* font) { canvas_->setFontTable(index, font); }

// From here down the calls hand their arguments to canvas_ unchanged and store nothing in the
// chart, so any limits on coordinates or colours are up to the canvas.
int BaseChartImpl::halfColor(int color) { return canvas_->halfColor(color); }

int BaseChartImpl::adjustBrightness(int color, double brightness) {
    return canvas_->adjustBrightness(color, brightness);
}

int BaseChartImpl::dashLineColor(int color, int patternCode) { return canvas_->dashLineColor(color, patternCode); }

int BaseChartImpl::patternColor(IntArray colors, int height, int startX, int startY) {
    return canvas_->patternColor(colors, height, startX, startY);
}

// A bare pointer carries no length, so the width is given as well as the height, which is all the
// IntArray overload takes.
int BaseChartImpl::patternColor(const int* colors, int width, int height, int startX, int startY) {
    return canvas_->patternColor(colors, width, height, startX, startY);
}

int BaseChartImpl::patternColor(const char* file, int startX, int startY) {
    return canvas_->patternColor(file, startX, startY);
}

int BaseChartImpl::gradientColor(int startX, int startY, int endX, int endY, int startColor, int endColor) {
    return canvas_->gradientColor(startX, startY, endX, endY, startColor, endColor);
}

int BaseChartImpl::gradientColor(IntArray colors, double angle, double scale, int startX, int startY) {
    return canvas_->gradientColor(colors, angle, scale, startX, startY);
}

int BaseChartImpl::gradientColor(const int* colors, double angle, double scale, int startX, int startY) {
    return canvas_->gradientColor(colors, angle, scale, startX, startY);
}

int BaseChartImpl::linearGradientColor(int startX, int startY, int endX, int endY, int startColor, int endColor,
                                       bool periodic) {
    return canvas_->linearGradientColor(startX, startY, endX, endY, startColor, endColor, periodic);
}

int BaseChartImpl::linearGradientColor(int startX, int startY, int endX, int endY, IntArray colors, bool periodic) {
    return canvas_->linearGradientColor(startX, startY, endX, endY, colors, periodic);
}

int BaseChartImpl::radialGradientColor(int cx, int cy, int rx, int ry, int startColor, int endColor, bool periodic) {
    return canvas_->radialGradientColor(cx, cy, rx, ry, startColor, endColor, periodic);
}

int BaseChartImpl::radialGradientColor(int cx, int cy, int rx, int ry, IntArray colors, bool periodic) {
    return canvas_->radialGradientColor(cx, cy, rx, ry, colors, periodic);
}

}  // namespace zovella
