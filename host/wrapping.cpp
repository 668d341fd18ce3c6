#include "host/wrapping.h"

#include <mutex>
#include <unordered_map>

#include "host/services.h"

namespace zovella {
namespace {

/// The locks that the plug-in holds on host objects, and what waits for the last of them to go. Objects of different
/// threads meet here, so every use holds the lock.
class HeldObjects {
public:
    void retain(TAVLobject object) {
        const std::scoped_lock lock(mutex_);
        ++holds_[object].count;
    }

    /// What waited for this lock, when it was the last one.
    std::vector<std::function<void()>> release(TAVLobject object) {
        const std::scoped_lock lock(mutex_);
        const auto held = holds_.find(object);
        if (held == holds_.end() || --held->second.count > 0) return {};
        std::vector<std::function<void()>> waiting = std::move(held->second.waiting);
        holds_.erase(held);
        return waiting;
    }

    /// False when nothing holds `object`, and `release` is left to the caller.
    bool defer(TAVLobject object, std::function<void()>& release) {
        const std::scoped_lock lock(mutex_);
        const auto held = holds_.find(object);
        if (held == holds_.end()) return false;
        held->second.waiting.push_back(std::move(release));
        return true;
    }

    bool holds(TAVLobject object) const {
        const std::scoped_lock lock(mutex_);
        return holds_.contains(object);
    }

private:
    struct Holds {
        int count = 0;
        std::vector<std::function<void()>> waiting;
    };

    mutable std::mutex mutex_;
    std::unordered_map<TAVLobject, Holds> holds_;
};

HeldObjects& heldObjects() {
    static HeldObjects held;
    return held;
}

}  // namespace

TAVLobject newInstance(const char* className) { return TAVLnewInstance(className); }

void retainOwner(TAVLobject owner) {
    if (!owner) return;
    heldObjects().retain(owner);
    TAVLLockObject(owner);
}

void releaseOwner(TAVLobject owner) {
    if (!owner) return;
    for (const auto& release : heldObjects().release(owner)) release();
    TAVLUnlockObject(owner);
}

void releaseWhenUnheld(TAVLobject object, std::function<void()> release) {
    try {
        if (heldObjects().defer(object, release)) return;
    } catch (const std::bad_alloc&) {
        // Out of memory, what may still be pointed into is kept for good rather than freed.
        return;
    }
    release();
}

bool isHeld(TAVLobject object) { return heldObjects().holds(object); }

}  // namespace zovella
