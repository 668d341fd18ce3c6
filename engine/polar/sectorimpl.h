#pragma once

#include <zovella/piechart.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/chart/textboximpl.h"
#include "engine/polar/piegeometry.h"

namespace zovella {

/// The settings that a pie chart has for all its sectors, and each sector for itself.
struct SectorStyle {
    static constexpr int kUnset = -1;
    /// A label position above this asks for the side layout, with the distance in these bits.
    static constexpr int kLabelPosMask = 0x7FFF;

    int shading = kUnset;
    int edgeColor = kUnset, edgeWidth = kUnset;
    int labelLayout = kUnset, labelPos = kUnset;
    int joinLineColor = kUnset, joinLineWidth = kUnset;

    /// Takes those settings of `changes` that are set.
    void update(const SectorStyle& changes);
    /// Stores a label position, and the side layout if the position asks for it.
    void setCodedLabelPos(int pos);
};

/// A sector's data and settings, and what the chart's layout makes of them.
class SectorImpl final : public Sector {
public:
    SectorImpl(double dataValue, const char* dataLabel, int index);

    void setExplode(int distance) override { share.explodeDistance = distance; }
    void setLabelFormat(const char* formatString) override { labelBox.setText(formatString); }
    TextBox* setLabelStyle(const char* font, double fontSize, int fontColor) override;
    void setLabelPos(int pos, int joinLineColor) override;
    void setLabelLayout(int layoutMethod, int pos) override;
    void setJoinLine(int joinLineColor, int joinLineWidth) override;
    void setColor(int fillColor, int edgeColor, int joinLineColor) override;
    void setStyle(int shadingMethod, int edgeColor, int edgeWidth) override;
    const char* getImageCoor(int offsetX, int offsetY) override;
    const char* getLabelCoor(int offsetX, int offsetY) override;
    double getPercent() const override { return 100 * share.fraction; }

    bool hasValue() const { return value != NoValue; }
    /// False also for a sector that came too late for the chart's one layout.
    bool isShown() const { return hasValue() && geometry.outer.x > 0; }
    bool showsLabel() const;
    bool hasOwnLabelStyle() const { return !(labelBox.settings().fontHeight < 0); }
    /// An edge without width takes the sector's own colour.
    int visibleEdgeColor() const { return style.edgeWidth < 1 ? kSameAsMainColor : style.edgeColor; }
    /// Makes `kSameAsMainColor` stand for this sector's colour.
    void makeMainColor(DrawArea& canvas) const;

    double value;
    std::string name;
    int color;
    SectorShare share;
    SectorStyle style;
    /// Its text is the sector's own template before the layout, and the finished label after it.
    TextBoxImpl labelBox;

    SectorGeometry geometry;
    bool alone = false;       ///< The only sector with a value fills the pie, whatever its share.
    Point joinPoint{-1, -1};  ///< Where the join line leaves the rim.

private:
    std::string imageCoor_;
};

using SectorList = std::vector<std::unique_ptr<SectorImpl>>;

}  // namespace zovella
