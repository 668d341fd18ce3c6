/*
 * Forwards bar and area settings to flat functions, while everything common to layers is inherited
 * from Layer. Both classes convert their handle once, in the constructor, for the Layer part and
 * keep the original for their own calls. They store no settings and have no destructor that
 * releases the engine's layer.
 */
#pragma once

// The wrappers of the bar and area layers.
// The operations are described in <zovella/arealayer.h>, <zovella/barlayer.h>.

#include "api/flat/barlayer.h"
#include "api/wrappers/layer.h"
#include "api/wrappers/ownership.h"
#include "api/wrappers/values.h"

namespace abc {

/// Wraps `::BarLayer`.
class BarLayer : public Layer {
public:
    // The conversion uses h because handle_ is not yet set while the Layer base is being built.
    explicit BarLayer(BarLayerInternal* h) : Layer(BarLayer2Layer(h)), handle_(h) {}
    BarLayerInternal* handle() const { return handle_; }

    void setBarGap(double barGap, double subBarGap = NoValue) { CBarLayer_setBarGap(handle_, barGap, subBarGap); }
    void setBarWidth(int barWidth, int subBarWidth = -1) { CBarLayer_setBarWidth(handle_, barWidth, subBarWidth); }
    void setMinLabelSize(int size) { CBarLayer_setMinLabelSize(handle_, size); }
    void setMinImageMapSize(int size) { CBarLayer_setMinImageMapSize(handle_, size); }
    void setBarShape(int shape, int dataGroup = -1, int dataItem = -1) {
        CBarLayer_setBarShape(handle_, shape, dataGroup, dataItem);
    }
    // Passes a whole array of shapes, where the int overload passes a single one. Both share the
    // defaults of -1 for dataGroup and dataItem, which go to the engine unchanged, so the two
    // differ only in their first argument.
    void setBarShape(IntArray shape, int dataGroup = -1, int dataItem = -1) {
        CBarLayer_setBarShape2(handle_, shape.data, shape.len, dataGroup, dataItem);
    }
    void setIconSize(int height, int width = -1) { CBarLayer_setIconSize(handle_, height, width); }
    void setOverlapRatio(double overlapRatio, bool firstOnTop = true) {
        CBarLayer_setOverlapRatio(handle_, overlapRatio, firstOnTop);
    }

private:
    BarLayerInternal* handle_;
};

/// Wraps `::AreaLayer`.
class AreaLayer : public Layer {
public:
    explicit AreaLayer(AreaLayerInternal* h) : Layer(AreaLayer2Layer(h)), handle_(h) {}
    AreaLayerInternal* handle() const { return handle_; }

    void setMinLabelSize(int size) { CAreaLayer_setMinLabelSize(handle_, size); }
    void setGapColor(int fillColor) { CAreaLayer_setGapColor(handle_, fillColor); }

private:
    AreaLayerInternal* handle_;
};

}  // namespace abc
