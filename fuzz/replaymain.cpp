// Runs a fuzz target once on each file that is named, without libFuzzer.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/target.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE...\n", argv[0]);
        return 1;
    }
    for (int i = 1; i < argc; ++i) {
        std::fprintf(stderr, "%s\n", argv[i]);
        std::ifstream file(argv[i], std::ios::binary);
        if (!file) {
            std::perror("cannot open it");
            return 1;
        }
        const std::vector<char> input(std::istreambuf_iterator<char>(file), {});
        zovella::fuzz({input.data(), input.size()});
    }
    return 0;
}
