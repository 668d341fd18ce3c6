#pragma once

#include <string>
#include <vector>

#include "engine/axis/axislook.h"

class TextBox;
class ZVMLTable;

// Labels shown as a table. A column or row stands for an axis position when its style has the text "*!position".

namespace zovella {

/// The style text that makes a column or row stand for `position`.
std::string positionMarker(double position);

/// Fits the columns or rows of the labels to the scale, and puts the table against the axis.
void layoutLabelTable(ZVMLTable& table, const Axis& axis, const AxisLook& look);

/// A cell of a label table, and the axis value that it labels.
struct LabelCell {
    double value;
    const TextBox* box;
};

/// The cells that hold the labels of a horizontal or `vertical` axis, without those that the user has added.
std::vector<LabelCell> findLabelCells(ZVMLTable& table, bool vertical);

}  // namespace zovella
