/*
 * Holds what text boxes share: corner radii, the painting of the background, and automatic
 * margins. getAdjustedMargin turns a negative margin into pixels, using the font size, raised
 * effect and text angle that the box reports through its getters.
 */
#include <zovella/basechart.h>
#include <zovella/drawarea.h>
#include <zovella/textbox.h>

#include <algorithm>
#include <cmath>

#include "engine/canvas/raster/raisedeffect.h"
#include "engine/kel/convert.h"

void Box::setRoundedCorners(int r1, int r2, int r3, int r4) {
    const int given[] = {r1, r2, r3, r4};
    // A -1 after the first corner repeats `r1`: (5, -1, 0, -1) gives 5, 5, 0, 5.
    for (int i = 0; i < 4; ++i) radii_[i] = kel::limitPixels(given[i] == -1 ? r1 : given[i]);
}

void Box::copy(const Box& other) {
    container_ = other.container_;
    for (int i = 0; i < 4; ++i) radii_[i] = other.radii_[i];
}

void Box::paintBackground(DrawArea* canvas, int left, int top, int right, int bottom, int edgeColor, int fillColor,
                          int raisedEffect) const {
    const bool atLeft = left == 0, atRight = right == canvas->getWidth() - 1;
    const bool atTop = top == 0, atBottom = bottom == canvas->getHeight() - 1;
    // `right` and `bottom` are inclusive. A box that spans the canvas, such as a title along the
    // top edge, takes the container's frame radius at each canvas corner it touches where its own
    // radius is negative. Other negative radii become 0.
    const bool followsFrame = container_ && ((atLeft && atRight) || (atTop && atBottom));
    const auto radius = [&](int given, bool inCanvasCorner, Alignment corner) {
        if (given < 0 && followsFrame && inCanvasCorner)
            given = kel::toInt(container_->getProperty(BaseChart::kFrameRadius + int{corner}));
        return std::max(given, 0);
    };
    canvas->roundedRect(left, top, right, bottom, radius(radii_[0], atTop && atLeft, kTopLeft),
                        radius(radii_[1], atTop && atRight, kTopRight),
                        radius(radii_[2], atBottom && atRight, kBottomRight),
                        radius(radii_[3], atBottom && atLeft, kBottomLeft), edgeColor, fillColor, raisedEffect);
}

void TextBox::setMargin(int margin) { setMargin(margin, margin, margin, margin); }

// This also lifts an earlier line limit.
void TextBox::setMaxWidth(int maxWidth) { setTruncate(maxWidth, INT_MAX); }

// `side` may run past the last side, since getAdjustedMargin adds quarter turns to it. A font of 8
// by 8 gives 1 at the top, 0 at the bottom, 3 at the left and 2 at the right.
int TextBox::getTextMargin(int side) const {
    side %= 4;
    if (side == kTopSide || side == kBottomSide) return kel::truncatePixels(getFontHeight()) / 12 + (side == kTopSide);
    return (kel::truncatePixels(getFontWidth()) + 2) / 4 + (side != kRightSide);
}

int TextBox::getSpecialMargin(int side) const {
    side %= 4;
    if (side == kTopSide || side == kBottomSide)
        return (kel::truncatePixels(getFontHeight()) + 4) / 6 + 1 + (side == kTopSide);
    return (kel::truncatePixels(getFontWidth()) + 1) / 2 + 2 + (side != kRightSide);
}

int TextBox::getDefaultMargin() const {
    return (getTextMargin(kTopSide) + getTextMargin(kRightSide) + getTextMargin(kBottomSide) +
            getTextMargin(kLeftSide)) /
           4;
}

int TextBox::getAdjustedMargin(int margin, int side) const {
    if (margin >= 0) return margin;
    const zovella::RaisedEffect effect(getRaisedEffect());
    const bool special = effect.hasRelativeWidth();
    const int edge = special ? 0 : getRaisedMargin(effect.givenWidth());

    const double angle = getTextAngle();
    // The nearest quarter turn decides which side of the text faces a side of the box: 100 degrees
    // gives (100 + 45) / 90 = 1 turn, 10 degrees off, so the sides shift by one. At 30 degrees the
    // text is more than 15 off, no side matches, and the average serves all four. The sum takes 64
    // bits because adding 45 to a huge angle could overflow an int.
    const int quarterTurns = static_cast<int>((std::int64_t{kel::toInt(angle)} + 45) / 90);
    if (std::abs(quarterTurns * 90.0 - angle) > 15) return getDefaultMargin() + edge;
    return special ? getSpecialMargin(quarterTurns + side) : getTextMargin(quarterTurns + side) + edge;
}
