/*
 * Tests the way from a font's name to an open face: the candidates a name leads to, the folders
 * searched, the font table, and the driver that opens, keeps and drops faces. The first tests call
 * plain functions and compare tables of results. The fixture's tests give a driver a temporary
 * folder and a clock held in `now`, so waiting means setting a number. The driver sweeps during a
 * request, so a test that moves the clock has to ask for a face before it looks at what was
 * dropped.
 */
#include "engine/text/fontdriver.h"

#include <gmock/gmock.h>
#include <zovella/chart.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/canvas/fontsettings.h"
#include "engine/canvas/fonttable.h"
#include "engine/text/fontname.h"
#include "tests/support/tempfile.h"
#include "tests/text/textfixture.h"

namespace zovella {
namespace {

using Strings = std::vector<std::string>;
namespace fs = std::filesystem;

/// Each as "name#index", with "b" and "i" for the styles to imitate.
std::string candidatesOf(const char* name, int index = 0) {
    std::string list;
    for (const FontChoice& file : fontCandidates(name, index))
        list += (list.empty() ? "" : ", ") + file.name + '#' + std::to_string(file.index) +
                (file.style.bold ? "b" : "") + (file.style.italic ? "i" : "");
    return list;
}

TEST(FontNames, LeadToFilesInOrder) {
    // Outer blanks go, and style words are cut from the end whatever their case, but a name that
    // is only "bold" stays a name. A known file such as timesi.ttf leads to its family with index
    // 2, so just the added bold is imitated. After a bar comes an explicit index, of which three
    // digits count: 12345 gives 123. Such a name, like one with a slash, has a single candidate.
    const std::pair<const char*, const char*> cases[] = {
        {"arial.ttf", "Arial#0, Arial.ttf#0, arial.ttf#0, Helvetica.dfont#0"},
        {"COURBI.ttf ", "Courier New#3, Courier New Bold Italic.ttf#0, COURBI.ttf#0, Courier.dfont#1i"},
        {"timesi.ttf bold", "Times New Roman#2b, Times New Roman Italic.ttf#0b, timesi.ttf#0b, Times.dfont#2b"},
        {"arial", "Arial#0, Arial.ttf#0, arial.ttf#0, Helvetica.dfont#0"},
        {"Arial Bold",
         "Arial#1, Arial Bold.ttf#0, Arial#0b, Arial Bold#0b, Arial.ttf#0b, Arial Bold.ttf#0b, Helvetica.dfont#1"},
        {"Foo italic BOLD",
         "Foo#0bi, Foo italic BOLD#0bi, Foo.ttf#0bi, Foo italic BOLD.ttf#0bi, Foo Bold Italic.ttf#0bi"},
        {"Foo  bold", "Foo #0b, Foo  bold#0b, Foo .ttf#0b, Foo  bold.ttf#0b"},
        {"bold", "bold#0, bold.ttf#0"},
        {"Foo|12345", "Foo#123"},
        {"Arial|0x2 bold", "Arial#2b"},
        {"dir/arial", "dir/arial#0"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(candidatesOf(name), expected);
    // An index other than 0 passed by the caller also leaves a single candidate.
    EXPECT_EQ(candidatesOf("Arial", 1), "Arial#1");
}

TEST(FontNames, AreSearchedAlongEnvironmentSystemEngineAndInstalledFoldersThenTheCarriedFaces) {
    const FontFolders none{.environment = "", .engine = "/e", .installed = "/i"};
    const FontFolders environment{.environment = "/a:/b", .engine = "/e", .installed = "/i"};
    const FontFolders installedEngine{.environment = "", .engine = "/i", .installed = "/i"};
    // The environment's value is a list split at colons, while the installed folder is one path
    // and keeps its colon.
    const FontFolders installedWithColon{.environment = "/a", .engine = "/e", .installed = "/opt/v:2/fonts"};
    const FontFolders nothing;
    const std::string carried(kCarriedFacesEntry);
    // The members refer to the folder sets above rather than copying them. A custom list replaces
    // the usual search altogether, carried faces included, unless it contains %PATH%, which stands
    // for that search at its place in the list. An environment value displaces the two system
    // folders, and a folder that is both engine's and installed is listed once.
    const struct {
        const char* custom;
        const FontFolders& folders;
        Strings expected;
    } cases[] = {
        {"", none, {"", "/Library/Fonts/", "/System/Library/Fonts/", "/e/", "/i/", carried}},
        {"", environment, {"/a/", "/b/", "", "/e/", "/i/", carried}},
        {"/x;%PATH%;/y", environment, {"/x/", "/a/", "/b/", "", "/e/", "/i/", carried, "/y/"}},
        {"/x", environment, {"/x/"}},
        {"", installedEngine, {"", "/Library/Fonts/", "/System/Library/Fonts/", "/i/", carried}},
        {"", installedWithColon, {"/a/", "", "/e/", "/opt/v:2/fonts/", carried}},
        {"", nothing, {"", "/Library/Fonts/", "/System/Library/Fonts/", carried}},
    };
    for (const auto& c : cases) EXPECT_EQ(fontSearchList(c.custom, c.folders), c.expected) << c.custom;

    EXPECT_EQ(fontFolderBeside("/a/b/engine"), "/a/b/fonts");
    EXPECT_EQ(fontFolderBeside("/engine"), "/fonts");
    EXPECT_EQ(fontFolderBeside("engine"), "./fonts");
}

TEST(FontNames, ResolveThroughTheFontTable) {
    FontTable table;
    table.set(5, "Georgia");
    // An entry may name another entry: "italic" leads to entry 2, that to "font5", and that to
    // Georgia.
    table.set(2, "font5");
    // 256 lies past the table, so setting it has no effect and "font256" below resolves to the
    // default font.
    table.set(256, "ignored");
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, "arial.ttf"},     {"bold", "arialbd.ttf"},  {"Bold", "Bold"},
        {"italic", "Georgia"},      {"font3", "arialbi.ttf"}, {"font4", ""},
        {"font0", "arial.ttf"},     {"font256", "arial.ttf"}, {"font-2", "arial.ttf"},
        {"font5.ttf", "font5.ttf"}, {"fontX", "fontX"},
    };
    for (const auto& [name, expected] : cases) EXPECT_STREQ(table.resolve(name), expected);
}

TEST(TextMode, IsReadFromItsSetting) {
    // A gamma is stored in hundredths above the low six bits: 1.5 with type 4 gives 150 * 64 + 4 =
    // 9604. An unknown type gives 5 and its gamma is dropped.
    const std::pair<const char*, int> cases[] = {
        {"", 5}, {" AntiAlias\t", 1}, {"compatantialias", 2}, {"cleartypemono , 1.5", 150 << 6 | 4}, {"other,2", 5}};
    for (const auto& [setting, mode] : cases) EXPECT_EQ(parseTextAA(setting), mode) << setting;
}

TEST(FontTest, ReportsIntoTheCallersBuffer) {
    char report[2048];
    EXPECT_TRUE(Chart::testFont("timesbd.ttf", 0, 10, 10, 0, report));
    EXPECT_THAT(report, testing::EndsWith("/fonts/Times New Roman Bold.ttf\n"));
    // Sixteen bytes hold 15 characters of the report and the terminator.
    EXPECT_FALSE(TTFText::test("missing.ttf", 0, 10, 10, 0, report, 16));
    EXPECT_STREQ(report, "Searching for m");
    // The last byte is cleared even when the report ends before it.
    std::ranges::fill(report, 'x');
    EXPECT_TRUE(TTFText::test("timesbd.ttf", 0, 10, 10, 0, report, sizeof report));
    // The byte before the last still has its filling, so the buffer is not cleared as a whole.
    EXPECT_EQ(report[sizeof report - 2], 'x');
    EXPECT_EQ(report[sizeof report - 1], '\0');
    EXPECT_TRUE(TTFText::test(nullptr, 7, 10, 10, 0, nullptr, 0));
}

/// A driver over a folder of its own, with a clock that the test moves.
class FontDriver : public testing::Test {
protected:
    FontDriver() { fs::create_directory(folder); }
    // The folder goes while the driver still exists, since members are destroyed after this body
    // has run.
    ~FontDriver() override { fs::remove_all(folder); }

    // Whatever the name, the file holds DejaVu Sans, so a test can tell which path was taken but
    // not which design.
    void install(const std::string& name) const { fs::copy_file(kDejaVuSans, folder + name); }
    std::shared_ptr<FontFace> open(const char* name, int index = 0) { return driver.openFace(name, index, {12}); }
    /// Any request gives the driver the chance to sweep.
    void sweepAt(Seconds time) {
        // The clock has to move first, as the sweep reads it during the request.
        now = time;
        open("/nothing");
    }

    // The path ends in a slash, so adding a name gives a file in the folder. It and `now` stand
    // before the driver, whose initializer uses them, because members are built in the order of
    // declaration.
    const std::string folder = test::tempPath("fonts/");
    Seconds now = 0;
    LibTTFFontDriver driver{{folder}, [this] { return now; }};
};

TEST_F(FontDriver, FallsBackOnTheDefaultFontEvenAfterMissingItInAnotherCase) {
    install("arial.ttf");
    std::ofstream(folder + "damaged.ttf") << "no font";
    const auto usual = open("");
    // Without a face here the comparisons below would hold between null pointers.
    ASSERT_TRUE(usual);
    EXPECT_EQ(open("missing"), usual);
    EXPECT_EQ(open("damaged.ttf"), usual);
    // The file holds one face, so the indexes 3 and -1 both miss.
    EXPECT_EQ(open("arial.ttf", 3), usual);
    EXPECT_EQ(open("arial.ttf", -1), usual);
}

TEST_F(FontDriver, RemembersAFailedSearchForTenSeconds) {
    EXPECT_FALSE(open("late.ttf"));
    // The file now exists, yet at 9 seconds the remembered failure still answers; at 10 the folder
    // is searched again.
    install("late.ttf");
    now = 9;
    EXPECT_FALSE(open("late.ttf"));
    now = 10;
    EXPECT_TRUE(open("late.ttf"));
}

TEST_F(FontDriver, DropsWhatIsUnusedForAMinuteAndReopensOnDemand) {
    install("a.ttf");
    // Weak pointers watch the face and the glyph without keeping them in use.
    const std::weak_ptr face = open("a.ttf");
    const std::weak_ptr idleGlyph = face.lock()->getGlyph('a', kAntiAlias);
    auto heldGlyph = face.lock()->getGlyph('b', kAntiAlias);

    sweepAt(50);
    EXPECT_FALSE(idleGlyph.expired());
    sweepAt(60);
    EXPECT_TRUE(idleGlyph.expired());
    // The glyph still held keeps its face open. Once it is let go, the next sweep closes the face.
    EXPECT_FALSE(face.expired());
    heldGlyph = nullptr;
    sweepAt(70);
    EXPECT_TRUE(face.expired());

    EXPECT_TRUE(open("a.ttf")->getGlyph('a', kAntiAlias));
    // With the file gone, a face still kept in memory would open and a dropped one can't, so the
    // null result proves the sweep at 200.
    fs::remove(folder + "a.ttf");
    sweepAt(200);
    EXPECT_FALSE(open("a.ttf"));
}

TEST_F(FontDriver, ReportsEveryPathTried) {
    // A file of this name exists but is no font, so it yields FreeType's error 2, an unknown
    // format. The missing file's 2 is the system's error number, from another list.
    std::ofstream(folder + "Foo") << std::string(1000, 'x');
    install("Foo.ttf");
    std::string report;
    EXPECT_TRUE(driver.testFont(report, " Foo bold", 0));
    EXPECT_EQ(report, "Error loading " + folder + "Foo [FT err code = 2]\n" +  //
                          "Searching for " + folder + "Foo bold - No such file or directory [err code = 2]\n" +
                          "Successfully opened " + folder + "Foo.ttf\n");
}

TEST_F(FontDriver, TakesTheDefaultFontsFacesFromTheLibraryWhenNoFolderHasThem) {
    LibTTFFontDriver carrying{{folder, std::string(kCarriedFacesEntry)}, [this] { return now; }};
    const std::weak_ptr bold = carrying.openFace("arialbd.ttf", 0, {12});
    ASSERT_FALSE(bold.expired());
    EXPECT_TRUE(bold.lock()->isBold());
    EXPECT_STREQ(bold.lock()->getFamilyName(), "Liberation Sans");
    EXPECT_FALSE(carrying.openFace("Foo", 0, {12})->isBold());

    // Closed when idle, a carried face opens again from the same bytes.
    now = 100;
    // The request is there for its sweep; its own result is not used.
    carrying.openFace("/nothing", 0, {12});
    ASSERT_TRUE(bold.expired());
    EXPECT_TRUE(carrying.openFace("Arial Bold", 0, {12})->getGlyph('a', kAntiAlias));

    std::string report;
    EXPECT_TRUE(carrying.testFont(report, "ariali.ttf", 0));
    EXPECT_THAT(report, testing::EndsWith("\nSuccessfully opened Arial Italic.ttf (carried in the library)\n"));
    // The two failing searches below add to one string, so it is cleared only once. The name with
    // a slash is tried as a path alone, the other in the folder.
    report.clear();
    EXPECT_FALSE(carrying.testFont(report, "/Foo.ttf", 0));
    EXPECT_FALSE(carrying.testFont(report, "Foo.ttf", 0));
    EXPECT_EQ(report,
              "Searching for /Foo.ttf - No such file or directory [err code = 2]\n"
              "Searching for " +
                  folder + "Foo.ttf - No such file or directory [err code = 2]\n");

    install("Arial.ttf");
    // A new driver has no face open and no failed search to remember. The folder comes first in
    // its list, so the installed DejaVu Sans wins over the carried face.
    LibTTFFontDriver withFolder{{folder, std::string(kCarriedFacesEntry)}};
    EXPECT_STREQ(withFolder.openFace("arial.ttf", 0, {12})->getFamilyName(), "DejaVu Sans");
}

TEST_F(FontDriver, SurvivesDamageInsideAFont) {
    for (int round = 1; round <= 8; ++round) {
        const std::string name = std::to_string(round) + ".ttf";
        install(name);
        std::fstream file(folder + name);
        // The first 400 bytes stay whole. The damage thins out with the rounds, from one byte in
        // 13 to one in 832.
        for (int at = 400; at < 700'000; at += 13 * round * round) file.seekp(at).put(static_cast<char>(at * 7));
        file.close();
        // Either outcome will do, no face or a face with odd glyphs; the test is that the calls
        // return. The types asked for run from 0 to 5.
        if (const auto face = open(name.c_str()))
            for (int c = 0; c < 128; ++c) face->getGlyph(c, c % 6);
    }
}

}  // namespace
}  // namespace zovella
