// Mark-up text, laid out and drawn as pixels and as SVG. The input's length picks the layout.

#include <zovella/drawarea.h>
#include <zovella/owned.h>
#include <zovella/ttftext.h>

#include <string>

#include "fuzz/target.h"

void zovella::fuzz(std::string_view input) {
    constexpr struct {
        double angle;
        bool vertical;
        int maxWidth, maxLines;
    } kLayouts[] = {{0, false, 0, 0}, {0, false, 60, 99}, {0, false, 40, 2}, {30, false, 80, 3}, {0, true, 0, 0}};
    const auto [angle, vertical, maxWidth, maxLines] = kLayouts[input.size() % std::size(kLayouts)];

    const Owned<DrawArea> canvas(DrawArea::create());
    canvas->enableVectorOutput();
    canvas->setSize(120, 80, 0xFFFFFF);
    const std::string markup(input);
    const Owned<TTFText> text(canvas->textEx(markup.c_str(), nullptr, 0, 8, 8, angle, vertical, maxWidth, maxLines));
    text->draw(60, 40, 0x000000, kCenter);
    canvas->outSVG();
}
