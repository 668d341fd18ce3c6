#pragma once

namespace zovella {

/// Hands a view out through a flat entry's two out-parameters, and returns its length.
template <class View, class Element>
int storeView(View view, const Element** data, int* count) {
    *data = view.data;
    *count = view.len;
    return view.len;
}

}  // namespace zovella
