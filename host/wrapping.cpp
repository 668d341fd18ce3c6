#include "host/wrapping.h"

#include <mutex>
#include <unordered_map>
#include <utility>

#include "host/services.h"

namespace zovella {
namespace {

/// The locks that the plug-in holds on host objects, each by the place that keeps it. Objects of different threads meet
/// here, so every use holds the lock.
class HeldObjects {
public:
    void add(TAVLobject object, TAVLobject* slot) {
        const std::scoped_lock lock(mutex_);
        const auto count = counts_.try_emplace(object, 0).first;
        try {
            slots_.emplace(slot, object);
        } catch (...) {
            if (count->second == 0) counts_.erase(count);
            throw;
        }
        ++count->second;
    }

    void remove(TAVLobject object, TAVLobject* slot) {
        const std::scoped_lock lock(mutex_);
        if (!slots_.erase(slot)) return;
        const auto count = counts_.find(object);
        if (--count->second == 0) counts_.erase(count);
    }

    void move(TAVLobject* from, TAVLobject* to) {
        const std::scoped_lock lock(mutex_);
        auto node = slots_.extract(from);
        if (!node) return;
        node.key() = to;
        slots_.insert(std::move(node));
    }

    /// How many places held `from`; they all hold `to` now. A new construction is rare beside a lock, so this looks
    /// through every lock rather than have each lock find its object's others.
    int transfer(TAVLobject from, TAVLobject to) {
        const std::scoped_lock lock(mutex_);
        if (!counts_.contains(from)) return 0;
        // The one step that allocates comes first, so that running out of memory changes nothing.
        int& target = counts_.try_emplace(to, 0).first->second;
        const auto held = counts_.find(from);
        const int moved = held->second;
        counts_.erase(held);
        target += moved;
        for (auto& [slot, object] : slots_) {
            if (object == from) object = *slot = to;
        }
        return moved;
    }

    bool holds(TAVLobject object) const {
        const std::scoped_lock lock(mutex_);
        return counts_.contains(object);
    }

private:
    mutable std::mutex mutex_;
    std::unordered_map<TAVLobject*, TAVLobject> slots_;
    std::unordered_map<TAVLobject, int> counts_;
};

HeldObjects& heldObjects() {
    static HeldObjects held;
    return held;
}

}  // namespace

TAVLobject newInstance(const char* className) { return TAVLnewInstance(className); }

// The slot is filled only once the lock is counted, so that a failure leaves nothing to unlock.
void retainOwner(TAVLobject& slot, TAVLobject owner) {
    if (!owner) return;
    heldObjects().add(owner, &slot);
    slot = owner;
    TAVLLockObject(owner);
}

TAVLobject detachOwner(TAVLobject& slot) {
    const TAVLobject owner = std::exchange(slot, nullptr);
    if (owner) heldObjects().remove(owner, &slot);
    return owner;
}

void unlockDetached(TAVLobject owner) {
    if (owner) TAVLUnlockObject(owner);
}

void releaseOwner(TAVLobject& slot) { unlockDetached(detachOwner(slot)); }

void moveOwnerSlot(TAVLobject& from, TAVLobject& to) {
    to = std::exchange(from, nullptr);
    if (to) heldObjects().move(&from, &to);
}

bool isHeld(TAVLobject object) { return object && heldObjects().holds(object); }

// Every lock is taken on `to` before any is given back on `from`, which the caller still holds anyway.
void handOverHolds(TAVLobject from, TAVLobject to) {
    const int moved = heldObjects().transfer(from, to);
    for (int n = 0; n < moved; ++n) TAVLLockObject(to);
    for (int n = 0; n < moved; ++n) TAVLUnlockObject(from);
}

}  // namespace zovella
