#include "engine/canvas/transform/warper.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/transform/subpixelsampler.h"
#include "engine/kel/angle.h"
#include "engine/kel/numeric.h"

namespace zovella {
namespace {

using kel::isWhole;

/// Where a pixel comes from, and how many source pixels it spans in each direction. A NaN position is no source.
struct Source {
    double x, y;
    double scaleX = 1, scaleY = 1;
};

/// One direction of a picture that is wrapped round a curved body and seen from the front.
class Wrapping {
public:
    Wrapping(int length, int diameter)
        : middle_(length / 2.0),
          radius_(diameter / 2.0),
          pixelsPerRadian_(middle_ < radius_ ? middle_ / std::asin(middle_ / radius_) : 2 * middle_ / kel::pi) {}

    double radius() const { return radius_; }
    /// The angle from the middle at which `position` meets a circle of `radius`; NaN when it passes it by.
    double angleAt(int position, double radius) const { return std::asin((middle_ - position) / radius); }
    double sourceAt(double angle) const { return middle_ - angle * pixelsPerRadian_; }

    /// For a cylinder, the source of each of `count` positions.
    std::vector<double> sources(int count) const {
        std::vector<double> table(count);
        for (int i = 0; i < count; ++i) table[i] = sourceAt(angleAt(i, radius_));
        return table;
    }

private:
    double middle_, radius_, pixelsPerRadian_;
};

/// A source coordinate and its scale.
struct Squeezed {
    double source, scale;
};

/// The source of `position` in a line of `length` pixels that is squeezed about its middle to the part `share`.
Squeezed squeeze(int position, int length, double share) {
    if (share < 0) return {NAN, 1};
    if (share == 0) return {std::floor(length / 2.0), static_cast<double>(length)};
    return {(position - length * (1 - share) / 2) / share, 1 / share};
}

/// The cosine and sine of an angle from 0 to 360 degrees, exact at quarter turns, where the rounding of pi would move
/// every position a hair and push the border off the picture.
std::pair<double, double> cosineAndSine(double degrees) {
    if (degrees == 90) return {0, 1};
    if (degrees == 180) return {-1, 0};
    if (degrees == 270) return {0, -1};
    return {std::cos(kel::toRadians(degrees)), std::sin(kel::toRadians(degrees))};
}

double displacementAt(const Wave& wave, int position) {
    const int phase = position % wave.period;
    if (!wave.longitudinal)
        return wave.amplitude * std::sin(kel::toRadians(360.0 * phase / wave.period + wave.startAngle));
    if (phase < wave.period / 4) return 4.0 * phase * wave.amplitude / wave.period;
    const double quarters = 4.0 * phase / wave.period;
    return (phase < std::int64_t{3} * wave.period / 4 ? 2 - quarters : quarters - 4) * wave.amplitude;
}

}  // namespace

void flipHorizontally(Image& image) {
    for (int y = 0; y < image.height(); ++y) std::ranges::reverse(image.row(y));
}

void flipVertically(Image& image) {
    for (int top = 0, bottom = image.height() - 1; top < bottom; ++top, --bottom)
        std::ranges::swap_ranges(image.row(top), image.row(bottom));
}

bool Warper::isInside(PointF position) const {
    return position.x >= 0 && position.x <= image_.width() - 1 && position.y >= 0 && position.y <= image_.height() - 1;
}

template <class SourceOf>
void Warper::filterPixels(const SourceOf& sourceOf) {
    const Image old = image_;
    SubPixelSampler sampler(old.view(), filter_);
    for (int y = clip_.top; y <= clip_.bottom; ++y) {
        for (int x = clip_.left; x <= clip_.right; ++x) {
            const Source source = sourceOf(x, y);
            const PointF position{source.x, source.y};
            image_.at(x, y) = isInside(position) ? sampler.at(position, blur_ * source.scaleX, blur_ * source.scaleY)
                                                 : background_(x, y);
        }
    }
}

/// Whether the filter is too narrow to reach a pixel's neighbours.
bool Warper::canCopyPixels() const { return blur_ * filter_.support <= 1.001; }

/// `toSource` must give whole positions.
void Warper::copyPixels(const AffineMap& toSource) {
    const Image old = image_;
    for (int y = 0; y < old.height(); ++y) {
        for (int x = 0; x < old.width(); ++x) {
            const PointF source = toSource(x, y);
            image_.at(x, y) =
                isInside(source) ? old.at(static_cast<int>(source.x), static_cast<int>(source.y)) : background_(x, y);
        }
    }
}

void Warper::move(double xOffset, double yOffset) {
    const AffineMap toSource{1, 0, xOffset, 0, 1, -yOffset};
    if (canCopyPixels() && isWhole(xOffset) && isWhole(yOffset))
        copyPixels(toSource);
    else
        reverseAffine(toSource);
}

void Warper::rotate(double angle, PointF centre) {
    angle = kel::normalizeDegrees(angle);
    if (angle == 0) return move(0, 0);

    const PointF middle{(image_.width() - 1) / 2.0, (image_.height() - 1) / 2.0};
    const double cx = centre.x == -1 ? middle.x : centre.x;
    const double cy = centre.y == -1 ? middle.y : centre.y;
    // A turn that lays the picture onto itself is a copy, whatever the filter, which at its own width could only blur
    // it: so a half turn about the middle is the two flips. A blur above 1 asks for a softer picture, so it still
    // filters.
    const bool fillsItsPlace =
        blur_ <= 1 && cx == middle.x && cy == middle.y && (angle == 180 || image_.width() == image_.height());
    if ((canCopyPixels() || fillsItsPlace) && turnByCopying(angle, {cx, cy}, centre.x == -1)) return;

    const auto [c, s] = cosineAndSine(angle);
    reverseAffine({c, -s, cx - c * cx + s * cy, s, c, cy - s * cx - c * cy});
}

/// False when the turn would not bring pixels onto pixels. With `roundCentre` a quarter turn is shifted until it does.
bool Warper::turnByCopying(double angle, PointF centre, bool roundCentre) {
    const double sum = centre.x + centre.y, difference = centre.x - centre.y;
    const bool quarterFits = roundCentre || (isWhole(sum) && isWhole(difference));
    if (angle == 90 && quarterFits)
        copyPixels({0, -1, std::trunc(sum), 1, 0, -std::trunc(difference)});
    else if (angle == 270 && quarterFits)
        copyPixels({0, 1, std::trunc(difference), -1, 0, std::trunc(sum)});
    else if (angle == 180 && isWhole(2 * centre.x) && isWhole(2 * centre.y))
        copyPixels({-1, 0, 2 * centre.x, 0, -1, 2 * centre.y});
    else
        return false;
    return true;
}

void Warper::reverseAffine(const AffineMap& toSource) {
    const double scaleX = std::sqrt(toSource.a * toSource.a + toSource.b * toSource.b);
    const double scaleY = std::sqrt(toSource.d * toSource.d + toSource.e * toSource.e);
    filterPixels([&](int x, int y) {
        const PointF source = toSource(x, y);
        return Source{source.x, source.y, scaleX, scaleY};
    });
}

void Warper::affine(const AffineMap& toTarget) {
    if (const auto toSource = toTarget.inverse()) reverseAffine(*toSource);
}

void Warper::shear(double xShear, double yShear) { reverseAffine({1 + xShear * yShear, -xShear, 0, -yShear, 1, 0}); }

void Warper::wrapOnSphere(int xDiameter, int yDiameter) {
    const Wrapping across(image_.width(), xDiameter), down(image_.height(), yDiameter);
    const std::vector<double> rows = down.sources(image_.height());
    std::vector<double> rowRadii(rows.size());
    for (int y = 0; y < image_.height(); ++y) rowRadii[y] = across.radius() * std::cos(down.angleAt(y, down.radius()));
    filterPixels([&](int x, int y) { return Source{across.sourceAt(across.angleAt(x, rowRadii[y])), rows[y]}; });
}

void Warper::wrapOnLyingCylinder(int diameter) {
    const std::vector<double> rows = Wrapping(image_.height(), diameter).sources(image_.height());
    filterPixels([&](double x, int y) { return Source{x, rows[y]}; });
}

void Warper::wrapOnUprightCylinder(int diameter) {
    const std::vector<double> columns = Wrapping(image_.width(), diameter).sources(image_.width());
    filterPixels([&](int x, double y) { return Source{columns[x], y}; });
}

void Warper::taperHorizontally(int length) {
    const double span = length == -1 ? image_.width() : length;
    const double apex = span > 0 ? span : image_.width() + span;
    filterPixels([&](double x, int y) {
        const Squeezed row = squeeze(y, image_.height(), (apex - x) / span);
        return Source{x, row.source, 1, row.scale};
    });
}

void Warper::taperVertically(int length) {
    const double span = length == -1 ? image_.height() : length;
    const double apex = span > 0 ? image_.height() - span : -span;
    filterPixels([&](int x, double y) {
        const Squeezed column = squeeze(x, image_.width(), (y - apex) / span);
        return Source{column.source, y, column.scale, 1};
    });
}

void Warper::ripple(const Wave& wave) {
    if (wave.period < 1) return;
    std::vector<double> shifts(std::max(image_.width(), image_.height()));
    for (int i = 0; i < std::ssize(shifts); ++i) shifts[i] = displacementAt(wave, i);

    const double c = std::cos(kel::toRadians(wave.direction)), s = std::sin(kel::toRadians(wave.direction));
    filterPixels([&](int x, int y) {
        return wave.longitudinal ? Source{x - c * shifts[x], y - s * shifts[y]}
                                 : Source{x - s * shifts[y], y - c * shifts[x]};
    });
}

}  // namespace zovella
