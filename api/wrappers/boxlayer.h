/*
 * Forwards the settings of three kinds of box layers to flat functions, with the gap, width and
 * image map settings shared in BaseBoxLayer. A handle is converted in two steps during
 * construction, from the specific type to the box layer and from there to Layer, so methods at
 * each level get the type their flat functions expect.
 */
#pragma once

// The wrappers of the HLOC, candlestick and box-whisker layers.
// The operations are described in <zovella/boxlayers.h>.

#include "api/flat/boxlayer.h"
#include "api/wrappers/layer.h"
#include "api/wrappers/ownership.h"
#include "api/wrappers/values.h"

namespace abc {

/// Wraps `::BaseBoxLayer`.
class BaseBoxLayer : public Layer {
public:
    BaseBoxLayerInternal* handle() const { return handle_; }

    void setDataGap(double gap) { CBaseBoxLayer_setDataGap(handle_, gap); }
    void setDataWidth(int width) { CBaseBoxLayer_setDataWidth(handle_, width); }
    void setMinImageMapSize(int size) { CBaseBoxLayer_setMinImageMapSize(handle_, size); }

protected:
    // Protected, so this level is built only as the base of a concrete layer.
    explicit BaseBoxLayer(BaseBoxLayerInternal* h) : Layer(BaseBoxLayer2Layer(h)), handle_(h) {}

private:
    BaseBoxLayerInternal* handle_;
};

/// Wraps `::HLOCLayer`.
class HLOCLayer : public BaseBoxLayer {
public:
    explicit HLOCLayer(HLOCLayerInternal* h) : BaseBoxLayer(HLOCLayer2BaseBoxLayer(h)), handle_(h) {}
    HLOCLayerInternal* handle() const { return handle_; }

    // The default of leadValue is the negation of NoValue, not NoValue itself as in
    // BarLayer::setBarGap. Keep the minus sign when passing the default on from other code.
    void setColorMethod(int colorMethod, int riseColor, int fallColor = -1, double leadValue = -NoValue) {
        CHLOCLayer_setColorMethod(handle_, colorMethod, riseColor, fallColor, leadValue);
    }

private:
    HLOCLayerInternal* handle_;
};

/// Wraps `::CandleStickLayer`.
class CandleStickLayer : public BaseBoxLayer {
public:
    // Keeps no handle of its own, so handle() on a candlestick layer is the inherited one and
    // returns the BaseBoxLayerInternal pointer. A setting special to this layer would need the
    // original handle stored first.
    explicit CandleStickLayer(CandleStickLayerInternal* h) : BaseBoxLayer(CandleStickLayer2BaseBoxLayer(h)) {}
};

/// Wraps `::BoxWhiskerLayer`.
class BoxWhiskerLayer : public BaseBoxLayer {
public:
    explicit BoxWhiskerLayer(BoxWhiskerLayerInternal* h) : BaseBoxLayer(BoxWhiskerLayer2BaseBoxLayer(h)), handle_(h) {}
    BoxWhiskerLayerInternal* handle() const { return handle_; }

    // The colours and names travel with separate lengths, and nothing here checks that they match.
    void setBoxColors(IntArray colors, StringArray names = {}) {
        CBoxWhiskerLayer_setBoxColors(handle_, colors.data, colors.len, names.data, names.len);
    }
    void setBoxColor(int item, int boxColor) { CBoxWhiskerLayer_setBoxColor(handle_, item, boxColor); }
    void setWhiskerBrightness(double whiskerBrightness) {
        CBoxWhiskerLayer_setWhiskerBrightness(handle_, whiskerBrightness);
    }

private:
    BoxWhiskerLayerInternal* handle_;
};

}  // namespace abc
