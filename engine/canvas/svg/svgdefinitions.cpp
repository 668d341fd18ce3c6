#include "engine/canvas/svg/svgdefinitions.h"

#include "engine/kel/ostream.h"

#include <utility>
#include <vector>

namespace zovella {

void SVGDefinitions::add(SVGId id, SVGBuilder& element) {
    if (ids_.insert(id).second) fixed_.push_back({id, element.toString(), std::nullopt});
}

void SVGDefinitions::add(SVGId id, SVGSizedDefinition definition) {
    if (ids_.insert(id).second) deferred_.push_back({id, std::move(definition), nullptr});
}

void SVGDefinitions::add(SVGId id, std::shared_ptr<const SVGDefinitionSource> source) {
    if (ids_.insert(id).second) deferred_.push_back({id, nullptr, std::move(source)});
}

void SVGDefinitions::addCopy(SVGId id, const char* element, SVGId original, const char* transformAttribute,
                             std::string transform) {
    if (ids_.insert(id).second)
        fixed_.push_back({id, {}, Copy{element, original, transformAttribute, std::move(transform)}});
}

std::string SVGDefinitions::copyText(SVGId id, const Copy& copy, const std::unordered_map<SVGId, std::string>& texts) {
    SVGBuilder out;
    out.tag(copy.element, id);
    // A copy takes only the stops of its original in some viewers, and draws the gradient across the whole shape in
    // place of its coordinates, so it carries every attribute of the original itself.
    std::string kept;
    bool refers = false;
    if (const auto original = texts.find(copy.original); original != texts.end()) {
        for (const auto& [name, text] : attributesOf(original->second)) {
            if (name == "id" || name == copy.transformAttribute) continue;
            kept += text;
            refers = refers || name == "xlink:href";
        }
    }
    if (!refers) out.href(idText(copy.original));
    (out << kept).av(copy.transformAttribute, copy.transform);
    return out.toString();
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
}

void SVGDefinitions::write(kel::ostream& out, Size document) const {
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
    out << "<defs>";
    for (const SVGId id : order) out << texts[id];
    out << "</defs>";
}

}  // namespace zovella
