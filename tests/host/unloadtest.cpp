#include <dlfcn.h>

#include "tests/host/hostfixture.h"
#include "tests/support/heap.h"
#include "tests/support/svgcheck.h"

namespace zovella::test {
namespace {

bool isPluginLoaded() {
    void* const module = dlopen(PLUGIN_PATH, RTLD_NOW | RTLD_NOLOAD);
    if (module) dlclose(module);
    return module != nullptr;
}

void loadDrawAndUnload() {
    const CheckedHost host;
    EXPECT_TRUE(isPluginLoaded());
    host.call("setFontSearchPath", "/a/folder/that/does/not/exist;%PATH%");
    const Object chart = host.create("ZVPieChartRuv", 120, 80);
    chart.call("enableVectorOutput");
    chart.call("addTitle", "Loaded <*font=italic*>again");
    chart.call("setData", {1.5, 2.5});
    EXPECT_THAT(textsOf(chart.call("makeChart").call("outSVG").asString()), testing::Contains("Loaded again"));
}

// A thread-local object with a destructor, or an exported unique symbol, would pin the module.
TEST(Unloading, RemovesThePluginAndAllThatItAllocated) {
    const std::ptrdiff_t growth = heapGrowth(5, loadDrawAndUnload);
    EXPECT_FALSE(isPluginLoaded());
    // The address sanitizer keeps an exit handler of its own for each static destructor. Its leak check judges there.
    if (!isSanitized()) {
        EXPECT_LE(growth, heapNoise());
    }
}

}  // namespace
}  // namespace zovella::test
