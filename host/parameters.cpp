/*
 * Copies host arguments into C++ storage that lives as long as its holder, so a pointer given to a
 * method must not be kept after the call.
 */
#include "host/parameters.h"

namespace zovella::glue {

TextHolder::TextHolder(TAVLstring string) : text(CopyText(string)) {}
TextHolder::~TextHolder() = default;

PathHolder::PathHolder(TAVLfolderItem item) : isNil(item == nullptr), path(UnixFilePath(item)) {}
PathHolder::~PathHolder() = default;

bool PathHolder::admit() const {
    if (isNil) raiseNilObject("folderitem is nil");
    return !isNil;
}

template <class Element>
ArrayHolder<Element>::ArrayHolder(TAVLarray array, std::vector<Element> (*copy)(TAVLarray)) : elements_(copy(array)) {}

template <class Element>
ArrayHolder<Element>::~ArrayHolder() = default;

template class ArrayHolder<int>;
template class ArrayHolder<double>;

TextArrayHolder::TextArrayHolder(TAVLarray array, std::vector<std::string> (*copy)(TAVLarray), const char* forEmpty)
    : texts_(copy(array)) {
    pointers_.reserve(texts_.size());
    // `texts_` is complete and never changes again, so these pointers stay valid; a later change
    // to it could leave them dangling.
    for (const std::string& text : texts_) pointers_.push_back(text.empty() ? forEmpty : text.c_str());
}

TextArrayHolder::~TextArrayHolder() = default;

}  // namespace zovella::glue
