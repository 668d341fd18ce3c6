#include "engine/canvas/svg/svgidnumbers.h"

#include <unordered_map>
#include <vector>

#include "engine/canvas/svg/svgbuilder.h"

namespace zovella {
namespace {

/// Where a number that names an element lies in the document.
struct Span {
    std::size_t start, end;
};

/// The digits that `name`, which ends at `end` of `document`, ends with.
Span numberAtEnd(std::string_view document, std::size_t end) {
    std::size_t start = end;
    while (start > 0 && document[start - 1] >= '0' && document[start - 1] <= '9') --start;
    return {start, end};
}

/// The numbers of the ids that the start tag at `at` names or refers to, in the order they are written.
void collectNumbers(std::string_view document, std::size_t at, std::vector<Span>& numbers) {
    for (const auto& [name, text] : attributesOf(document.substr(at))) {
        // The attribute's text is " name='value'".
        const std::size_t valueStart = static_cast<std::size_t>(text.data() - document.data()) + name.size() + 3;
        const std::string_view value = text.substr(name.size() + 3, text.size() - name.size() - 4);
        if (name == "id" || ((name == "xlink:href" || name == "href") && value.starts_with('#')))
            numbers.push_back(numberAtEnd(document, valueStart + value.size()));
        for (std::size_t url = value.find("url(#"); url != value.npos; url = value.find("url(#", url + 5)) {
            const std::size_t close = value.find(')', url);
            if (close != value.npos) numbers.push_back(numberAtEnd(document, valueStart + close));
        }
    }
}

}  // namespace

std::string withIdsNumberedInOrder(std::string_view document) {
    std::vector<Span> numbers;
    // Text between elements holds no '<' of its own, so every '<' begins a tag.
    for (std::size_t at = document.find('<'); at != document.npos; at = document.find('<', at + 1)) {
        const char kind = at + 1 < document.size() ? document[at + 1] : '/';
        if (kind != '/' && kind != '?' && kind != '!') collectNumbers(document, at, numbers);
    }

    std::unordered_map<std::string_view, std::size_t> renumbered;
    std::string out;
    out.reserve(document.size());
    std::size_t copied = 0;
    for (const Span number : numbers) {
        if (number.start == number.end) continue;
        const std::string_view digits = document.substr(number.start, number.end - number.start);
        const std::size_t fresh = renumbered.try_emplace(digits, renumbered.size()).first->second;
        out.append(document.substr(copied, number.start - copied)).append(std::to_string(fresh));
        copied = number.end;
    }
    return out.append(document.substr(copied));
}

}  // namespace zovella
