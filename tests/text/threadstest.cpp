/*
 * Draws text from several threads at once and demands what a single thread gets. In the first test
 * each thread fills a slot with its own sheet; once all have joined, the same sheets are drawn
 * again one by one as the reference. The second test runs in a child process, where threads meet a
 * missing font folder together and the exit code carries the number of messages.
 */
#include <zovella/chart.h>

#include <cstdio>
#include <cstdlib>
#include <latch>
#include <thread>

#include "tests/text/textfixture.h"

namespace zovella {
namespace {

std::vector<Color> drawSheet(int variant) {
    const Owned<DrawArea> canvas(DrawArea::create());
    canvas->setSize(120, 80, 0xFFFFFF);
    canvas->enableVectorOutput();
    canvas->setAntiAliasText(variant % 2 ? ClearTypeColor(1 + variant / 4.0) : kAntiAlias);
    const std::string fonts = std::string("Arial;") + kDejaVuSans;
    for (int size = 6; size < 26; ++size) {
        const Owned<TTFText> text(canvas->textEx("Ab <*font=timesi.ttf*>cd<*/font*> \u0644\u0627\u0645 and more",
                                                 fonts.c_str(), 0, size, 0, size % 3 * 30, false, 90, 2));
        text->draw(size, size, 0x102030 * variant);
    }
    char report[2048];
    EXPECT_TRUE(Chart::testFont("Arial", 0, 10, 10, 0, report));
    return test::pixelsOf(*canvas);
}

TEST(ThreadsText, DrawsOnSeveralCanvasesAtOnce) {
    constexpr int kThreads = 6;
    std::vector<Color> sheets[kThreads];
    {
        std::vector<std::jthread> threads;
        // Each thread writes only to its own element, so `sheets` needs no lock; `i` is captured
        // by value because the loop goes on changing it.
        for (int i = 0; i < kThreads; ++i) threads.emplace_back([&sheets, i] { sheets[i] = drawSheet(i); });
    }
    for (int i = 0; i < kThreads; ++i) EXPECT_TRUE(sheets[i] == drawSheet(i)) << i;
}

/// Draws texts from several threads at once in a process whose only font folder does not exist, and ends with the
/// number of times that the missing fonts were told of, after passing on what was told.
[[noreturn]] void drawWithoutFonts() {
    constexpr int kThreads = 4;
    DrawArea::setCustomFontSearchPath("/no/fonts/here");
    testing::internal::CaptureStderr();
    {
        // Declared ahead of the threads, so that it is destroyed only after they have joined.
        std::latch start(kThreads);
        std::vector<std::jthread> threads;
        for (int i = 0; i < kThreads; ++i)
            threads.emplace_back([&start] {
                start.arrive_and_wait();
                for (const char* font : {"", "timesbd.ttf"}) {
                    const Owned<DrawArea> canvas(DrawArea::create());
                    canvas->setSize(40, 20, 0xFFFFFF);
                    canvas->text("Text", font, 10, 0, 0, 0x000000);
                }
            });
    }
    const std::string told = testing::internal::GetCapturedStderr();
    // The expected pattern is matched against the child's real stderr, so the captured text has to
    // be written there again.
    std::fputs(told.c_str(), stderr);
    int times = 0;
    for (std::size_t at = 0; (at = told.find("Zovella draws no text", at)) != told.npos; ++at) ++times;
    // One message for 4 threads with 2 fonts each, thus for 8 draws, gives the exit code 1 that
    // the test expects.
    std::exit(times);
}

TEST(ThreadsTextDeathTest, TellOnceWhenNoFontCanBeOpenedWithThePlacesSearched) {
    // This style runs the test binary anew for the child, so no font opened by an earlier test is
    // at hand there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(drawWithoutFonts(), testing::ExitedWithCode(1),
                "^Zovella draws no text, since no font can be opened. The places searched:\n"
                "Searching for /no/fonts/here/Arial - No such file or directory \\[err code = 2\\]\n");
}

}  // namespace
}  // namespace zovella
