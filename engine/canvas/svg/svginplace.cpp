#include "engine/canvas/svg/svginplace.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <utility>
#include <vector>

#include "engine/canvas/svg/svgbuilder.h"

namespace zovella {
namespace {

/// The longest shape that is written once for each of several uses.
constexpr std::size_t kMostCopiedBytes = 512;

/// An element of the document, by its place in the text.
struct Element {
    std::string_view name;
    std::size_t start = 0;
    std::size_t tagEnd = 0;  ///< Just past the start tag.
    std::size_t end = 0;     ///< Just past the element.
    int parent = -1;
    int children = 0;
};

/// A number for each id, in one block: a large document holds hundreds of thousands of ids, which a map of nodes
/// would allocate one by one and look up through a pointer each.
class IdTable {
public:
    explicit IdTable(std::size_t expected) : slots_(std::bit_ceil(std::max<std::size_t>(2 * expected, 16))) {}

    /// The number of `id`, or null when it has none.
    const int* find(std::string_view id) const {
        const Slot& slot = slots_[slotOf(id)];
        return slot.used ? &slot.value : nullptr;
    }
    /// The number of `id`, made 0 when it had none.
    int& operator[](std::string_view id) {
        Slot* slot = &slots_[slotOf(id)];
        if (slot->used) return slot->value;
        if (2 * (used_ + 1) > slots_.size()) {
            grow();
            slot = &slots_[slotOf(id)];
        }
        ++used_;
        *slot = {id, 0, true};
        return slot->value;
    }

private:
    struct Slot {
        std::string_view id;
        int value = 0;
        bool used = false;
    };

    /// The slot that holds `id`, or the free one where it would go.
    std::size_t slotOf(std::string_view id) const {
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = std::hash<std::string_view>{}(id)&mask;
        while (slots_[at].used && slots_[at].id != id) at = (at + 1) & mask;
        return at;
    }
    void grow() {
        std::vector<Slot> old(slots_.size() * 2);
        std::swap(old, slots_);
        for (const Slot& slot : old)
            if (slot.used) slots_[slotOf(slot.id)] = slot;
    }

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

struct Tree {
    std::vector<Element> elements;
    /// The first element of each id.
    IdTable ids;
    /// How often each id is referred to.
    IdTable references;

    explicit Tree(std::size_t expected) : ids(expected / 2), references(expected / 2) {}

    void note(std::string_view value) {
        for (std::size_t at = value.find("url(#"); at != value.npos; at = value.find("url(#", at + 5)) {
            const std::size_t end = value.find(')', at);
            if (end != value.npos) ++references[value.substr(at + 5, end - at - 5)];
        }
    }
};

std::string_view valueOf(std::string_view name, std::string_view attribute) {
    // The attribute's text is " name='value'".
    return attribute.substr(name.size() + 3, attribute.size() - name.size() - 4);
}

std::string_view startTag(std::string_view document, const Element& element) {
    return document.substr(element.start, element.tagEnd - element.start);
}

/// The value of the first attribute `wanted` of a start tag; empty when it has none.
std::string_view attribute(std::string_view tag, std::string_view wanted) {
    std::string_view found;
    bool seen = false;
    forEachAttribute(tag, [&](std::string_view name, std::string_view text) {
        if (!seen && name == wanted) found = valueOf(name, text), seen = true;
    });
    return found;
}

/// Finds the end of the start tag that begins at `at`; attribute values may hold ">".
std::size_t endOfTag(std::string_view document, std::size_t at) {
    bool quoted = false;
    for (; at < document.size(); ++at) {
        if (document[at] == '\'') quoted = !quoted;
        if (document[at] == '>' && !quoted) return at + 1;
    }
    return document.size();
}

Tree treeOf(std::string_view document) {
    // Most elements of a large document are shapes with an id and their uses: sized once, the tables don't grow.
    const auto elements = static_cast<std::size_t>(std::ranges::count(document, '<'));
    Tree tree(elements);
    tree.elements.reserve(elements);
    std::vector<int> open;
    for (std::size_t at = document.find('<'); at != document.npos; at = document.find('<', at)) {
        const std::size_t tagEnd = endOfTag(document, at);
        const char kind = at + 1 < document.size() ? document[at + 1] : '?';
        if (kind == '/') {
            if (!open.empty()) tree.elements[open.back()].end = tagEnd;
            if (!open.empty()) open.pop_back();
        } else if (kind != '?' && kind != '!') {
            const std::size_t nameEnd = document.find_first_of(" />", at);
            const int parent = open.empty() ? -1 : open.back();
            tree.elements.push_back({document.substr(at + 1, nameEnd - at - 1), at, tagEnd, tagEnd, parent, 0});
            const int index = static_cast<int>(tree.elements.size()) - 1;
            if (parent >= 0) ++tree.elements[parent].children;
            forEachAttribute(document.substr(at, tagEnd - at), [&](std::string_view name, std::string_view text) {
                const std::string_view value = valueOf(name, text);
                if (name == "id") {
                    int& first = tree.ids[value];
                    if (first == 0) first = index + 1;
                }
                if ((name == "xlink:href" || name == "href") && value.starts_with('#'))
                    ++tree.references[value.substr(1)];
                tree.note(value);
            });
            if (tagEnd < at + 2 || document[tagEnd - 2] != '/') open.push_back(index);
        }
        at = tagEnd;
    }
    return tree;
}

/// The innermost element around `index` whose content is drawn only where something refers to it, or -1.
int drawnElsewhere(const Tree& tree, int index) {
    static constexpr std::string_view kKinds[] = {"clipPath", "mask", "pattern", "marker", "symbol"};
    for (int at = tree.elements[index].parent; at >= 0; at = tree.elements[at].parent) {
        if (std::ranges::find(kKinds, tree.elements[at].name) != std::end(kKinds)) return at;
    }
    return -1;
}

/// Elements that are drawn alike in a "use" and by themselves, with the use's properties as their own.
bool isPlainShape(std::string_view name) {
    static constexpr std::string_view kShapes[] = {"path",     "rect",    "circle", "ellipse", "line",
                                                   "polyline", "polygon", "text",   "image"};
    return std::ranges::find(kShapes, name) != std::end(kShapes);
}

/// Properties of a "use" that apply to it as a group: on a lone shape they do the same, but not beside its own.
bool actsAsGroup(std::string_view name) {
    return name == "opacity" || name == "clip-path" || name == "filter" || name == "mask";
}

/// Properties that a "use" passes on to what it shows, which keeps its own where it has them.
bool isInherited(std::string_view name) {
    return name.starts_with("fill") || name.starts_with("stroke") || name.starts_with("font-") ||
           name == "shape-rendering" || name == "image-rendering" || name == "text-anchor" || name == "visibility";
}

/// Appends to `out` the element `shape` with the properties of the start tag `use`; false, with `out` as it was, when
/// the use adds what the shape can't carry.
bool appendMerged(std::string& out, std::string_view use, std::string_view shape) {
    std::size_t attributesEnd = shape.find_first_of(" />");
    forEachAttribute(shape, [&](std::string_view, std::string_view text) {
        attributesEnd = static_cast<std::size_t>(text.data() + text.size() - shape.data());
    });
    const auto has = [&](std::string_view wanted) {
        bool found = false;
        forEachAttribute(shape, [&](std::string_view name, std::string_view) { found = found || name == wanted; });
        return found;
    };
    std::string_view transform;
    bool carried = true;
    forEachAttribute(use, [&](std::string_view name, std::string_view text) {
        if (!carried || name == "xlink:href" || name == "href") return;
        if (name == "transform") {
            transform = valueOf(name, text);
        } else if (actsAsGroup(name)) {
            // The shape's own transform would move a clip or a filter that lies outside it in the use.
            carried = !has(name) && !has("transform");
        } else {
            // Offsets and sizes, among others, move or fit what the use shows in ways a shape has no words for.
            carried = isInherited(name);
        }
    });
    if (!carried) return false;

    out += '<';
    out += shape.substr(1, shape.find_first_of(" />") - 1);
    forEachAttribute(shape, [&](std::string_view name, std::string_view text) {
        if (name == "id") return;
        if (name == "transform" && !transform.empty()) {
            // The use's transform applies outside the shape's own.
            out.append(" transform='").append(transform).append(" ").append(valueOf(name, text)).append("'");
            transform = {};
        } else {
            out += text;
        }
    });
    if (!transform.empty()) out.append(" transform='").append(transform).append("'");
    forEachAttribute(use, [&](std::string_view name, std::string_view text) {
        if (name == "xlink:href" || name == "href" || name == "transform") return;
        if (actsAsGroup(name) || !has(name)) out += text;
    });
    out += shape.substr(attributesEnd);
    return true;
}

/// A stretch of the document written otherwise: as the text `length` long at `from` among the copies made.
struct Edit {
    std::size_t start, end;
    std::size_t from = 0, length = 0;
};

/// A use that paints nothing but a shape, which it may be written as.
struct PlainUse {
    int shape, use;
    std::string_view target;
};

/// Whether `use` may be written as the shape that it paints, which lies at `shape` in the tree.
bool mayTakeThePlaceOf(const Tree& tree, const Element& use, int shape) {
    const Element& element = tree.elements[shape];
    if (!isPlainShape(element.name) || (use.start >= element.start && use.start < element.end)) return false;
    // A clip path takes its shapes' outlines whatever they paint, so none of its own can go; elsewhere a shape may go
    // only from a drawing that holds its use as well.
    const int around = drawnElsewhere(tree, shape);
    if (around < 0) return true;
    const Element& drawing = tree.elements[around];
    return drawing.name != "clipPath" && use.start >= drawing.start && use.start < drawing.end;
}

/// The plain uses in the document, by the shape that each paints and then in the document's order.
std::vector<PlainUse> plainUses(std::string_view document, const Tree& tree) {
    std::vector<PlainUse> uses;
    for (int index = 0; index < static_cast<int>(tree.elements.size()); ++index) {
        const Element& use = tree.elements[index];
        if (use.name != "use") continue;
        const std::string_view tag = startTag(document, use);
        const std::string_view target = attribute(tag, "xlink:href");
        if (!target.starts_with('#') || !attribute(tag, "id").empty() || use.end != use.tagEnd) continue;
        if (const int* shape = tree.ids.find(target.substr(1))) uses.push_back({*shape - 1, index, target.substr(1)});
    }
    std::ranges::sort(uses, [](const PlainUse& a, const PlainUse& b) {
        if (a.shape != b.shape) return a.shape < b.shape;
        return a.target != b.target ? a.target < b.target : a.use < b.use;
    });
    return uses;
}

}  // namespace

std::string placeUses(std::string_view document) {
    const Tree tree = treeOf(document);
    const std::vector<PlainUse> uses = plainUses(document, tree);
    std::vector<Edit> edits;
    std::string copies;
    for (auto first = uses.begin(); first != uses.end();) {
        const auto last = std::find_if(first, uses.end(), [&](const PlainUse& use) {
            return use.shape != first->shape || use.target != first->target;
        });
        const auto count = last - first;
        const PlainUse& group = *std::exchange(first, last);
        // Something else refers to the shape too.
        if (*tree.references.find(group.target) != count) continue;
        const Element& shape = tree.elements[group.shape];
        const std::string_view text = document.substr(shape.start, shape.end - shape.start);
        // A shape painted several times is written as often only where it is small: in some viewers each reference
        // costs a search of the whole document, which its copies spare.
        if (count > 1 && text.size() > kMostCopiedBytes) continue;
        const std::size_t copiesBefore = copies.size(), editsBefore = edits.size();
        for (auto use = last - count; use != last; ++use) {
            const Element& element = tree.elements[use->use];
            const std::size_t from = copies.size();
            if (!mayTakeThePlaceOf(tree, element, group.shape) ||
                !appendMerged(copies, startTag(document, element), text))
                break;
            edits.push_back({element.start, element.end, from, copies.size() - from});
        }
        if (edits.size() - editsBefore != static_cast<std::size_t>(count)) {
            copies.resize(copiesBefore);
            edits.resize(editsBefore);
            continue;
        }
        // A definitions block that held only the shape goes with it.
        const bool lone = shape.parent >= 0 && tree.elements[shape.parent].name == "defs" &&
                          tree.elements[shape.parent].children == 1;
        const Element& gone = lone ? tree.elements[shape.parent] : shape;
        edits.push_back({gone.start, gone.end});
    }
    std::ranges::sort(edits, {}, &Edit::start);

    std::string out;
    out.reserve(document.size());
    std::size_t at = 0;
    for (const Edit& edit : edits) {
        out.append(document.substr(at, edit.start - at)).append(copies, edit.from, edit.length);
        at = edit.end;
    }
    return out.append(document.substr(at));
}

}  // namespace zovella
