#pragma once

#include <memory>
#include <type_traits>

namespace zovella {

/// Releases an engine object through its `destroy()`.
struct Destroyer {
    template <class T>
    void operator()(T* object) const {
        const_cast<std::remove_const_t<T>*>(object)->destroy();
    }
};

/// The owning pointer for what a `create()` factory returns: `Owned<DrawArea> canvas(DrawArea::create());`.
template <class T>
using Owned = std::unique_ptr<T, Destroyer>;

}  // namespace zovella
