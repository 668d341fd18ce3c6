#pragma once

#include <zovella/constants.h>
#include <zovella/owned.h>
#include <zovella/textbox.h>

#include <optional>
#include <string>

#include "engine/kel/geometry.h"

class TTFText;

namespace zovella {

/// The cascading text box of titles, axis labels, marks and table cells. What it leaves unset comes from its default
/// box, and so on up to the root style. Its text is laid out for one canvas, when first needed and again after a
/// change.
class TextBoxImpl2 : public virtual TextBox {
public:
    // Given to a setter, these make the setting inherited again. For a font size or an angle it is `NoValue`.
    static constexpr int kUnset = kNotGiven;
    static constexpr int kUnsetColor = -3;

    /// A box with nothing set. Without a canvas it can serve only as a style.
    explicit TextBoxImpl2(DrawArea* canvas);
    /// Takes the settings and the canvas, but not the z order, the container or the corner radii.
    TextBoxImpl2(const TextBoxImpl2& other);
    TextBoxImpl2& operator=(const TextBoxImpl2&) = delete;
    ~TextBoxImpl2() override;

    /// The style at the end of every cascade, in which everything is set.
    static const TextBoxImpl2& root();
    virtual const TextBoxImpl2* getDefault() const { return &root(); }

    /// Anchors the box: its `alignment` point lies on (x, y), moved by the offset of `setPos`. With an alignment of -1
    /// that is the text's alignment point along an automatic dimension, and the left or top edge along a given one.
    virtual void setOrigin(int x, int y, int alignment);
    void setPos(int x, int y) override;
    void setSize(int width, int height) override;
    void setBackground(int color, int edgeColor = kAutoColor, int raisedEffect = 0) override;
    void setText(const char* text) override;
    void setAlignment(int alignment) override { own_.alignment = alignment; }
    void setFontStyle(const char* font, int fontIndex = 0) override;
    void setFontSize(double fontHeight, double fontWidth = 0) override;
    void setFontAngle(double angle, bool vertical = false) override;
    void setFontColor(int color) override { own_.fontColor = color; }
    using TextBox::setMargin;
    void setMargin(int left, int right, int top, int bottom) override;
    void setWidth(int width) override;
    void setHeight(int height) override;
    void setTruncate(int maxWidth, int maxLines = 1) override;
    /// Forgets the laid-out text. A change to a default box does not do this for the boxes that inherit from it.
    virtual void invalidate();

    // The settings as the cascade gives them.
    const char* getText() const override { return own_.text.c_str(); }
    const char* getFont() const;
    int getFontIndex() const;
    double getFontHeight() const override;
    double getFontWidth() const override;
    /// From 0 to 360.
    double getTextAngle() const override;
    bool getVertical() const;
    int getTextColor() const;
    int getAlignment() const;
    int getMaxLines() const;
    virtual int getMaxWidth() const;
    /// The nearest wrap width in the cascade, unless that is the root's.
    std::optional<int> findMaxWidth() const;
    int getFillColor() const;
    int getEdgeColor() const;
    int getRaisedEffect() const override;
    int getGivenOffsetX() const;
    int getGivenOffsetY() const;
    int getGivenWidth() const;
    int getGivenHeight() const;
    /// Negative where automatic.
    Margins getGivenMargins() const;

    // The box as it is laid out.
    Margins getMargins() const;
    /// Whether it has no text or no canvas.
    bool isEmpty() const;
    /// Null without a canvas.
    TTFText* getTextImpl() const;
    DrawArea* getDrawArea() const { return canvas_; }
    int getLeftX() const override;
    int getTopY() const override;
    int getWidth() const override;
    int getHeight() const override;
    IntArray getPreciseCoor(int* buffer) const override;
    const char* getImageCoor(int offsetX = 0, int offsetY = 0) override;

    void paint(DrawArea* canvas) override { paint(canvas, 0, 0); }
    /// Paints once with another alignment.
    virtual void paint(DrawArea* canvas, int alignment);
    void paint(DrawArea* canvas, int offsetX, int offsetY) override;
    /// Paints the background and the border alone.
    void paintBox(DrawArea* canvas, int x, int y, int width, int height) const;

protected:
    static constexpr int kNoAnchorAlignment = -1;

    /// What the box itself was given.
    struct Settings {
        std::string text;
        int offsetX = kUnset, offsetY = kUnset;
        int width = kUnset, height = kUnset;
        Point anchor;
        int anchorAlignment = kNoAnchorAlignment;
        int leftMargin = kUnset, rightMargin = kUnset, topMargin = kUnset, bottomMargin = kUnset;
        std::string font;  ///< Set together with `fontIndex`.
        int fontIndex = kUnset;
        double fontHeight = 8;  ///< Set together with `fontWidth`.
        double fontWidth = NoValue;
        bool vertical = false;  ///< Set together with `angle`.
        double angle = NoValue;
        int fontColor = kUnsetColor;
        int alignment = kUnset;
        int maxWidth = kUnset, maxLines = kUnset;
        int edgeColor = kUnsetColor, fillColor = kUnsetColor;
        int raisedEffect = kUnset;
    };

    /// The box after `box` in this box's cascade. It matters where a style is shared by several cascades.
    virtual const TextBoxImpl2* nextInCascade(const TextBoxImpl2& box) const { return box.getDefault(); }

    Settings own_;
    std::string imageMapText_;

private:
    int getRaisedMargin(int width) const override { return width == 0 ? 0 : width + 1; }
    /// The first box of the cascade in which `setting` is not `unset`.
    template <class T>
    const TextBoxImpl2& provider(T Settings::*setting, T unset) const;
    int inherited(int Settings::*setting, int unset = kUnset) const;
    /// The point of the box that lies on the anchor, along a dimension that was given as `givenExtent`.
    int getAnchorAlignment(int givenExtent) const;
    IntArray getSlantedOutline(Rect box, int* buffer) const;

    DrawArea* canvas_;
    mutable Owned<TTFText> laidOutText_;
};

}  // namespace zovella
