/*
 * Draws a line layer as a staircase. Only the place of the points on their steps and the shape of
 * the hot spots are settled here; the inherited line layer asks for both through its overridden
 * hooks.
 */
#include <utility>

#include "engine/xy/linelayerimpl.h"

namespace zovella {

namespace {

class StepLineLayerImpl final : public StepLineLayer, public LineLayerImpl {
public:
    void setAlignment(int alignment) override { place_ = stepPlaceOf(alignment); }

private:
    std::optional<StepPlace> stepPlace() const override { return place_; }

    IntArray jointHotSpot(const LineJoint& joint) override {
        const auto [x, y] = joint.centre;
        double before = joint.before.x, after = joint.after.x;
        if (isXReversed()) std::swap(before, after);
        switch (place_) {
            // Mirrors the centre across the joint's far end to span the whole tread: `x` 10 and
            // `after` 15 give 10 to 20.
            case StepPlace::kStart: return hotSpots_.alongTread(x, 2 * after - x, y);
            case StepPlace::kEnd: return hotSpots_.alongTread(2 * before - x, x, y);
            default: return hotSpots_.alongTread(before, after, y);
        }
    }

    StepPlace place_ = StepPlace::kStart;
};

}  // namespace
}  // namespace zovella

StepLineLayer* StepLineLayer::create() { return new zovella::StepLineLayerImpl; }
