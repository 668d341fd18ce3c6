#include "engine/canvas/raster/floodfill.h"

#include <vector>

#include "engine/canvas/raster/ink.h"
#include "engine/canvas/raster/surface.h"

namespace zovella {
namespace {

/// A painted run whose neighbours are being searched: first those above it, then those below.
struct Search {
    int y, left, right;
    Point next;
};

/// Calls `paint(word, x, y)` once for every pixel that `seed` reaches over words for which `belongs` holds.
template <class Belongs, class Paint>
void flood(Surface& surface, Point seed, Belongs belongs, Paint paint) {
    Image& image = surface.image();
    const Rect clip = surface.clip();
    // A translucent colour or a brush can leave a pixel that still seems to belong.
    std::vector<bool> painted(image.all().size());
    const auto indexOf = [&](int x, int y) { return static_cast<std::size_t>(y) * image.width() + x; };
    const auto visit = [&](int x, int y) {
        if (!clip.contains(x, y) || painted[indexOf(x, y)] || !belongs(image.at(x, y))) return false;
        painted[indexOf(x, y)] = true;
        paint(image.at(x, y), x, y);
        return true;
    };

    std::vector<Search> searches;
    const auto enter = [&](Point p) {
        if (!visit(p.x, p.y)) return;
        int left = p.x, right = p.x;
        while (visit(left - 1, p.y)) --left;
        while (visit(right + 1, p.y)) ++right;
        searches.push_back({p.y, left, right, {left, p.y - 1}});
    };

    enter(seed);
    while (!searches.empty()) {
        Search& search = searches.back();
        const Point p = search.next;
        if (p.x < search.right)
            ++search.next.x;
        else if (p.y < search.y)
            search.next = {search.left, search.y + 1};
        else
            searches.pop_back();
        enter(p);
    }
}

}  // namespace

void replaceFill(Surface& surface, Point seed, Color color) {
    const Ink ink(surface.colors(), color);
    if (ink.isClear() || !surface.clip().contains(seed.x, seed.y)) return;
    const Color old = surface.image().at(seed.x, seed.y);
    if (old == ink.word()) return;
    flood(
        surface, seed, [old](Color word) { return word == old; },
        [&](Color& word, int x, int y) { word = ink.at(x, y); });
}

void borderFill(Surface& surface, Point seed, Color color, Color borderColor) {
    const Ink ink(surface.colors(), color);
    const Color border = surface.colors().resolve(borderColor);
    if (ink.isClear()) return;
    flood(
        surface, seed, [&](Color word) { return word != border && word != ink.word(); },
        [&](Color& word, int x, int y) { word = paintOver(word, ink.at(x, y)); });
}

}  // namespace zovella
