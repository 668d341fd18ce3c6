#pragma once

#include "engine/chart/textboximpl.h"

namespace zovella {

/// The box that data labels are copied from. Its text is their template, and a transparent font switches them off.
class LabelStyle : public TextBoxImpl {
public:
    static constexpr int kAutoAlignment = -1;

    /// Starts switched off.
    LabelStyle() {
        settings_.fontColor = kTransparent;
        settings_.alignment = kAutoAlignment;
    }

    bool isOn() const { return settings_.fontColor != kTransparent; }
    int alignment() const { return settings_.alignment; }

    void setFormat(const char* format) {
        setText(format);
        if (!isOn()) setFontColor(kTextColor);
    }
};

}  // namespace zovella
