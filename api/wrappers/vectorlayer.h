/*
 * Exposes a vector layer by forwarding each setting to one flat entry with the typed handle,
 * splitting arrays into pointer and length. Layer receives the converted handle of the same engine
 * layer.
 */
#pragma once

// The wrappers of the vector layer.
// The operations are described in <zovella/vectorlayer.h>.

#include "api/flat/vectorlayer.h"
#include "api/wrappers/layer.h"
#include "api/wrappers/ownership.h"
#include "api/wrappers/values.h"

namespace abc {

/// Wraps `::VectorLayer`.
class VectorLayer : public Layer {
public:
    explicit VectorLayer(VectorLayerInternal* h) : Layer(VectorLayer2Layer(h)), handle_(h) {}
    VectorLayerInternal* handle() const { return handle_; }

    // Lengths and directions keep separate counts, which are not compared here.
    void setVector(DoubleArray lengths, DoubleArray directions, int lengthScale = kPixelScale) {
        CVectorLayer_setVector(handle_, lengths.data, lengths.len, directions.data, directions.len, lengthScale);
    }
    // Takes the width first, whereas setIconSize takes the height first; both pairs are plain
    // integers, so the compiler cannot catch a swap.
    void setArrowHead(int width, int height = 0) { CVectorLayer_setArrowHead(handle_, width, height); }
    void setArrowHead(IntArray polygon) { CVectorLayer_setArrowHead2(handle_, polygon.data, polygon.len); }
    void setArrowStem(IntArray polygon) { CVectorLayer_setArrowStem(handle_, polygon.data, polygon.len); }
    void setArrowAlignment(int alignment) { CVectorLayer_setArrowAlignment(handle_, alignment); }
    void setIconSize(int height, int width = 0) { CVectorLayer_setIconSize(handle_, height, width); }
    // An omitted end margin is sent as NoValue, which keeps it distinct from an explicit 0.
    void setVectorMargin(double startMargin, double endMargin = NoValue) {
        CVectorLayer_setVectorMargin(handle_, startMargin, endMargin);
    }

private:
    VectorLayerInternal* handle_;
};

}  // namespace abc
