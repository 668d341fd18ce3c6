/*
 * Checks gzip, Base64 and the two output streams against independent references: members are
 * unpacked again and encodings compared with fixed texts. The memory stream holds its failure
 * state until clear(). The file stream sums up opening, writing and closing in the result of
 * close().
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "engine/kel/base64.h"
#include "engine/kel/gzip.h"
#include "engine/kel/ostream.h"
#include "tests/support/gunzip.h"

namespace kel {
namespace {

using zovella::test::gunzip;

TEST(Gzip, WritesWhatZlibReads) {
    std::string noise(100'000, '\0');
    // The default seed gives the same noise on each run.
    std::mt19937 random;
    for (char& c : noise) c = static_cast<char>(random());
    for (const std::string& bytes : {std::string(), std::string(5000, 'x'), noise}) {
        for (const int level : {0, 6}) {
            const std::string member = gzipCompress(bytes, level);
            EXPECT_EQ(member.substr(8, 2), "\x02\xFF");
            EXPECT_TRUE(gunzip(member, bytes.size() + 1) == bytes);
        }
    }
    // Level 10 is past zlib's range of 0 to 9. Empty text can mark the failure because even empty
    // input gives a member with a header.
    EXPECT_EQ(gzipCompress("x", 10), "");
}

TEST(Base64, GivesTheVectorsOfRfc4648) {
    const char* const expected[] = {"", "Zg==", "Zm8=", "Zm9v", "Zm9vYg==", "Zm9vYmE=", "Zm9vYmFy"};
    for (std::size_t n = 0; n <= 6; ++n) EXPECT_EQ(b64Encode({"foobar", n}), expected[n]);
    EXPECT_EQ(b64Encode({"\xFB\xFF\0", 3}), "+/8A");
}

TEST(MemoryStream, KeepsItsContentWhileGrowing) {
    ostrstream out;
    const std::string filler(20'000, 'x');
    out << "a" << static_cast<const char*>(nullptr) << '\0' << filler;
    EXPECT_TRUE(out.text() == std::string("a\0", 2) + filler);
    out.truncate(1);
    EXPECT_STREQ(out.ensureNullTerminated(), "a");
}

TEST(MemoryStream, DropsWhatCannotFit) {
    ostrstream out;
    out << "kept";
    // With 4 bytes held, the total would exceed INT_MAX. The refusal must come before any read, as
    // the literal holds a single byte.
    out.write("", INT_MAX);
    EXPECT_TRUE(out.failed());
    EXPECT_EQ(out.text(), "kept");
    out.clear();
    EXPECT_FALSE(out.failed());
    EXPECT_EQ(out.block().data, nullptr);
}

TEST(FileStream, ReportsFailuresEvenWhenTheyShowOnlyOnClosing) {
    const struct {
        const char* path;
        bool succeeds;
    } cases[] = {{"/dev/null", true}, {"/dev/full", false}, {"/no/such/folder/file", false}, {nullptr, false}};
    for (const auto& c : cases) {
        ofstream out(c.path);
        // /dev/full opens normally and rejects the bytes when they are flushed, which may be as
        // late as close().
        out << "text";
        EXPECT_EQ(out.close(), c.succeeds);
    }
}

}  // namespace
}  // namespace kel
