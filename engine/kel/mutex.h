#pragma once

#include <mutex>

namespace kel {

/// The engine's lock. It is not recursive; hold it with `std::lock_guard`.
class Mutex {
public:
    void lock() {
        mutex_.lock();
        ++lockCount_;
    }
    void unlock() {
        --lockCount_;
        mutex_.unlock();
    }

private:
    std::mutex mutex_;
    int lockCount_ = 0;
};

}  // namespace kel
