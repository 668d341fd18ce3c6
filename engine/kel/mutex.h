#pragma once

#include <mutex>

namespace kel {

/// The engine's lock. It is not recursive; hold it with `std::lock_guard`.
using Mutex = std::mutex;

}  // namespace kel
