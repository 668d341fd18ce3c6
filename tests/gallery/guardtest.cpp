#include <gtest/gtest.h>

#include "tests/gallery/pictures.h"
#include "tests/gallery/sha256.h"

namespace zovella::guard {
namespace {

TEST(GalleryDigest, IsTheStandardSha256) {
    // Published test vectors; the 56 letters need a second block for the length.
    const struct {
        std::string message, digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& c : cases) EXPECT_EQ(sha256(c.message), c.digest) << c.message.size() << " bytes";
}

TEST(GallerySvg, IdNumbersAreRenumberedInOrderOfAppearance) {
    const struct {
        const char *svg, *expected;
    } cases[] = {
        {"<rect id='b54'/><use xlink:href='#b54' clip-path='url(#ucp3)'/>",
         "<rect id='b0'/><use xlink:href='#b0' clip-path='url(#ucp1)'/>"},
        // Ids of different kinds that share a number keep sharing it.
        {"<g clip-path='url(#lcp9)'><rect id='b12'/></g><clipPath id='ucp9'/><use xlink:href='#b12'/>",
         "<g clip-path='url(#lcp0)'><rect id='b1'/></g><clipPath id='ucp0'/><use xlink:href='#b1'/>"},
        // An id without a number has nothing that varies.
        {"<a id='top'/><use xlink:href='#top'/>", "<a id='top'/><use xlink:href='#top'/>"},
        // Neither an attribute that ends in "id" nor text is an id.
        {"<g grid='b1'><text>id='b2'</text></g>", "<g grid='b1'><text>id='b2'</text></g>"},
    };
    for (const auto& c : cases) EXPECT_EQ(withIdsRenumbered(c.svg), c.expected) << c.svg;

    // What refers to another shape, and the kind of thing an id names, still differ after renumbering.
    const auto differs = [](const char* before, const char* after) {
        EXPECT_NE(withIdsRenumbered(before), withIdsRenumbered(after)) << before << " and " << after;
    };
    differs("<a id='b1'/><b id='b2'/><use xlink:href='#b1'/>", "<a id='b1'/><b id='b2'/><use xlink:href='#b2'/>");
    differs("<clipPath id='lcp7'/><g clip-path='url(#lcp7)'/>", "<clipPath id='ucp7'/><g clip-path='url(#ucp7)'/>");
}

TEST(GalleryComparison, ShowsOldNewAndTheChangedPixels) {
    constexpr unsigned char kGrey = 0x80;
    const Pixels before{2, 1, {10, 20, 30, 255, 40, 50, 60, 255}};
    Pixels after = before;
    after.rgba[4] = 41;
    const Pixels joined = sideBySide(before, after);
    ASSERT_EQ(joined.size(), "22x1");  // 2 + 8 + 2 + 8 + 2
    const auto pixel = [&](int x) {
        return std::vector<int>(joined.rgba.begin() + x * 4, joined.rgba.begin() + x * 4 + 4);
    };
    EXPECT_EQ(pixel(1), (std::vector<int>{40, 50, 60, 255}));
    EXPECT_EQ(pixel(2), (std::vector<int>{kGrey, kGrey, kGrey, 255}));
    EXPECT_EQ(pixel(11), (std::vector<int>{41, 50, 60, 255}));
    const std::vector<int> red = {255, 0, 0, 255};
    EXPECT_NE(pixel(20), red);
    EXPECT_EQ(pixel(21), red);
}

}  // namespace
}  // namespace zovella::guard
