#pragma once

// The wrappers are the engine's object interface for its callers: one class in `abc` for each of the engine's, whose
// operations forward to the flat entries.
//
// Charts, standalone surfaces and holders belong to whoever constructs them. Any other wrapper belongs to the wrapper
// that handed it out and is never deleted by the caller; it lives until the chart at the root goes. Unless an operation
// says otherwise, each call makes a new wrapper, and gives null where the engine does.

#include <memory>
#include <unordered_map>
#include <vector>

namespace abc {

/// The base of every wrapper that another can own.
class AutoDestroy {
public:
    AutoDestroy() = default;
    AutoDestroy(const AutoDestroy&) = delete;
    AutoDestroy& operator=(const AutoDestroy&) = delete;
    virtual ~AutoDestroy() = default;
};

/// The wrappers already made for some engine objects, by handle. It owns none of them.
template <class Wrapper>
using Registry = std::unordered_map<const void*, Wrapper*>;

/// The base of every wrapper that owns others. It deletes them newest first.
class GarbageContainer {
public:
    GarbageContainer() = default;
    GarbageContainer(const GarbageContainer&) = delete;
    GarbageContainer& operator=(const GarbageContainer&) = delete;
    virtual ~GarbageContainer() {
        while (!owned_.empty()) owned_.pop_back();
    }

    /// Takes `wrapper` over and returns it.
    template <class Wrapper>
    Wrapper* adopt(std::unique_ptr<Wrapper> wrapper) {
        Wrapper* adopted = wrapper.get();
        owned_.push_back(std::move(wrapper));
        return adopted;
    }

    /// A new wrapper for `handle`, owned by this container; null for a null handle.
    template <class Wrapper, class Handle>
    Wrapper* keep(Handle* handle) {
        return handle ? adopt(std::make_unique<Wrapper>(handle)) : nullptr;
    }

    /// Like `keep`, but gives the wrapper in `cache` again if that is for the same handle.
    template <class Wrapper, class Handle>
    Wrapper* keepCached(Wrapper*& cache, Handle* handle) {
        if (!cache || cache->handle() != handle) cache = keep<Wrapper>(handle);
        return cache;
    }

    /// Like `keep`, but makes only one wrapper for each handle.
    template <class Wrapper, class Handle>
    Wrapper* keepOnce(Registry<Wrapper>& registry, Handle* handle) {
        return handle ? keepCached(registry[handle], handle) : nullptr;
    }

private:
    std::vector<std::unique_ptr<AutoDestroy>> owned_;
};

/// The base of the wrappers that own an engine object which is no part of a chart. It can be moved, but not copied.
template <class Handle, void (*destroy)(Handle*)>
class Holder {
public:
    Handle* handle() const { return handle_.get(); }

protected:
    explicit Holder(Handle* h) : handle_(h) {}

private:
    struct Deleter {
        void operator()(Handle* h) const { destroy(h); }
    };

    std::unique_ptr<Handle, Deleter> handle_;
};

/// The handle of a wrapper given as an argument; null for no wrapper.
template <class Wrapper>
auto handleOf(const Wrapper* wrapper) {
    return wrapper ? wrapper->handle() : nullptr;
}

}  // namespace abc
