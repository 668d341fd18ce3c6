#pragma once

#include <zovella/owned.h>
#include <zovella/textbox.h>

#include <climits>
#include <string>

#include "engine/kel/geometry.h"

class TTFText;

namespace zovella {

/// The settings of a plain text box.
struct TextBoxSettings {
    int x = 0, y = 0;            ///< The alignment point while the size is automatic, else the top-left corner.
    int width = 0, height = 0;   ///< Below 1: automatic.
    int edgeColor = kAutoColor;  ///< `kAutoColor`: the fill colour.
    int fillColor = kTransparent;
    int raisedEffect = 0;
    std::string text;
    std::string font;
    int fontIndex = 0;
    double fontHeight = 8, fontWidth = 0;  ///< 0 or less: equal to the other one.
    double angle = 0;
    bool vertical = false;
    int fontColor = kTextColor;
    int alignment = kCenter;
    int truncateWidth = 0;  ///< Below 1: none.
    int maxLines = INT_MAX;
    Margins margins{-1, -1, -1, -1};  ///< Negative: automatic.
};

/// The plain text box of data labels and legends. It is laid out once, which turns its automatic margins, size and
/// position into fixed ones; later changes to the text or the font have no effect. A copy is not yet laid out.
class TextBoxImpl : public virtual TextBox {
public:
    TextBoxImpl();
    TextBoxImpl(const TextBoxImpl& other);
    TextBoxImpl& operator=(const TextBoxImpl& other);
    ~TextBoxImpl() override;

    const TextBoxSettings& settings() const { return settings_; }
    /// Pixel measures written here must lie within `kel::limitPixels`, as the setters keep them.
    TextBoxSettings& settings() { return settings_; }

    void setPos(int x, int y) override;
    void setSize(int width, int height) override;
    void setBackground(int color, int edgeColor = kAutoColor, int raisedEffect = 0) override;
    void setText(const char* text) override;
    void setAlignment(int alignment) override { settings_.alignment = alignment; }
    void setFontStyle(const char* font, int fontIndex = 0) override;
    void setFontSize(double fontHeight, double fontWidth = 0) override;
    void setFontAngle(double angle, bool vertical = false) override;
    void setFontColor(int color) override { settings_.fontColor = color; }
    using TextBox::setMargin;
    void setMargin(int left, int right, int top, int bottom) override;
    void setWidth(int width) override;
    void setHeight(int height) override;
    void setTruncate(int maxWidth, int maxLines = 1) override;

    int getLeftX() const override { return settings_.x; }
    int getTopY() const override { return settings_.y; }
    int getWidth() const override { return settings_.width; }
    int getHeight() const override { return settings_.height; }
    /// What the margins leave of the box, once it is laid out.
    Size contentSize() const {
        const Margins& m = settings_.margins;
        return {settings_.width - m.left - m.right, settings_.height - m.top - m.bottom};
    }
    const char* getText() const override { return settings_.text.c_str(); }
    double getFontHeight() const override;
    double getFontWidth() const override;
    double getTextAngle() const override { return settings_.angle; }
    int getRaisedEffect() const override { return settings_.raisedEffect; }
    const char* getImageCoor(int offsetX = 0, int offsetY = 0) override;
    IntArray getPreciseCoor(int* buffer) const override;

    /// Does nothing while the text is empty, or a second time.
    virtual void layout(DrawArea* canvas);
    void paint(DrawArea* canvas) override { paint(canvas, 0, 0); }
    void paint(DrawArea* canvas, int offsetX, int offsetY) override;
    /// Paints the background and the border alone.
    void paintBox(DrawArea* canvas, int offsetX, int offsetY) const;

protected:
    /// `INT_MAX` asks for no limit, and has become `kel::kMaxPixels` on being stored.
    static bool limitsWidth(int maxWidth);

    /// Gives each automatic dimension the size of `content` and the margins, growing from the alignment point.
    void fitAround(Size content);

    TextBoxSettings settings_;
    std::string imageMapText_;

private:
    int getRaisedMargin(int width) const override { return width; }

    Owned<TTFText> laidOutText_;
};

}  // namespace zovella
