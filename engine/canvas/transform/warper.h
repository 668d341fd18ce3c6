#pragma once

#include "engine/canvas/affinemap.h"
#include "engine/canvas/image.h"
#include "engine/canvas/transform/colorfield.h"
#include "engine/canvas/transform/filter.h"

namespace zovella {

/// A ripple with a `period` in pixels; the angles are degrees.
struct Wave {
    int period;
    double amplitude, direction, startAngle;
    bool longitudinal;
};

void flipHorizontally(Image& image);
void flipVertically(Image& image);

/// Changes the geometry of an image in place: each pixel of the clip rectangle takes the filtered colour of some
/// position in the old image, or the background where it has none. Moves and turns that need no filtering copy pixels
/// instead, and ignore the clip rectangle.
class Warper {
public:
    Warper(Image& image, Rect clip, ColorField background, Filter filter, double blur)
        : image_(image), clip_(clip), background_(std::move(background)), filter_(filter), blur_(blur) {}

    /// A positive `xOffset` moves the picture to the left, a positive `yOffset` down.
    void move(double xOffset, double yOffset);
    /// Anticlockwise by `angle` degrees; a coordinate of -1 stands for the middle of the image.
    void rotate(double angle, PointF centre);

    /// `toSource` gives the source of each pixel.
    void reverseAffine(const AffineMap& toSource);
    /// `toTarget` gives the place where each pixel goes. A singular map changes nothing.
    void affine(const AffineMap& toTarget);
    /// The horizontal shear comes first.
    void shear(double xShear, double yShear);

    void wrapOnSphere(int xDiameter, int yDiameter);
    void wrapOnLyingCylinder(int diameter);
    void wrapOnUprightCylinder(int diameter);

    /// Narrows the picture to a point `length` to the right of its left edge, or, when that is negative, to the left of
    /// its right edge. -1 stands for the width.
    void taperHorizontally(int length);
    /// Narrows the picture to a point `length` above its bottom edge, or, when that is negative, below its top edge.
    /// -1 stands for the height.
    void taperVertically(int length);

    /// A period below 1 changes nothing.
    void ripple(const Wave& wave);

private:
    bool canCopyPixels() const;
    bool turnByCopying(double angle, PointF centre, bool roundCentre);
    void copyPixels(const AffineMap& toSource);
    template <class SourceOf>
    void filterPixels(const SourceOf& sourceOf);
    bool isInside(PointF position) const;

    Image& image_;
    Rect clip_;
    ColorField background_;
    Filter filter_;
    double blur_;
};

}  // namespace zovella
