#pragma once

#include <zovella/meter.h>

#include <span>
#include <vector>

#include "engine/kel/views.h"

namespace zovella {

/// The built-in shapes of the pointers of one kind of meter, as x, y pairs.
struct PointerOutlines {
    std::span<const int> diamond, triangle, arrow, barbed, line, pencil;

    std::span<const int> of(int type) const {
        switch (type) {
            case kTriangularPointer: return triangle;
            case kArrowPointer: return arrow;
            case kArrowPointer2: return barbed;
            case kLinePointer: return line;
            case kPencilPointer: return pencil;
            default: return diamond;
        }
    }
};

/// The settings of a pointer. Each kind of meter adds the painting.
class MeterPointerImpl : public MeterPointer {
public:
    void setColor(int fillColor, int edgeColor) override {
        fillColor_ = fillColor;
        edgeColor_ = edgeColor;
    }
    void setPos(double value) override { value_ = value; }
    void setShape(int pointerType, double lengthRatio, double widthRatio) override {
        setShape(IntArray{}, lengthRatio, widthRatio);
        type_ = pointerType;
    }
    void setShape(IntArray pointerCoor, double lengthRatio, double widthRatio) override {
        customOutline_ = kel::toVector(pointerCoor);
        if (lengthRatio != NoValue) lengthRatio_ = lengthRatio;
        if (widthRatio != NoValue) widthRatio_ = widthRatio;
    }

protected:
    /// The y of an outline's tip.
    static constexpr double kOutlineLength = 1000;

    MeterPointerImpl(const PointerOutlines& builtIn, PointerShape type, double lengthRatio)
        : lengthRatio_(lengthRatio), builtIn_(builtIn), type_(type) {}

    /// The x, y pairs to draw.
    std::span<const int> outline() const { return customOutline_.empty() ? builtIn_.of(type_) : customOutline_; }

    double value_ = 0;
    int fillColor_ = kLineColor, edgeColor_ = kLineColor;
    double lengthRatio_, widthRatio_ = 1;

private:
    const PointerOutlines& builtIn_;
    int type_;
    std::vector<int> customOutline_;
};

}  // namespace zovella
