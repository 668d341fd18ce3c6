#pragma once

#include <zovella/linelayer.h>

#include <deque>
#include <optional>
#include <vector>

#include "engine/xy/layerimpl.h"
#include "engine/xy/linehotspots.h"
#include "engine/xy/linestroker.h"
#include "engine/xy/multiline.h"
#include "engine/xy/splinestream.h"
#include "engine/xy/stepper.h"
#include "engine/xy/symbolscale.h"

namespace zovella {

/// The line and scatter layer, and the base of the layers that join the same points in other ways.
class LineLayerImpl : public virtual LineLayer, public LayerImpl {
public:
    explicit LineLayerImpl(const LineLook& look = {});

    void setDataCombineMethod(int) override {}
    void setSymbolScale(DoubleArray zDataX, ScaleType scaleTypeX, DoubleArray zDataY, ScaleType scaleTypeY) override;
    void setGapColor(int lineColor, int lineWidth) override;
    void setFastLineMode(bool fast) override { fastLineMode_ = fast; }
    void setImageMapWidth(int width) override { hotSpots_.setWidth(width); }
    MultiLine* getLine(int dataSet) override;

    void layoutLegend() override;
    void layoutChart() override;
    void paint() override;
    void beforeDataChange() override;

    void formatAttr(ZVParser& parser, const char* field, const DataItem& item) override;
    std::optional<LegendKey> getCustomKey(const DataSetImpl& dataSet) const override;
    void prepareImageMap() override;
    IntArray getImageMap(int dataSet, int item) final;
    bool isAinB(IntArray a, IntArray b) const override { return hotSpots_.nearlyWithin(a, b); }

protected:
    /// Turns the data points of a data set's line into the corners to draw. For a smooth line, `positions` has the
    /// `drawingPosition` of each point.
    virtual void shapeLine(int /*dataSet*/, MultiLine&, std::span<const int> /*positions*/) {}
    /// Learns, at layout, the directions in which the points of a smooth line, which are not kept, never turn back.
    virtual void settleCurve(const MonotonicityTracker& /*points*/) {}
    /// Where the points lie on the steps that join them, for a line drawn as steps.
    virtual std::optional<StepPlace> stepPlace() const { return std::nullopt; }
    /// How a smooth line bends as `shapeLine` makes it: what painting it point by point follows.
    virtual std::optional<SplineShape> splineShape() const { return std::nullopt; }
    /// The hot spot of an item that exists.
    virtual IntArray itemHotSpot(const DataSetImpl& dataSet, int item);
    /// The hot spot of a point that has a line to at least one side.
    virtual IntArray jointHotSpot(const LineJoint& joint) { return hotSpots_.alongJoint(joint); }

    /// Items are drawn from the last to the first on a reversed axis. This also turns a position back into its item.
    static int drawingPosition(int item, int count, bool reversed) { return reversed ? count - 1 - item : item; }
    bool bridgesGaps() const { return look_.gapColor != kTransparent; }

    LineHotSpots hotSpots_;

private:
    /// An item's x and y value; nothing when either is missing.
    std::optional<PointF> valueOf(const DataSetImpl& dataSet, int item) const {
        const PointF value{data().x(item), dataSet.getValue(item)};
        return value.x != NoValue && value.y != NoValue ? std::optional(value) : std::nullopt;
    }
    bool isDense() const;
    /// How the corners of a line are placed: the mapping of its data set, and whether the x axis runs backwards.
    struct Placement {
        ItemMapping mapping;
        bool reversed;
    };
    template <class Sink>
    void feedPoints(const DataSetImpl& dataSet, const Placement& placement, Sink& sink) const;
    /// Calls `feed` with a sink that passes the corners of the line to `sink`: the points it is given, or the steps
    /// through them.
    template <class Sink, class Feed>
    void feedCorners(Sink& sink, const Feed& feed) const;
    /// As `feedCorners`, and for a smooth line the pieces of its curve.
    template <class Sink, class Feed>
    void feedDrawnCorners(Sink& sink, const Feed& feed) const;
    /// At most how many corners the line of a data set of `points` points has.
    std::size_t cornersOf(std::size_t points) const {
        const std::optional<StepPlace> place = stepPlace();
        return place ? stepCornersOf(points, *place) : points;
    }
    /// The line of a data set, whose corners may be deferred.
    MultiLine& lineOf(int dataSet);
    /// Makes the deferred corners of a line.
    void makeLine(int dataSet, MultiLine& line);
    /// Hands a smooth line's points, which `feed` passes to a tracker, to `settleCurve`.
    template <class Feed>
    void settleCurveFrom(const Feed& feed);
    void layoutLine(const DataSetImpl& dataSet);
    void paintSymbolsAndLabels(DataSetImpl& dataSet);
    void paintPointLabel(const LabelStyle& style, const DataItem& item, Point centre, Size symbol);
    Rect visibleArea() const;
    std::optional<PointF> neighbourOf(const DataSetImpl& dataSet, int item, int step) const;

    LineLook look_;
    bool fastLineMode_ = false;
    SymbolScale symbolScale_;
    std::deque<MultiLine> lines_;  ///< Callers keep pointers to them.
    /// For each line whose corners are the data points, deferred until asked for, how they were placed at layout.
    std::vector<std::optional<Placement>> deferred_;
    std::vector<ItemMapping> mappings_;  ///< Of each data set, while hot spots are made.
};

}  // namespace zovella
