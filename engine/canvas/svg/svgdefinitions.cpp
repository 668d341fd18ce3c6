#include "engine/canvas/svg/svgdefinitions.h"

#include <vector>

#include "engine/kel/ostream.h"

namespace zovella {

void collectReferences(std::string_view text, std::unordered_set<SVGId>& ids) {
    // Definitions are named "b" and a number, and referred to by "#b" and it, in a link or a paint.
    for (std::size_t at = text.find("#b"); at != text.npos; at = text.find("#b", at)) {
        at += 2;
        SVGId id = 0;
        const std::size_t first = at;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) id = id * 10 + (text[at] - '0');
        if (at > first) ids.insert(id);
    }
}

void SVGDefinitions::add(SVGId id, SVGBuilder& element) {
    if (!ids_.insert(id).second) return;
    fixed_.push_back({id, element.toString()});
    noteAdded(id);
}

void SVGDefinitions::add(SVGId id, SVGSizedDefinition definition) {
    if (!ids_.insert(id).second) return;
    deferred_.push_back({id, std::move(definition), nullptr});
    noteAdded(id);
}

void SVGDefinitions::add(SVGId id, std::shared_ptr<const SVGDefinitionSource> source) {
    if (!ids_.insert(id).second) return;
    deferred_.push_back({id, nullptr, std::move(source)});
    noteAdded(id);
}

void SVGDefinitions::adopt(const SVGDefinitions& other) {
    if (&other == this) return;
    required_ |= other.required_;
    for (const Deferred& entry : other.deferredNow()) {
        if (!ids_.contains(entry.id)) add(entry.id, entry.current());
    }
    for (const Fixed& entry : other.fixed_) {
        if (ids_.insert(entry.id).second) fixed_.push_back(entry);
    }
    for (const SVGId id : other.heldBack_) heldBack_.insert(id);
}

void SVGDefinitions::write(kel::ostream& out, Size document, const std::unordered_set<SVGId>& referenced) const {
    if (ids_.empty() && !required_) return;
    std::vector<Fixed> texts;
    for (const Deferred& entry : deferredNow()) {
        SVGBuilder element;
        entry.current()(element, document);
        texts.push_back({entry.id, element.toString()});
    }
    texts.insert(texts.end(), fixed_.begin(), fixed_.end());

    // What is written leads to what it refers to, which may be held back too, and may come before or after it.
    std::unordered_set<SVGId> wanted = referenced;
    for (const Fixed& entry : texts)
        if (!heldBack_.contains(entry.id)) collectReferences(entry.text, wanted);
    std::unordered_set<SVGId> read;
    for (bool more = !heldBack_.empty(); more;) {
        more = false;
        for (const Fixed& entry : texts) {
            if (!heldBack_.contains(entry.id) || !wanted.contains(entry.id) || !read.insert(entry.id).second) continue;
            const std::size_t before = wanted.size();
            collectReferences(entry.text, wanted);
            more |= wanted.size() > before;
        }
    }

    out << "<defs>";
    for (const Fixed& entry : texts)
        if (!heldBack_.contains(entry.id) || wanted.contains(entry.id)) out << entry.text;
    out << "</defs>";
}

}  // namespace zovella
