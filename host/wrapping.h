#pragma once

// From a wrapper to a new host object, and the end of an object that owns its wrapper.

#include <zovella/arrays.h>

#include <memory>
#include <new>
#include <utility>

#include "host/hostclass.h"

namespace zovella {

/// A host object with empty instance data and one reference; nil when the host gives none.
TAVLobject newInstance(const char* className);

/// A new object of exactly the class `className` that borrows `wrapper` and keeps `owner` alive. Nil for null.
template <class Wrapper>
TAVLobject wrapAs(const char* className, Wrapper* wrapper, TAVLobject owner) {
    const TAVLobject object = wrapper ? newInstance(className) : nullptr;
    if (!object) return nullptr;
    auto& block = blockOf<Wrapper>(object);
    fillSlots(block, wrapper);
    if constexpr (requires { block.owner; }) {
        retainOwner(block.owner, owner);
    }
    return object;
}

/// A new object of `Wrapper`'s host class.
template <class Wrapper>
TAVLobject wrap(Wrapper* wrapper, TAVLobject owner) {
    return wrapAs(HostClass<Wrapper>::name, wrapper, owner);
}

// These classes look at the wrapper's dynamic type and give an object of the most specific host class.
TAVLobject NewBaseChartRuv(abc::BaseChart* wrapper, TAVLobject owner);
TAVLobject NewMultiChartRuv(abc::MultiChart* wrapper, TAVLobject owner);
TAVLobject NewBaseMeterRuv(abc::BaseMeter* wrapper, TAVLobject owner);
TAVLobject NewLayerRuv(abc::Layer* wrapper, TAVLobject owner);
TAVLobject NewLineLayerRuv(abc::LineLayer* wrapper, TAVLobject owner);
TAVLobject NewBaseBoxLayerRuv(abc::BaseBoxLayer* wrapper, TAVLobject owner);

inline TAVLobject wrap(abc::BaseChart* wrapper, TAVLobject owner) { return NewBaseChartRuv(wrapper, owner); }
inline TAVLobject wrap(abc::MultiChart* wrapper, TAVLobject owner) { return NewMultiChartRuv(wrapper, owner); }
inline TAVLobject wrap(abc::BaseMeter* wrapper, TAVLobject owner) { return NewBaseMeterRuv(wrapper, owner); }
inline TAVLobject wrap(abc::Layer* wrapper, TAVLobject owner) { return NewLayerRuv(wrapper, owner); }
inline TAVLobject wrap(abc::LineLayer* wrapper, TAVLobject owner) { return NewLineLayerRuv(wrapper, owner); }
inline TAVLobject wrap(abc::BaseBoxLayer* wrapper, TAVLobject owner) { return NewBaseBoxLayerRuv(wrapper, owner); }

/// A new object that owns `wrapper`. When the host gives no object, the wrapper is deleted.
template <class Wrapper>
TAVLobject wrapOwned(std::unique_ptr<Wrapper> wrapper, TAVLobject owner) {
    const TAVLobject object = wrap(wrapper.get(), owner);
    if (object) wrapper.release();
    return object;
}

/// The destructor of a class whose objects always own their wrapper. The wrapper goes before the owner, which it may
/// still need.
template <class Wrapper>
void destroyOwned(TAVLobject object) {
    delete wrapperOf<Wrapper>(object);
    clearBlock(blockOf<Wrapper>(object));
}

/// Ends a chart object's construction, as its "Destructor" does.
void retireChart(TAVLobject chart);

/// Moves all that `object` holds to a new object of its root class, which then stands in for the old construction:
/// whatever of the plug-in held `object` holds it instead, and it ends with the last of them. `object` is left empty
/// and unheld. Gives the new object, or nil when the host gave none.
template <class Wrapper>
TAVLobject splitOff(TAVLobject object) {
    auto& block = blockOf<Wrapper>(object);
    TAVLobject old = newInstance(HostClass<Wrapper>::root->name);
    try {
        if (old) handOverHolds(object, old);
    } catch (const std::bad_alloc&) {
        unlockDetached(std::exchange(old, nullptr));
    }
    if (!old) {
        // Out of memory, what may still be pointed into is kept for good rather than freed.
        if constexpr (requires { block.owner; }) static_cast<void>(detachOwner(block.owner));
        block = {};
        return nullptr;
    }
    auto& moved = blockOf<Wrapper>(old);
    moved = block;
    if constexpr (requires { block.owner; }) moveOwnerSlot(block.owner, moved.owner);
    block = {};
    // The host made it with one reference, which its holders have taken over.
    unlockDetached(old);
    return old;
}

/// Makes way in `object` for the wrapper of a new construction. The objects that it handed out, and the charts that
/// use it, may still point into the old wrapper, or into its owner's: then they go on with the old construction, apart
/// from `object`, which ends with the last of them.
template <class Wrapper>
void retire(TAVLobject object) {
    if constexpr (std::is_same_v<typename HostClass<Wrapper>::Block, BaseChartClassData>) {
        retireChart(object);
    } else if (isHeld(object)) {
        splitOff<Wrapper>(object);
    } else if (const auto destructor = HostClass<Wrapper>::root->destructor) {
        destructor(object);
    }
}

/// A new array object with a copy of `values`; nil when there are none.
TAVLobject NewArrayMathRuv(DoubleArray values);

/// The current values of an array object, valid until its next operation. Empty when it is nil or not initialised.
DoubleArray valuesOfArrayObject(TAVLobject array);

}  // namespace zovella
