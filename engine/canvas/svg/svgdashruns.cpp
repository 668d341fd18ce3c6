#include "engine/canvas/svg/svgdashruns.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/brush/brushes.h"
#include "engine/canvas/svg/svgbuilder.h"
#include "engine/kel/reduceline.h"

namespace zovella {

double stepsAlong(PointF from, PointF to) {
    const bool steep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
    return std::abs(std::floor(steep ? to.y : to.x) - std::floor(steep ? from.y : from.x));
}

SVGDashRuns::SVGDashRuns(int pattern, double tolerance) : tolerance_(tolerance) {
    const auto [on1, off1, on2, off2] = dashLengthsOf(static_cast<std::uint32_t>(pattern));
    double end = 0;
    int i = 0;
    for (const int length : {on1, off1, on2, off2}) parts_[i++] = end += length;
}

void SVGDashRuns::add(PointF from, PointF to) {
    const double period = parts_[3];
    const PointF extent = to - from;
    const double along = std::max(std::abs(extent.x), std::abs(extent.y));
    if (!(period > 0)) return extend(from, to);
    double done = 0;
    while (done < along) {
        const double into = std::fmod(steps_ + done, period);
        const auto part = std::ranges::upper_bound(parts_, into);
        const double next = std::min(along, done + (*part - into));
        if ((part - parts_) % 2 == 0)
            extend(from + extent * (done / along), next == along ? to : from + extent * (next / along));
        else
            endDash();
        done = next;
    }
    steps_ = std::fmod(steps_ + stepsAlong(from, to), period);
}

void SVGDashRuns::extend(PointF from, PointF to) {
    if (dash_.empty()) dash_.push_back(from);
    dash_.push_back(to);
}

void SVGDashRuns::endDash() {
    if (dash_.size() >= 2) {
        kel::thinLine(dash_, tolerance_);
        SVGBuilder out;
        out << (data_.empty() ? "M" : " M");
        const char* separator = "";
        for (std::size_t i = 0; i < dash_.size(); ++i) {
            (out << separator).coor(dash_[i].x) << " ";
            out.coor(dash_[i].y);
            separator = " ";
            if (i > 0) written_ += length(dash_[i] - dash_[i - 1]);
        }
        data_ += out.text();
    }
    dash_.clear();
}

std::string SVGDashRuns::pathData() {
    endDash();
    return data_;
}

}  // namespace zovella
