// Draws a text through the plug-in at a given path:
//
//     plugin_text zovella.so picture.png

#include "standin/host.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const standin::Host host({.plugin = argv[1]});
    const standin::Object chart = host.create("ZVMultiChartRuv", 120, 40);
    chart.call("addTitle", "Installed");
    return chart.call("makeChart", host.file(argv[2])).asBool() ? 0 : 1;
}
