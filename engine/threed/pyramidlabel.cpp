#include "engine/threed/pyramidlabel.h"

#include <algorithm>
#include <string_view>

#include "engine/kel/views.h"

namespace zovella {

void TextBoxPrototype::invalidate() {
    TextBoxImpl2::invalidate();
    for (TextBoxTemplate* label : labels_) label->invalidate();
}

int TextBoxPrototype::getWidth() const {
    int width = 0;
    for (const TextBoxTemplate* label : labels_) width = std::max(width, label->getWidth());
    return width;
}

int TextBoxPrototype::getHeight() const {
    int height = 0;
    for (const TextBoxTemplate* label : labels_) height = std::max(height, label->getHeight());
    return height;
}

const char* TextBoxTemplate::getText() const {
    const char* source = own_.text.empty() ? prototype_.getText() : own_.text.c_str();
    if (!*source || std::string_view(source) == "{none}") return nullptr;
    text_ = fill_(source);
    return text_.c_str();
}

TextBox* setLabel(TextBoxImpl2& box, const char* labelTemplate, const char* font, double fontSize, int fontColor) {
    constexpr std::string_view kSkip = "{skip}";
    if (kel::textOf(labelTemplate) != kSkip) box.setText(labelTemplate);
    if (font && font != kSkip) box.setFontStyle(font, 0);
    if (fontSize >= 0 && fontSize != NoValue) box.setFontSize(fontSize, 0);
    if (fontColor != kAutoColor) box.setFontColor(fontColor);
    return &box;
}

}  // namespace zovella
