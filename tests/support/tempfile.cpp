#include "tests/support/tempfile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>

namespace zovella::test {

std::string tempPath(std::string_view name) {
    // Test runs of several builds share one temporary folder, and each may run many test processes at once.
    static std::atomic<unsigned> taken = 0;
    return testing::TempDir() + "zovella-" + std::to_string(getpid()) + "-" + std::to_string(taken++) + "-" +
           std::string(name);
}

}  // namespace zovella::test
