#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/canvas/svg/svgbuilder.h"

namespace kel {
class ostream;
}

namespace zovella {

/// Writes a definition that depends on the size of the document. It owns all that it reads.
using SVGSizedDefinition = std::function<void(SVGBuilder& out, Size document)>;

/// Something whose definition may still change.
class SVGDefinitionSource {
public:
    virtual ~SVGDefinitionSource() = default;

    /// The definition as things stand now.
    virtual SVGSizedDefinition getDefinition() const = 0;
};

/// The content of a document's "defs" block.
class SVGDefinitions {
public:
    void add(SVGId id, SVGBuilder& element);
    void add(SVGId id, SVGSizedDefinition definition);
    /// `source` is asked each time the definition is needed.
    void add(SVGId id, std::shared_ptr<const SVGDefinitionSource> source);
    /// A copy of the paint server `original`, an `element` here, that has `transform` in its attribute
    /// `transformAttribute` in place of its own. It takes the stops or the content of the original by reference, or
    /// is `whole`, with its own.
    void addCopy(SVGId id, const char* element, SVGId original, const char* transformAttribute, std::string transform,
                 bool whole = false);
    /// Adds such a copy with a fresh id and gives the id, or, for a `whole` copy made alike before, gives that one's.
    SVGId copyOf(const char* element, SVGId original, const char* transformAttribute, std::string transform,
                 bool whole);

    /// Makes `write` give a block even when there is nothing to put in it.
    void require() { required_ = true; }
    /// While set, what is added is written only where the document refers to it: the paints made while drawing is
    /// written as the image of its pixels are mostly never used, and may be thousands.
    void writeOnlyIfReferred(bool only) { addingOnlyIfReferred_ = only; }
    /// Whether some definition is written only where the document refers to it.
    bool writesSomeOnlyIfReferred() const { return !onlyIfReferred_.empty(); }

    /// Copies those of `other` that are not here yet. The copies depend on nothing that `other`'s canvas owns, and
    /// those that depend on the size of a document keep that of `other`'s, `otherDocument`.
    void adopt(const SVGDefinitions& other, Size otherDocument);

    /// Writes the block, with those written only if referred to that `referenced`, the ids that the drawing refers to,
    /// or the definitions written lead to.
    void write(kel::ostream& out, Size document, const std::unordered_set<SVGId>& referenced = {}) const;

private:
    struct Copy {
        const char* element;
        SVGId original;
        const char* transformAttribute;
        std::string transform;
        bool whole;
    };
    struct Fixed {
        SVGId id;
        std::string text;
        std::optional<Copy> copy;  ///< Takes the place of `text`, which is written when the document is.
    };
    struct Deferred {
        SVGId id;
        SVGSizedDefinition definition;
        std::shared_ptr<const SVGDefinitionSource> source;  ///< Takes the place of `definition`.

        SVGSizedDefinition current() const { return source ? source->getDefinition() : definition; }
    };

    /// The text of a copy, with the attributes of its original among `texts`.
    static std::string copyText(SVGId id, const Copy& copy, const std::unordered_map<SVGId, std::string>& texts);

    /// A copy to walk through, because asking a source can resolve a metal colour, which adds a definition.
    std::vector<Deferred> deferredNow() const { return deferred_; }

    std::vector<Deferred> deferred_;
    std::vector<Fixed> fixed_;
    std::unordered_set<SVGId> ids_;
    std::unordered_set<SVGId> onlyIfReferred_;
    std::unordered_map<std::string, SVGId> wholeCopies_;  ///< By original, element and transform.
    bool required_ = false, addingOnlyIfReferred_ = false;

    void noteAdded(SVGId id) {
        if (addingOnlyIfReferred_) onlyIfReferred_.insert(id);
    }
};

/// Adds to `ids` those of the definitions that `text` refers to.
void collectReferences(std::string_view text, std::unordered_set<SVGId>& ids);

}  // namespace zovella
