/*
 * Finds which area of an HTML image map lies under a point and reports the attributes of that
 * area. The map is cut into tags once, at construction; each hit test remembers the tag it found,
 * and the lookups by key or index describe that tag. So `getHotSpot` must succeed before they
 * return anything but null.
 */
#include <zovella/imagemaphandler.h>

#include "engine/kel/geometry.h"
#include "engine/kel/text.h"
#include "engine/kel/views.h"
#include "engine/viewer/htmltag.h"

namespace zovella {
namespace {

/// In doubles: the square of a distance between two ints can exceed them.
bool inCircle(PointF center, double radius, PointF p) {
    const PointF d = p - center;
    return dot(d, d) <= radius * radius;
}

/// By the even-odd rule. A last number without a partner is ignored.
bool inPolygon(std::span<const int> coordinates, PointF p) {
    const auto corner = [&](std::size_t i) { return toPointF({coordinates[2 * i], coordinates[2 * i + 1]}); };
    const std::size_t count = coordinates.size() / 2;
    bool inside = false;
    // With no corners `previous` wraps around, but the loop does not run and the answer is false.
    // Tags without usable coordinates are therefore never hit.
    for (std::size_t i = 0, previous = count - 1; i < count; previous = i++) {
        const PointF a = corner(previous), b = corner(i);
        // An edge counts if exactly one of its ends lies at or above the point's y. This skips
        // horizontal edges, whose height of 0 would be a divisor, and counts a corner shared by
        // two edges once. For a square from 0 to 10 and the point (5, 5), only the edge at x = 10
        // is crossed to the right, so it is inside.
        if ((a.y <= p.y) != (b.y <= p.y) && a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y) > p.x) inside = !inside;
    }
    return inside;
}

/// The number of coordinates tells the shape.
bool inShape(std::span<const int> c, Point p) {
    if (c.size() == 3) return inCircle(toPointF({c[0], c[1]}), c[2], toPointF(p));
    if (c.size() == 4) return Rect::between({c[0], c[1]}, {c[2], c[3]}).contains(p.x, p.y);
    return inPolygon(c, toPointF(p));
}

class ImageMapHandlerImpl final : public ImageMapHandler {
public:
    explicit ImageMapHandlerImpl(std::string_view imageMap) : text_(imageMap) {
        // Text after the last ">" is dropped. Tags without coordinates are kept too, so they count
        // in the numbers that `getHotSpot` returns.
        for (std::string_view rest = text_; rest.find('>') != rest.npos;) {
            const std::string_view tag = kel::takeUntil(rest, ">");
            tags_.push_back({tag, readCoordinates(tag)});
        }
    }

    void destroy() override { delete this; }

    int getHotSpot(int x, int y) override {
        const auto isHit = [=](const Tag& tag) { return inShape(tag.coordinates, {x, y}); };
        if (!(lastHit_ && tags_.size() > kLargeMap && isHit(*lastHit_))) {
            const auto found = std::find_if(tags_.begin(), tags_.end(), isHit);
            lastHit_ = found != tags_.end() ? &*found : nullptr;
        }
        // Tags are numbered from 1, which leaves 0 for no hit.
        return lastHit_ ? static_cast<int>(lastHit_ - tags_.data()) + 1 : 0;
    }

    const char* getValue(const char* key) override {
        // The first match wins, so a query parameter called "title" hides the title of the tag.
        for (const TagAttribute& attribute : attributes())
            if (kel::equalsIgnoreCase(attribute.key, kel::textOf(key))) return attribute.value.c_str();
        return nullptr;
    }

    // `hasAttribute` must run first, since it loads `attributes_` for the current tag. The pointer
    // is valid until the attributes of another tag are read.
    const char* getKey(int i) override { return hasAttribute(i) ? attributes_[i].key.c_str() : nullptr; }
    const char* getValue(int i) override { return hasAttribute(i) ? attributes_[i].value.c_str() : nullptr; }

private:
    struct Tag {
        std::string_view text;
        std::vector<int> coordinates;
    };

    /// In a map with more tags than this, the last hit is tried first: a moving mouse is usually still there.
    static constexpr std::size_t kLargeMap = 200;

    std::span<const TagAttribute> attributes() {
        if (!lastHit_) return {};
        // Parsing waits until a value is asked for and is done once for as long as the hit stays
        // on the same tag.
        if (described_ != lastHit_) attributes_ = readAttributes(lastHit_->text);
        described_ = lastHit_;
        return attributes_;
    }

    bool hasAttribute(int i) { return i >= 0 && i < std::ssize(attributes()); }

    // Owns the characters that the views in `tags_` point into, so it must not change after
    // construction.
    const std::string text_;
    std::vector<Tag> tags_;
    const Tag* lastHit_ = nullptr;
    const Tag* described_ = nullptr;  ///< The tag that `attributes_` was read from.
    std::vector<TagAttribute> attributes_;
};

}  // namespace
}  // namespace zovella

ImageMapHandler* ImageMapHandler::create(const char* imageMap) {
    return new zovella::ImageMapHandlerImpl(kel::textOf(imageMap));
}
