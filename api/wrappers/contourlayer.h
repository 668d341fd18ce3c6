#pragma once

// The wrappers of the contour layer.
// The operations are described in <zovella/contourlayer.h>.

#include "api/flat/contourlayer.h"
#include "api/wrappers/axis.h"
#include "api/wrappers/layer.h"
#include "api/wrappers/ownership.h"
#include "api/wrappers/values.h"

namespace abc {

/// Wraps `::ContourLayer`.
class ContourLayer : public Layer {
public:
    explicit ContourLayer(ContourLayerInternal* h) : Layer(ContourLayer2Layer(h)), handle_(h) {}
    ContourLayerInternal* handle() const { return handle_; }

    void setZData(DoubleArray zData) { CContourLayer_setZData(handle_, zData.data, zData.len); }
    void setZBounds(double minZ, double maxZ) { CContourLayer_setZBounds(handle_, minZ, maxZ); }
    void setSmoothInterpolation(bool b) { CContourLayer_setSmoothInterpolation(handle_, b); }
    void setContourColor(int contourColor, int minorContourColor = -1) {
        CContourLayer_setContourColor(handle_, contourColor, minorContourColor);
    }
    void setContourWidth(int contourWidth, int minorContourWidth = -1) {
        CContourLayer_setContourWidth(handle_, contourWidth, minorContourWidth);
    }
    void setExactContour(bool contour, bool markContour) {
        CContourLayer_setExactContour(handle_, contour, markContour);
    }
    ColorAxis* setColorAxis(int x, int y, int alignment, int length, int orientation) {
        return keep<ColorAxis>(CContourLayer_setColorAxis(handle_, x, y, alignment, length, orientation));
    }
    ColorAxis* colorAxis() { return keep<ColorAxis>(CContourLayer_colorAxis(handle_)); }

private:
    ContourLayerInternal* handle_;
};

}  // namespace abc
