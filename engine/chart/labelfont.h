#pragma once

#include <zovella/textbox.h>

namespace zovella {

/// Gives the text box that labels are copied from a font, a font size in points and a colour, as the `setLabelStyle`
/// operations of axes and charts take them, and returns the box.
inline TextBox* setLabelFont(TextBox& box, const char* font, double fontSize, int fontColor) {
    box.setFontStyle(font);
    box.setFontSize(fontSize);
    box.setFontColor(fontColor);
    return &box;
}

/// The same, with the angle of the text in degrees counter-clockwise.
inline TextBox* setLabelFont(TextBox& box, const char* font, double fontSize, int fontColor, double fontAngle) {
    setLabelFont(box, font, fontSize, fontColor);
    box.setFontAngle(fontAngle);
    return &box;
}

}  // namespace zovella
