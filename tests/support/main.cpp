#include <gtest/gtest.h>
#include <zovella/drawarea.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // Text must come from the build's font folder, whatever the developer's shell says and wherever the program is
    // run from or copied to: the same chart sets its texts alike in every run.
    unsetenv("FONTPATH");
    DrawArea::setFontSearchPath(ZOVELLA_FONT_FOLDER);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
