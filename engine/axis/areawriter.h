#pragma once

#include <cmath>

#include "engine/axis/axispainter.h"
#include "engine/chart/imagemap.h"
#include "engine/chart/zvparser.h"
#include "engine/kel/convert.h"

// What the image maps of value axes and angular axes share.

namespace zovella {

/// An axis is cut into no more areas than this, which is far more than it has pixels.
inline constexpr int kMaxAxisSegments = 100'000;

/// The whole number that lies within `tolerance` of `v`, or else `v`.
inline double snapToIndex(double v, double tolerance) {
    if (v - std::floor(v) <= tolerance) return std::floor(v);
    return std::ceil(v) - v <= tolerance ? std::ceil(v) : v;
}

/// Replaces the content of a buffer by areas that each stand for one value of an axis.
class AreaWriter {
public:
    /// The outlines to come are relative to `origin`.
    AreaWriter(const ImageMapRequest& request, Point origin, kel::ostrstream& buffer)
        : link_(urlJoin(kel::textOf(request.url),
                        combineQuery(kel::textOf(request.queryFormat), "value={value}&label={label}")),
                kEscapeUrl),
          attributes_(request.extraAttr, kEscapeHtml),
          offset_(origin + limitPoint(request.offset.x, request.offset.y)),
          buffer_(buffer) {
        buffer_.clear();
    }

    /// `axis.formatAttr(parser, value)` fills in the templates.
    template <class AnyAxis>
    void write(const AnyAxis& axis, double value, IntArray outline) {
        makeHTMLImageMap(buffer_, outline, offset_.x, offset_.y, axis.formatAttr(&link_, value),
                         axis.formatAttr(&attributes_, value));
    }

    const char* text() const { return buffer_.ensureNullTerminated(); }

private:
    ZVParser link_, attributes_;
    Point offset_;
    kel::ostrstream& buffer_;
};

}  // namespace zovella
