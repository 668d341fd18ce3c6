#include "engine/canvas/svg/svginplace.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>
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

struct Tree {
    std::vector<Element> elements;
    std::unordered_map<std::string_view, int> ids;
    std::unordered_map<std::string_view, int> references;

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

std::string_view attribute(std::string_view tag, std::string_view wanted) {
    for (const auto& [name, text] : attributesOf(tag)) {
        if (name == wanted) return valueOf(name, text);
    }
    return {};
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
    Tree tree;
    // Most elements of a large document are shapes with an id and their uses: sized once, the maps don't rehash.
    const auto elements = static_cast<std::size_t>(std::ranges::count(document, '<'));
    tree.elements.reserve(elements);
    tree.ids.reserve(elements / 2);
    tree.references.reserve(elements / 2);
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
            for (const auto& [name, text] : attributesOf(document.substr(at, tagEnd - at))) {
                const std::string_view value = valueOf(name, text);
                if (name == "id") tree.ids.emplace(value, index);
                if ((name == "xlink:href" || name == "href") && value.starts_with('#'))
                    ++tree.references[value.substr(1)];
                tree.note(value);
            }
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

/// The element `shape` with the properties of the start tag `use`, or nothing when the use adds what the shape can't
/// carry.
std::string merged(std::string_view use, std::string_view shape) {
    const auto own = attributesOf(shape);
    const std::size_t attributesEnd =
        own.empty() ? shape.find_first_of(" />")
                    : static_cast<std::size_t>(own.back().second.data() + own.back().second.size() - shape.data());
    const auto has = [&](std::string_view wanted) {
        return std::ranges::any_of(own, [&](const auto& a) { return a.first == wanted; });
    };
    std::string added, transform;
    for (const auto& [name, text] : attributesOf(use)) {
        if (name == "xlink:href" || name == "href") continue;
        if (name == "transform") {
            transform = valueOf(name, text);
        } else if (actsAsGroup(name)) {
            // The shape's own transform would move a clip or a filter that lies outside it in the use.
            if (has(name) || has("transform")) return {};
            added += text;
        } else if (isInherited(name)) {
            if (!has(name)) added += text;
        } else {
            // Offsets and sizes, among others, move or fit what the use shows in ways a shape has no words for.
            return {};
        }
    }
    std::string out = "<";
    out += shape.substr(1, shape.find_first_of(" />") - 1);
    for (const auto& [name, text] : own) {
        if (name == "id") continue;
        if (name == "transform" && !transform.empty()) {
            // The use's transform applies outside the shape's own.
            out.append(" transform='").append(transform).append(" ").append(valueOf(name, text)).append("'");
            transform.clear();
        } else {
            out += text;
        }
    }
    if (!transform.empty()) out.append(" transform='").append(transform).append("'");
    return out.append(added).append(shape.substr(attributesEnd));
}

struct Edit {
    std::size_t start, end;
    std::string text;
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

}  // namespace

std::string placeUses(std::string_view document) {
    const Tree tree = treeOf(document);
    // The plain uses of each shape, which may be all that refers to it.
    std::unordered_map<std::string_view, std::vector<const Element*>> usesOf;
    for (const Element& use : tree.elements) {
        if (use.name != "use") continue;
        const std::string_view tag = startTag(document, use);
        const std::string_view target = attribute(tag, "xlink:href");
        if (target.starts_with('#') && attribute(tag, "id").empty() && use.end == use.tagEnd)
            usesOf[target.substr(1)].push_back(&use);
    }
    std::vector<Edit> edits;
    for (const auto& [target, uses] : usesOf) {
        const auto found = tree.ids.find(target);
        if (found == tree.ids.end() || tree.references.at(target) != static_cast<int>(uses.size())) continue;
        const Element& shape = tree.elements[found->second];
        const std::string_view text = document.substr(shape.start, shape.end - shape.start);
        // A shape painted several times is written as often only where it is small: in some viewers each reference
        // costs a search of the whole document, which its copies spare.
        if (uses.size() > 1 && text.size() > kMostCopiedBytes) continue;
        std::vector<Edit> placed;
        for (const Element* use : uses) {
            std::string copy =
                mayTakeThePlaceOf(tree, *use, found->second) ? merged(startTag(document, *use), text) : std::string();
            if (copy.empty()) break;
            placed.push_back({use->start, use->end, std::move(copy)});
        }
        if (placed.size() != uses.size()) continue;
        // A definitions block that held only the shape goes with it.
        const bool lone = shape.parent >= 0 && tree.elements[shape.parent].name == "defs" &&
                          tree.elements[shape.parent].children == 1;
        const Element& gone = lone ? tree.elements[shape.parent] : shape;
        edits.push_back({gone.start, gone.end, {}});
        std::ranges::move(placed, std::back_inserter(edits));
    }
    std::ranges::sort(edits, {}, &Edit::start);

    std::string out;
    out.reserve(document.size());
    std::size_t at = 0;
    for (const Edit& edit : edits) {
        out.append(document.substr(at, edit.start - at)).append(edit.text);
        at = edit.end;
    }
    return out.append(document.substr(at));
}

}  // namespace zovella
