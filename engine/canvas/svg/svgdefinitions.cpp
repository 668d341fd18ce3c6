#include "engine/canvas/svg/svgdefinitions.h"

#include "engine/kel/ostream.h"

namespace zovella {

void SVGDefinitions::add(SVGId id, SVGBuilder& element) {
    if (ids_.insert(id).second) fixed_.push_back({id, element.toString()});
}

void SVGDefinitions::add(SVGId id, SVGSizedDefinition definition) {
    if (ids_.insert(id).second) deferred_.push_back({id, std::move(definition), nullptr});
}

void SVGDefinitions::add(SVGId id, std::shared_ptr<const SVGDefinitionSource> source) {
    if (ids_.insert(id).second) deferred_.push_back({id, nullptr, std::move(source)});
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
    out << "<defs>";
    for (const Deferred& entry : deferredNow()) {
        SVGBuilder element;
        entry.current()(element, document);
        out << element.toString();
    }
    for (const Fixed& entry : fixed_) out << entry.text;
    out << "</defs>";
}

}  // namespace zovella
