/*
 * Keeps the settings of one text box and paints it. paint calls layout first, which fixes the
 * margins, creates the text with them and lets fitAround settle size and position, all in the same
 * `settings_`. From then on the getters report final pixels. The order matters: the wrap width
 * needs the margins, and the position needs the measured text.
 */
#include "engine/chart/textboximpl.h"

#include <zovella/drawarea.h>
#include <zovella/ttftext.h>

#include "engine/canvas/anchor.h"
#include "engine/canvas/fontsize.h"
#include "engine/chart/alignment.h"
#include "engine/chart/imagemap.h"
#include "engine/kel/convert.h"
#include "engine/kel/views.h"

namespace zovella {

using kel::limitPixels;

TextBoxImpl::TextBoxImpl() = default;

// A copy starts with the default z order, and `copy` takes the rest of the base, so the base is not copied whole.
// NOLINTNEXTLINE(bugprone-copy-constructor-init)
TextBoxImpl::TextBoxImpl(const TextBoxImpl& other) : TextBox(), settings_(other.settings_) { copy(other); }

// The old layout is dropped, so the next paint lays out the assigned text. If `other` was already
// laid out, its margins, size and corner come over as fixed numbers and are not worked out again.
TextBoxImpl& TextBoxImpl::operator=(const TextBoxImpl& other) {
    laidOutText_.reset();
    copy(other);
    settings_ = other.settings_;
    return *this;
}

TextBoxImpl::~TextBoxImpl() = default;

void TextBoxImpl::setPos(int x, int y) {
    settings_.x = limitPixels(x);
    settings_.y = limitPixels(y);
}

void TextBoxImpl::setSize(int width, int height) {
    settings_.width = limitPixels(width);
    settings_.height = limitPixels(height);
}

void TextBoxImpl::setBackground(int color, int edgeColor, int raisedEffect) {
    settings_.fillColor = color;
    settings_.edgeColor = edgeColor;
    settings_.raisedEffect = raisedEffect;
}

void TextBoxImpl::setText(const char* text) { settings_.text = kel::textOf(text); }

void TextBoxImpl::setFontStyle(const char* font, int fontIndex) {
    settings_.font = kel::textOf(font);
    settings_.fontIndex = fontIndex;
}

void TextBoxImpl::setFontSize(double fontHeight, double fontWidth) {
    // The margins follow the size, so they must follow the size that the text is drawn at.
    settings_.fontHeight = saneFontSize(fontHeight);
    settings_.fontWidth = saneFontSize(fontWidth);
}

void TextBoxImpl::setFontAngle(double angle, bool vertical) {
    settings_.angle = angle;
    settings_.vertical = vertical;
}

void TextBoxImpl::setMargin(int left, int right, int top, int bottom) {
    settings_.margins = {limitPixels(left), limitPixels(right), limitPixels(top), limitPixels(bottom)};
}

// setMaxWidth goes through setTruncate with `INT_MAX` lines, so a line limit has to be set after
// the width.
void TextBoxImpl::setWidth(int width) {
    settings_.width = limitPixels(width);
    setMaxWidth(width);
}

void TextBoxImpl::setHeight(int height) { settings_.height = limitPixels(height); }

void TextBoxImpl::setTruncate(int maxWidth, int maxLines) {
    settings_.truncateWidth = limitPixels(maxWidth);
    // A limit of 0 or fewer still leaves one line.
    settings_.maxLines = std::max(maxLines, 1);
}

double TextBoxImpl::getFontHeight() const {
    return settings_.fontHeight > 0 ? settings_.fontHeight : settings_.fontWidth;
}

double TextBoxImpl::getFontWidth() const {
    return settings_.fontWidth > 0 ? settings_.fontWidth : settings_.fontHeight;
}

// The pointer refers to `imageMapText_`, so the next call replaces the text. Call this after
// layout: until then an automatic size is still below 1 and the position is still the alignment
// point.
const char* TextBoxImpl::getImageCoor(int offsetX, int offsetY) {
    imageMapText_ = makeRectCoor(settings_.x, settings_.y, settings_.width, settings_.height, offsetX, offsetY);
    return imageMapText_.c_str();
}

IntArray TextBoxImpl::getPreciseCoor(int* buffer) const {
    // `buffer` needs room for 4 values.
    const Rect box = Rect::at({settings_.x, settings_.y}, {settings_.width, settings_.height});
    std::ranges::copy(std::initializer_list<int>{box.left, box.top, box.right, box.bottom}, buffer);
    return {4, buffer};
}

bool TextBoxImpl::limitsWidth(int maxWidth) { return maxWidth > 0 && maxWidth < kel::kMaxPixels; }

void TextBoxImpl::layout(DrawArea* canvas) {
    TextBoxSettings& s = settings_;
    // A box without text keeps its automatic margins and size, so paint shows it only if both
    // dimensions were set.
    if (laidOutText_ || s.text.empty()) return;

    Margins& margins = s.margins;
    margins = {getAdjustedMargin(margins.left, kLeftSide), getAdjustedMargin(margins.right, kRightSide),
               getAdjustedMargin(margins.top, kTopSide), getAdjustedMargin(margins.bottom, kBottomSide)};
    // A truncation width wins over the box width. Margins may take up more than the limit: 20 - 15
    // - 15 = -10 becomes a wrap width of 1.
    const int maxWidth = s.truncateWidth > 0 ? s.truncateWidth : s.width;
    const int wrapWidth = limitsWidth(maxWidth) ? std::max(maxWidth - margins.left - margins.right, 1) : INT_MAX;
    // `canvas` must not be null by now; paint checks it beforehand.
    laidOutText_.reset(canvas->textEx(s.text.c_str(), s.font.c_str(), s.fontIndex, s.fontHeight, s.fontWidth, s.angle,
                                      s.vertical, wrapWidth, s.maxLines));
    fitAround({limitPixels(laidOutText_->getWidth()), limitPixels(laidOutText_->getHeight())});
}

void TextBoxImpl::fitAround(Size content) {
    TextBoxSettings& s = settings_;
    if (s.width < 1) {
        s.width = content.width + s.margins.left + s.margins.right;
        // The alignment point falls on the middle of the content, not of the box: content 40 wide
        // with margins of 3 and 2 gives a width of 45 and moves x left by 20 + 3 = 23.
        if (isHCenter(s.alignment)) s.x -= content.width / 2 + s.margins.left;
        // With x at 100 and a width of 45 the box covers 56 to 100, so its last column lies on the
        // alignment point.
        if (isRight(s.alignment)) s.x -= s.width - 1;
    }
    if (s.height < 1) {
        s.height = content.height + s.margins.top + s.margins.bottom;
        if (isVCenter(s.alignment)) s.y -= content.height / 2 + s.margins.top;
        if (isBottom(s.alignment)) s.y -= s.height - 1;
    }
}

void TextBoxImpl::paint(DrawArea* canvas, int offsetX, int offsetY) {
    if (!canvas) return;
    layout(canvas);
    const TextBoxSettings& s = settings_;
    if (laidOutText_ || (s.width > 0 && s.height > 0)) paintBox(canvas, offsetX, offsetY);
    if (!laidOutText_) return;

    // The text is drawn from a point inside the content area that depends on the alignment, so
    // text smaller than a fixed box still sits where the alignment asks. This must follow layout,
    // which replaces the negative margins.
    const Point at = Point{s.x + s.margins.left, s.y + s.margins.top} + anchorOffset(contentSize(), s.alignment);
    laidOutText_->drawOn(canvas, at.x + limitPixels(offsetX), at.y + limitPixels(offsetY), s.fontColor, s.alignment);
}

// Takes size and position as they stand, so an automatic size must have been settled by layout
// before.
void TextBoxImpl::paintBox(DrawArea* canvas, int offsetX, int offsetY) const {
    const TextBoxSettings& s = settings_;
    const Rect box = Rect::at({s.x + limitPixels(offsetX), s.y + limitPixels(offsetY)}, {s.width, s.height});
    paintBackground(canvas, box.left, box.top, box.right, box.bottom,
                    s.edgeColor == kAutoColor ? s.fillColor : s.edgeColor, s.fillColor, s.raisedEffect);
}

}  // namespace zovella
