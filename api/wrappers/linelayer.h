/*
 * Gives callers typed objects for line-like layers, where each operation passes its arguments to
 * one flat entry and keeps no copy of the settings here. A constructor takes an engine handle,
 * converts it for its base class and stores the unconverted one for its own calls. `SplineLayer`
 * and `StepLineLayer` build on `LineLayer`, so its operations work on them too, while
 * `InterLineLayer` builds straight on `Layer`.
 */
#pragma once

// The wrappers of the line, spline, step line and inter-line layers.
// The operations are described in <zovella/interlinelayer.h>, <zovella/linelayer.h>.

#include "api/flat/linelayer.h"
#include "api/wrappers/layer.h"
#include "api/wrappers/ownership.h"
#include "api/wrappers/values.h"

namespace abc {

/// Wraps `::LineLayer`.
class LineLayer : public Layer {
public:
    explicit LineLayer(LineLayerInternal* h) : Layer(LineLayer2Layer(h)), handle_(h) {}
    // The two classes derived from this one hide it with a `handle` of their own type, so the
    // static type decides: through a `LineLayer*`, a spline layer gives its `LineLayerInternal*`.
    LineLayerInternal* handle() const { return handle_; }

    // When `zDataY` is left out, the pointer and length of an array made from `{}` still go down,
    // together with `scaleTypeY`.
    void setSymbolScale(DoubleArray zDataX, int scaleTypeX = kPixelScale, DoubleArray zDataY = {},
                        int scaleTypeY = kPixelScale) {
        CLineLayer_setSymbolScale(handle_, zDataX.data, zDataX.len, scaleTypeX, zDataY.data, zDataY.len, scaleTypeY);
    }
    void setGapColor(int lineColor, int lineWidth = -1) { CLineLayer_setGapColor(handle_, lineColor, lineWidth); }
    void setFastLineMode(bool fast = true) { CLineLayer_setFastLineMode(handle_, fast); }
    void setImageMapWidth(int width) { CLineLayer_setImageMapWidth(handle_, width); }
    LineObj* getLine(int dataSet = 0) { return CLineLayer_getLine(handle_, dataSet); }

private:
    LineLayerInternal* handle_;
};

/// Wraps `::SplineLayer`.
class SplineLayer : public LineLayer {
public:
    explicit SplineLayer(SplineLayerInternal* h) : LineLayer(SplineLayer2LineLayer(h)), handle_(h) {}
    SplineLayerInternal* handle() const { return handle_; }

    void setTension(double tension) { CSplineLayer_setTension(handle_, tension); }
    void setMonotonicity(int monotonicity) { CSplineLayer_setMonotonicity(handle_, monotonicity); }

private:
    SplineLayerInternal* handle_;
};

/// Wraps `::StepLineLayer`.
class StepLineLayer : public LineLayer {
public:
    explicit StepLineLayer(StepLineLayerInternal* h) : LineLayer(StepLineLayer2LineLayer(h)), handle_(h) {}
    StepLineLayerInternal* handle() const { return handle_; }

    void setAlignment(int alignment) { CStepLineLayer_setAlignment(handle_, alignment); }

private:
    StepLineLayerInternal* handle_;
};

/// Wraps `::InterLineLayer`.
class InterLineLayer : public Layer {
public:
    explicit InterLineLayer(InterLineLayerInternal* h) : Layer(InterLineLayer2Layer(h)), handle_(h) {}
    InterLineLayerInternal* handle() const { return handle_; }

    // With one argument, `gapColor21` goes down as `kAutoColor`; it is not copied from
    // `gapColor12` here.
    void setGapColor(int gapColor12, int gapColor21 = kAutoColor) {
        CInterLineLayer_setGapColor(handle_, gapColor12, gapColor21);
    }

private:
    InterLineLayerInternal* handle_;
};

}  // namespace abc
