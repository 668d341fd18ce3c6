/*
 * Builds SVG text by appending to one string, beside a stack of open element names and a flag
 * telling whether the last start tag still lacks its '>'. Opening a child completes its parent's
 * start tag, so attributes must be written right after tag(), before any content() or child.
 * Floating-point values pass through add(), which keeps them finite; coordinates are rounded and
 * limited by coor() first.
 */
#include "engine/canvas/svg/svgbuilder.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>

#include "engine/kel/numbertext.h"
#include "engine/kel/numeric.h"
#include "engine/kel/text.h"

namespace zovella {
namespace {

/// The most significant digits that a number is written with, whatever it asks: seventeen already tell every double
/// apart, and past twenty-five a sign, a point and an exponent of three digits no longer fit the 32 characters in which
/// a number is written.
constexpr int kMaxPrecision = 20;
/// Viewers need only support single precision.
constexpr double kLargestNumber = 1e38;

double thousandths(double v) { return kel::roundToWhole(v * 1000); }

}  // namespace

SVGId getUniqueId() {
    static std::atomic<SVGId> uniqueId = 0;
    // Relaxed order is enough: threads need distinct numbers, and no other data is published
    // through the counter. Counting from 0 leaves negative values free to mean "no id" in tag().
    return uniqueId.fetch_add(1, std::memory_order_relaxed);
}

std::string idText(SVGId id, std::string_view prefix) { return std::string(prefix).append(std::to_string(id)); }

// The views point into `element`, whose characters must outlive the result. "<g id='b1'>" gives
// the one pair "id" and " id='b1'".
std::vector<std::pair<std::string_view, std::string_view>> attributesOf(std::string_view element) {
    std::vector<std::pair<std::string_view, std::string_view>> attributes;
    forEachAttribute(element,
                     [&](std::string_view name, std::string_view text) { attributes.emplace_back(name, text); });
    return attributes;
}

// Compares rounded values, not distance: 0.0001 and 0.0004 match, while 0.0004 and 0.0006 don't.
bool sameInDocument(PointF a, PointF b) {
    return thousandths(a.x) == thousandths(b.x) && thousandths(a.y) == thousandths(b.y);
}

SVGBuilder& SVGBuilder::tag(const char* name, std::string_view id) {
    content() << "<" << name;
    open_.push_back(name);
    inStartTag_ = true;
    return id.empty() ? *this : av("id", id);
}

SVGBuilder& SVGBuilder::tag(const char* name, SVGId id) { return id < 0 ? tag(name) : tag(name, idText(id)); }

SVGBuilder& SVGBuilder::content() {
    if (inStartTag_) text_ += '>';
    inStartTag_ = false;
    return *this;
}

SVGBuilder& SVGBuilder::close() {
    if (open_.empty()) return *this;
    // An element still in its start tag had no content: tag("g").close() gives "<g/>", but a
    // content() in between gives "<g></g>".
    if (inStartTag_)
        *this << "/>";
    else
        *this << "</" << open_.back() << ">";
    open_.pop_back();
    // Without this, the next tag() or content() would put a stray '>' after "/>".
    inStartTag_ = false;
    return *this;
}

SVGBuilder& SVGBuilder::av(const char* name, std::string_view value) { return attribute(name) << value << "'"; }

SVGBuilder& SVGBuilder::av(const char* name, double value, int precision) {
    return attribute(name).add(value, precision) << "'";
}

SVGBuilder& SVGBuilder::coor(const char* name, double value) { return attribute(name).coor(value) << "'"; }

SVGBuilder& SVGBuilder::integer(const char* name, int value) { return attribute(name) << value << "'"; }

SVGBuilder& SVGBuilder::xywh(double x, double y, double width, double height) {
    return coor("x", x).coor("y", y).av("width", width, 6).av("height", height, 6);
}

SVGBuilder& SVGBuilder::href(std::string_view id) { return attribute("xlink:href") << "#" << id << "'"; }

SVGBuilder& SVGBuilder::url(const char* name, std::string_view id) { return attribute(name) << "url(#" << id << ")'"; }

SVGBuilder& SVGBuilder::rgb(const char* name, Color color) {
    return attribute(name) << "#" << kel::toLower(kel::formatHex(rgbOf(color), 6)) << "'";
}

SVGBuilder& SVGBuilder::paint(const char* name, Color color) {
    if (isInvisible(color)) return *this;
    rgb(name, color);
    // rgb() carries no transparency, so it needs an attribute of its own: a transparency of 51
    // gives (255 - 51) / 255, written as 0.8.
    if (isOpaqueColor(color)) return *this;
    return (*this << " " << name << "-opacity='").add(opacityOf(color), 4) << "'";
}

SVGBuilder& SVGBuilder::add(double value, int precision) {
    // A viewer rejects a whole document for one "nan" or "inf" in it.
    const double finite = std::isnan(value) ? 0 : std::clamp(value, -kLargestNumber, kLargestNumber);
    char digits[32];
    const auto result =
        std::to_chars(digits, std::end(digits), finite, std::chars_format::general, std::min(precision, kMaxPrecision));
    // to_chars adds no terminating zero, so `result.ptr` marks the end.
    text_.append(digits, result.ptr);
    return *this;
}

SVGBuilder& SVGBuilder::coor(double value) {
    return add(std::clamp(thousandths(value) / 1000, -kFarthestCoordinate, kFarthestCoordinate));
}

SVGBuilder& SVGBuilder::coor(PointF point) { return (coor(point.x) << ",").coor(point.y); }

// Leaves a pending start tag open, so raw attributes can be streamed in; character content needs
// content() first.
SVGBuilder& SVGBuilder::operator<<(std::string_view text) {
    text_ += text;
    return *this;
}

SVGBuilder& SVGBuilder::operator<<(int value) { return *this << std::to_string(value); }

const std::string& SVGBuilder::toString() {
    while (!open_.empty()) close();
    return text_;
}

}  // namespace zovella
