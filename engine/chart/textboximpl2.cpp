/*
 * A text box whose settings may be left unset and are then taken from further boxes in a cascade,
 * with a root style as the last resort. Setters write to `own_`, and those that change the
 * laid-out text also call invalidate; the getters look values up again on each call. getTextImpl
 * creates the text when it is first needed and keeps it, and size, position and outline are
 * computed from it on demand, so paint needs no layout call before it. A box without a canvas
 * counts as empty and lays out no text.
 */
#include "engine/chart/textboximpl2.h"

#include <zovella/drawarea.h>
#include <zovella/ttftext.h>

#include <cmath>
#include <utility>

#include "engine/canvas/anchor.h"
#include "engine/canvas/fontsize.h"
#include "engine/chart/imagemap.h"
#include "engine/kel/angle.h"
#include "engine/kel/convert.h"
#include "engine/kel/views.h"

namespace zovella {
namespace {

using kel::limitPixels;

// `kUnset` has to stay exactly as it is, or provider would take it for a real setting.
constexpr int limitSetting(int pixels) { return pixels == TextBoxImpl2::kUnset ? pixels : limitPixels(pixels); }

// Gives a value to each setting that provider tests. Its search stops only at a set value, so a
// setting left out here would send it past the root.
class RootStyle final : public TextBoxImpl2 {
public:
    RootStyle() : TextBoxImpl2(nullptr) {
        setFontSize(8, 8);
        setFontStyle(nullptr, 0);
        setFontAngle(0, false);
        setFontColor(kTextColor);
        setAlignment(kCenter);
        setBackground(kTransparent, kAutoColor, 0);
        setMargin(-1);
        setPos(0, 0);
        setSize(0, 0);
        setTruncate(INT_MAX, INT_MAX);
    }
};

}  // namespace

TextBoxImpl2::TextBoxImpl2(DrawArea* canvas) : canvas_(canvas) {}

// The base holds the z order, the container and the corner radii, which a copy does not take.
// NOLINTNEXTLINE(bugprone-copy-constructor-init)
TextBoxImpl2::TextBoxImpl2(const TextBoxImpl2& other) : TextBox(), own_(other.own_), canvas_(other.canvas_) {}

TextBoxImpl2::~TextBoxImpl2() = default;

const TextBoxImpl2& TextBoxImpl2::root() {
    // Built on first use and shared by all boxes. findMaxWidth compares addresses with it, so
    // there must be just this one.
    static const RootStyle style;
    return style;
}

// Position is not part of the laid-out text, so the text is kept. The same holds for setPos.
void TextBoxImpl2::setOrigin(int x, int y, int alignment) {
    own_.anchor = limitPoint(x, y);
    own_.anchorAlignment = alignment;
}

// These are offsets from the anchor of setOrigin, and unlike the anchor they can be inherited.
void TextBoxImpl2::setPos(int x, int y) {
    own_.offsetX = limitSetting(x);
    own_.offsetY = limitSetting(y);
}

// Sets the size of the box alone. Only setWidth also changes where lines wrap.
void TextBoxImpl2::setSize(int width, int height) {
    own_.width = limitSetting(width);
    own_.height = limitSetting(height);
}

void TextBoxImpl2::setBackground(int color, int edgeColor, int raisedEffect) {
    own_.fillColor = color;
    own_.edgeColor = edgeColor;
    own_.raisedEffect = raisedEffect;
}

void TextBoxImpl2::setText(const char* text) {
    own_.text = kel::textOf(text);
    invalidate();
}

void TextBoxImpl2::setFontStyle(const char* font, int fontIndex) {
    own_.font = kel::textOf(font);
    own_.fontIndex = fontIndex;
    invalidate();
}

void TextBoxImpl2::setFontSize(double fontHeight, double fontWidth) {
    // The margins follow the size, so they must follow the size that the text is drawn at. NoValue leaves it unset.
    const auto drawn = [](double points) { return points == NoValue ? NoValue : saneFontSize(points); };
    own_.fontHeight = drawn(fontHeight);
    own_.fontWidth = drawn(fontWidth);
    invalidate();
}

// `vertical` belongs to the angle: getVertical reads it from the box that supplies the angle, so
// with an angle of `NoValue` it has no effect.
void TextBoxImpl2::setFontAngle(double angle, bool vertical) {
    own_.angle = angle == NoValue ? NoValue : kel::normalizeDegrees(angle);
    own_.vertical = vertical;
    invalidate();
}

// Margins narrow the wrap width, so the lines may break elsewhere and the text must be laid out
// again.
void TextBoxImpl2::setMargin(int left, int right, int top, int bottom) {
    own_.leftMargin = limitSetting(left);
    own_.rightMargin = limitSetting(right);
    own_.topMargin = limitSetting(top);
    own_.bottomMargin = limitSetting(bottom);
    invalidate();
}

void TextBoxImpl2::setWidth(int width) {
    own_.width = limitSetting(width);
    // An automatic or unset width gives up this box's own wrap limit, so an inherited one applies
    // again.
    setMaxWidth(width > 0 ? width : kUnset);
}

void TextBoxImpl2::setHeight(int height) { own_.height = limitSetting(height); }

// Both values are stored as given, without a pixel limit, so that `INT_MAX` and `kUnset` keep
// their meaning. getTextImpl allows for the large numbers.
void TextBoxImpl2::setTruncate(int maxWidth, int maxLines) {
    own_.maxWidth = maxWidth;
    own_.maxLines = maxLines;
    invalidate();
}

// The next getTextImpl creates the text anew, so a pointer it gave earlier must not be used after
// this.
void TextBoxImpl2::invalidate() { laidOutText_.reset(); }

// Finds the first box, beginning with this one, that has the setting. It gives the box and not the
// value, so that callers can read settings that belong together from the same place.
template <class T>
const TextBoxImpl2& TextBoxImpl2::provider(T Settings::*setting, T unset) const {
    const TextBoxImpl2* box = this;
    while (box->own_.*setting == unset) box = nextInCascade(*box);
    return *box;
}

int TextBoxImpl2::inherited(int Settings::*setting, int unset) const { return provider(setting, unset).own_.*setting; }

// Font name and index travel as a pair, and the index decides: a name set with an index of
// `kUnset` is passed over.
const char* TextBoxImpl2::getFont() const { return provider(&Settings::fontIndex, kUnset).own_.font.c_str(); }

int TextBoxImpl2::getFontIndex() const { return inherited(&Settings::fontIndex); }

// Height and width come from one box, chosen by the width alone. A size of (10, 0) gives 10 for
// both, while a width of `NoValue` passes both on to the next box.
double TextBoxImpl2::getFontHeight() const {
    const Settings& style = provider(&Settings::fontWidth, NoValue).own_;
    return style.fontHeight > 0 ? style.fontHeight : style.fontWidth;
}

double TextBoxImpl2::getFontWidth() const {
    const Settings& style = provider(&Settings::fontWidth, NoValue).own_;
    return style.fontWidth > 0 ? style.fontWidth : style.fontHeight;
}

double TextBoxImpl2::getTextAngle() const { return provider(&Settings::angle, NoValue).own_.angle; }

bool TextBoxImpl2::getVertical() const { return provider(&Settings::angle, NoValue).own_.vertical; }

int TextBoxImpl2::getTextColor() const { return inherited(&Settings::fontColor, kUnsetColor); }

int TextBoxImpl2::getAlignment() const { return inherited(&Settings::alignment); }

int TextBoxImpl2::getMaxLines() const { return inherited(&Settings::maxLines); }

int TextBoxImpl2::getMaxWidth() const { return own_.maxWidth != kUnset ? own_.maxWidth : getDefault()->getMaxWidth(); }

std::optional<int> TextBoxImpl2::findMaxWidth() const {
    const TextBoxImpl2& box = provider(&Settings::maxWidth, kUnset);
    // The root's limit merely stands for "none given", so it is reported as no value.
    return &box == &root() ? std::nullopt : std::optional(box.own_.maxWidth);
}

int TextBoxImpl2::getFillColor() const { return inherited(&Settings::fillColor, kUnsetColor); }

int TextBoxImpl2::getEdgeColor() const {
    const TextBoxImpl2& box = provider(&Settings::edgeColor, kUnsetColor);
    // An automatic edge takes the fill colour as seen from the box that supplies the edge. If the
    // edge is inherited, that can differ from this box's own fill.
    return box.own_.edgeColor == kAutoColor ? box.getFillColor() : box.own_.edgeColor;
}

int TextBoxImpl2::getRaisedEffect() const { return inherited(&Settings::raisedEffect); }

int TextBoxImpl2::getGivenOffsetX() const { return inherited(&Settings::offsetX); }

int TextBoxImpl2::getGivenOffsetY() const { return inherited(&Settings::offsetY); }

int TextBoxImpl2::getGivenWidth() const { return inherited(&Settings::width); }

int TextBoxImpl2::getGivenHeight() const { return inherited(&Settings::height); }

Margins TextBoxImpl2::getGivenMargins() const {
    return {inherited(&Settings::leftMargin), inherited(&Settings::rightMargin), inherited(&Settings::topMargin),
            inherited(&Settings::bottomMargin)};
}

// Worked out on each call and never stored, so automatic margins follow a later change of font,
// angle or raised effect, inherited ones included.
Margins TextBoxImpl2::getMargins() const {
    const Margins given = getGivenMargins();
    return {getAdjustedMargin(given.left, kLeftSide), getAdjustedMargin(given.right, kRightSide),
            getAdjustedMargin(given.top, kTopSide), getAdjustedMargin(given.bottom, kBottomSide)};
}

bool TextBoxImpl2::isEmpty() const {
    // Counting a box without a canvas as empty lets callers that have checked isEmpty use
    // getTextImpl without a null check.
    if (!canvas_) return true;
    const char* text = getText();
    return !text || !*text;
}

TTFText* TextBoxImpl2::getTextImpl() const {
    if (!laidOutText_ && canvas_) {
        const Margins margins = getMargins();
        // The maximum width is not limited to pixels, so the subtraction runs in 64 bits and is
        // then brought back into int range. A width of 100 with margins of 3 and 2 wraps at 95.
        const int wrapWidth = kel::saturate(std::int64_t{getMaxWidth()} - margins.left - margins.right);
        laidOutText_.reset(canvas_->textEx(getText(), getFont(), getFontIndex(), getFontHeight(), getFontWidth(),
                                           getTextAngle(), getVertical(), std::max(wrapWidth, 1), getMaxLines()));
    }
    return laidOutText_.get();
}

int TextBoxImpl2::getWidth() const {
    // A given width above 0 wins and spares the layout. Otherwise the box fits its text, and an
    // empty one has width 0.
    if (const int given = getGivenWidth(); given > 0) return given;
    if (isEmpty()) return 0;
    const Margins margins = getMargins();
    return limitPixels(getTextImpl()->getWidth()) + margins.left + margins.right;
}

int TextBoxImpl2::getHeight() const {
    if (const int given = getGivenHeight(); given > 0) return given;
    if (isEmpty()) return 0;
    const Margins margins = getMargins();
    return limitPixels(getTextImpl()->getHeight()) + margins.top + margins.bottom;
}

// Called once per axis with the given width or height. An alignment from setOrigin comes first;
// without one, a fixed extent hangs from its top-left corner and an automatic one grows as the
// text is aligned. A box can thus be fixed on one axis and automatic on the other.
int TextBoxImpl2::getAnchorAlignment(int givenExtent) const {
    if (isEmpty()) return kTopLeft;
    if (own_.anchorAlignment != kNoAnchorAlignment) return own_.anchorAlignment;
    return givenExtent > 0 ? kTopLeft : getAlignment();
}

int TextBoxImpl2::getLeftX() const {
    // The anchor plus the offset is the point to align to, and alignX shifts the box against it by
    // a share of its width. As nothing is stored, the position follows each change of text or
    // size.
    return own_.anchor.x + getGivenOffsetX() - DrawArea::alignX(getWidth(), getAnchorAlignment(getGivenWidth()));
}

int TextBoxImpl2::getTopY() const {
    return own_.anchor.y + getGivenOffsetY() - DrawArea::alignY(getHeight(), getAnchorAlignment(getGivenHeight()));
}

IntArray TextBoxImpl2::getPreciseCoor(int* buffer) const {
    const Rect box = Rect::at({getLeftX(), getTopY()}, {getWidth(), getHeight()});
    if (box.empty()) return {};
    // Text within 10 degrees of a quarter turn is described well enough by its upright box, as 4
    // values. At 100 degrees the slant is 10, so the 8 values of a slanted outline are given;
    // `buffer` must have room for them.
    const double slant = std::fmod(getTextAngle(), 90);
    if (slant >= 10 && slant <= 80 && !isEmpty()) return getSlantedOutline(box, buffer);
    std::ranges::copy(std::initializer_list<int>{box.left, box.top, box.right, box.bottom}, buffer);
    return {4, buffer};
}

IntArray TextBoxImpl2::getSlantedOutline(Rect box, int* buffer) const {
    const TTFText& text = *getTextImpl();
    const int width = limitPixels(text.getWidth()), height = limitPixels(text.getHeight());
    const Margins m = getMargins();
    // What the box has beyond its margins and the text's upright bounds. It is 0 on an axis with
    // automatic size, and otherwise the alignment decides how it is shared out, which puts the
    // bounds at (x, y).
    const Size room{box.width() - m.left - m.right - width, box.height() - m.top - m.bottom - height};
    const auto [x, y] = Point{box.left + m.left, box.top + m.top} + anchorOffset(room, getAlignment());

    const double angle = getTextAngle();
    const double cos = std::cos(kel::toRadians(angle)), sin = std::sin(kel::toRadians(angle));
    const double run = std::abs(cos * text.getLineWidth()), rise = std::abs(sin * text.getLineWidth());

    // Where the two ends of the text's top edge touch its upright bounds. The bottom edge lies opposite.
    const double w = width, h = height;
    const PointF topEdges[4][2] = {
        {{0, rise}, {run, 0}},
        {{run, h}, {0, h - rise}},
        {{w, h - rise}, {w - run, h}},
        {{w - run, 0}, {w, rise}},
    };
    // There is one row per quarter circle: 30 degrees takes row 0 and 120 degrees row 1. The clamp
    // keeps the index inside the table.
    const auto [start, end] = topEdges[std::clamp(kel::toInt(angle / 90), 0, 3)];
    // The corners go round the text from the start of its top edge. Each is pushed outwards by two
    // margins, measured along the text and across it, with y growing downwards. The bottom corners
    // mirror the top ones through the centre of the bounds, hence `w - start.x` and `h - start.y`.
    const double corners[] = {
        x - cos * m.left - sin * m.top + start.x,         y + sin * m.left - cos * m.top + start.y,
        x + cos * m.right - sin * m.top + end.x,          y - sin * m.right - cos * m.top + end.y,
        x + cos * m.right + sin * m.bottom + w - start.x, y - sin * m.right + cos * m.bottom + h - start.y,
        x - cos * m.left + sin * m.bottom + w - end.x,    y + sin * m.left + cos * m.bottom + h - end.y,
    };
    std::ranges::transform(corners, buffer, kel::roundToInt);
    return {8, buffer};
}

const char* TextBoxImpl2::getImageCoor(int offsetX, int offsetY) {
    // Sized for the larger, slanted outline. The string built from it is kept in `imageMapText_`,
    // so the returned pointer is good until the next call.
    int buffer[kMaxQuadCoors];
    imageMapText_ = makeImageCoor(getPreciseCoor(buffer), offsetX, offsetY);
    return imageMapText_.c_str();
}

void TextBoxImpl2::paint(DrawArea* canvas, int alignment) {
    // The alignment is swapped in for this one call, because the position and the drawing both
    // look it up. The layout does not depend on it, so the kept text can be used as it is.
    const int previous = std::exchange(own_.alignment, alignment);
    paint(canvas);
    own_.alignment = previous;
}

void TextBoxImpl2::paint(DrawArea* canvas, int offsetX, int offsetY) {
    if (!canvas) return;
    const int left = getLeftX() + limitPixels(offsetX), top = getTopY() + limitPixels(offsetY);
    if (isEmpty()) {
        // getWidth and getHeight may report 0 for an empty box, so the given size is asked for
        // directly. With either one automatic, nothing is painted.
        const int width = getGivenWidth(), height = getGivenHeight();
        if (width > 0 && height > 0) paintBox(canvas, left, top, width, height);
        return;
    }
    const int width = getWidth(), height = getHeight(), alignment = getAlignment();
    const Margins m = getMargins();
    paintBox(canvas, left, top, width, height);
    // The text is aligned within what the margins leave, so in a box larger than its text it
    // follows the alignment. The box is painted first and lies beneath it.
    const Size content{width - m.left - m.right, height - m.top - m.bottom};
    const Point at = Point{left + m.left, top + m.top} + anchorOffset(content, alignment);
    getTextImpl()->draw(at.x, at.y, getTextColor(), alignment);
}

void TextBoxImpl2::paintBox(DrawArea* canvas, int x, int y, int width, int height) const {
    // paintBackground takes inclusive edges, hence the -1: 45 pixels from x = 56 end at 100.
    paintBackground(canvas, x, y, x + width - 1, y + height - 1, getEdgeColor(), getFillColor(), getRaisedEffect());
}

}  // namespace zovella
