#pragma once

#include <string>
#include <vector>

namespace zovella {

/// A canvas's fonts by keyword: "normal", "bold", "italic" and "boldItalic" are entries 0 to 3, and "font<n>" entry n.
class FontTable {
public:
    /// Null is the empty name. An index outside 0 to 255 is ignored.
    void set(int index, const char* font);

    /// The font that `name` stands for: an entry, or `name` itself.
    const char* resolve(const char* name) const;

private:
    std::vector<std::string> entries_{"arial.ttf", "arialbd.ttf", "ariali.ttf", "arialbi.ttf"};
};

}  // namespace zovella
