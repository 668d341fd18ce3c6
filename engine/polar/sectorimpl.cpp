/*
 * Holds one pie sector's data and settings, and answers queries about its shape and label.
 * Settings start out as `kUnset`, and some setters go through `SectorStyle::update`, which skips
 * that value, while others assign directly and can so unset a setting again. The image map queries
 * depend on the geometry that the chart's layout stores in the sector.
 */
#include "engine/polar/sectorimpl.h"

#include <zovella/drawarea.h>

#include "engine/canvas/maincolor.h"
#include "engine/chart/imagemap.h"
#include "engine/chart/labelfont.h"
#include "engine/kel/convert.h"
#include "engine/kel/views.h"

namespace zovella {
namespace {

/// How many palette words lie between `kDataColor` and -1, which is no colour.
constexpr int kDataColorWords = -1 - kDataColor;

}  // namespace

void SectorStyle::update(const SectorStyle& changes) {
    using S = SectorStyle;
    // A setting missing from this list would be silently ignored by all callers of `update`.
    for (int S::*setting : {&S::shading, &S::edgeColor, &S::edgeWidth, &S::labelLayout, &S::labelPos, &S::joinLineColor,
                            &S::joinLineWidth}) {
        if (changes.*setting != kUnset) this->*setting = changes.*setting;
    }
}

void SectorStyle::setCodedLabelPos(int pos) {
    // For example, 0x8000 + 20 = 32788 is above the mask of 32767, so it selects the side layout
    // at distance 20. Smaller positions, negative ones included, leave the layout as it was.
    if (pos > kLabelPosMask) {
        labelLayout = kSideLayout;
        pos &= kLabelPosMask;
    }
    labelPos = kel::limitPixels(pos);
}

SectorImpl::SectorImpl(double dataValue, const char* dataLabel, int index)
    : value(kel::dataValue(dataValue)), name(kel::textOf(dataLabel)), color(kDataColor + index % kDataColorWords) {
    // The negative size marks the label as having no style of its own, which `hasOwnLabelStyle`
    // tests.
    labelBox.setFontSize(SectorStyle::kUnset);
}

TextBox* SectorImpl::setLabelStyle(const char* font, double fontSize, int fontColor) {
    return setLabelFont(labelBox, font, fontSize, fontColor);
}

void SectorImpl::setLabelPos(int pos, int joinLineColor) {
    style.setCodedLabelPos(pos);
    // Unlike the position, a join line colour of -1 keeps the present one.
    style.update({.joinLineColor = joinLineColor});
}

void SectorImpl::setLabelLayout(int layoutMethod, int pos) {
    style.labelLayout = layoutMethod;
    style.labelPos = kel::limitPixels(pos);
}

void SectorImpl::setJoinLine(int joinLineColor, int joinLineWidth) {
    // Assigned directly, so -1 here clears an earlier colour or width.
    style.joinLineColor = joinLineColor;
    style.joinLineWidth = joinLineWidth;
}

void SectorImpl::setColor(int fillColor, int edgeColor, int joinLineColor) {
    if (fillColor != kAutoColor) color = fillColor;
    style.update({.edgeColor = edgeColor, .joinLineColor = joinLineColor});
}

void SectorImpl::setStyle(int shadingMethod, int edgeColor, int edgeWidth) {
    style.update({.shading = shadingMethod, .edgeColor = edgeColor, .edgeWidth = edgeWidth});
}

const char* SectorImpl::getImageCoor(int offsetX, int offsetY) {
    if (!hasValue()) return nullptr;
    const SectorGeometry& g = geometry;
    // A sector that is alone covers the whole turn, even if its own arc is shorter.
    const double end = alone ? g.arc.start + kMaxSpan : g.arc.end;
    int buffer[kMaxRingCoors];
    imageCoor_ = makeImageCoor(getRingCoor(buffer, g.outer.x, g.outer.y, 0, 0, g.arc.start, end),
                               kel::saturate(std::int64_t{g.center.x} + offsetX),
                               kel::saturate(std::int64_t{g.center.y} + offsetY));
    // The text belongs to the sector and is replaced by the next call, so a caller that needs it
    // longer must copy it.
    return imageCoor_.c_str();
}

const char* SectorImpl::getLabelCoor(int offsetX, int offsetY) {
    return showsLabel() ? labelBox.getImageCoor(offsetX, offsetY) : nullptr;
}

bool SectorImpl::showsLabel() const {
    const TextBoxSettings& label = labelBox.settings();
    // A label of a single space counts as none, just as an empty one does.
    return isShown() && !label.text.empty() && label.text != " " && label.fontColor != kTransparent;
}

void SectorImpl::makeMainColor(DrawArea& canvas) const { setMainColor(canvas, color); }

}  // namespace zovella
