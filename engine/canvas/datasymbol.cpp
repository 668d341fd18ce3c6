/*
 * Renders the marks of data points, from built-in shapes, caller polygons, image files and
 * borrowed canvases. Each `setSymbol` first drops the former source, and the layout steps then
 * make a picture and settle its colours. `paint` either clones that picture or draws the shape
 * afresh at the point. Both the picture and the fresh drawing go through `drawShape`, which
 * chooses lines, a shaded sphere, an ellipse or a scaled polygon. The private picture is a child
 * of the chart's canvas, so brushes made while drawing share the chart's colour stack.
 */
#include "engine/canvas/datasymbol.h"

#include <algorithm>

#include "engine/canvas/color.h"
#include "engine/canvas/scopedcolor.h"
#include "engine/canvas/symbolpolygon.h"
#include "engine/kel/convert.h"
#include "engine/kel/views.h"

namespace zovella {

namespace {

/// Three points. Anything less stands for an ellipse.
constexpr std::size_t kLeastPolygonInts = 6;

/// A larger shape gets a picture of one pixel and is drawn in place, where it costs no more than the canvas has pixels.
constexpr int kMaxPictureSide = 4096;

/// The ellipse that fills a symbol's box.
struct InscribedEllipse {
    // Odd sides give a true centre: a width of 7 at x 10 makes rx 3 and cx 13, with three pixels
    // on either side.
    InscribedEllipse(Point corner, Size size)
        : rx(size.width / 2), ry(size.height / 2), cx(corner.x + rx), cy(corner.y + ry), top(corner.y) {}

    // `cx` and `cy` are computed from `rx` and `ry`, so the radii must stay declared first.
    int rx, ry, cx, cy, top;
};

bool isSphere(int type) { return type == kGlassSphereShape || type == kGlassSphere2Shape || type == kSolidSphereShape; }

/// Whether a shape is drawn around a centre pixel, and so needs odd sides.
bool needsCentrePixel(int type) { return type == kCircleSymbol || type == kCrossSymbol || isSphere(type); }

/// The fill, darkening towards the rim.
int sphereBodyColor(DrawArea& canvas, int type, const InscribedEllipse& e, int fill) {
    static constexpr int kRim[] = {0, 1024, 208, 1024, 256, 640};
    static constexpr int kDeepRim[] = {0, 1024, 180, 1024, 200, 980, 220, 930, 240, 800, 256, 384};
    const IntArray rim = type == kGlassSphere2Shape ? kel::view(kDeepRim) : kel::view(kRim);
    return canvas.radialLightingColor(rim, {}, fill, e.cx, e.cy, e.rx, e.ry);
}

/// The body under the light: glass glows from below, and a solid sphere is lit from above.
int sphereLitColor(DrawArea& canvas, int type, const InscribedEllipse& e, int body) {
    static constexpr int kGlow[] = {0, 1024, 256, 512};
    static constexpr int kRisingGlow[] = {0, 384, 176, 1000, 256, 1280};
    static constexpr int kSpot[] = {0, 4096, 256, 512};
    switch (type) {
        case kGlassSphereShape:
            // The glow is centred halfway between the sphere's centre and its bottom; with cy 20
            // and ry 20 that is y 30, with a vertical radius of 15.
            return canvas.radialLightingColor(kel::view(kGlow), {}, body, e.cx, e.cy + e.ry / 2, 4 * e.rx / 5,
                                              3 * e.ry / 4);
        case kGlassSphere2Shape:
            return canvas.linearLightingColor(kel::view(kRisingGlow), {}, body, 0, e.top, 0, e.cy + e.ry);
        default: return canvas.radialLightingColor(kel::view(kSpot), {}, body, e.cx, e.top + e.ry / 2, e.rx, e.ry);
    }
}

/// The reflection in the upper half of a glass sphere: white that fades downwards, the fainter the clearer the fill.
void drawHighlight(DrawArea& canvas, const InscribedEllipse& e, int fill) {
    const int ry = e.ry / 2;
    int cy = e.top + 6 * e.ry / 10;
    // Keeps the reflection at least a pixel below the rim. With e.ry 4 and top 0, ry and cy are
    // both 2, so cy moves to 3.
    if (cy - ry == e.top) ++cy;
    // A dynamic fill has no single transparency to read, so it counts as opaque. An opaque fill
    // gives the white a transparency of 255 - 191 = 64, and a clear one gives 255.
    const int fillOpacity = canvas.isDynamic(fill) ? 255 : 255 - transparencyOf(fill);
    const int white = static_cast<int>(withTransparency(kWhite, 255 - fillOpacity * 191 / 255));
    // The fade ends at cy + ry / 2, before the ellipse does, so its lower part is wholly
    // transparent.
    const ScopedColor glare(canvas, canvas.linearGradientColor(0, cy - ry, 0, cy + ry / 2, white, kTransparent));
    canvas.ringEx(e.cx, cy, 13 * e.rx / 20, ry, 0, 0, glare, glare, 1, glare, true);
}

// The lightings are stacked: `body` shades the fill and `lit` shades `body`. The locals are
// destroyed in reverse order, which suits a colour stack that gives up only its topmost brush.
void drawSphere(DrawArea& canvas, int type, const InscribedEllipse& e, int fill) {
    const ScopedColor body(canvas, sphereBodyColor(canvas, type, e, fill));
    const ScopedColor lit(canvas, sphereLitColor(canvas, type, e, body));
    canvas.circle(e.cx, e.cy, e.rx, e.ry, lit, lit);
    if (type != kSolidSphereShape) drawHighlight(canvas, e, fill);
}

}  // namespace

// `cleanUp` has to run first, because it resets the type and polygon that are set here.
void DataSymbol::setSymbol(int type, int width, int height, int fillColor, int edgeColor, int lineWidth) {
    cleanUp();
    type_ = type;
    polygon_ = symbolPolygon(type);
    size_ = {kel::limitPixels(width), kel::limitPixels(height)};
    fillColor_ = fillColor;
    edgeColor_ = edgeColor;
    lineWidth_ = std::max(lineWidth, 0);
}

void DataSymbol::setSymbol(int type, int size, int fillColor, int edgeColor, int lineWidth) {
    setSymbol(type, size, size, fillColor, edgeColor, lineWidth);
}

// The polygon is stored last, since the call before it replaces `polygon_`. One with fewer than
// six numbers is drawn as an ellipse.
void DataSymbol::setSymbol(IntArray polygon, int size, int fillColor, int edgeColor) {
    setSymbol(kZovel_CustomSymbol, size, fillColor, edgeColor, 1);
    polygon_ = kel::toVector(polygon);
}

void DataSymbol::setSymbol(const DrawArea* canvas) {
    cleanUp();
    userCanvas_ = canvas;
}

void DataSymbol::setSymbol(const char* file) {
    cleanUp();
    imageFile_ = kel::textOf(file);
}

// The old picture is kept alive rather than deleted. Size, colours and line width stay as they
// were.
void DataSymbol::cleanUp() {
    userCanvas_ = nullptr;
    if (picture_) replacedPictures_.push_back(std::move(picture_));
    imageFile_.clear();
    type_ = kNoSymbol;
    polygon_.clear();
}

void DataSymbol::layoutLegend(DrawArea* canvas) {
    if (type_ != kNoSymbol) {
        // Setting the lowest bit makes a side odd: 10 becomes 11, and 11 stays.
        if (needsCentrePixel(type_)) size_ = {size_.width | 1, size_.height | 1};
        const bool fits = std::max(size_.width, size_.height) <= kMaxPictureSide;
        picture_.reset(fits ? canvas->subDrawArea(size_.width, size_.height) : canvas->subDrawArea(1, 1));
    } else if (!imageFile_.empty()) {
        picture_.reset(canvas->subDrawArea(1, 1));
        picture_->load(imageFile_.c_str());
    }
}

void DataSymbol::layoutChart(DrawArea* canvas, int fillColor, int edgeColor) {
    // The automatic marker is overwritten, so a second layout keeps the colours that the first one
    // settled.
    if (fillColor_ == kAutoColor) fillColor_ = canvas->getARGBColor(fillColor);
    if (edgeColor_ == kAutoColor) edgeColor_ = canvas->getARGBColor(edgeColor);
    if (type_ != kNoSymbol && picture_) draw(picture_.get(), 0, 0, size_.width, size_.height);
}

Size DataSymbol::naturalSize() const {
    const DrawArea* picture = getSymbol();
    if (!picture) return {};
    // Like a picture, a shape has at least a pixel on a side.
    if (type_ != kNoSymbol) return {std::max(size_.width, 1), std::max(size_.height, 1)};
    return {picture->getWidth(), picture->getHeight()};
}

bool DataSymbol::outgrowsPicture() const {
    return type_ != kNoSymbol && picture_ && naturalSize() != Size{picture_->getWidth(), picture_->getHeight()};
}

// The picture was drawn with its corner at (0, 0), so a colour that varies by position would look
// wrong when copied elsewhere. An edge of `kSameAsMainColor` needs no test of its own.
bool DataSymbol::canCopyPicture(DrawArea& canvas, Size size) const {
    if (!picture_ || size != Size{picture_->getWidth(), picture_->getHeight()} || size != size_) return false;
    return !canvas.isDynamic(fillColor_) && (edgeColor_ == kSameAsMainColor || !canvas.isDynamic(edgeColor_));
}

void DataSymbol::paint(DrawArea* canvas, int x, int y, int width, int height) {
    if (width < 1 || height < 1) return;
    if (type_ == kNoSymbol || canCopyPicture(*canvas, {width, height})) {
        if (const DrawArea* picture = getSymbol()) picture->clone(canvas, x, y, kCenter, width, height, kLinearFilter);
        return;
    }
    const Size size{kel::limitPixels(width), kel::limitPixels(height)};
    const Point centre = limitPoint(x, y);
    // Subtracting the halved size undoes what `InscribedEllipse` adds, so its centre lands exactly
    // on the point, for even sizes too.
    drawShape(*canvas, centre - Point{size.width / 2, size.height / 2}, size);
}

void DataSymbol::draw(DrawArea* canvas, int x, int y, int width, int height) const {
    using kel::limitPixels;
    drawShape(*canvas, limitPoint(x, y), {limitPixels(width), limitPixels(height)});
}

void DataSymbol::drawShape(DrawArea& canvas, Point corner, Size size) const {
    const InscribedEllipse e(corner, size);
    const Rect box = Rect::at(corner, size);
    if (type_ == kCrossSymbol) {
        // With odd sides, e.cy + e.ry is the last row of the box: a height of 7 from 0 runs from 0
        // to 6.
        canvas.line(e.cx, box.top, e.cx, e.cy + e.ry, fillColor_, lineWidth_);
        canvas.line(box.left, e.cy, e.cx + e.rx, e.cy, fillColor_, lineWidth_);
    } else if (type_ == kCross2Symbol) {
        canvas.line(box.left, box.top, box.right, box.bottom, fillColor_, lineWidth_);
        canvas.line(box.left, box.bottom, box.right, box.top, fillColor_, lineWidth_);
    } else if (isSphere(type_)) {
        drawSphere(canvas, type_, e, fillColor_);
    } else {
        if (polygon_.size() < kLeastPolygonInts) return canvas.circle(e.cx, e.cy, e.rx, e.ry, edgeColor_, fillColor_);
        // Scaling by size - 1 makes the polygon span the box's pixels exactly. A width of 11 gives
        // a scale of 0.01 about corner.x + 5, so x from -500 to 500 covers corner.x to corner.x +
        // 10.
        canvas.polygonEx(kel::view(polygon_), corner.x + (size.width - 1) * 0.5, box.bottom, 0,
                         (size.width - 1) / 1000.0, (size.height - 1) / 1000.0, edgeColor_, fillColor_);
    }
}

}  // namespace zovella
