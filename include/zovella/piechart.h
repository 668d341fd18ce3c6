#pragma once

#include <zovella/basechart.h>

class TextBox;

namespace zovella {
class ZVParser;
}

/// One slice of a pie chart. What is set here overrides the chart's setting. It lives as long as its chart.
class Sector {
public:
    /// Moves the sector `distance` pixels away from the centre; -1 is a quarter of the radius.
    virtual void setExplode(int distance = -1) = 0;
    /// Sets the label's template; see `PieChart::setLabelFormat`. An empty one is the chart's, and " " hides the label.
    virtual void setLabelFormat(const char* formatString) = 0;
    /// Gives the label a style of its own, in which nothing of the chart's label style remains, and returns its box.
    virtual TextBox* setLabelStyle(const char* font = nullptr, double fontSize = 8, int fontColor = kTextColor) = 0;
    /// Sets the label's distance from the rim; see `PieChart::setLabelPos`. A colour of -1 leaves it as it is.
    virtual void setLabelPos(int pos, int joinLineColor = -1) = 0;
    /// Sets the label's `PieLabelLayout` and its distance from the rim; -1 is the chart's.
    virtual void setLabelLayout(int layoutMethod, int pos = -1) = 0;
    /// Sets the line between the sector and its label; -1 is the chart's colour or width.
    virtual void setJoinLine(int joinLineColor, int joinLineWidth = -1) = 0;
    /// Sets the colours of the sector, its edge and its join line; -1 leaves one as it is.
    virtual void setColor(int color, int edgeColor = -1, int joinLineColor = -1) = 0;
    /// Sets the `SectorShading` and the edge; -1 leaves a setting as it is.
    virtual void setStyle(int shadingMethod, int edgeColor = -1, int edgeWidth = -1) = 0;

    // These have a meaning once the chart has been laid out.

    /// The `shape` and `coords` attributes of an HTML area over the top face, which in a donut reaches across the hole
    /// to the centre. Null for a sector without a value. The text is valid until the next call on this sector.
    virtual const char* getImageCoor(int offsetX = 0, int offsetY = 0) = 0;
    /// The same for the label; null when none is shown.
    virtual const char* getLabelCoor(int offsetX = 0, int offsetY = 0) = 0;
    /// The sector's share of the total, from 0 to 100.
    virtual double getPercent() const = 0;

protected:
    ~Sector() = default;
};

/// A pie or a donut, flat or in 3D. Angles are degrees clockwise from 12 o'clock, and all measures are pixels.
class PieChart : public virtual BaseChart {
public:
    /// A chart of the given size; see `setBackground` for the rest. Release it with `destroy()`.
    static PieChart* create(int width, int height, int bgColor = kBackgroundColor, int edgeColor = kTransparent,
                            int raisedEffect = 0);

    /// Sets the centre and the radius.
    virtual void setPieSize(int x, int y, int r) = 0;
    /// Sets the centre and the radii of the rim and the hole, in either order.
    virtual void setDonutSize(int x, int y, int r, int r2) = 0;
    /// Gives the pie a thickness (-1: a twentieth of the chart's height) and tilts it back by `angle` (-1: 45 degrees).
    /// In shadow mode the pie stays round, and `angle` is the direction in which its thickness shows.
    virtual void set3D(int depth = -1, double angle = -1, bool shadowMode = false) = 0;
    /// Like the other `set3D`, but raises each sector by a height of its own above the common thickness.
    virtual void set3D(DoubleArray depths, double angle = 45, bool shadowMode = false) = 0;
    /// Sets the `SectorShading` and the edge of all sectors; -1 leaves a setting as it is.
    virtual void setSectorStyle(int shadingMethod, int edgeColor = -1, int edgeWidth = -1) = 0;
    /// Sets where the first sector begins, and the direction in which the others follow.
    virtual void setStartAngle(double startAngle, bool clockwise = true) = 0;
    /// Moves a sector (-1: each one) away from the centre. A distance of -1 is a quarter of the radius. Moves add up.
    virtual void setExplode(int sectorNo = -1, int distance = -1) = 0;
    /// Moves a run of sectors as one piece. The run may wrap past the last sector; one that is the whole pie stays.
    virtual void setExplodeGroup(int startSector, int endSector, int distance = -1) = 0;

    /// Sets the labels' template. Its fields are {label}, {value}, {percent}, {sector} and those of `addExtraField`.
    virtual void setLabelFormat(const char* formatString) = 0;
    /// Sets the labels' font and returns the box that they are all copied from.
    virtual TextBox* setLabelStyle(const char* font = nullptr, double fontSize = 8, int fontColor = kTextColor) = 0;
    /// Puts the labels around the pie, `pos` outside the rim or, when it is negative, inside; -1 follows the radius.
    /// Adding 32768 puts them in side columns. A colour of -1 gives join lines to side labels only.
    virtual void setLabelPos(int pos, int joinLineColor = -1) = 0;
    /// Sets the `PieLabelLayout` and the labels' distance from the rim. Side labels stay between the two bounds as far
    /// as they fit; -1 is the chart's edge.
    virtual void setLabelLayout(int layoutMethod, int pos = -1, int topBound = -1, int bottomBound = -1) = 0;
    /// Sets the lines between the sectors and their labels; a width of -1 leaves it as it is.
    virtual void setJoinLine(int joinLineColor, int joinLineWidth = -1) = 0;
    /// Sets the colours of the sectors' edges and the join lines; -1 leaves one as it is.
    virtual void setLineColor(int edgeColor, int joinLineColor = -1) = 0;

    /// The other `setData`, for `count` values and as many labels or none.
    virtual void setData(int count, const double* data, const char* const* labels = nullptr) = 0;
    /// Replaces the sectors with one for each value, sized by its magnitude; `NoValue` leaves one out. The labels name
    /// the sectors, also in the legend. Both arrays are copied. Earlier sectors stay valid, but are no longer shown.
    virtual void setData(DoubleArray data, StringArray labels = {}) = 0;
    /// The sector of a data index; null when there is none.
    virtual Sector* sector(int sectorNo) = 0;
    /// The same as `sector`.
    virtual Sector* getSector(int sectorNo) = 0;

    // For the engine's own use.

    /// Fills in a template for a sector; empty when there is none. The text is valid until the parser is used again.
    virtual const char* formatLabel(zovella::ZVParser* parser, int sectorNo) const = 0;
};
