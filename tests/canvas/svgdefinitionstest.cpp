// The "defs" block: definitions written only once something refers to them, and copies of paint servers that carry
// their original's attributes.

#include "engine/canvas/svg/svgdefinitions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/kel/ostream.h"

namespace zovella {
namespace {

using testing::HasSubstr;
using testing::Not;

// The block writes an id as "b" and its number, so these three stand as b1, b2 and b3 in the texts
// that the tests look for.
constexpr SVGId kOriginal = 1, kCopy = 2, kOther = 3;

/// A gradient whose coordinates a copy must carry.
void addOriginal(SVGDefinitions& definitions) {
    // `content()` ends the start tag so that the stop can go inside the gradient. Of the two
    // `close()` calls, the first ends the stop and the second the gradient.
    SVGBuilder element;
    element.tag("linearGradient", kOriginal).av("x1", "5").av("x2", "9").content();
    element.tag("stop").av("offset", "0").close().close();
    definitions.add(kOriginal, element);
}

void addCopy(SVGDefinitions& definitions) {
    definitions.addCopy(kCopy, "linearGradient", kOriginal, "gradientTransform", "scale(2)");
}

// With the default empty set the drawing refers to nothing, so an optional definition is written
// only where another written one leads to it. The size given to `write` doesn't show in these
// fixed gradients.
std::string blockOf(const SVGDefinitions& definitions, std::unordered_set<SVGId> referenced = {}) {
    kel::ostrstream out;
    definitions.write(out, {10, 10}, referenced);
    return std::string(out.text());
}

constexpr const char* kWrittenOriginal = "<linearGradient id='b1' x1='5' x2='9'><stop offset='0'/></linearGradient>";
// The copy repeats x1 and x2 beside its link, then adds its own transform. It doesn't repeat the
// stop, which a viewer takes through the link.
constexpr const char* kWrittenCopy =
    "<linearGradient id='b2' xlink:href='#b1' x1='5' x2='9' gradientTransform='scale(2)'/>";

TEST(SvgDefinitions, WritesWhatIsAddedAsOptionalOnlyWhereTheDrawingOrAWrittenDefinitionLeadsToIt) {
    struct Case {
        const char* name;
        bool originalOnlyIfReferred, copyOnlyIfReferred;
        std::unordered_set<SVGId> referenced;
        bool originalWritten, copyWritten;
    };
    const Case cases[] = {
        {"an optional copy, used", false, true, {kCopy}, true, true},
        {"an optional copy, unused", false, true, {}, true, false},
        {"an optional original under a written copy", true, false, {}, true, true},
        {"both optional, the copy used", true, true, {kCopy}, true, true},
        {"both optional and unused", true, true, {}, false, false},
    };
    for (const Case& c : cases) {
        SVGDefinitions definitions;
        // The switch holds for whatever is added after it, so it is set anew before each of the
        // two. In the third case nothing is referenced and only the original is optional: the copy
        // is written regardless, and its link alone brings the original in.
        definitions.writeOnlyIfReferred(c.originalOnlyIfReferred);
        addOriginal(definitions);
        definitions.writeOnlyIfReferred(c.copyOnlyIfReferred);
        addCopy(definitions);
        definitions.writeOnlyIfReferred(false);
        const std::string block = blockOf(definitions, c.referenced);
        // The search is for the whole element, so a definition that lost an attribute counts as
        // not written.
        EXPECT_EQ(block.find(kWrittenOriginal) != std::string::npos, c.originalWritten) << c.name << ": " << block;
        EXPECT_EQ(block.find(kWrittenCopy) != std::string::npos, c.copyWritten) << c.name << ": " << block;
        // An original leads its copy, which some viewers read only after what it refers to.
        if (c.originalWritten && c.copyWritten) {
            EXPECT_LT(block.find(kWrittenOriginal), block.find(kWrittenCopy)) << c.name;
        }
    }
}

TEST(SvgDefinitions, AdoptsCopiesAndOptionalDefinitionsAsTheyWereMade) {
    SVGDefinitions inner;
    addOriginal(inner);
    inner.writeOnlyIfReferred(true);
    addCopy(inner);
    // Nothing refers to this optional filter, so it must still be missing after the adoption.
    SVGBuilder unused;
    unused.tag("filter", kOther).close();
    inner.add(kOther, unused);
    inner.writeOnlyIfReferred(false);

    SVGDefinitions outer;
    outer.adopt(inner, {10, 10});
    // The outer block never turned the switch on itself, so this can only come from what it
    // adopted.
    EXPECT_TRUE(outer.writesSomeOnlyIfReferred());
    EXPECT_THAT(blockOf(outer, {kCopy}), HasSubstr(std::string(kWrittenOriginal) + kWrittenCopy));
    EXPECT_THAT(blockOf(outer, {kCopy}), Not(HasSubstr("b3")));
}

TEST(SvgDefinitions, KeepsWritingWhatItWroteItselfWhenAnAdoptedDrawingMadeItOptional) {
    SVGDefinitions inner;
    inner.writeOnlyIfReferred(true);
    addOriginal(inner);
    SVGDefinitions outer;
    // Both blocks hold the same id, here as one to be written always. Nothing is referenced below,
    // so the gradient would vanish if the adopted optional one took its place.
    addOriginal(outer);
    outer.adopt(inner, {10, 10});
    EXPECT_THAT(blockOf(outer), HasSubstr(kWrittenOriginal));
}

TEST(SvgDefinitions, WritesAnAdoptedDefinitionToTheSizeOfTheDocumentThatItCameFrom) {
    SVGDefinitions inner;
    // This definition is a function that is given the document's size. The outer block is written
    // at 10 by 10, yet 30 and 20 must appear, the size passed to `adopt`.
    inner.add(kOriginal, [](SVGBuilder& out, Size document) {
        out.tag("linearGradient", kOriginal).integer("x2", document.width).integer("y2", document.height).close();
    });
    SVGDefinitions outer;
    outer.adopt(inner, {30, 20});
    EXPECT_THAT(blockOf(outer), HasSubstr("<linearGradient id='b1' x2='30' y2='20'/>"));
}

}  // namespace
}  // namespace zovella
