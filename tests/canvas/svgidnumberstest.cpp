// A document's ids are numbered in the order they appear, whatever the process's counter stood at.

#include <gtest/gtest.h>

#include "engine/canvas/svg/svgidnumbers.h"

namespace zovella {
namespace {

// Numbers are given out from 0 as each old number is first met, in a reference as well as in an
// id. In the first case b915 is met in a link and becomes b0, b917 becomes b1, and the path that
// comes later takes the b0 already given.
TEST(SvgIdNumbers, NumbersIdsAfreshInOrderOfAppearance) {
    // Only the number changes and the letters before it stay: ucp40 and lcp40 both take 0, b41
    // takes 1, and s7 and shadow7 share 2.
    const struct {
        const char *name, *document, *expected;
    } cases[] = {
        {"a reference before what it names",
         "<svg><use xlink:href='#b915' fill='url(#b917)'/><path id='b915' d='M0,0'/></svg>",
         "<svg><use xlink:href='#b0' fill='url(#b1)'/><path id='b0' d='M0,0'/></svg>"},
        {"ids of several kinds that share a number keep sharing one",
         "<g clip-path='url(#ucp40)'><rect id='b41'/></g><clipPath id='lcp40'/><symbol id='s7'/>"
         "<use xlink:href='#s7' filter='url(#shadow7)'/>",
         "<g clip-path='url(#ucp0)'><rect id='b1'/></g><clipPath id='lcp0'/><symbol id='s2'/>"
         "<use xlink:href='#s2' filter='url(#shadow2)'/>"},
        {"text, other attributes, embedded pictures and ids without a number stay",
         "<text id='b3' x='12'> id='b8' url(#b9)</text><image xlink:href='data:image/png;base64,Qb12'/>"
         "<a id='top'/><use xlink:href='#top'/><g grid='b4'/>",
         "<text id='b0' x='12'> id='b8' url(#b9)</text><image xlink:href='data:image/png;base64,Qb12'/>"
         "<a id='top'/><use xlink:href='#top'/><g grid='b4'/>"},
        {"a quoted '>' inside a tag, and several references in one value",
         "<?xml version='1.0'?><!DOCTYPE svg><g id='b20' d='a>b' style='fill:url(#b21);stroke:url(#b20)'/>",
         "<?xml version='1.0'?><!DOCTYPE svg><g id='b0' d='a>b' style='fill:url(#b1);stroke:url(#b0)'/>"},
    };
    // The whole text is compared, so look-alikes such as grid='b4' or the Qb12 in picture data
    // must come through untouched.
    for (const auto& c : cases) EXPECT_EQ(withIdsNumberedInOrder(c.document), c.expected) << c.name;
}

}  // namespace
}  // namespace zovella
