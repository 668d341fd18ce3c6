// The binding finds each host service on first use, from whichever thread calls first.

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

#include "host/services.h"

namespace zovella::test {
namespace {

std::atomic<int> lookups = 0;

int twice(int value) { return 2 * value; }

TAVLproc findTwice(const char* name) {
    ++lookups;
    return std::string_view(name) == "twice" ? reinterpret_cast<TAVLproc>(&twice) : nullptr;
}

TEST(ThreadsHostServices, FirstCallsAtOnceAllReachTheServiceOrNone) {
    constexpr int kThreads = 8;
    Service<int(int), findTwice> found{"twice"}, missing{"thrice"};
    int results[kThreads][2] = {};
    std::latch start(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            results[i][0] = found(i);
            results[i][1] = missing(i);
        });
    }
    for (std::thread& thread : threads) thread.join();

    for (int i = 0; i < kThreads; ++i) {
        EXPECT_EQ(results[i][0], 2 * i);
        EXPECT_EQ(results[i][1], 0);
    }
    // Every call of the missing one asks again; the found one is asked for once by each thread at most.
    EXPECT_LE(lookups, 2 * kThreads);
    const int before = lookups;
    EXPECT_EQ(found(5), 10);
    EXPECT_FALSE(missing.exists());
    EXPECT_EQ(lookups, before + 1);
}

}  // namespace
}  // namespace zovella::test
