/*
 * Keeps encoded images in one map, with a lock held across lookup and move.
 */
#include "engine/canvas/codec/outputcache.h"

#include <map>

#include "engine/kel/mutex.h"

namespace zovella {
namespace {

struct MemCache {
    kel::Mutex mutex;
    std::map<std::string, std::string> blocks;
};

}  // namespace

bool moveToOutputCache(std::string_view name, kel::ostrstream& output) {
    static MemCache memCache;
    if (name.empty() || output.size() == 0) return false;

    const std::lock_guard lock(memCache.mutex);
    // A taken name keeps its block, and `output` is released only into a newly made entry.
    const auto [block, isNew] = memCache.blocks.try_emplace(std::string(name));
    if (isNew) block->second = output.release();
    return isNew;
}

}  // namespace zovella
