// Prints where the engine looks for a font:
//
//     fontreport "Some Font.ttf"

#include <zovella/constants.h>

#include <cstdio>

#include "api/wrappers/chart.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    char report[kFontReportSize] = {};
    abc::Chart::testFont(argv[1], 0, 10, 10, 0, report);
    return std::puts(report) < 0 ? 1 : 0;
}
