/*
 * Owns the layers in order of adding, and keeps a second list of plain pointers from front to
 * back. The grid is just a count of the layers behind it.
 */
#include "engine/xy/layerstack.h"

#include <algorithm>

namespace zovella {

void LayerStack::add(Owned<Layer> layer) {
    layers_.push_back(std::move(layer));
    // With five layers and two behind the grid, the new one goes to position 3.
    zOrder_.insert(zOrder_.end() - behindGrid_, layers_.back().get());
}

void LayerStack::moveFront(const Layer* layer, const Layer* landmark) {
    moveToGap(layer, contains(landmark) ? positionOf(landmark) : 0);
}

void LayerStack::moveBack(const Layer* layer, const Layer* landmark) {
    moveToGap(layer, contains(landmark) ? positionOf(landmark) + 1 : count());
}

int LayerStack::positionOf(const Layer* layer) const {
    return static_cast<int>(std::find(zOrder_.begin(), zOrder_.end(), layer) - zOrder_.begin());
}

/// Gap i lies directly in front of the layer at position i.
void LayerStack::moveToGap(const Layer* layer, int gap) {
    if (!contains(layer)) return;
    // Gaps are counted before the layer is taken out: moving B of A B C D to gap 3 gives A C B D.
    const auto from = zOrder_.begin() + positionOf(layer), to = zOrder_.begin() + gap;
    if (to <= from)
        std::rotate(to, from, from + 1);
    else
        std::rotate(from, from + 1, to);
}

}  // namespace zovella
