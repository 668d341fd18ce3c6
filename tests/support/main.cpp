#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // Text must come from the font folder beside the program, whatever the developer's shell says.
    unsetenv("FONTPATH");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
