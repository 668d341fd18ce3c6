// A shape that only "use" elements paint is written where each use stands, as what it would show.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/canvas/svg/svginplace.h"
#include "tests/support/svgcheck.h"

namespace zovella {
namespace {

// Input and expected output get the same frame, so a case holds only what differs. The root
// declares the xlink prefix, without which the links of the uses would not be well-formed.
std::string document(const std::string& drawing) {
    return "<?xml version='1.0' encoding='UTF-8' standalone='no'?><svg xmlns='http://www.w3.org/2000/svg' "
           "xmlns:xlink='http://www.w3.org/1999/xlink'><g fill='none'>" +
           drawing + "</g></svg>";
}

/// `pattern` once for each number from `from` to `to - 1`, with its "N" standing for the number.
std::string each(std::string_view pattern, int from, int to) {
    std::string out;
    for (int i = from; i < to; ++i) {
        std::string one(pattern);
        // Only the first "N" is replaced, so a pattern can hold the number once. "<path id='bN'/>"
        // from 0 to 2 gives b0 and then b1, and an empty range gives an empty string.
        if (const auto at = one.find('N'); at != std::string::npos) one.replace(at, 1, std::to_string(i));
        out += one;
    }
    return out;
}

// A placed shape loses its id and moves to where its use stood. Its own attributes come first,
// then those of the use that it doesn't set itself, as a value on the shape wins over an inherited
// one: 'butt' stays and the use's 'round' is dropped. Transforms are joined instead, the use's in
// front, so that the shape's own still applies first.
TEST(SvgInPlace, WritesAShapeWhereItIsPainted) {
    // Among the cases are a use before its shape and one inside a symbol or a clip path. A quoted
    // '>' in a font name must not be taken for the end of a tag, and a defs block left empty must
    // go, while an emptied group stays.
    const struct {
        const char* name;
        std::string drawing, expected;
    } cases[] = {
        {"the paint joins the shape, which keeps what it sets itself",
         "<path id='b0' stroke-linecap='butt' d='M0,0 L9,9'/><use xlink:href='#b0' stroke='#ff0000' "
         "stroke-linecap='round' stroke-opacity='0.5'/>",
         "<path stroke-linecap='butt' d='M0,0 L9,9' stroke='#ff0000' stroke-opacity='0.5'/>"},
        {"a shape painted twice, written twice",
         "<path id='b0' d='M0,0 L9,9'/><use xlink:href='#b0' fill='#ff0000'/>"
         "<use xlink:href='#b0' fill='#000000' fill-opacity='0.2'/>",
         "<path d='M0,0 L9,9' fill='#ff0000'/><path d='M0,0 L9,9' fill='#000000' fill-opacity='0.2'/>"},
        {"a use before its shape",
         "<use xlink:href='#b0' fill='#ff0000'/><g><rect id='b0' x='1' y='2' width='3' height='4'/></g>",
         "<rect x='1' y='2' width='3' height='4' fill='#ff0000'/><g></g>"},
        {"the use's transform applies outside the shape's own",
         "<text id='b0' transform='scale(1,2)'>a&#60;b></text><use xlink:href='#b0' transform='rotate(90)' "
         "fill='#000000'/>",
         "<text transform='rotate(90) scale(1,2)' fill='#000000'>a&#60;b></text>"},
        {"a clip of the use's is the shape's",
         "<path id='b0' d='M0,0 L9,9'/><use xlink:href='#b0' stroke='#000000' clip-path='url(#b1)'/><clipPath "
         "id='b1'><rect width='5' height='5'/></clipPath>",
         "<path d='M0,0 L9,9' stroke='#000000' clip-path='url(#b1)'/><clipPath id='b1'><rect width='5' "
         "height='5'/></clipPath>"},
        {"a definitions block that held only the shape goes with it",
         "<defs><text id='b0' font-family='\"A>B\", serif'><tspan fill='#ff0000'>a</tspan></text></defs>"
         "<use xlink:href='#b0' fill='#0000ff'/>",
         "<text font-family='\"A>B\", serif' fill='#0000ff'><tspan fill='#ff0000'>a</tspan></text>"},
        {"a shape and its use inside one symbol, and a clip path's own use",
         "<defs><symbol id='g0'><defs><path id='b0' d='M0,0 L9,9'/></defs><use xlink:href='#b0' fill='#ff0000'/>"
         "</symbol></defs><defs><rect id='b1' width='5' height='5'/></defs><clipPath id='b2'><use "
         "xlink:href='#b1' transform='scale(2)'/></clipPath><use xlink:href='#g0'/><g clip-path='url(#b2)'/>",
         "<defs><symbol id='g0'><path d='M0,0 L9,9' fill='#ff0000'/></symbol></defs><clipPath id='b2'>"
         "<rect width='5' height='5' transform='scale(2)'/></clipPath><use xlink:href='#g0'/>"
         "<g clip-path='url(#b2)'/>"},
        {"of two shapes with one id, the first, as viewers find it",
         "<path id='b0' d='M0,0 L9,9'/><path id='b0' d='M1,1 L8,8'/><use xlink:href='#b0' fill='#ff0000'/>",
         "<path id='b0' d='M1,1 L8,8'/><path d='M0,0 L9,9' fill='#ff0000'/>"},
        {"the first ten of a hundred shapes with ids, the others unpainted",
         each("<path id='bN' d='M0,0 L9,9'/>", 0, 100) + each("<use xlink:href='#bN' fill='#ff0000'/>", 0, 10),
         each("<path id='bN' d='M0,0 L9,9'/>", 10, 100) + each("<path d='M0,0 L9,9' fill='#ff0000'/>", 0, 10)},
    };
    for (const auto& c : cases) {
        // In the last case only b0 to b9 have uses. These ten shapes move to the end without ids,
        // and b10 to b99 stay where they were, ids included, though nothing paints them.
        const std::string placed = placeUses(document(c.drawing));
        EXPECT_EQ(placed, document(c.expected)) << c.name;
        // The check fails on a reference whose target is missing, so it would catch a shape that
        // was removed while a link to it remained.
        EXPECT_TRUE(isSoundSvg(placed)) << c.name;
    }
}

// Here one shape element can't show the same as the use, or the shape must stay for another
// reason. A use's opacity multiplies with the shape's, 0.5 by 0.5 giving 0.25, while an element
// has a single opacity attribute. A use's clip lies outside the shape's transform, and on the
// shape itself it would be scaled along with it.
TEST(SvgInPlace, LeavesWhatAShapeAloneCannotSay) {
    // One use that can't be placed keeps the others as they are too: in the second case the plain
    // use stays a link because its neighbour has an offset. The first case differs from the short
    // shape painted twice in the test above by its length, some 600 characters of path. A shape
    // directly inside a clip path is part of the clip's outline, so taking it out would change
    // what the clip shows.
    const struct {
        const char* name;
        std::string drawing;
    } cases[] = {
        {"a long shape, painted twice", "<path id='b0' d='M0,0" + std::string(600, 'L') +
                                            "'/><use xlink:href='#b0' fill='#ff0000'/>"
                                            "<use xlink:href='#b0' stroke='#0000ff'/>"},
        {"painted twice, once where it can't be",
         "<path id='b0' d='M0,0 L9,9'/><use xlink:href='#b0' fill='#ff0000'/><use x='3' xlink:href='#b0'/>"},
        {"referred to otherwise as well",
         "<path id='b0' d='M0,0 L9,9'/><use xlink:href='#b0' fill='#ff0000'/><g clip-path='url(#b0)'/>"},
        {"moved by an offset", "<path id='b0' d='M0,0 L9,9'/><use x='3' y='4' xlink:href='#b0' fill='#ff0000'/>"},
        {"a clip outside the shape's transform",
         "<path id='b0' transform='scale(2)' d='M0,0 L9,9'/><use xlink:href='#b0' clip-path='url(#b1)' "
         "stroke='#ff0000'/><clipPath id='b1'><rect width='5' height='5'/></clipPath>"},
        {"a group's opacity over the shape's own",
         "<path id='b0' opacity='0.5' d='M0,0 L9,9'/><use xlink:href='#b0' opacity='0.5' fill='#ff0000'/>"},
        {"a symbol, which the use sizes",
         "<defs><symbol id='g0' viewBox='0 0 9 9'><path d='M0,0 L9,9' stroke='#ff0000'/></symbol></defs>"
         "<use x='0' y='0' width='18' height='18' xlink:href='#g0'/>"},
        {"a shape that a clip path takes as its outline",
         "<clipPath id='b1'><path id='b0' d='M0,0 L9,9'/></clipPath><use xlink:href='#b0' fill='#ff0000'/>"
         "<g clip-path='url(#b1)'/>"},
        {"a clip path's shape, used inside it as well",
         "<clipPath id='b1'><rect id='b0' width='5' height='5'/><use xlink:href='#b0' transform='scale(2)'/>"
         "</clipPath><g clip-path='url(#b1)'/>"},
        {"a shape of a symbol, painted outside it",
         "<defs><symbol id='g0' viewBox='0 0 9 9'><defs><path id='b0' d='M0,0 L9,9'/></defs></symbol></defs>"
         "<use xlink:href='#b0' fill='#ff0000'/>"},
        {"a use that has an id of its own",
         "<path id='b0' d='M0,0 L9,9'/><use id='b1' xlink:href='#b0' fill='#ff0000'/>"},
    };
    // The input is also the expected output, so a document with nothing to place must come back
    // character for character, with no attribute reordered.
    for (const auto& c : cases) EXPECT_EQ(placeUses(document(c.drawing)), document(c.drawing)) << c.name;
}

}  // namespace
}  // namespace zovella
