#include "engine/chart/imagemap.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>
#include <string>

#include "engine/kel/angle.h"
#include "engine/kel/convert.h"
#include "engine/kel/geometry.h"
#include "engine/kel/numeric.h"
#include "engine/kel/text.h"
#include "engine/kel/views.h"
#include "engine/text/typedtext.h"

namespace zovella {
namespace {

constexpr int moved(int coordinate, std::int64_t by) { return kel::saturate(coordinate + by); }

/// Stands for the separators of a query that travels as the value of one parameter.
constexpr char kQuerySeparator = '\x1E';

/// The characters that the picture shows for `text`, keeping the query separators, which the engine wrote itself.
std::string shownAttribute(std::string_view text) {
    std::string shown;
    for (std::size_t from = 0;;) {
        const std::size_t to = std::min(text.find(kQuerySeparator, from), text.size());
        shown += shownText(text.substr(from, to - from));
        if (to == text.size()) return shown;
        shown += kQuerySeparator;
        from = to + 1;
    }
}

/// Writes the attributes for the complete pairs of `coords`.
void writeShape(kel::ostrstream& out, std::string_view shape, std::span<const int> coords, Point offset) {
    out << "shape=\"" << shape << "\" coords=\"";
    for (std::size_t i = 0; i + 1 < coords.size(); i += 2) {
        constexpr int kIntLength = 11;
        char pair[2 * (1 + kIntLength)];
        char* end = pair;
        if (i > 0) *end++ = ',';
        end = std::to_chars(end, end + kIntLength, moved(coords[i], offset.x)).ptr;
        *end++ = ',';
        end = std::to_chars(end, end + kIntLength, moved(coords[i + 1], offset.y)).ptr;
        out.write(pair, end - pair);
    }
    out << '"';
}

void writeOutline(kel::ostrstream& out, IntArray coords, Point offset) {
    if (coords.len != 4) return writeShape(out, "poly", kel::elements(coords), offset);
    // Swapped or reversed axes can give the corners in any order; an area lists its left and top edges first.
    const Rect rect = Rect::between({coords.data[0], coords.data[1]}, {coords.data[2], coords.data[3]});
    const int corners[] = {rect.left, rect.top, rect.right, rect.bottom};
    writeShape(out, "rect", corners, offset);
}

/// Writes what follows the `coords` attribute. The texts come from the labels, so they hold the characters that the
/// picture shows, in UTF-8, rather than the bytes typed: a surrogate pair in two sequences, a control, a tab.
void writeTagEnding(kel::ostrstream& out, std::string_view link, std::string_view extraAttributes) {
    if (!extraAttributes.empty()) out << ' ' << shownAttribute(extraAttributes);
    if (!link.empty()) out << " href=\"" << shownAttribute(link) << '"';
    out << ">\n";
}

IntArray store(int* buffer, std::initializer_list<int> values) {
    std::ranges::copy(values, buffer);
    return {static_cast<int>(values.size()), buffer};
}

void storeArcPoint(int* at, PointF radii, double angle) {
    at[0] = kel::roundToInt(radii.x * std::sin(angle));
    // Rounded before it is turned to point down the canvas, so that here halves go up the canvas.
    at[1] = kel::toInt(-kel::roundToWhole(radii.y * std::cos(angle)));
}

}  // namespace

bool areCoorsValid(IntArray coords) {
    const auto values = kel::elements(coords);
    return values.size() >= 3 && std::ranges::any_of(values, [](int value) { return value != 0; });
}

bool makeImageCoor(kel::ostrstream& out, IntArray coords, int offsetX, int offsetY) {
    if (!areCoorsValid(coords)) return false;
    writeOutline(out, coords, {offsetX, offsetY});
    return true;
}

std::string makeImageCoor(IntArray coords, int offsetX, int offsetY) {
    kel::ostrstream out;
    makeImageCoor(out, coords, offsetX, offsetY);
    return std::string(out.text());
}

std::string makeRectCoor(int left, int top, int width, int height, int offsetX, int offsetY) {
    const int corners[] = {left, top, moved(left, std::int64_t{width} - 1), moved(top, std::int64_t{height} - 1)};
    kel::ostrstream out;
    writeShape(out, "rect", corners, {offsetX, offsetY});
    return std::string(out.text());
}

bool makeHTMLImageMap(kel::ostrstream& out, IntArray coords, int offsetX, int offsetY, std::string_view link,
                      std::string_view extraAttributes) {
    if (!areCoorsValid(coords)) return false;
    out << "<area ";
    writeOutline(out, coords, {offsetX, offsetY});
    writeTagEnding(out, link, extraAttributes);
    return true;
}

void makeHTMLImageMap(kel::ostrstream& out, std::string_view shapeAndCoords, std::string_view link,
                      std::string_view extraAttributes) {
    out << "<area " << shapeAndCoords;
    writeTagEnding(out, link, extraAttributes);
}

IntArray getLineCoor(int* buffer, int x1, int y1, int x2, int y2, int width) {
    if (width < 1) return {};
    if (x1 == x2 || y1 == y2) {
        const int acrossX = x1 == x2 ? width : 0, acrossY = y1 == y2 ? width : 0;
        return store(buffer, {moved(x1, -(acrossX / 2)), moved(y1, -(acrossY / 2)), moved(x2, acrossX - acrossX / 2),
                              moved(y2, acrossY - acrossY / 2)});
    }
    const double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
    const double scale = width / std::sqrt(dx * dx + dy * dy);
    const Point normal{kel::roundToInt(-dy * scale), kel::roundToInt(dx * scale)};
    const Point side{normal.x / 2, normal.y / 2};
    const Point otherSide = side - normal;
    return store(buffer, {moved(x1, side.x), moved(y1, side.y), moved(x1, otherSide.x), moved(y1, otherSide.y),
                          moved(x2, otherSide.x), moved(y2, otherSide.y), moved(x2, side.x), moved(y2, side.y)});
}

IntArray getRingCoor(int* buffer, double outerRadiusX, double outerRadiusY, double innerRadiusX, double innerRadiusY,
                     double startAngle, double endAngle) {
    // The chords of a 30 degree step would cut into the arc; this factor moves them out to touch it.
    constexpr double kEnlargement = 1.035;
    constexpr double kStep = 0.5235987755982984;
    constexpr double kNegligibleStep = 0.05;
    constexpr int kStepsPerTurn = 12;

    if (startAngle > endAngle) endAngle += 2 * kel::pi;
    if (startAngle == endAngle) return {};
    const PointF outer = PointF{outerRadiusX, outerRadiusY} * kEnlargement;
    const PointF inner = PointF{innerRadiusX, innerRadiusY} * kEnlargement;
    const bool hollow = inner.x > 0 && inner.y > 0;
    const int steps = std::clamp(kel::ceilToInt((endAngle - startAngle) / kStep - kNegligibleStep), 1, kStepsPerTurn);
    const int count = (hollow ? 4 : 2) * steps + 4;

    for (int i = 0; i <= steps; ++i) {
        const double angle = std::min(startAngle + i * kStep, endAngle);
        storeArcPoint(buffer + 2 * i, outer, angle);
        if (hollow) storeArcPoint(buffer + count - 2 * (i + 1), inner, angle);
    }
    if (!hollow) buffer[count - 2] = buffer[count - 1] = 0;
    return {count, buffer};
}

std::string urlJoin(std::string_view url, std::string_view query) {
    constexpr std::string_view kQueryField = "{queryParam}";
    // The whole query travels as the value of one parameter, so its own separators give way to another byte.
    if (url.find(kQueryField) != url.npos)
        return kel::replaceString(url, kQueryField,
                                  kel::replaceString(query, "&", std::string_view(&kQuerySeparator, 1)));

    std::string link(url);
    if (url.empty() || query.empty() || query == " ") return link;
    if (query.front() != '?' && query.front() != '&') link += url.find('?') == url.npos ? '?' : '&';
    return link.append(query);
}

std::string combineQuery(std::string_view userQuery, std::string_view defaultQuery) {
    return userQuery.empty() ? std::string(defaultQuery) : kel::replaceString(userQuery, "{default}", defaultQuery);
}

}  // namespace zovella
