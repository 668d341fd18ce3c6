#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/chart/textboximpl2.h"

// The labels of a pyramid's layers, and the chart-wide styles that they inherit.

namespace zovella {

class TextBoxTemplate;

/// The style and the template that a column of labels shares. It is never painted, and measures as the largest label.
class TextBoxPrototype final : public TextBoxImpl2 {
public:
    TextBoxPrototype(DrawArea* canvas, int alignment) : TextBoxImpl2(canvas) { setAlignment(alignment); }

    /// The label is borrowed until `detachAll`.
    void attach(TextBoxTemplate& label) { labels_.push_back(&label); }
    void detachAll() { labels_.clear(); }

    void invalidate() override;
    int getWidth() const override;
    int getHeight() const override;

private:
    std::vector<TextBoxTemplate*> labels_;
};

/// A label whose text is its own template, or else its prototype's, filled in.
class TextBoxTemplate final : public TextBoxImpl2 {
public:
    using Fill = std::function<std::string(const char* labelTemplate)>;

    TextBoxTemplate(TextBoxPrototype& prototype, Fill fill)
        : TextBoxImpl2(prototype.getDrawArea()), prototype_(prototype), fill_(std::move(fill)) {
        prototype.attach(*this);
    }

    const TextBoxImpl2* getDefault() const override { return &prototype_; }
    /// Null without a template, and for "{none}".
    const char* getText() const override;
    bool isVisible() const { return !isEmpty() && getTextColor() != kTransparent; }

private:
    const TextBoxPrototype& prototype_;
    Fill fill_;
    mutable std::string text_;
};

/// Applies the arguments of a pyramid's label setter, skipping those that mean "as it is", and returns the box.
TextBox* setLabel(TextBoxImpl2& box, const char* labelTemplate, const char* font, double fontSize, int fontColor);

}  // namespace zovella
