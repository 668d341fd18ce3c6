#include "engine/canvas/svg/svgdefinitions.h"

#include <utility>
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
    fixed_.push_back({id, element.toString(), std::nullopt});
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

void SVGDefinitions::addCopy(SVGId id, const char* element, SVGId original, const char* transformAttribute,
                             std::string transform, bool whole) {
    if (!ids_.insert(id).second) return;
    fixed_.push_back({id, {}, Copy{element, original, transformAttribute, std::move(transform), whole}});
    noteAdded(id);
}

SVGId SVGDefinitions::copyOf(const char* element, SVGId original, const char* transformAttribute, std::string transform,
                             bool whole) {
    // A whole copy carries every stop, and thousands of labels in one font may take one brush.
    std::string key;
    if (whole) {
        key.append(element).append(idText(original)).append(" ").append(transform);
        if (const auto found = wholeCopies_.find(key); found != wholeCopies_.end()) return found->second;
    }
    const SVGId id = getUniqueId();
    addCopy(id, element, original, transformAttribute, std::move(transform), whole);
    if (whole) wholeCopies_.emplace(std::move(key), id);
    return id;
}

namespace {

/// What lies between the start tag that `text` begins with and the end tag of `element`.
std::string_view contentOf(std::string_view text, std::string_view element) {
    const std::size_t start = text.find('>');
    if (start == text.npos || text[start - 1] == '/') return {};
    const std::size_t end = text.rfind(std::string("</").append(element));
    return end == text.npos || end < start ? std::string_view() : text.substr(start + 1, end - start - 1);
}

}  // namespace

std::string SVGDefinitions::copyText(SVGId id, const Copy& copy, const std::unordered_map<SVGId, std::string>& texts) {
    SVGBuilder out;
    out.tag(copy.element, id);
    // A copy takes only the stops of its original in some viewers, and draws the gradient across the whole shape in
    // place of its coordinates, so it carries every attribute of the original itself.
    std::string kept;
    std::string_view content;
    bool refers = false;
    if (const auto original = texts.find(copy.original); original != texts.end()) {
        for (const auto& [name, text] : attributesOf(original->second)) {
            if (name == "id" || name == copy.transformAttribute) continue;
            kept += text;
            refers = refers || name == "xlink:href";
        }
        if (copy.whole && !refers) content = contentOf(original->second, copy.element);
    }
    if (!refers && content.empty()) out.href(idText(copy.original));
    (out << kept).av(copy.transformAttribute, copy.transform);
    if (!content.empty()) out.content() << content;
    return out.toString();
}

void SVGDefinitions::adopt(const SVGDefinitions& other, Size otherDocument) {
    if (&other == this) return;
    required_ |= other.required_;
    // Only what is taken over keeps being written only where referred to: what is here already is written as it was
    // added here.
    const auto onlyIfReferredThere = [&](SVGId id) {
        if (other.onlyIfReferred_.contains(id)) onlyIfReferred_.insert(id);
    };
    for (const Deferred& entry : other.deferredNow()) {
        if (ids_.contains(entry.id)) continue;
        // A paint stretched to its canvas, such as a ramp relative to its size, stays stretched to that canvas.
        add(entry.id, [definition = entry.current(), otherDocument](SVGBuilder& out, Size /*document*/) {
            definition(out, otherDocument);
        });
        onlyIfReferredThere(entry.id);
    }
    for (const Fixed& entry : other.fixed_) {
        if (!ids_.insert(entry.id).second) continue;
        fixed_.push_back(entry);
        onlyIfReferredThere(entry.id);
    }
}

void SVGDefinitions::write(kel::ostream& out, Size document, const std::unordered_set<SVGId>& referenced) const {
    if (ids_.empty() && !required_) return;
    std::unordered_map<SVGId, std::string> texts;
    std::vector<SVGId> order;
    for (const Deferred& entry : deferredNow()) {
        SVGBuilder element;
        entry.current()(element, document);
        texts.emplace(entry.id, element.toString());
        order.push_back(entry.id);
    }
    for (const Fixed& entry : fixed_) {
        if (!entry.copy) texts.emplace(entry.id, entry.text);
        order.push_back(entry.id);
    }
    for (const Fixed& entry : fixed_) {
        if (entry.copy) texts.emplace(entry.id, copyText(entry.id, *entry.copy, texts));
    }

    // What is written leads to what it refers to, which may be written only where referred to too, and may come before
    // or after it.
    std::unordered_set<SVGId> wanted = referenced;
    for (const SVGId id : order)
        if (!onlyIfReferred_.contains(id)) collectReferences(texts[id], wanted);
    std::unordered_set<SVGId> read;
    for (bool more = !onlyIfReferred_.empty(); more;) {
        more = false;
        for (const SVGId id : order) {
            if (!onlyIfReferred_.contains(id) || !wanted.contains(id) || !read.insert(id).second) continue;
            const std::size_t before = wanted.size();
            collectReferences(texts[id], wanted);
            more |= wanted.size() > before;
        }
    }

    out << "<defs>";
    for (const SVGId id : order)
        if (!onlyIfReferred_.contains(id) || wanted.contains(id)) out << texts[id];
    out << "</defs>";
}

}  // namespace zovella
