#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/canvas/color.h"
#include "engine/kel/geometry.h"

namespace zovella {

/// The number in an element's id. Ids are unique in the process, so that any drawings can be merged into one document.
using SVGId = std::int64_t;
inline constexpr SVGId kNoSVGId = -1;
/// Past about 8.4 million, where single precision has no fraction left, viewers begin to misplace what they draw.
inline constexpr double kFarthestCoordinate = 1 << 22;

SVGId getUniqueId();

/// The id of a shape or a definition, such as "b12". Elements that belong to another one have their own prefixes.
std::string idText(SVGId id, std::string_view prefix = "b");

/// Writes XML elements on one line, with single quotes and with numbers that don't depend on the locale.
///
/// It escapes nothing: names and values must be free of quotes, '<' and '&'.
class SVGBuilder {
public:
    /// Opens an element inside the innermost open one. `name` must stay valid until it is closed.
    SVGBuilder& tag(const char* name, std::string_view id = {});
    SVGBuilder& tag(const char* name, SVGId id);
    /// Completes the innermost start tag, so that content can follow.
    SVGBuilder& content();
    /// Closes the innermost element.
    SVGBuilder& close();

    SVGBuilder& av(const char* name, std::string_view value);
    SVGBuilder& av(const char* name, double value, int precision);
    SVGBuilder& coor(const char* name, double value);
    SVGBuilder& integer(const char* name, int value);
    SVGBuilder& xywh(double x, double y, double width, double height);
    SVGBuilder& href(std::string_view id);
    /// An attribute of the form "url(#id)".
    SVGBuilder& url(const char* name, std::string_view id);
    /// An attribute of the form "#rrggbb".
    SVGBuilder& rgb(const char* name, Color color);
    /// "fill" or "stroke" in a plain colour, with its opacity unless it is opaque; nothing when it is invisible.
    SVGBuilder& paint(const char* name, Color color);

    /// A number with at most `precision` significant digits. SVG has no way to say NaN or infinity: they become 0 and
    /// a very large number.
    SVGBuilder& add(double value, int precision = 6);
    /// A number rounded to thousandths, and no farther from 0 than every viewer places things exactly.
    SVGBuilder& coor(double value);
    /// "x,y".
    SVGBuilder& coor(PointF point);
    SVGBuilder& operator<<(std::string_view text);
    SVGBuilder& operator<<(int value);
    SVGBuilder& operator<<(char) = delete;
    SVGBuilder& operator<<(double) = delete;

    /// The text so far, with the open elements left open.
    const std::string& text() const { return text_; }
    /// Closes every element and gives the text.
    const std::string& toString();

private:
    SVGBuilder& attribute(const char* name) { return *this << " " << name << "='"; }

    std::string text_;
    std::vector<const char*> open_;
    bool inStartTag_ = false;
};

/// Calls `visit(name, text)` for each attribute of the start tag that `element` begins with, in order: its name, and
/// its whole text with the blank before it.
template <class Visit>
void forEachAttribute(std::string_view element, Visit&& visit) {
    std::size_t at = element.find_first_of(" />");
    while (at < element.size() && element[at] == ' ') {
        const std::size_t equals = element.find('=', at), close = element.find('\'', equals + 2);
        if (equals == std::string_view::npos || close == std::string_view::npos) break;
        visit(element.substr(at + 1, equals - at - 1), element.substr(at, close + 1 - at));
        at = close + 1;
    }
}

/// The attributes of the start tag that `element` begins with, each as its name and its whole text with the blank
/// before it.
std::vector<std::pair<std::string_view, std::string_view>> attributesOf(std::string_view element);

/// Whether two points are written alike.
bool sameInDocument(PointF a, PointF b);

constexpr double opacityOf(Color color) { return (255 - transparencyOf(color)) / 255.0; }

}  // namespace zovella
