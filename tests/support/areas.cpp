/*
 * Parses image map text into areas and answers geometric questions about them. One string_view,
 * passed by reference, serves as the cursor: each helper cuts what it has read off the front, and
 * a mismatch throws with the text at that point.
 */
#include "tests/support/areas.h"

#include <stdexcept>

#include "engine/kel/text.h"
#include "engine/kel/views.h"

namespace zovella::test {
namespace {

void require(bool holds, std::string_view where) {
    if (!holds) throw std::runtime_error("malformed image map at: " + std::string(where.substr(0, 120)));
}

bool skip(std::string_view& rest, std::string_view expected) {
    const bool found = rest.starts_with(expected);
    if (found) rest.remove_prefix(expected.size());
    return found;
}

// The end character is consumed but not returned.
std::string takeUntil(std::string_view& rest, char end) {
    const std::size_t length = rest.find(end);
    require(length != rest.npos, rest);
    std::string taken(rest.substr(0, length));
    rest.remove_prefix(length + 1);
    return taken;
}

Area takeArea(std::string_view& rest) {
    // Kept so that an error shows the element from its beginning, not the remainder.
    const std::string_view start = rest;
    Area area;
    require(skip(rest, "<area"), start);
    while (skip(rest, " ")) {
        const std::string name = takeUntil(rest, '=');
        const char quote = rest.starts_with('\'') ? '\'' : '"';
        require(skip(rest, {&quote, 1}), start);
        // The emplace fails on a repeated name, so duplicates throw.
        require(area.attributes.emplace(name, takeUntil(rest, quote)).second, start);
    }
    require(skip(rest, ">\n"), start);

    // Moves the attribute out of the map, which leaves only the others there.
    const auto extract = [&area](const char* name) {
        auto node = area.attributes.extract(name);
        return node ? node.mapped() : "";
    };
    area.shape = extract("shape");
    area.href = extract("href");
    const std::string coords = extract("coords");
    require(!coords.empty(), start);
    for (const std::string_view number : kel::split(coords, ',')) area.coords.push_back(std::stoi(std::string(number)));
    // With the check for empty coords this guarantees at least one whole point, which bounds() and
    // contains() rely on when they index.
    require(area.shape == "rect" ? area.coords.size() == 4 : area.shape == "poly" && area.coords.size() % 2 == 0,
            start);
    return area;
}

}  // namespace

Rect Area::bounds() const {
    Rect all = Rect::at({coords[0], coords[1]}, {1, 1});
    for (std::size_t i = 2; i < coords.size(); i += 2) all = all.united(Rect::at({coords[i], coords[i + 1]}, {1, 1}));
    return all;
}

bool Area::contains(int x, int y) const {
    if (shape == "rect") return bounds().contains(x, y);
    bool inside = false;
    // Counts the edges to the right of the point; an odd number means inside. Starting with the
    // last vertex closes the polygon. Horizontal edges fail the first test, so the division never
    // meets zero. In the square 0,0,10,0,10,10,0,10 the point (5, 5) crosses only the edge at x =
    // 10 and is inside; (10, 5) crosses none.
    for (std::size_t i = 0, previous = coords.size() - 2; i < coords.size(); previous = i, i += 2) {
        const PointF a = toPointF({coords[previous], coords[previous + 1]}), b = toPointF({coords[i], coords[i + 1]});
        if ((a.y > y) != (b.y > y) && x < a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

std::vector<Area> parseImageMap(const char* html) {
    std::vector<Area> areas;
    for (std::string_view rest = kel::textOf(html); !rest.empty();) areas.push_back(takeArea(rest));
    return areas;
}

Area parseImageCoor(const char* attributes) {
    return parseImageMap(("<area " + std::string(kel::textOf(attributes)) + ">\n").c_str()).at(0);
}

}  // namespace zovella::test
