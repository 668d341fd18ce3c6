/*
 * Reduces a stream of colours to a limited palette. Each colour walks down from the root, and
 * every node on its way adds it to its sums, so a node can replace its whole subtree at any time.
 * When an addition makes too many leaves, one fork is collapsed and the depth limit may drop to
 * just below it. `appendPalette` then numbers the entries, and must run before `indexOf`, which
 * follows the same path down.
 */
#include "engine/canvas/codec/octree.h"

#include <algorithm>
#include <climits>

namespace zovella {
namespace {

// Joins one bit of each channel into a number from 0 to 7, starting with the highest bits at level
// 0. 0xFF8000 has the bits 1, 1, 0 there, which gives child 6, and 1, 0, 0 at level 1, which gives
// child 4.
int childNumber(Color color, int level) {
    const Color bits = color >> (7 - level);
    return static_cast<int>((bits >> 14 & 4) | (bits >> 7 & 2) | (bits & 1));
}

int squaredDistance(Color a, Color b) {
    const int red = redOf(a) - redOf(b), green = greenOf(a) - greenOf(b), blue = blueOf(a) - blueOf(b);
    return red * red + green * green + blue * blue;
}

}  // namespace

struct Octree::Node {
    int level = 0;
    bool isLeaf = false, isReducible = false;
    int childCount = 0;
    std::int64_t pixels = 0, red = 0, green = 0, blue = 0;
    int paletteIndex = 0;
    Color paletteColor = 0;
    std::array<std::unique_ptr<Node>, 8> children;

    void add(Color color, std::int64_t count) {
        pixels += count;
        red += redOf(color) * count;
        green += greenOf(color) * count;
        blue += blueOf(color) * count;
    }

    Color meanColor() const {
        // Rounds to the nearest value: a sum of 23 over 2 pixels gives (23 + 1) / 2 = 12. The node
        // must hold at least one pixel.
        const auto mean = [this](std::int64_t sum) { return static_cast<Color>((sum + pixels / 2) / pixels); };
        return makeColor(0, mean(red), mean(green), mean(blue));
    }

    int countLeaves() const {
        int count = isLeaf;
        for (const auto& child : children)
            if (child) count += child->countLeaves();
        return count;
    }

    /// The deepest node of this subtree that has two or more children, the one with the fewest pixels among equals.
    Node* deepestFork() {
        Node* best = childCount >= 2 ? this : nullptr;
        for (const auto& child : children) {
            Node* fork = child ? child->deepestFork() : nullptr;
            if (!fork) continue;
            if (!best || fork->level > best->level || (fork->level == best->level && fork->pixels < best->pixels))
                best = fork;
        }
        return best;
    }
};

// `makeNode` reads `depth_` and changes `leafCount_`, so both must be declared before `root_`.
Octree::Octree(int maxColors) : maxColors_(maxColors), root_(makeNode(0)) {}

// Defined here because destroying the nodes needs the complete `Node`, which the header only
// declares.
Octree::~Octree() = default;

void Octree::add(Color color, std::int64_t count) {
    // Only the first pixel of a run can add a leaf. The others may still mark nodes, but all in the same way.
    insert(color, 1);
    // One new leaf at most has appeared, and collapsing a fork removes at least one, so a single
    // reduction restores the limit.
    if (leafCount_ > maxColors_) reduce(takeReducible());
    if (count > 1) insert(color, count - 1);
}

std::unique_ptr<Octree::Node> Octree::makeNode(int level) {
    auto node = std::make_unique<Node>();
    node->level = level;
    node->isLeaf = level >= depth_;
    leafCount_ += node->isLeaf;
    return node;
}

void Octree::insert(Color color, std::int64_t count) {
    Node* node = root_.get();
    node->add(color, count);
    while (!isPaletteEntry(*node)) {
        std::unique_ptr<Node>& child = node->children[childNumber(color, node->level)];
        if (!child) {
            child = makeNode(node->level + 1);
            ++node->childCount;
        } else if (node->childCount >= 2 && !node->isReducible) {
            // A fork is marked when a colour passes through it to an existing child, not when its
            // second child is created.
            node->isReducible = true;
            reducible_[node->level].push_back(node);
        }
        node = child.get();
        node->add(color, count);
    }
}

Octree::Node& Octree::takeReducible() {
    // Levels from `depth_` down are skipped for good reason: their lists may still point to nodes
    // that `reduce` has destroyed.
    for (int level = depth_ - 1; level >= 0; --level) {
        std::vector<Node*>& nodes = reducible_[level];
        if (nodes.empty()) continue;
        // From the back, so that the most recently marked node wins a tie.
        const auto smallest = std::min_element(nodes.rbegin(), nodes.rend(),
                                               [](const Node* a, const Node* b) { return a->pixels < b->pixels; });
        Node& node = **smallest;
        // The base of a reverse iterator lies one element further on, so it is advanced first to
        // erase the chosen node itself.
        nodes.erase(std::next(smallest).base());
        return node;
    }
    // A small limit can be passed before any fork has been visited twice.
    return *root_->deepestFork();
}

void Octree::reduce(Node& node) {
    // Must be counted while the children still exist. A node with three leaves below it becomes
    // one leaf, so the total drops by two.
    leafCount_ -= node.countLeaves() - 1;
    node.children = {};
    node.childCount = 0;
    node.isLeaf = true;
    // Destroyed nodes all lie at this level or deeper, which keeps `takeReducible` away from their
    // pointers. It also stops later colours from growing branches below it.
    depth_ = std::min(depth_, node.level + 1);
}

// A node at the depth limit may still have children from before the limit dropped. It counts as
// one entry, and the leaves below it are not visited.
bool Octree::isPaletteEntry(const Node& node) const { return node.isLeaf || node.level >= depth_; }

template <class Visit>
void Octree::forEachPaletteEntry(Node& node, const Visit& visit) const {
    if (isPaletteEntry(node)) return visit(node);
    for (const auto& child : node.children)
        if (child) forEachPaletteEntry(*child, visit);
}

void Octree::appendPalette(std::vector<Color>& palette) {
    forEachPaletteEntry(*root_, [&](Node& entry) {
        // Indices continue after whatever the palette already holds, such as a transparent entry
        // put in first.
        entry.paletteIndex = static_cast<int>(palette.size());
        entry.paletteColor = entry.meanColor();
        palette.push_back(entry.paletteColor);
    });
}

const Octree::Node& Octree::nearestEntry(Node& subtree, Color color) const {
    const Node* nearest = &subtree;
    int nearestDistance = INT_MAX;
    forEachPaletteEntry(subtree, [&](const Node& entry) {
        const int distance = squaredDistance(entry.paletteColor, color);
        if (distance >= nearestDistance) return;
        nearest = &entry;
        nearestDistance = distance;
    });
    return *nearest;
}

int Octree::indexOf(Color color) const {
    Node* node = root_.get();
    while (!isPaletteEntry(*node)) {
        Node* child = node->children[childNumber(color, node->level)].get();
        // No added colour took this branch, so the choice is among the entries below the last node
        // reached, not the whole palette. On equal distances the first one visited wins.
        if (!child) return nearestEntry(*node, color).paletteIndex;
        node = child;
    }
    return node->paletteIndex;
}

}  // namespace zovella
