#pragma once

#include <memory>
#include <string>

#include "engine/canvas/shape.h"
#include "engine/chart/legendboximpl.h"

class Layer;

namespace zovella {

class DataSetImpl;

/// The text of a data set's legend entry.
class LayerLegend final : public LegendText {
public:
    LayerLegend(Layer& layer, int dataSet) : layer_(layer), dataSet_(dataSet) {}

    std::string getText(const char* format, int escapeMode) override;

private:
    Layer& layer_;
    int dataSet_;
};

/// Hands an icon over to the canvas, and gives the mark-up that shows it.
std::string registerIcon(DrawArea& canvas, std::unique_ptr<Shape> icon);

/// A data set's legend key as a shape that mark-up can show. It is as large as the keys of the legend.
class LayerIcon : public Shape {
public:
    explicit LayerIcon(const DataSetImpl& dataSet) : dataSet_(dataSet) {}

    int getWidth() const override { return getLegend().getPreferredKeyWidth(); }
    int getHeight() const override { return getLegend().getPreferredKeyHeight(); }
    void paintAt(DrawArea* canvas, int x, int y) const override;

protected:
    LegendBoxImpl& getLegend() const;

    const DataSetImpl& dataSet_;
};

}  // namespace zovella
