#pragma once

#include <zovella/layer.h>

/// Fills the space between each data set and the base line or, in a stack, the data set below it.
class AreaLayer : public virtual Layer {
public:
    /// A layer for `XYChart::addLayer`, which takes it over.
    static AreaLayer* create();

    /// Labels every point whose band is at least `size` pixels high. With -1, the default, labels are drawn where they
    /// fit.
    virtual void setMinLabelSize(int size) = 0;
    /// The fill that bridges missing values, at first the data set's own colour. `kTransparent` breaks the area there.
    virtual void setGapColor(int fillColor) = 0;
};
