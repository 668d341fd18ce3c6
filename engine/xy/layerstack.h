#pragma once

#include <zovella/layer.h>
#include <zovella/owned.h>

#include <span>
#include <vector>

namespace zovella {

using LayerSpan = std::span<Layer* const>;

/// The layers of an XY chart, their z order, and the place of the grid among them.
class LayerStack {
public:
    /// Takes a layer over, and puts it behind all layers that are in front of the grid.
    void add(Owned<Layer> layer);
    bool contains(const Layer* layer) const { return positionOf(layer) < count(); }
    int count() const { return static_cast<int>(zOrder_.size()); }

    /// A layer by the order of adding, or null.
    Layer* byAge(int i) const { return i >= 0 && i < count() ? layers_[i].get() : nullptr; }
    /// A layer counted from the back, or null.
    Layer* byZ(int z) const { return z >= 0 && z < count() ? zOrder_[count() - 1 - z] : nullptr; }

    // Each of these runs from front to back.
    LayerSpan all() const { return zOrder_; }
    LayerSpan beforeGrid() const { return all().first(count() - behindGrid_); }
    LayerSpan behindGrid() const { return all().last(behindGrid_); }

    /// Moves a layer directly in front of `landmark`, or to the very front when that is not one of the layers.
    void moveFront(const Layer* layer, const Layer* landmark);
    /// Moves a layer directly behind `landmark`, or to the very back.
    void moveBack(const Layer* layer, const Layer* landmark);
    /// Puts the grid directly in front of a layer, or behind all. It keeps its depth when layers move.
    void moveGridBefore(const Layer* layer) { behindGrid_ = count() - positionOf(layer); }

private:
    /// The number of layers in front of one; `count()` for a stranger.
    int positionOf(const Layer* layer) const;
    void moveToGap(const Layer* layer, int gap);

    std::vector<Owned<Layer>> layers_;
    std::vector<Layer*> zOrder_;
    int behindGrid_ = 0;
};

}  // namespace zovella
