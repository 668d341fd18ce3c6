/*
 * Draws an arrow for each item that has a position, a length and a direction. `arrowFromPoint`
 * turns the item's values into a tail, an angle and a length on the canvas, and `getVectorPos`
 * then applies alignment and margins. Arrows, labels and hot spots all take their position from
 * there, so they agree. With `kEndPoints` the two vector arrays hold the x and y values of the
 * heads instead of lengths and directions, which changes how axis ranges, labels and arrows are
 * worked out.
 */
#include <zovella/vectorlayer.h>
#include <zovella/xychart.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/canvas/recordasimage.h"
#include "engine/chart/alignment.h"
#include "engine/kel/angle.h"
#include "engine/xy/layerimpl.h"
#include "engine/xy/vectorpainter.h"

namespace zovella {

namespace {

ArrowStyle arrowStyle(const DataSetStyle& style) {
    return {style.lineWidth, style.dataColor, style.edgeColor, style.shadowColor, style.shadowEdgeColor};
}

/// The alignment that sets a label beside the middle of an arrow, on its right-hand side on the canvas.
int besideArrow(double degrees) {
    // An arrow and its reverse lie on the same line, so half a turn is enough: 200 degrees is
    // treated as 20 and gives `kLeft`. The angle must not be negative, because `fmod` would keep
    // the sign and every such angle would pass the first test.
    const double slant = std::fmod(degrees, 180);
    if (slant <= 30 || slant >= 150) return kLeft;
    if (slant < 90) return slant <= 85 ? kTopLeft : kTop;
    return slant < 95 ? kBottom : kBottomLeft;
}

class VectorLayerImpl final : public VectorLayer, public LayerImpl {
public:
    void setVector(DoubleArray lengths, DoubleArray directions, int lengthScale) override {
        lengths_ = kel::copyData(lengths);
        directions_ = kel::copyData(directions);
        lengthScale_ = lengthScale;
    }
    void setArrowHead(IntArray polygon) override { painter_.setArrowHead(polygon); }
    void setArrowHead(int width, int height) override { painter_.setArrowHead(width, height); }
    void setArrowStem(IntArray polygon) override { painter_.setArrowStem(polygon); }
    void setArrowAlignment(int alignment) override { placement_.alignment = alignment; }
    void setIconSize(int height, int width) override { painter_.setIconSize(height, width); }
    void setVectorMargin(double startMargin, double endMargin) override {
        placement_.setMargins(startMargin, endMargin);
    }

    void layoutLegend() override;
    void paint() override;

    double getReducedX(Reducer reducer) const override;
    double getReducedY(const Axis* axis, Reducer reducer) const override;
    void formatAttr(ZVParser& parser, const char* field, const DataItem& item) override;
    const char* getDefaultDataLabel() const override {
        // With end points the label shows tail and head, where `{len}` and `{dir}` are the head's
        // x and y values.
        return hasEndPoints() ? "({x},{value})->({len},{dir})" : "({len},{dir|0})";
    }
    const char* getDefaultQueryString() const override {
        return "x={x}&xLabel={xLabel}&dataSetName={dataSetName}&value={value}&dir={dir}&len={len}";
    }
    std::optional<LegendKey> getCustomKey(const DataSetImpl& dataSet) const override {
        return LegendKey{0, painter_.getVectorIcon(arrowStyle(dataSet.style()))};
    }
    IntArray getImageMap(int dataSet, int item) override;

private:
    bool hasEndPoints() const { return lengthScale_ == kEndPoints; }
    // End points without an array of their own chain the points together: the head of item 0 is
    // the position of item 1.
    double lengthValue(int item) const {
        return hasEndPoints() && lengths_.empty() ? data().x(item + 1) : kel::valueAt(lengths_, item);
    }
    // Works like `lengthValue`, but a chained head takes its y value from the first data set,
    // whichever data set the arrow belongs to.
    double directionValue(int item) const {
        return hasEndPoints() && directions_.empty() ? data().value(0, item + 1) : kel::valueAt(directions_, item);
    }
    std::optional<Arrow> arrowFromPoint(const DataSetImpl& dataSet, int item) const;
    std::optional<Arrow> getVectorPos(const DataSetImpl& dataSet, int item) const;
    void drawLabel(const DataSetImpl& dataSet, int item);

    std::vector<double> lengths_, directions_;
    int lengthScale_ = kPixelScale;
    ArrowPlacement placement_;
    VectorPainter painter_;
    // Backs the array that `getImageMap` returns, so it has to outlive the call.
    std::array<int, 8> hotSpot_{};
};

// An arrow is all of one colour unless told otherwise.
void VectorLayerImpl::layoutLegend() {
    for (const auto& dataSet : data()) {
        DataSetStyle& style = dataSet->style();
        // The main colour must be settled first, since the other three copy it. The base class
        // runs last and finds no automatic colour among the four.
        if (style.dataColor == kAutoColor) style.dataColor = chart()->autoColor();
        for (int* color : {&style.edgeColor, &style.shadowColor, &style.shadowEdgeColor})
            if (*color == kAutoColor) *color = style.dataColor;
    }
    LayerImpl::layoutLegend();
}

double VectorLayerImpl::getReducedX(Reducer reducer) const {
    const double tails = LayerImpl::getReducedX(reducer);
    // Heads count towards the range of the x axis too. If they are chained points, `lengths_` is
    // empty and the tails already cover them.
    return hasEndPoints() ? reducer.fold(tails, lengths_) : tails;
}

double VectorLayerImpl::getReducedY(const Axis* axis, Reducer reducer) const {
    const double tails = LayerImpl::getReducedY(axis, reducer);
    // The heads' y values are counted for one axis, that of the first data set; for another axis
    // they would stretch a range they don't belong to.
    const bool endsOnAxis = hasEndPoints() && data().contains(0) && data()[0].getUseYAxis() == resolveYAxis(axis);
    return endsOnAxis ? reducer.fold(tails, directions_) : tails;
}

void VectorLayerImpl::formatAttr(ZVParser& parser, const char* field, const DataItem& item) {
    const std::string_view name = field;
    // Without a single item there is no vector to describe, so the base class handles the field.
    if (item.item < 0 || (name != "dir" && name != "len")) return LayerImpl::formatAttr(parser, field, item);
    parser.replaceNumber(*formatter(), name == "dir" ? directionValue(item.item) : lengthValue(item.item));
}

// The whole vector, before alignment and margins.
std::optional<Arrow> VectorLayerImpl::arrowFromPoint(const DataSetImpl& dataSet, int item) const {
    const double x = data().x(item), y = dataSet.getValue(item);
    const double length = lengthValue(item), direction = directionValue(item);
    if (x == NoValue || y == NoValue || length == NoValue || direction == NoValue) return std::nullopt;

    const Axis* axis = dataSet.getUseYAxis();
    // Both ends are converted to the canvas before the arrow is formed, so with swapped axes its
    // angle is still one on the canvas.
    const auto onCanvas = [&](double xValue, double yValue) {
        return frame().toCanvas(Point{getXCoor(xValue), getYCoor(yValue, axis)});
    };
    const Point tail = onCanvas(x, y);
    if (hasEndPoints()) return Arrow::between(tail, onCanvas(length, direction));

    double pixels = length;
    // A length in axis units is measured from the tail, so on a logarithmic axis it depends on
    // where the tail lies. On a linear axis with 10 pixels per unit, a length of 3 gives 30
    // pixels.
    if (lengthScale_ == kXAxisScale) pixels = getExactXCoor(x + length) - getExactXCoor(x);
    if (lengthScale_ == kYAxisScale) pixels = getExactYCoor(y + length, axis) - getExactYCoor(y, axis);
    // A negative length turns the arrow round: -20 at 270 degrees becomes 20 at 450 - 360 = 90
    // degrees.
    return Arrow{tail, length < 0 ? std::fmod(180 + direction, 360) : direction, std::abs(pixels)};
}

std::optional<Arrow> VectorLayerImpl::getVectorPos(const DataSetImpl& dataSet, int item) const {
    const std::optional<Arrow> arrow = arrowFromPoint(dataSet, item);
    // Alignment and margins may leave nothing of an arrow, so callers must expect an empty result
    // even for complete values.
    return arrow ? placement_.place(*arrow) : std::nullopt;
}

void VectorLayerImpl::paint() {
    std::vector<int> tails;
    for (const auto& dataSet : data()) {
        for (int item = 0; item < dataSet->size(); ++item)
            if (data().x(item) != NoValue && dataSet->getValue(item) != NoValue)
                tails.push_back(getXCoor(data().x(item)));
    }
    std::optional<RecordAsImage> image;
    // When the tails outnumber the pixels along x, vector output is recorded as an image instead.
    // The recording stays open until the labels are finished, so they become part of it.
    if (canvas()->hasVectorOutput() && outnumbersXPixels(tails)) image.emplace(*canvas());
    for (const auto& dataSet : data()) {
        setMainColor(dataSet->getDataColor());
        const ArrowStyle style = arrowStyle(dataSet->style());
        for (int item = 0; item < dataSet->size(); ++item)
            if (const auto arrow = getVectorPos(*dataSet, item)) painter_.drawArrow(canvas(), *arrow, style);
    }
    // Labels wait until the arrows of all data sets are drawn, so that no later arrow covers them.
    for (const auto& dataSet : data()) {
        if (!hasLabels(dataSet->index())) continue;
        setMainColor(dataSet->getDataColor());
        for (int item = 0; item < dataSet->size(); ++item) drawLabel(*dataSet, item);
    }
    finishLabels();
    if (image) image->finish();
}

void VectorLayerImpl::drawLabel(const DataSetImpl& dataSet, int item) {
    const LabelStyle* style = getDataLabelStyle(dataSet.index(), item);
    const std::optional<Arrow> arrow = style ? getVectorPos(dataSet, item) : std::nullopt;
    if (!arrow) return;

    const DataItem subject{dataSet.index(), item, dataSet.getValue(item)};
    const double degrees = kel::normalizeDegrees(arrow->angle);
    if (!hasEndPoints()) {
        // The label goes at the tail, on the side away from the arrow. At 45 degrees the arrow
        // points up, and `kTop` puts the label's top edge at the tail, so it hangs below.
        const bool pointsUp = degrees >= 270 || degrees <= 90;
        return paintLabel(*style, subject, arrow->tail, pointsUp ? kTop : kBottom);
    }

    const int wanted = style->alignment();
    int alignment = wanted == kCenter ? kCenter : besideArrow(degrees);
    // `besideArrow` picks the right-hand side; a style aligned to the top or the right asks for
    // the other side. A centred label stays on the middle of the arrow.
    if (wanted == kTop || isRight(wanted)) alignment = reflectAlignment(alignment);
    paintLabel(*style, subject, arrow->pointAt(arrow->length * 0.5), alignment);
}

IntArray VectorLayerImpl::getImageMap(int dataSet, int item) {
    const std::optional<Arrow> arrow = data().contains(dataSet) ? getVectorPos(data()[dataSet], item) : std::nullopt;
    if (!arrow) return {};
    // The result is a view of the member, so the next call overwrites the coordinates returned
    // before.
    hotSpot_ = painter_.getImageMap(*arrow);
    return kel::view(hotSpot_);
}

}  // namespace
}  // namespace zovella

VectorLayer* VectorLayer::create() { return new zovella::VectorLayerImpl; }
