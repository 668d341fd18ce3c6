#include <zovella/chart.h>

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
        for (int i = 0; i < kThreads; ++i) threads.emplace_back([&sheets, i] { sheets[i] = drawSheet(i); });
    }
    for (int i = 0; i < kThreads; ++i) EXPECT_TRUE(sheets[i] == drawSheet(i)) << i;
}

}  // namespace
}  // namespace zovella
