#pragma once

#include <zovella/constants.h>
#include <zovella/layer.h>

class LineObj;

/// Fills the space between two lines. It has no data of its own and no hot spots.
class InterLineLayer : public virtual Layer {
public:
    /// A new layer, to be handed to `XYChart::addLayer`. It fills with `color12` where the first line lies above the
    /// second and with `color21` elsewhere; `kAutoColor` there means `color12`.
    ///
    /// The lines are borrowed and must last until the chart is drawn. Nothing is drawn when one is null.
    static InterLineLayer* create(LineObj* line1, LineObj* line2, int color12, int color21 = kAutoColor);

    /// Sets the two colours for the stretches where either line bridges missing values; by default they are the
    /// ordinary ones. `kAutoColor` as the second means the first, and `kTransparent` leaves the stretch empty.
    virtual void setGapColor(int gapColor12, int gapColor21 = kAutoColor) = 0;
};
