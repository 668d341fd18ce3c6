#pragma once

#include <zovella/drawarea.h>
#include <zovella/owned.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace zovella {

/// Canvases kept under names, so that an image that is named many times is loaded and scaled once.
class NamedImages {
public:
    /// The first image that was put under `name`, or null.
    const DrawArea* find(const char* name) const {
        const auto found = name ? byName_.find(name) : byName_.end();
        return found == byName_.end() ? nullptr : found->second;
    }

    /// Takes `image` over, unless either argument is null.
    void put(const char* name, const DrawArea* image) {
        if (!name || !image) return;
        byName_.emplace(name, image);
        if (std::ranges::none_of(owned_, [&](const auto& held) { return held.get() == image; }))
            owned_.emplace_back(image);
    }

private:
    std::map<std::string, const DrawArea*, std::less<>> byName_;
    std::vector<Owned<const DrawArea>> owned_;
};

}  // namespace zovella
