#pragma once

// What crosses the wrappers' interfaces without a wrapper of its own.

#include <zovella/arrays.h>
#include <zovella/constants.h>

#include "api/wrappers/declarations.h"

namespace abc {

using DoubleArray = ::DoubleArray;
using IntArray = ::IntArray;
using StringArray = ::StringArray;
using MemBlock = ::MemBlock;

/// Calls a flat entry that ends in the two out-parameters of an array, and returns that array.
template <class Entry, class... Arguments>
DoubleArray fetchArray(Entry entry, Arguments... arguments) {
    DoubleArray array;
    entry(arguments..., &array.data, &array.len);
    return array;
}

}  // namespace abc
