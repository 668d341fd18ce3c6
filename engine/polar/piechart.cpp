/*
 * Turns a list of values into the sectors of a pie or donut, with their labels, legend entries and
 * image map areas. The setters record a shape and a chart-wide style, and what callers leave open
 * is mostly resolved at layout. Laying out the legend computes each sector's fraction; laying out
 * the chart turns the fractions into geometry, merges the chart's style into the sectors and
 * places the labels, so it has to come second. Painting and the image map then read what layout
 * left in the sectors. The text of labels, legend entries and links comes from `formatLabel`.
 */
#include <zovella/drawarea.h>
#include <zovella/piechart.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>

#include "engine/canvas/recordasimage.h"
#include "engine/canvas/shape.h"
#include "engine/chart/basechartimpl.h"
#include "engine/chart/imagemap.h"
#include "engine/chart/labelfont.h"
#include "engine/chart/legendboximpl.h"
#include "engine/chart/zvparser.h"
#include "engine/kel/convert.h"
#include "engine/polar/pielabels.h"
#include "engine/polar/piepainter.h"

namespace zovella {
namespace {

using kel::limitPixels;

constexpr int kUnset = SectorStyle::kUnset;
constexpr double kDefaultViewDegrees = 45;

// Fills in the text when the legend asks for it. It refers to its sector by index, so an entry
// whose sector is gone yields an empty text and not a dangling pointer.
class SectorLegend final : public LegendText {
public:
    SectorLegend(const PieChart& chart, int index) : chart_(chart), index_(index) {}

    std::string getText(const char* format, int escapeMode) override {
        ZVParser parser(format, escapeMode);
        return chart_.formatLabel(&parser, index_);
    }

private:
    const PieChart& chart_;
    int index_;
};

class PieChartImpl final : public PieChart, public BaseChartImpl {
public:
    PieChartImpl() { labelStyle_.setBackground(kAutoColor); }

    void setPieSize(int x, int y, int r) override { setDonutSize(x, y, r, 0); }

    void setDonutSize(int x, int y, int r, int r2) override {
        shape_.center = limitPoint(x, y);
        // The radii may come in either order, and the outer one is at least 1: 40 and 100 give a
        // hole of 40 in a disc of 100.
        shape_.radius = limitPixels(std::max({r, r2, 1}));
        shape_.innerRadius = limitPixels(std::max(std::min(r, r2), 0));
    }

    void set3D(int depth, double angle, bool shadowMode) override {
        // A depth left open becomes a twentieth of the chart's height, so 15 for 300, and at least
        // 1, since a height below 20 would divide to 0.
        shape_.depth = depth == kUnset ? std::max(getHeight() / 20, 1) : limitPixels(depth);
        setView(angle == kUnset && depth == 0 ? 0 : angle, shadowMode);
    }

    void set3D(DoubleArray depths, double angle, bool shadowMode) override {
        shape_.sectorDepths = kel::toVector(depths);
        setView(angle, shadowMode);
    }

    void setSectorStyle(int shadingMethod, int edgeColor, int edgeWidth) override {
        style_.update({.shading = shadingMethod, .edgeColor = edgeColor, .edgeWidth = edgeWidth});
    }

    void setStartAngle(double startAngle, bool clockwise) override {
        // The direction is folded into the start angle: 90 stays 90 when clockwise and becomes
        // -270 otherwise, which is the same place on the circle. No other field set here records
        // the direction.
        shape_.startDegrees = kel::normalizeDegrees(startAngle) - (clockwise ? 0 : 360);
    }

    void setExplode(int sectorNo, int distance) override { setExplodeGroup(sectorNo, sectorNo, distance); }

    void setExplodeGroup(int startSector, int endSector, int distance) override {
        shape_.explodeGroups.push_back({startSector, endSector, distance});
    }

    void setLabelFormat(const char* formatString) override { labelStyle_.setText(formatString); }

    TextBox* setLabelStyle(const char* font, double fontSize, int fontColor) override {
        return setLabelFont(labelStyle_, font, fontSize, fontColor);
    }

    void setLabelPos(int pos, int joinLineColor) override {
        style_.labelLayout = kCircleLayout;
        style_.setCodedLabelPos(pos);
        style_.joinLineColor = joinLineColor;
    }

    void setLabelLayout(int layoutMethod, int pos, int topBound, int bottomBound) override {
        style_.labelLayout = layoutMethod;
        style_.labelPos = limitPixels(pos);
        topBound_ = topBound;
        bottomBound_ = bottomBound;
    }

    void setJoinLine(int joinLineColor, int joinLineWidth) override {
        style_.joinLineColor = joinLineColor;
        // A width of -1 is what callers pass when they give only a colour, and lines that thin would not be drawn at
        // all, so it leaves the width as it is.
        style_.update({.joinLineWidth = joinLineWidth});
    }

    void setLineColor(int edgeColor, int joinLineColor) override {
        style_.update({.edgeColor = edgeColor, .joinLineColor = joinLineColor});
    }

    void setData(int count, const double* data, const char* const* labels) override {
        setData({count, data}, {count, labels});
    }

    void setData(DoubleArray data, StringArray labels) override;
    Sector* sector(int sectorNo) override { return findSector(sectorNo); }
    Sector* getSector(int sectorNo) override { return findSector(sectorNo); }
    const char* formatLabel(ZVParser* parser, int sectorNo) const override;

private:
    void onLayoutLegend() override;
    void onLayoutChart() override;
    void onPaint() override;
    const char* onGetHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                  int offsetY) override;
    /// Whether the sectors outnumber the pixels of the rim that they lie side by side along.
    bool outnumbersRimPixels() const;

    int sectorCount() const { return static_cast<int>(sectors_.size()); }
    SectorImpl* findSector(int index) const {
        return index >= 0 && index < sectorCount() ? sectors_[index].get() : nullptr;
    }

    void setView(double degrees, bool shadowMode) {
        shape_.viewDegrees = degrees == kUnset ? kDefaultViewDegrees : degrees;
        // The surfaces are sorted by angles that derive from this one.
        if (!std::isfinite(kel::toRadians(degrees))) shape_.viewDegrees = 0;
        shape_.shadowMode = shadowMode;
    }

    void computeFractions();
    void computeGeometry();
    void resolveLabelDefaults();
    void completeSector(int index);

    SectorList sectors_;
    SectorList replacedSectors_;  // Callers may still hold them.
    PieShape shape_;
    SectorStyle style_{.shading = kDefaultShading,
                       .edgeColor = kSameAsMainColor,
                       .edgeWidth = 1,
                       .labelLayout = kCircleLayout,
                       .joinLineWidth = 1};
    TextBoxImpl labelStyle_;  // Its text is the labels' template.
    int topBound_ = kUnset, bottomBound_ = kUnset;
};

void PieChartImpl::setData(DoubleArray data, StringArray labels) {
    std::ranges::move(sectors_, std::back_inserter(replacedSectors_));
    // Moving has left null pointers behind, which must go before new indices are taken from
    // `sectorCount`.
    sectors_.clear();
    const auto names = kel::elements(labels);
    for (const double value : kel::elements(data)) {
        const int index = sectorCount();
        // The values decide the number of sectors: one without a label gets an empty name, and
        // surplus labels are ignored.
        sectors_.push_back(std::make_unique<SectorImpl>(value, index < std::ssize(names) ? names[index] : "", index));
    }
}

const char* PieChartImpl::formatLabel(ZVParser* parser, int sectorNo) const {
    const SectorImpl* sector = findSector(sectorNo);
    if (!sector || !parser) return "";
    const Formatter* formatter = getFormatter();
    const auto answer = [&](const char* field) {
        const std::string_view name = field;
        if (name == "label" || name == "dataSetName")
            parser->replaceAttr(sector->name);
        else if (name == "value")
            parser->replaceNumber(*formatter, sector->value);
        else if (name == "percent")
            parser->replaceNumber(*formatter, sector->getPercent(), "2");
        else if (name == "sector" || name == "dataSet")
            parser->replaceNumber(*formatter, sectorNo);
        else
            formatCustomAttr(parser, formatter, -1, sectorNo, field);
    };
    // The pointer leads into text that the parser holds, so callers have to use or copy it before
    // the parser is filled again or goes away.
    return parser->fill(formatter, answer).c_str();
}

void PieChartImpl::computeFractions() {
    // Negative values take up room by their size and missing ones take none: 30, -10 and a missing
    // value give the fractions 0.75, 0.25 and 0.
    const auto weight = [](const SectorImpl& sector) { return sector.hasValue() ? std::abs(sector.value) : 0; };
    double total = 0;
    for (const auto& sector : sectors_) total += weight(*sector);
    // When nothing has any weight the sectors share the circle evenly, four of them getting 0.25
    // each, which also avoids dividing by 0.
    for (const auto& sector : sectors_)
        sector->share.fraction = total == 0 ? 1.0 / sectorCount() : weight(*sector) / total;
}

void PieChartImpl::onLayoutLegend() {
    // Comes before the early return because `computeGeometry` needs the fractions even in a chart
    // without a legend.
    computeFractions();
    LegendBoxImpl* legend = findLegend();
    if (!legend) return;
    for (int i = 0; i < sectorCount(); ++i) {
        const SectorImpl& sector = *sectors_[i];
        if (!sector.hasValue() || sector.name.empty()) continue;
        legend->addEntry(std::min(LegendBoxImpl::positionOfSeries(i), LegendBoxImpl::kHiddenKey - 1),
                         std::make_unique<SectorLegend>(*this, i), sector.color, 0, nullptr);
    }
}

void PieChartImpl::computeGeometry() {
    std::vector<SectorShare> shares;
    for (const auto& sector : sectors_) shares.push_back(sector->share);
    const std::vector<SectorGeometry> geometries = layOutSectors(shape_, shares);
    // Sectors without a value don't count here, so a single value among several gaps still makes
    // for a lone sector.
    const bool oneValue = std::ranges::count_if(sectors_, &SectorImpl::hasValue) == 1;
    for (int i = 0; i < sectorCount(); ++i) {
        sectors_[i]->geometry = geometries[i];
        sectors_[i]->alone = oneValue;
    }
}

// Fills in what callers left open, according to the layout method. The results go into the chart's
// own settings, so a later layout finds them already set.
void PieChartImpl::resolveLabelDefaults() {
    const bool side = style_.labelLayout == kSideLayout;
    TextBoxSettings& label = labelStyle_.settings();
    if (label.text.empty()) label.text = side ? "{label} ({percent}%)" : "&label&\n&percent&%";
    if (label.fillColor == kAutoColor) label.fillColor = side ? kSameAsMainColor : kTransparent;
    if (style_.labelPos == kUnset) style_.labelPos = side ? kel::toInt(shape_.radius * 0.35) : shape_.radius / 10;
    if (style_.joinLineColor == kUnset) style_.joinLineColor = side ? kLineColor : kTransparent;
}

/// Gives a sector what it inherits from the chart, and its label's text.
void PieChartImpl::completeSector(int index) {
    SectorImpl& sector = *sectors_[index];
    // The chart's style goes in first and the sector's own settings on top of it, so whatever the
    // sector leaves unset comes from the chart.
    const SectorStyle ownStyle = std::exchange(sector.style, style_);
    sector.style.update(ownStyle);

    // A sector can have its own template and yet no label style of its own. The template has to be
    // read before the chart's label box replaces the sector's, text included.
    const std::string& ownFormat = sector.labelBox.settings().text;
    ZVParser parser(ownFormat.empty() ? labelStyle_.settings().text : ownFormat, kAmpersandFields);
    if (!sector.hasOwnLabelStyle()) sector.labelBox = labelStyle_;
    sector.labelBox.setText(formatLabel(&parser, index));
}

void PieChartImpl::onLayoutChart() {
    resolveLabelDefaults();
    computeGeometry();
    for (int i = 0; i < sectorCount(); ++i) {
        SectorImpl& sector = *sectors_[i];
        if (!sector.hasValue()) continue;
        sector.makeMainColor(*canvas());
        completeSector(i);
        if (sector.showsLabel()) placeSectorLabel(sector, *canvas());
    }
    // Side labels can be kept apart only once they have their places, hence after the loop. Open
    // bounds become the top and bottom of the chart.
    arrangeSideLabels(sectors_, shape_, topBound_ == kUnset ? 0 : topBound_,
                      bottomBound_ == kUnset ? getHeight() : bottomBound_);
}

void PieChartImpl::onPaint() {
    std::optional<RecordAsImage> image;
    // With more sectors than rim pixels, vector output would fill up with shapes too thin to tell
    // apart, so the drawing is recorded as an image.
    if (canvas()->hasVectorOutput() && outnumbersRimPixels()) image.emplace(*canvas());
    paintSectors(sectors_, *canvas());
    for (const auto& sector : sectors_) {
        if (sector->showsLabel()) paintSectorLabel(*sector, *canvas());
    }
    // Comes last so that the labels are part of the image too.
    if (image) image->finish();
}

bool PieChartImpl::outnumbersRimPixels() const {
    std::int64_t shown = 0;
    double rim = 0;
    for (const auto& sector : sectors_) {
        if (!sector->isShown()) continue;
        ++shown;
        const PieRadii outer = sector->geometry.outer;
        // Approximates an ellipse's perimeter by pi times the sum of its radii: 100 and 50 give
        // about 471. The cast makes the sum a floating-point one. The longest rim counts.
        rim = std::max(rim, kel::pi * (static_cast<double>(outer.x) + outer.y));
    }
    return outnumbersPixels(shown, rim);
}

const char* PieChartImpl::onGetHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                            int offsetX, int offsetY) {
    constexpr std::string_view kDefaultQuery = "sector={sector}&label={label}&value={value}&percent={percent}";
    if (sectors_.empty() || isMapDisabled(kel::textOf(url))) return nullptr;
    // URL and query are joined before any field is filled in, so both may contain fields. The link
    // and the attributes need a parser each, because their escaping differs and both texts are in
    // use at once.
    ZVParser linkParser(urlJoin(kel::textOf(url), combineQuery(kel::textOf(queryFormat), kDefaultQuery)), kEscapeUrl);
    ZVParser attributeParser(extraAttr, kEscapeHtml);

    kel::ostrstream& out = outputStream();
    // The text that is returned lives in this stream, so clearing it here ends the life of an
    // earlier result.
    out.clear();
    for (int i = 0; i < sectorCount(); ++i) {
        SectorImpl& sector = *sectors_[i];
        if (!sector.isShown()) continue;
        const char* link = formatLabel(&linkParser, i);
        const char* attributes = formatLabel(&attributeParser, i);
        for (const char* shape : {sector.getImageCoor(offsetX, offsetY), sector.getLabelCoor(offsetX, offsetY)}) {
            // A sector and its label become separate areas with the same link; a missing or empty
            // shape is passed over.
            if (shape && *shape) makeHTMLImageMap(out, shape, link, attributes);
        }
    }
    return out.ensureNullTerminated();
}

}  // namespace
}  // namespace zovella

PieChart* PieChart::create(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    return zovella::createChart<zovella::PieChartImpl>(width, height, bgColor, edgeColor, raisedEffect);
}
