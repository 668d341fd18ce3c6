#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/canvas/color.h"

namespace zovella {

/// Finds a palette for the colours it is given. Colours are sorted into a tree by their red, green and blue bits, the
/// most significant first, and branches are merged whenever there are too many leaves. The order in which colours
/// arrive decides the palette.
class Octree {
public:
    /// `maxColors` must lie in 2 to 256.
    explicit Octree(int maxColors);
    ~Octree();

    /// Adds `count` pixels of one colour.
    void add(Color color, std::int64_t count);

    /// Appends the colours found to `palette`, whose indices `indexOf` gives from then on. Needs at least one pixel.
    void appendPalette(std::vector<Color>& palette);

    /// The palette index for a colour, which need not have been added.
    int indexOf(Color color) const;

private:
    struct Node;
    static constexpr int kMaxDepth = 8;

    std::unique_ptr<Node> makeNode(int level);
    void insert(Color color, std::int64_t count);
    Node& takeReducible();
    void reduce(Node& node);
    bool isPaletteEntry(const Node& node) const;
    template <class Visit>
    void forEachPaletteEntry(Node& node, const Visit& visit) const;
    const Node& nearestEntry(Node& subtree, Color color) const;

    int maxColors_;
    /// Nodes at this level count as palette entries, whatever lies below them.
    int depth_ = kMaxDepth;
    int leafCount_ = 0;
    /// By level, the nodes that may be merged, in the order in which they were found to be.
    std::array<std::vector<Node*>, kMaxDepth> reducible_;
    std::unique_ptr<Node> root_;
};

}  // namespace zovella
