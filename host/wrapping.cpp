#include "host/wrapping.h"

#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "host/services.h"

namespace zovella {
namespace {

/// The locks that the plug-in holds on host objects, each by the place that keeps it. Objects of different threads meet
/// here, so every use holds the lock.
class HeldObjects {
public:
    void add(TAVLobject object, TAVLobject* slot) {
        const std::scoped_lock lock(mutex_);
        slots_[object].insert(slot);
    }

    void remove(TAVLobject object, TAVLobject* slot) {
        const std::scoped_lock lock(mutex_);
        const auto held = slots_.find(object);
        if (held == slots_.end()) return;
        held->second.erase(slot);
        if (held->second.empty()) slots_.erase(held);
    }

    void move(TAVLobject object, TAVLobject* from, TAVLobject* to) {
        const std::scoped_lock lock(mutex_);
        auto& slots = slots_[object];
        slots.erase(from);
        slots.insert(to);
    }

    /// Every place that holds `from`, which now holds `to`.
    std::vector<TAVLobject*> transfer(TAVLobject from, TAVLobject to) {
        const std::scoped_lock lock(mutex_);
        const auto held = slots_.find(from);
        if (held == slots_.end()) return {};
        std::vector<TAVLobject*> moved(held->second.begin(), held->second.end());
        auto& target = slots_[to];
        for (TAVLobject* slot : moved) {
            *slot = to;
            target.insert(slot);
        }
        slots_.erase(from);
        return moved;
    }

    bool holds(TAVLobject object) const {
        const std::scoped_lock lock(mutex_);
        return slots_.contains(object);
    }

private:
    mutable std::mutex mutex_;
    std::unordered_map<TAVLobject, std::unordered_set<TAVLobject*>> slots_;
};

HeldObjects& heldObjects() {
    static HeldObjects held;
    return held;
}

}  // namespace

TAVLobject newInstance(const char* className) { return TAVLnewInstance(className); }

void retainOwner(TAVLobject& slot, TAVLobject owner) {
    slot = owner;
    if (!owner) return;
    heldObjects().add(owner, &slot);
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
    if (to) heldObjects().move(to, &from, &to);
}

bool isHeld(TAVLobject object) { return object && heldObjects().holds(object); }

// Every lock is taken on `to` before any is given back on `from`, which the caller still holds anyway.
void handOverHolds(TAVLobject from, TAVLobject to) {
    const std::vector<TAVLobject*> moved = heldObjects().transfer(from, to);
    for (size_t n = 0; n < moved.size(); ++n) TAVLLockObject(to);
    for (size_t n = 0; n < moved.size(); ++n) TAVLUnlockObject(from);
}

}  // namespace zovella
