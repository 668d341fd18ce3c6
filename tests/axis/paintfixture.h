#pragma once

#include <zovella/textbox.h>

#include "tests/axis/axisfixture.h"
#include "tests/support/areas.h"
#include "tests/support/picture.h"

namespace zovella {

inline constexpr int kPaper = 0xFFFFFF, kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

/// Axes on a white canvas whose lines and texts are black.
class PaintFixture : public AxisFixture {
protected:
    PaintFixture() { useCanvas(400, 400); }

    /// Call it before making axes.
    void useCanvas(int width, int height) {
        canvas = test::makeCanvas(width, height);
        static constexpr int palette[] = {kPaper, 0, 0};
        canvas->setColorTable({3, palette}, 0);
    }

    /// An axis from 0 to 100 with a label every 25.
    Owned<Axis> placeAxis(int orientation, Point origin, int length) {
        Owned<Axis> axis = makeAxis(orientation, length);
        axis->setRefPos(origin.x, origin.y, 0);
        axis->setLinearScale(0, 100, 25);
        axis->layout(0, 100);
        return axis;
    }
};

inline Rect rectOf(const Box& box) {
    return Rect::at({box.getLeftX(), box.getTopY()}, {box.getWidth(), box.getHeight()});
}

/// The point of a box that an alignment names.
inline Point pointOf(Rect box, int alignment) {
    return {box.left + DrawArea::alignX(box.width(), alignment), box.top + DrawArea::alignY(box.height(), alignment)};
}

/// The areas of the labels that were painted, each with the label as its attribute "alt".
template <class AnyAxis>
std::vector<test::Area> labelAreas(const AnyAxis& axis) {
    return test::parseImageMap(axis.getHTMLImageMap("x", nullptr, "alt='{label}'"));
}

/// The number of areas in an image map, counted without parsing it.
inline std::size_t areaCount(std::string_view map) {
    std::size_t count = 0;
    for (std::size_t at = map.find("<area"); at != std::string_view::npos; at = map.find("<area", at + 1)) ++count;
    return count;
}

inline Texts altTexts(const std::vector<test::Area>& areas) {
    Texts texts;
    for (const test::Area& area : areas) texts.push_back(area.attributes.at("alt"));
    return texts;
}

/// Areas reach to the pixel after their box, so anchors are compared with that much slack.
inline testing::AssertionResult isNear(Point actual, Point expected, int slack = 1) {
    return testing::AssertionResult(std::abs(actual.x - expected.x) <= slack &&
                                    std::abs(actual.y - expected.y) <= slack)
           << actual.x << ',' << actual.y << " against " << expected.x << ',' << expected.y;
}

}  // namespace zovella
