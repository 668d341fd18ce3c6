#pragma once

#include "engine/polar/polarlayerimpl.h"

// The polar layers that join their points: as a line or an area, straight or along a spline.

namespace zovella {

class PolarLineLayerImpl : public virtual PolarLineLayer, public PolarLayerImpl {
public:
    using PolarLayerImpl::PolarLayerImpl;

    void setCloseLoop(bool closeLoop) override { closeLoop_ = closeLoop; }
    void setGapColor(int lineColor, int lineWidth) override {
        gapColor_ = lineColor;
        gapWidth_ = kel::limitPixels(lineWidth);
    }

protected:
    bool isClosed() const { return closeLoop_; }
    void stroke(std::span<const PolarPoint> path) const;

private:
    class Strokes;

    void onPaint() override;

    bool closeLoop_ = true;
    int gapColor_ = kTransparent, gapWidth_ = -1;
};

class PolarAreaLayerImpl : public virtual PolarAreaLayer, public PolarLayerImpl {
public:
    using PolarLayerImpl::PolarLayerImpl;

protected:
    void fill(std::span<const PolarPoint> outline) const;

private:
    void onPaint() override { fill(placedPoints()); }
    Key getLegendKey() const override;
};

class PolarSplineLineLayerImpl final : public PolarSplineLineLayer, public PolarLineLayerImpl {
public:
    using PolarLineLayerImpl::PolarLineLayerImpl;

    void setTension(double tension) override { tension_ = tension; }

private:
    void onPaint() override;

    double tension_ = 0;
};

class PolarSplineAreaLayerImpl final : public PolarSplineAreaLayer, public PolarAreaLayerImpl {
public:
    using PolarAreaLayerImpl::PolarAreaLayerImpl;

    void setTension(double tension) override { tension_ = tension; }

private:
    void onPaint() override;

    double tension_ = 0;
};

}  // namespace zovella
