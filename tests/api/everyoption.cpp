// Builds a chart of any kind from a seed, reaching every setter of the public interface with random, valid and now
// and then extreme arguments. What it reaches, class by class:
//
// | Class             | Setters drawn                                                                              |
// |-------------------|--------------------------------------------------------------------------------------------|
// | BaseChart         | setBackground (any colour, edge, raised or lighting effect), setBorder, setRoundedFrame,   |
// |                   | setDropShadow (any colour, offsets, blur), setWallpaper, setBgImage, setAntiAlias,         |
// |                   | setColors (but the array from entry 0, which is the list's; also the ready-made palettes), |
// |                   | setColor, setDefaultFonts, setFontTable, setNumberFormat, setMonthNames, setWeekDayNames,  |
// |                   | setAMPM, setSearchPath (with an image file named by its name alone), setTransparentColor,  |
// |                   | setSize after creation, addTitle (both), addText, addLine, addTable, addLegend, addLegend2, |
// |                   | addExtraField                                                                              |
// | canvas output     | setPaletteMode, setDitherMethod, setInterlace, setAntiAliasText                            |
// | colours           | plain, translucent, transparent, palette, dashLineColor, patternColor (pixels, file),      |
// |                   | gradientColor (both), linearGradientColor and radialGradientColor (two colours, stops,     |
// |                   | periodic), halfColor, adjustBrightness, metalColor, xZoneColor, yZoneColor, and the        |
// |                   | canvas's lighting colours (linear and radial)                                              |
// | effects           | glassEffect, softLighting, barLighting, cylinderEffect, phongLighting, raised widths       |
// | TextBox, Box      | setText, setPos, setSize, setBackground, setRoundedCorners, setFontStyle (and font index), |
// |                   | setFontSize, setFontAngle (and vertical), setFontColor, setMargin (both), setWidth,        |
// |                   | setHeight, setMaxWidth, setTruncate, setAlignment, setZOrder, mark-up                      |
// | LegendBox         | setCols, setReverse, setLineStyleKey, setKeySize, setKeySpacing, setKeyBorder, addKey      |
// |                   | (both, with an icon)                                                                       |
// | ZVMLTable         | setText, setCell, getColStyle, getRowStyle, getStyle, appendCol, appendRow, insertCol,     |
// |                   | insertRow, setPos                                                                          |
// | Line              | setColor, setWidth, setPos, setZOrder                                                      |
// | XYChart           | setPlotArea, swapXY, setXAxisOnTop, setYAxisOnRight, setAxisAtOrigin, syncYAxis, addAxis,  |
// |                   | setClipping, setTrimData, packPlotArea, every add...Layer, addInterLineLayer,              |
// |                   | addContourLayer, and addLayer of a layer of every kind made by its own create              |
// | PlotArea          | setBackground, set4QBgColor, setAltBgColor, setGridColor, setGridWidth, setGridAxis,       |
// |                   | moveGridBefore                                                                             |
// | Axis              | setLabelStyle, setLabelFormat, setMultiFormat (both), setFormatCondition, setLabelGap,     |
// |                   | setLabels (texts and numbers), addLabel, setLabelStep (and offsets), makeLabelTable,       |
// |                   | setTitle, setTitlePos, setColors, setTickLength (both), setTickWidth, setTickColor,        |
// |                   | setWidth, setLength (also of the axes around a plot area, which the chart sets itself),    |
// |                   | setMargin, setTopMargin, setIndent, setTickOffset, setLabelOffset, setOffset,              |
// |                   | setAutoScale, setRounding, setTickDensity, setMinTickInc, setReverse, every form of        |
// |                   | setLinearScale, setLogScale and setDateScale, addMark, addZone, setVisible; syncAxis and   |
// |                   | copyAxis between the axes of an XY chart                                                   |
// | Mark              | setValue, setMarkColor, setLineWidth, setDrawOnTop, setAlignment, setBackground            |
// | Layer             | set3D (both), setLineWidth, setBorderColor, setLegend, setLegendOrder,                     |
// |                   | setDataCombineMethod, addDataSet, addDataGroup, addExtraField (both), setUseYAxis2,        |
// |                   | setUseYAxis, setBaseLine, setXData (both), alignLayer, setDataLabelFormat,                 |
// |                   | setDataLabelStyle, setAggregateLabelFormat, setAggregateLabelStyle, addCustomDataLabel,    |
// |                   | addCustomAggregateLabel, addCustomGroupLabel, moveFront, moveBack                          |
// | DataSet           | setDataName, setDataColor, setLineWidth, setDataSymbol (built-in, polygon, canvas, file),  |
// |                   | setDataLabelFormat, setDataLabelStyle, setUseYAxis2, setUseYAxis                           |
// | LineLayer & kin   | setSymbolScale (one axis and both), setGapColor, setFastLineMode; SplineLayer setTension,  |
// |                   | setMonotonicity; StepLineLayer setAlignment                                                |
// | BarLayer          | setBarGap, setBarWidth, setMinLabelSize, setBarShape (built-in and polygon), setIconSize,  |
// |                   | setOverlapRatio                                                                            |
// | AreaLayer         | setMinLabelSize, setGapColor                                                               |
// | box layers        | setDataGap, setDataWidth; HLOCLayer setColorMethod (and lead value); BoxWhiskerLayer       |
// |                   | setBoxColors, setBoxColor, setWhiskerBrightness; addBoxWhiskerLayer2, addBoxLayer,         |
// |                   | candlesticks                                                                               |
// | TrendLayer        | setRegressionType, addConfidenceBand, addPredictionBand                                    |
// | VectorLayer       | setVector, setArrowHead (both), setArrowStem, setArrowAlignment, setIconSize,              |
// |                   | setVectorMargin                                                                            |
// | InterLineLayer    | setGapColor, between lines, trend lines and marks                                          |
// | ContourLayer      | setZData, setZBounds, setSmoothInterpolation, setContourColor, setContourWidth,            |
// |                   | setExactContour, setColorAxis                                                              |
// | ColorAxis         | setColorGradient, setAxisPos, setLevels, setCompactAxis, setAxisBorder, setBoundingBox,    |
// |                   | setBoxMargin (both), setRoundedCorners, setLength, and the Axis setters above              |
// | PieChart, Sector  | setPieSize, setDonutSize, set3D (both), setSectorStyle, setStartAngle, setExplode,         |
// |                   | setExplodeGroup, setLabelFormat, setLabelStyle, setLabelPos, setLabelLayout, setJoinLine,  |
// |                   | setLineColor; each Sector setter                                                           |
// | PolarChart        | setPlotArea, setPlotAreaBg, setGridColor, setGridStyle, setStartAngle, every layer kind;   |
// |                   | AngularAxis setAngle, setLabelStyle, setLabelGap, setReverse, setLabels (both),            |
// |                   | setLinearScale (both), addLabel, addZone (both); the radial axis's setAngle and the Axis   |
// |                   | setters above                                                                              |
// | PolarLayer        | setAngles, setBorderColor, setLineWidth, setDataSymbol, setSymbolScale, data labels,       |
// |                   | setCloseLoop, setGapColor, setTension, setVector, arrows                                   |
// | AngularMeter      | setMeter, addRing, addRingSector, setCap, addZone (both), and the BaseMeter setters        |
// | LinearMeter       | setMeter, setRail, addZone                                                                 |
// | BaseMeter         | addPointer (and MeterPointer setColor, setShape, setPos), setScale (all three), addLabel,  |
// |                   | setLabelStyle, setLabelPos, setLabelFormat, setTickLength, setLineWidth, setMeterColors    |
// | PyramidChart      | setPyramidSize, setConeSize, setFunnelSize, the labels, setJoinLineGap, setPyramidSides,   |
// |                   | setViewAngle, setGradientShading, setLighting, setJoinLine, setLayerGap, setLayerBorder;   |
// |                   | each PyramidLayer setter                                                                   |
// | ThreeDChart       | setPlotRegion, setViewAngle, setPerspective, setZAxisPos, setColorAxis, setWallVisibility, |
// |                   | setWallColor, setWallThickness, setWallGrid, the three axes                                |
// | SurfaceChart      | setInterpolation, setLighting, setShadingMode, setSurfaceAxisGrid, setSurfaceDataGrid,     |
// |                   | setContourColor, setBackSideBrightness, setBackSideColor, setBackSideLighting              |
// | ThreeDScatter     | addScatterGroup, setDataSymbol (all four), setDropLine, setLegendIcon                      |
// | MultiChart        | addChart of any other kind, with its own frame and shadow; setMainChart                    |
// | FinanceChart      | setMargins, setPlotAreaStyle, setPlotAreaBorder, setLegendStyle, setXAxisStyle,            |
// |                   | setYAxisStyle, setAxisOnRight, setLogScale, setPercentageAxis, addPlotAreaTitle, every     |
// |                   | price layer, overlay and indicator pane, addOHLCLabel, the caller's own series             |
// |                   | (addLineIndicator, addBarIndicator and their second forms) with addThreshold               |
// | picture files     | PNG, JPEG, GIF and WBMP, for wallpapers, patterns, symbols and mark-up; also a BMP file,   |
// |                   | which the canvas reads as GIF and so refuses: it stands for a picture that fails to load   |
// | data              | walks, noise, waves, extreme values and a missing value; and from a stream of their own,   |
// |                   | which leaves every other choice its value: walks in steps small against their range, many  |
// |                   | missing values a series (single and in runs), and line, spline, step and area layers of    |
// |                   | 4,000 to 100,000 points                                                                    |
// | reach             | from a third stream, which leaves the choices of both others their values: the setters     |
// |                   | above that neither of them drew; polar, XY scatter, box and vector, 3D scatter and finance |
// |                   | series of 4,001 to 100,000 points in place of the short ones drawn; and in any text,       |
// |                   | letters that the fonts lack (Arabic, Japanese, Devanagari, emoji) or what text pasted from |
// |                   | pages and chat programs carries (non-breaking, zero-width and ideographic spaces, joiners, |
// |                   | soft hyphens, variation selectors, bidi marks, combining marks, tabs, line ends)           |
//
// Not drawn: getters, image maps, JSON and metrics, which paint nothing, and the layout calls (layout, layoutLegend,
// layoutAxes) for the same reason; the makers of data (ArrayMath, RanSeries, RanTable, FinanceSimulator, makePolygon),
// which paint nothing and whose numbers reach the same setters as the data drawn; setters meant for the engine itself,
// so marked in their headers (Axis setRefPos, setOrientation, setIntersection, setDefaultAutoScale, setEnumScale,
// syncLayout; BaseChart setContainer, addDrawObj; TextBox setContainer, copy; ZVMLTable setOrigin; PlotArea moveFront
// and moveBack; the layers' init, addSingleValueDataSet and layout calls); direct canvas drawing and the dynamic layer,
// which the canvas tests sweep; the viewport manager and the viewer's calls, which paint nothing of a chart; the
// process-wide font search paths, which would change every chart that the process makes after them and so the seeds
// that follow; and the forms that take a pointer and a count in place of an array, and the colour arguments of the
// charts' create other than the XY chart's, which reach the same code as the forms drawn.

#include "tests/api/everyoption.h"

#include <zovella/angularaxis.h>
#include <zovella/arealayer.h>
#include <zovella/axis.h>
#include <zovella/barlayer.h>
#include <zovella/boxlayers.h>
#include <zovella/chart.h>
#include <zovella/coloraxis.h>
#include <zovella/contourlayer.h>
#include <zovella/dataset.h>
#include <zovella/drawarea.h>
#include <zovella/interlinelayer.h>
#include <zovella/legendbox.h>
#include <zovella/linelayer.h>
#include <zovella/mark.h>
#include <zovella/meter.h>
#include <zovella/multichart.h>
#include <zovella/palettes.h>
#include <zovella/piechart.h>
#include <zovella/plotarea.h>
#include <zovella/polarchart.h>
#include <zovella/polarlayer.h>
#include <zovella/pyramidchart.h>
#include <zovella/surfacechart.h>
#include <zovella/textbox.h>
#include <zovella/threedscatterchart.h>
#include <zovella/trendlayer.h>
#include <zovella/vectorlayer.h>
#include <zovella/xychart.h>
#include <zovella/zvmltable.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <random>
#include <set>
#include <source_location>

#include "api/finance/financechart.h"
#include "api/wrappers/chart.h"
#include "engine/kel/views.h"
#include "tests/support/bytes.h"
#include "tests/support/tempfile.h"

namespace zovella::test {
namespace {

/// Files that go when the process ends.
struct OwnFiles {
    std::vector<std::string> paths;
    ~OwnFiles() {
        for (const std::string& path : paths) std::remove(path.c_str());
    }
};

/// Small picture files, one of each kind that the canvas writes, written once for the process. Wallpapers, patterns,
/// symbols and mark-up read all but the BMP file, which stands for a picture that fails to load.
const std::vector<std::string>& pictureFiles() {
    static const OwnFiles files = [] {
        const Owned<DrawArea> canvas(DrawArea::create());
        canvas->setSize(12, 10, 0xF2B134);
        canvas->circle(6, 5, 4, 3, 0x2F6DB5, 0xE8684A);
        OwnFiles made;
        for (const char* kind : {"png", "jpg", "gif", "bmp", "wbmp"}) {
            made.paths.push_back(test::tempPath(std::string("any-option.") + kind));
            canvas->out(made.paths.back().c_str());
        }
        return made;
    }();
    return files.paths;
}

/// The random choices of one chart.
class Dice {
public:
    /// A `mute` stream makes no optional choice.
    Dice(unsigned seed, const std::set<long>& off, std::vector<long>& taken, bool mute = false)
        : own_{std::mt19937(seed), {}}, off_(off), taken_(taken), mute_(mute) {}
    Dice(const Dice&) = delete;
    Dice& operator=(const Dice&) = delete;

    int pick(int count) { return static_cast<int>(random()() % static_cast<unsigned>(count)); }
    /// True with the probability `p`, unless the choice is among those turned off. A choice is named by its line and
    /// by how many were made on that line before it, which keeps the names of the others when one is turned off.
    bool chance(double p, std::source_location where = std::source_location::current()) {
        const long line = where.line();
        const long name = line * kChoicesALine + from_->madeOn[line]++;
        const bool taken = std::uniform_real_distribution(0.0, 1.0)(random()) < p && !mute_ && !off_.contains(name) &&
                           !off_.contains(line);
        if (taken) taken_.push_back(name);
        return taken;
    }
    /// A number from `least` to `most`, or `least` when the range is empty, as it is for the smallest charts.
    int integer(int least, int most) { return std::uniform_int_distribution(least, std::max(least, most))(random()); }
    double real(double least, double most) {
        return std::uniform_real_distribution(least, std::max(least, most))(random());
    }
    template <class T>
    T of(std::initializer_list<T> choices) {
        return choices.begin()[pick(static_cast<int>(choices.size()))];
    }
    int rgb() { return static_cast<int>(random()() & 0xFFFFFF); }
    const char* picture() { return pictureFiles()[static_cast<std::size_t>(pick(5))].c_str(); }
    /// Draws from the stream of `other` until `drawOwn`, with its count of the choices made on a line.
    void drawFrom(Dice& other) { from_ = &other.own_; }
    void drawOwn() { from_ = &own_; }
    /// The next number of its own stream, which stays to be drawn.
    unsigned next() const { return std::mt19937(own_.random)(); }

private:
    struct Stream {
        std::mt19937 random;
        std::map<long, long> madeOn;
    };
    std::mt19937& random() { return from_->random; }

    Stream own_;
    Stream* from_ = &own_;
    const std::set<long>& off_;
    std::vector<long>& taken_;
    bool mute_;
};

/// The seed of the shape stream, apart from the main stream's but made from the same seed.
unsigned shapeSeedOf(unsigned seed) { return seed * 2654435761U ^ 0x5A17E5EDU; }
/// The seed of the reach stream, apart from both.
unsigned reachSeedOf(unsigned seed) { return seed * 2246822519U ^ 0x3C6EF372U; }

/// What one chart's settings draw from, and what its arrays and borrowed objects are kept in.
class Maker {
public:
    Maker(unsigned seed, const std::set<long>& off, bool withReach, AnyChart& made)
        : any(seed, off, made.taken),
          shape(shapeSeedOf(seed), off, made.taken),
          reach(reachSeedOf(seed), off, made.taken, !withReach),
          made_(made) {}

    Dice any;
    /// The data shapes added after the rest: a stream of their own, so that each choice `any` makes keeps its value
    /// and a seed's chart changes only where this stream picks a new shape.
    Dice shape;
    /// The settings, texts and long series added after the shapes, from a third stream for the same reason: neither
    /// `any` nor `shape` draws otherwise for them.
    Dice reach;

    /// While it lives, `any` and `shape` draw from the reach stream, so that the helpers that draw from them can make
    /// the arguments of a reach setting, and neither stream draws for it, however deep the helpers nest.
    class Reaching {
    public:
        explicit Reaching(Maker& m) : m_(m) {
            if (m_.reaching_++ > 0) return;
            m_.any.drawFrom(m_.reach);
            m_.shape.drawFrom(m_.reach);
        }
        ~Reaching() {
            if (--m_.reaching_ > 0) return;
            m_.any.drawOwn();
            m_.shape.drawOwn();
        }
        Reaching(const Reaching&) = delete;
        Reaching& operator=(const Reaching&) = delete;

    private:
        Maker& m_;
    };

    DoubleArray keep(std::vector<double> values) { return kel::view(doubles_.emplace_back(std::move(values))); }
    IntArray keep(std::vector<int> values) {
        const std::vector<int>& kept = ints_.emplace_back(std::move(values));
        return {static_cast<int>(kept.size()), kept.data()};
    }
    StringArray keep(std::vector<std::string> texts) {
        std::vector<const char*>& pointers = pointers_.emplace_back();
        for (const std::string& text : strings_.emplace_back(std::move(texts))) pointers.push_back(text.c_str());
        return {static_cast<int>(pointers.size()), pointers.data()};
    }
    template <class T>
    T* borrow(std::shared_ptr<T> object) {
        made_.kept.push_back(object);
        return object.get();
    }

    // Data

    /// A series of `count` values of one of several shapes, with now and then a gap or an extreme value.
    std::vector<double> values(int count) {
        std::vector<double> out(static_cast<std::size_t>(count));
        const int form = any.pick(4);
        const double scale = any.of({1.0, 100.0, 1e-3, 1e6, any.real(-1000, 1000)});
        double walk = any.real(-50, 50);
        const auto found = drawnOf_.find(count);
        const int drawn = found == drawnOf_.end() ? count : found->second;
        for (int i = 0; i < count; ++i) {
            Dice& from = i < drawn ? any : shape;
            walk += from.real(-5, 5);
            const double v = form == 0   ? walk
                             : form == 1 ? from.real(0, 100)
                             : form == 2 ? std::sin(i / 3.0) * 50 + 60
                                         : from.real(-100, 100);
            out[static_cast<std::size_t>(i)] = v * scale;
        }
        if (shape.chance(0.04)) walkInSmallSteps(out, scale);
        if (shape.chance(0.04)) missMany(out);
        if (any.chance(0.15) && count > 0) out[static_cast<std::size_t>(any.pick(count))] = NoValue;
        if (any.chance(0.03) && count > 0)
            out[static_cast<std::size_t>(any.pick(count))] = any.of({1e300, -1e300, 0.0});
        if (count == longFor_ && longLength_ > count) return longValues(longLength_);
        return out;
    }
    /// A series of `count` values from the reach stream, to stand in for a short one that `any` drew.
    std::vector<double> longValues(int count) {
        std::vector<double> out(static_cast<std::size_t>(count));
        const int form = reach.pick(3);
        const double scale = reach.of({1.0, 100.0, 1e-3});
        double walk = reach.real(-50, 50);
        for (int i = 0; i < count; ++i) {
            walk += reach.real(-5, 5);
            const double v = form == 0 ? walk : form == 1 ? reach.real(0, 100) : std::sin(i / 300.0) * 50 + 60;
            out[static_cast<std::size_t>(i)] = v * scale;
        }
        if (reach.chance(0.2)) out[static_cast<std::size_t>(reach.pick(count))] = NoValue;
        return out;
    }
    /// While it lives, now and then, each series of the `count` values that a layer draws is replaced by one of 4,001
    /// to 100,000 values from the reach stream, once `any` has drawn the short one as before.
    class Lengthening {
    public:
        Lengthening(Maker& m, int count) : m_(m) {
            if (count < 2 || !m.reach.chance(0.04)) return;
            m.longFor_ = count;
            m.longLength_ = m.reach.chance(0.3) ? m.reach.integer(30000, 100000) : m.reach.integer(4001, 20000);
        }
        ~Lengthening() { m_.longFor_ = -1, m_.longLength_ = 0; }
        Lengthening(const Lengthening&) = delete;
        Lengthening& operator=(const Lengthening&) = delete;

    private:
        Maker& m_;
    };
    /// How many items a series of `count` values has, once a `Lengthening` has had its say.
    int lengthOf(int count) const { return count == longFor_ && longLength_ > count ? longLength_ : count; }
    /// Mostly a handful of points, sometimes none, one, or many.
    int length() {
        if (any.chance(0.03)) return any.integer(1000, 4000);
        if (any.chance(0.08)) return any.pick(2);
        return any.integer(2, 40);
    }
    /// A walk whose steps are small against its range, so that a dense line zigzags within a pixel or so.
    void walkInSmallSteps(std::vector<double>& out, double scale) {
        const double step = shape.of({1e-3, 1e-2, 0.1, 1.0});
        const double waves = shape.real(0, 4);
        double walk = 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            walk += shape.real(-step, step);
            const double along = static_cast<double>(i) / static_cast<double>(std::max<std::size_t>(out.size(), 1));
            out[i] = (std::sin(along * waves * 6.283) * 50 + walk) * scale;
        }
    }
    /// Missing values all along the series, single or in runs, which cut a line into many short pieces.
    void missMany(std::vector<double>& out) {
        if (out.size() < 3) return;
        const int count = static_cast<int>(out.size());
        const int gaps = shape.integer(2, std::max(2, count / shape.of({4, 20, 60})));
        for (int i = 0; i < gaps; ++i) {
            const int at = shape.integer(0, count - 1);
            const int run = shape.chance(0.7) ? 1 : shape.integer(2, 6);
            for (int j = at; j < std::min(count, at + run); ++j) out[static_cast<std::size_t>(j)] = NoValue;
        }
    }
    /// Now and then a line's `count` stretched to thousands of points; the points past `count` take their values from
    /// the shape stream, so that `any` draws what it drew for `count`.
    int stretched(int count) {
        if (count < 2 || !shape.chance(0.04)) return count;
        const int longer = shape.chance(0.3) ? shape.integer(30000, 100000) : shape.integer(4001, 20000);
        drawnOf_[longer] = count;
        return longer;
    }
    DoubleArray series(int count) { return keep(values(count)); }
    DoubleArray positive(int count) {
        std::vector<double> out = values(count);
        for (double& v : out) v = std::abs(v) + 1;
        return keep(std::move(out));
    }
    std::vector<std::string> labelTexts(int count) {
        std::vector<std::string> out;
        for (int i = 0; i < count; ++i) out.push_back(any.chance(0.7) ? "L" + std::to_string(i) : text());
        return out;
    }

    // Texts and fonts

    std::string text() {
        static constexpr const char* kTexts[] = {
            "Sales",
            "Revenue by quarter",
            "Q3 <*color=E8684A*>up<*/*> 12%",
            "Plain, <*font=bold,color=2F6DB5*>bold and blue<*/font*>, plain",
            "CO<*font,sub*>2<*/font*> per m<*font,super*>2<*/font*>",
            "Two<*br*>lines",
            "Total<*advanceTo=80*>1,204",
            "<*img=@Star(5),width=12,color=F2B134*> Best",
            "<*img=@Square,width=9,color=2F6DB5*> key",
            "<*block,maxwidth=90,truncate=2*>A long remark that is wrapped and cut off after a line or two<*/*>",
            "Déjà vu ÀÉÎÕÜ ß ñ",
            "Ελληνικά и кириллица",
            "5 < 6 & 7 > 3 \"quoted\" 'single'",
            "{value|2}",
            "",
            " ",
            "A very long title text that runs across much of the chart and perhaps beyond its edge",
        };
        std::string chosen = kTexts[any.pick(static_cast<int>(std::size(kTexts)))];
        if (any.chance(0.05)) chosen = "<*img=" + std::string(any.picture()) + "*> " + chosen;
        if (reach.chance(0.05)) chosen = pasted(chosen);
        return chosen;
    }
    /// `text` with letters that the fonts lack, or with what text pasted from pages and chat programs carries: odd
    /// spaces, joiners, marks, tabs and line ends. A piece goes at either end, at a space outside mark-up, or in
    /// place of every such space.
    std::string pasted(std::string text) {
        static constexpr const char* kPieces[] = {
            "\u0645\u0628\u064A\u0639\u0627\u062A",  // Arabic
            "\u58F2\u4E0A\u9AD8",                    // Japanese
            "\u092C\u093F\u0915\u094D\u0930\u0940",  // Devanagari
            "\U0001F4C8 \U0001F44D\U0001F3FD",       // emoji, one with a skin tone
            "\u2764\uFE0F",                          // a variation selector
            "\u00A0",
            "\u200B",
            "\u200D",
            "\u200C",
            "\u2060",
            "\uFEFF",
            "\u00AD",
            "\u200E",
            "\u200F",
            "\u202Bx\u202C",  // bidi marks and an embedding
            "e\u0301",
            "a\u0308\u0323",  // combining marks
            "\t",
            "\r\n",
            "\n",
            "\u3000",
        };
        const std::string piece = kPieces[reach.pick(static_cast<int>(std::size(kPieces)))];
        std::vector<std::size_t> spaces;
        for (std::size_t i = 0, depth = 0; i < text.size(); ++i) {
            if (text.compare(i, 2, "<*") == 0) ++depth;
            if (text.compare(i, 2, "*>") == 0 && depth > 0) --depth;
            if (text[i] == ' ' && depth == 0) spaces.push_back(i);
        }
        switch (spaces.empty() ? reach.pick(2) : reach.pick(4)) {
            case 0: return piece + text;
            case 1: return text + piece;
            case 2:
                return text.replace(spaces[static_cast<std::size_t>(reach.pick(static_cast<int>(spaces.size())))], 1,
                                    piece);
            default:
                for (auto at = spaces.rbegin(); at != spaces.rend(); ++at) text.replace(*at, 1, piece);
                return text;
        }
    }
    const char* font() {
        return any.of<const char*>({nullptr, "", "normal", "bold", "italic", "boldItalic", "Arial", "Arial Bold",
                                    "Times New Roman", "Times New Roman Bold Italic", "Courier New", "Courier New Bold",
                                    "DejaVuSans.ttf", "Arial;DejaVuSans.ttf", "No Such Font", "font4"});
    }
    double fontSize() { return any.chance(0.05) ? any.of({0.5, 40.0, 72.0}) : any.real(6, 16); }
    double angle() { return any.chance(0.6) ? 0 : any.of({90.0, -90.0, 45.0, 180.0, any.real(-360, 360)}); }
    const char* keepText(std::string text) { return strings_.emplace_back(std::vector{std::move(text)})[0].c_str(); }
    const char* anyText() { return keepText(text()); }
    const char* labelFormat() {
        return any.of<const char*>({"{value}", "{value|2}", "{value|0,.}", "{={value}*2|1}", "{dataSetName}: {value}",
                                    "{percent|1}%", "{xLabel}", "<*font=bold*>{value}", "{value|E}", "{value|P3}"});
    }

    // Colours

    /// An opaque, translucent or transparent plain colour.
    int plain() {
        switch (any.pick(8)) {
            case 0: return static_cast<int>(static_cast<unsigned>(any.integer(1, 0xFE)) << 24) | any.rgb();
            case 1: return kTransparent;
            case 2: return kPalette + any.of({0, 1, 2, 8, 9, 10, 15});
            default: return any.rgb();
        }
    }
    /// Any kind of colour that `chart` can make; `zones` also gives the zone colours of an XY chart.
    int colour(BaseChart& chart, XYChart* zones = nullptr) {
        const int w = chart.getWidth(), h = chart.getHeight();
        const auto x = [&] { return any.integer(-w / 4, w + w / 4); };
        const auto y = [&] { return any.integer(-h / 4, h + h / 4); };
        switch (any.pick(zones ? 16 : 14)) {
            case 0:
                return chart.dashLineColor(plain(), any.of({kDashLine, kDotLine, kDotDashLine, kAltDashLine,
                                                            any.integer(0x0101, 0x0F0F0F0F)}));
            case 1: {
                const int width = any.integer(1, 4), height = any.integer(1, 4);
                std::vector<int> pixels;
                for (int i = 0; i < width * height; ++i) pixels.push_back(plain());
                return chart.patternColor(keep(std::move(pixels)), height, any.pick(5), any.pick(5));
            }
            case 2: return chart.patternColor(any.picture(), any.pick(8), any.pick(8));
            case 3: return chart.gradientColor(x(), y(), x(), y(), plain(), plain());
            case 4: return chart.gradientColor(stops(), any.real(-360, 360), any.of({1.0, 0.5, 2.0, 0.1}), x(), y());
            case 5: return chart.linearGradientColor(x(), y(), x(), y(), plain(), plain(), any.chance(0.3));
            case 6: return chart.linearGradientColor(x(), y(), x(), y(), stops(), any.chance(0.3));
            case 7:
                return chart.radialGradientColor(x(), y(), any.integer(1, w), any.integer(1, h), plain(), plain(),
                                                 any.chance(0.3));
            case 8:
                return chart.radialGradientColor(x(), y(), any.integer(1, w), any.integer(1, h), stops(),
                                                 any.chance(0.3));
            case 9: return Chart::metalColor(plain(), any.integer(0, 359));
            case 10:
                return any.chance(0.5) ? chart.halfColor(plain()) : chart.adjustBrightness(plain(), any.real(0, 3));
            case 11: return lighting(chart);
            case 12:
            case 13: return plain();
            case 14: return zones->xZoneColor(any.real(0, 30), plain(), plain());
            default: return zones->yZoneColor(any.real(-50, 100), plain(), plain());
        }
    }
    /// Mostly a plain colour, now and then any other kind.
    int some(BaseChart& chart, XYChart* zones = nullptr) { return any.chance(0.3) ? colour(chart, zones) : plain(); }
    IntArray stops() {
        std::vector<int> out;
        const int count = any.integer(2, 5);
        for (int i = 0; i < count; ++i) {
            out.push_back(i == count - 1 ? 256 : i * 256 / count);
            out.push_back(plain());
        }
        return keep(std::move(out));
    }
    int lighting(BaseChart& chart) {
        DrawArea& canvas = *chart.getDrawArea();
        const IntArray bright = keep(std::vector<int>{0, 60, 128, 200, 256, 120});
        const IntArray white = keep(std::vector<int>{0, 0, 128, 80, 256, 0});
        const int w = chart.getWidth(), h = chart.getHeight();
        if (any.chance(0.5))
            return canvas.linearLightingColor(bright, white, any.rgb(), 0, 0, any.integer(1, w), any.integer(1, h));
        return canvas.radialLightingColor(bright, white, any.rgb(), w / 2, h / 2, any.integer(1, w), any.integer(1, h));
    }
    /// A raised or sunken edge, or a lighting effect.
    int effect() {
        switch (any.pick(8)) {
            case 0:
                return Chart::glassEffect(any.of({kNoGlare, kReducedGlare, kNormalGlare}),
                                          any.of({kTop, kBottom, kLeft, kRight}), any.integer(0, 10));
            case 1: return Chart::softLighting(any.of({kTop, kBottom, kLeft, kRight}), any.integer(0, 10));
            case 2: return Chart::barLighting(any.real(0, 2), any.real(0, 3));
            case 3:
                return cylinderEffect(any.of({kCenter, kLeft, kTop}), any.real(0, 1), any.real(0, 1), any.real(0, 1),
                                      any.integer(1, 32));
            case 4: return phongLighting(any.real(0, 1), any.real(0, 1), any.real(0, 1), any.integer(1, 32));
            case 5: return any.integer(-6, 6);
            default: return 0;
        }
    }
    int symbol() {
        const int number = any.integer(0, 17);
        const bool sided = number >= kZovel_PolygonSymbol && number <= kZovel_StarSymbol;
        return sided ? number | any.integer(3, 9) << 12 : number;
    }
    IntArray polygon() {
        std::vector<int> out;
        const int count = any.integer(3, 7);
        for (int i = 0; i < count; ++i) {
            out.push_back(any.integer(-500, 500));
            out.push_back(any.integer(0, 1000));
        }
        return keep(std::move(out));
    }
    /// A small canvas to stand for a symbol.
    const DrawArea* symbolCanvas() {
        std::shared_ptr<DrawArea> canvas(DrawArea::create(), [](DrawArea* c) { c->destroy(); });
        canvas->setSize(any.integer(4, 14), any.integer(4, 14), plain());
        canvas->line(0, 0, canvas->getWidth(), canvas->getHeight(), any.rgb(), 2);
        return borrow(canvas);
    }

    // Boxes

    void styleBox(TextBox* box, BaseChart& chart) {
        if (!box) return;
        if (any.chance(0.3)) box->setBackground(some(chart), any.chance(0.5) ? plain() : kAutoColor, effect());
        if (any.chance(0.15)) box->setRoundedCorners(any.integer(0, 20), any.of({-1, any.integer(0, 20)}));
        if (any.chance(0.2)) box->setFontStyle(font());
        if (reach.chance(0.02)) {
            const Reaching reaching(*this);
            box->setFontStyle(font(), any.integer(0, 5));
        }
        if (any.chance(0.2)) box->setFontSize(fontSize(), any.chance(0.8) ? 0 : fontSize());
        if (any.chance(0.15)) box->setFontAngle(angle(), any.chance(0.1));
        if (any.chance(0.3)) box->setFontColor(some(chart));
        if (any.chance(0.15)) box->setMargin(any.integer(-1, 10));
        if (any.chance(0.05)) box->setWidth(any.integer(0, 150));
        if (any.chance(0.05)) box->setHeight(any.integer(0, 60));
        if (any.chance(0.05)) box->setMaxWidth(any.integer(20, 200));
        if (any.chance(0.05)) box->setTruncate(any.integer(20, 200), any.integer(1, 3));
        if (any.chance(0.1)) box->setAlignment(any.integer(1, 9));
        if (reach.chance(0.03)) reachBox(box, chart);
    }
    /// The box setters that the reach stream draws.
    void reachBox(TextBox* box, BaseChart& chart) {
        const Reaching reaching(*this);
        if (any.chance(0.4)) box->setText(anyText());
        if (any.chance(0.3)) box->setPos(any.integer(-20, chart.getWidth()), any.integer(-20, chart.getHeight()));
        if (any.chance(0.3)) box->setSize(any.integer(0, 200), any.integer(0, 80));
        if (any.chance(0.3))
            box->setMargin(any.integer(0, 10), any.integer(0, 10), any.integer(0, 10), any.integer(0, 10));
        if (any.chance(0.3)) box->setZOrder(zOrder());
    }
    /// When an object is painted: under the chart, over its plot area, over its grid, over everything, or in between.
    int zOrder() { return any.of({0, kChartBackZ, kPlotAreaZ, kGridLinesZ, kChartFrontZ, any.integer(0, 0x10000)}); }
    void styleAxis(Axis* axis, BaseChart& chart, bool dates = false) {
        if (!axis) return;
        if (any.chance(0.3)) styleBox(axis->setLabelStyle(font(), fontSize(), some(chart), angle()), chart);
        if (any.chance(0.15)) axis->setLabelFormat(labelFormat());
        if (any.chance(0.1)) axis->setLabelGap(any.integer(-5, 15));
        if (any.chance(0.3)) styleBox(axis->setTitle(anyText(), font(), fontSize(), some(chart)), chart);
        if (any.chance(0.1)) axis->setTitlePos(any.integer(1, 9), any.integer(0, 10));
        if (any.chance(0.2)) axis->setColors(some(chart), some(chart), some(chart), some(chart));
        if (any.chance(0.15)) axis->setTickLength(any.integer(-8, 12), any.integer(-4, 8));
        if (any.chance(0.1)) axis->setTickWidth(any.integer(0, 4), any.integer(0, 3));
        if (any.chance(0.1)) axis->setTickColor(some(chart), some(chart));
        if (any.chance(0.15)) axis->setWidth(any.integer(0, 6));
        if (any.chance(0.1)) axis->setMargin(any.integer(0, 30), any.integer(0, 30));
        if (any.chance(0.1)) axis->setIndent(any.chance(0.5));
        if (any.chance(0.05)) axis->setTickOffset(any.real(-1, 1));
        if (any.chance(0.05)) axis->setLabelOffset(any.real(-1, 1));
        if (any.chance(0.05)) axis->setOffset(any.integer(-20, 20), any.integer(-20, 20));
        if (any.chance(0.1)) axis->setAutoScale(any.real(0, 0.5), any.real(0, 0.5), any.real(0, 1));
        if (any.chance(0.1)) axis->setRounding(any.chance(0.5), any.chance(0.5));
        if (any.chance(0.1)) axis->setTickDensity(any.integer(5, 80), any.integer(-1, 20));
        if (any.chance(0.1)) axis->setReverse(any.chance(0.7));
        scale(axis, dates);
        if (any.chance(0.15)) mark(axis, chart);
        if (any.chance(0.15)) axis->addZone(any.real(-50, 50), any.real(0, 150), some(chart));
        if (any.chance(0.02)) axis->setVisible(false);
        if (reach.chance(0.06)) reachAxis(axis, chart, dates);
    }
    /// The axis setters that the reach stream draws: the length of the axes around a plot area, which the chart sets
    /// itself, the formats by label, the label table and the scales' other forms.
    void reachAxis(Axis* axis, BaseChart& chart, bool dates) {
        const Reaching reaching(*this);
        if (any.chance(0.2)) axis->setLength(any.of({-5, 0, any.integer(1, 600)}));
        if (any.chance(0.2)) axis->setTopMargin(any.integer(0, 30));
        if (any.chance(0.2)) axis->setTickLength(any.integer(-8, 12));
        if (any.chance(0.2)) axis->setMinTickInc(any.of({0.5, 1.0, 10.0, 86400.0}));
        if (any.chance(0.3))
            axis->setFormatCondition(any.of<const char*>({"align", ">=", "<", "true", "else"}),
                                     any.of({0.0, 1.0, 100.0}));
        if (any.chance(0.3))
            any.chance(0.5) ? axis->setMultiFormat(any.integer(0, 0x7FFF), labelFormat(), any.integer(1, 3))
                            : axis->setMultiFormat(any.integer(0, 0x7FFF), labelFormat(), any.integer(0, 0x7FFF),
                                                   dateFormat(), any.integer(1, 3), any.chance(0.5));
        switch (any.pick(dates ? 8 : 5)) {
            case 0: {
                std::vector<double> at;
                for (int n = any.integer(1, 12); n > 0; --n)
                    at.push_back(any.of({NoValue, MinorTickOnly, any.real(-50, 150)}));
                styleBox(axis->setLabels(keep(std::move(at)), any.of<const char*>({nullptr, "{value|1}", "{value|w}"})),
                         chart);
                break;
            }
            case 1: axis->setLinearScale(any.of<const char*>({nullptr, "", "{value|2}"})); break;
            case 2: axis->setLogScale(any.of<const char*>({nullptr, "{value|E}"})); break;
            case 3:
                axis->setLogScale(any.real(0.1, 10), any.real(100, 1e6), keep(labelTexts(any.integer(1, 6))));
                break;
            case 5: axis->setDateScale(dateFormat()); break;
            case 6:
                axis->setDateScale(abc::Chart::chartTime(2020, 1, 1),
                                   abc::Chart::chartTime(2020, any.integer(1, 12), 1),
                                   keep(labelTexts(any.integer(1, 6))));
                break;
            case 7:
                axis->setDateScale(abc::Chart::chartTime(2020, 1, 1),
                                   abc::Chart::chartTime(2020, 1, any.integer(2, 28)),
                                   any.of({0.0, 3600.0, 86400.0, 7 * 86400.0}), any.of({0.0, 3600.0}));
                break;
            default: break;
        }
        if (any.chance(0.2))
            axis->setLabelStep(any.integer(1, 4), any.integer(0, 2), any.integer(0, 3), any.integer(0, 3));
        if (any.chance(0.2)) {
            ZVMLTable* table = axis->makeLabelTable();
            if (table && any.chance(0.5)) styleBox(table->appendRow(), chart);
        }
    }
    /// A date format, with the weekday and the halves of the day whose names a chart can set.
    const char* dateFormat() {
        return any.of<const char*>(
            {"{value|mmm dd}", "{value|w hh:nn a}", "{value|yyyy-mm-dd}", "{value|mmmm}", "{value|w}", "{value|h a}"});
    }
    void scale(Axis* axis, bool dates) {
        switch (any.pick(dates ? 10 : 9)) {
            case 0: axis->setLinearScale(any.real(-100, 0), any.real(1, 200), any.of({0.0, 10.0, 25.0})); break;
            case 1: axis->setLogScale(any.real(0.1, 10), any.real(100, 1e6)); break;
            case 2: axis->setLogScale(any.chance(0.5)); break;
            case 3: axis->setLinearScale(0, 10, keep(labelTexts(any.integer(1, 11)))); break;
            case 4: axis->setLabels(keep(labelTexts(any.integer(0, 20)))); break;
            case 5: axis->addLabel(any.real(0, 10), anyText()); break;
            case 6: axis->setLabelStep(any.integer(1, 4), any.integer(0, 2)); break;
            case 9:
                axis->setDateScale(abc::Chart::chartTime(2020, 1, 1),
                                   abc::Chart::chartTime(2021, any.integer(1, 12), 1));
                break;
            default: break;
        }
    }
    void mark(Axis* axis, BaseChart& chart) {
        Mark* m =
            axis->addMark(any.real(-20, 120), some(chart), any.chance(0.7) ? anyText() : nullptr, font(), fontSize());
        if (!m) return;
        if (any.chance(0.3)) m->setMarkColor(some(chart), any.of({-1, plain()}), any.of({-1, plain()}));
        if (any.chance(0.4)) m->setLineWidth(any.integer(0, 5));
        if (any.chance(0.3)) m->setDrawOnTop(any.chance(0.5));
        if (any.chance(0.3)) m->setAlignment(any.integer(1, 9));
        if (any.chance(0.2)) m->setBackground(some(chart), kAutoColor, effect());
        if (reach.chance(0.05)) m->setValue(reach.real(-20, 120));
    }
    void styleLegend(LegendBox* legend, BaseChart& chart) {
        styleBox(legend, chart);
        if (any.chance(0.2)) legend->setCols(any.of({0, 1, 2, 3, kAutoGrid}));
        if (any.chance(0.1)) legend->setReverse();
        if (any.chance(0.2)) legend->setLineStyleKey(any.chance(0.6));
        if (any.chance(0.15)) legend->setKeySize(any.integer(-1, 20), any.integer(-1, 20), any.integer(-1, 10));
        if (any.chance(0.1)) legend->setKeySpacing(any.integer(-1, 20), any.integer(-1, 10));
        if (any.chance(0.2)) legend->setKeyBorder(some(chart), effect());
        for (int n = any.chance(0.2) ? any.integer(1, 3) : 0; n > 0; --n)
            legend->addKey(anyText(), some(chart), any.of({-1, 1, 3}));
        if (reach.chance(0.04)) {
            const Reaching reaching(*this);
            legend->addKey(any.integer(-1, 4), anyText(), some(chart), any.of({-1, 1, 3}),
                           any.chance(0.5) ? symbolCanvas() : nullptr);
        }
    }

    /// The settings that every chart has: frame, background, shadow, palette, fonts, titles, texts, lines, tables and
    /// the legend. Those that erase the canvas come first.
    void frame(BaseChart& chart) {
        if (!made_.chartFramedFirst) made_.chartFramedFirst = &chart;
        const int w = chart.getWidth(), h = chart.getHeight();
        if (any.chance(0.35)) chart.setBackground(some(chart), any.chance(0.4) ? plain() : kTransparent, effect());
        if (any.chance(0.1)) chart.setBorder(plain());
        if (any.chance(0.15)) {
            chart.setRoundedFrame(plain(), any.integer(0, 60), any.of({-1, any.integer(0, 60)}), any.of({-1, 0, 20}),
                                  -1);
        }
        if (any.chance(0.15))
            chart.setDropShadow(some(chart), any.integer(-10, 12), any.of({0x7FFFFFFF, any.integer(-10, 12)}),
                                any.integer(0, 12));
        if (any.chance(0.05)) chart.setWallpaper(any.picture());
        if (any.chance(0.05)) chart.setBgImage(any.picture(), any.integer(0, 10));
        if (any.chance(0.1)) chart.setAntiAlias(any.chance(0.5), any.integer(0, 6));
        if (any.chance(0.1)) {
            std::vector<int> palette;
            for (int n = any.integer(3, 16); n > 0; --n) palette.push_back(any.rgb());
            chart.setColors(kDataColor, keep(std::move(palette)));
        }
        if (any.chance(0.05)) chart.setColor(kLineColor, plain());
        if (any.chance(0.05)) chart.setColor(kTextColor, plain());
        if (any.chance(0.1)) chart.setDefaultFonts(font(), font(), font(), font());
        chart.setFontTable(4, "Courier New Bold");
        if (any.chance(0.1))
            chart.setNumberFormat(any.of({',', '.', '~', ' '}), any.of({'.', ','}), any.of({'-', '~'}));
        if (any.chance(0.05))
            chart.setMonthNames(keep(std::vector<std::string>{"Ja", "Fé", "Mä", "Ap", "Ma", "Ju", "Jl", "Au", "Se"}));
        if (any.chance(0.1)) chart.addExtraField(keep(labelTexts(8)));
        if (any.chance(0.5)) {
            TextBox* title = any.chance(0.6)
                                 ? chart.addTitle(anyText(), font(), fontSize(), some(chart), some(chart), some(chart))
                                 : chart.addTitle(any.integer(1, 9), anyText(), font(), fontSize(), some(chart),
                                                  some(chart), some(chart));
            styleBox(title, chart);
        }
        for (int n = any.chance(0.3) ? any.integer(1, 3) : 0; n > 0; --n)
            styleBox(chart.addText(any.integer(-20, w), any.integer(-20, h), anyText(), font(), fontSize(), some(chart),
                                   any.integer(1, 13), angle(), any.chance(0.05)),
                     chart);
        for (int n = any.chance(0.2) ? any.integer(1, 3) : 0; n > 0; --n) {
            Line* line = chart.addLine(any.integer(-20, w + 20), any.integer(-20, h + 20), any.integer(-20, w + 20),
                                       any.integer(-20, h + 20), some(chart), any.integer(0, 8));
            if (any.chance(0.2)) line->setColor(some(chart));
            if (any.chance(0.2)) line->setWidth(any.integer(-1, 12));
            if (reach.chance(0.05))
                line->setPos(reach.integer(-20, w + 20), reach.integer(-20, h + 20), reach.integer(-20, w + 20),
                             reach.integer(-20, h + 20));
            if (reach.chance(0.05)) {
                const Reaching reaching(*this);
                line->setZOrder(zOrder());
            }
        }
        if (any.chance(0.1)) table(chart);
        if (any.chance(0.6)) {
            LegendBox* legend = any.chance(0.6) ? chart.addLegend(any.integer(0, w / 2), any.integer(0, h / 2),
                                                                  any.chance(0.5), font(), fontSize())
                                                : chart.addLegend2(any.integer(0, w / 2), any.integer(0, h / 2),
                                                                   any.of({0, 1, 2, 3, kAutoGrid}), font(), fontSize());
            styleLegend(legend, chart);
        }
        if (reach.chance(0.12)) reachFrame(chart);
    }
    /// The settings of every chart that the reach stream draws: the encoded file's transparent key and palette, the
    /// folders that image files are looked up in, the names of dates and the other forms of the palette setters.
    void reachFrame(BaseChart& chart) {
        const Reaching reaching(*this);
        if (any.chance(0.25)) {
            const int key = any.of({0xFFFFFF, 0x000000, -1, kTransparent, plain()});
            chart.setTransparentColor(key);
            if (&chart == made_.chartFramedFirst) made_.transparentKey = key;
        }
        if (any.chance(0.25)) {
            const std::string& file = pictureFiles()[static_cast<std::size_t>(any.pick(5))];
            const std::size_t slash = file.rfind('/');
            chart.setSearchPath(any.chance(0.5) ? file.substr(0, slash).c_str() : "/no/such/folder;.");
            chart.setBgImage(keepText(file.substr(slash + 1)), any.integer(0, 10));
        }
        if (any.chance(0.25))
            chart.setWeekDayNames(keep(std::vector<std::string>{"Dom", "Lun", "Mar", "Mié", "Jue", "Vie", "Sáb"}));
        if (any.chance(0.25)) chart.setAMPM(any.of<const char*>({"vorm.", "", nullptr}), "nachm.");
        if (any.chance(0.2)) {
            static constexpr int kEntries[] = {0xF2B134, 0x2F6DB5, 0xE8684A, -1};
            switch (any.pick(3)) {
                case 0: chart.setColors(kDataColor + any.integer(0, 3), kEntries); break;
                case 1: chart.setColors(kEntries); break;
                default:
                    chart.setColors(
                        any.of({::Chart::whiteOnBlackPalette, ::Chart::transparentPalette, ::Chart::defaultPalette}));
            }
        }
        if (any.chance(0.2)) {
            DrawArea& canvas = *chart.getDrawArea();
            canvas.setPaletteMode(any.of({kTryPalette, kForcePalette, kNoPalette}));
            if (any.chance(0.5)) canvas.setDitherMethod(any.of({kQuantize, kOrderedDither, kErrorDiffusion}));
            if (any.chance(0.5)) canvas.setInterlace(any.chance(0.5));
            if (any.chance(0.3)) canvas.setAntiAliasText(any.of({kNoAntiAlias, kAntiAlias, kAutoAntiAlias}));
        }
    }
    void table(BaseChart& chart) {
        const int cols = any.integer(1, 4), rows = any.integer(1, 4);
        ZVMLTable* t = chart.addTable(any.integer(0, chart.getWidth()), any.integer(0, chart.getHeight()),
                                      any.integer(1, 9), cols, rows);
        for (int c = 0; c < cols; ++c)
            for (int r = 0; r < rows; ++r) t->setText(c, r, any.chance(0.7) ? "12.5" : anyText());
        if (any.chance(0.3)) styleBox(t->setCell(0, 0, any.integer(1, cols), any.integer(1, rows), anyText()), chart);
        styleBox(t->getStyle(), chart);
        styleBox(t->getColStyle(any.pick(cols)), chart);
        styleBox(t->getRowStyle(any.pick(rows)), chart);
        if (any.chance(0.2)) styleBox(t->appendCol(), chart);
        if (any.chance(0.2)) styleBox(t->appendRow(), chart);
        if (reach.chance(0.2)) {
            const Reaching reaching(*this);
            if (any.chance(0.4)) styleBox(t->insertCol(any.integer(-1, cols + 1)), chart);
            if (any.chance(0.4)) styleBox(t->insertRow(any.integer(-1, rows + 1)), chart);
            if (any.chance(0.4))
                t->setPos(any.integer(0, chart.getWidth()), any.integer(0, chart.getHeight()), any.integer(1, 9));
        }
    }

private:
    AnyChart& made_;
    int reaching_ = 0;                   ///< How many `Reaching` live.
    int longFor_ = -1, longLength_ = 0;  ///< The count of the series that a `Lengthening` replaces, and its length.
    std::map<int, int> drawnOf_;         ///< For each stretched length, the length that `any` draws the values of.
    std::deque<std::vector<double>> doubles_;
    std::deque<std::vector<int>> ints_;
    std::deque<std::vector<std::string>> strings_;
    std::deque<std::vector<const char*>> pointers_;
};

// XY charts

void styleDataSet(Maker& m, DataSet* set, XYChart& chart) {
    Dice& any = m.any;
    if (!set) return;
    if (any.chance(0.3))
        set->setDataColor(m.some(chart, &chart), m.any.of({kAutoColor, m.plain()}), any.of({kAutoColor, m.plain()}),
                          any.of({kAutoColor, m.plain()}));
    if (any.chance(0.2)) set->setLineWidth(any.of({0, 1, 2, 3, 5, 10, any.integer(1, 40)}));
    switch (any.pick(8)) {
        case 0:
        case 1:
            set->setDataSymbol(m.symbol(), any.integer(1, 25), m.some(chart), m.some(chart), any.integer(0, 3));
            break;
        case 2: set->setDataSymbol(m.polygon(), any.integer(3, 25), m.some(chart), m.some(chart)); break;
        case 3: set->setDataSymbol(m.symbolCanvas()); break;
        case 4: set->setDataSymbol(any.picture()); break;
        default: break;
    }
    if (any.chance(0.1)) set->setDataLabelFormat(m.labelFormat());
    if (any.chance(0.1)) m.styleBox(set->setDataLabelStyle(m.font(), m.fontSize(), m.some(chart), m.angle()), chart);
    if (any.chance(0.05)) set->setUseYAxis2();
    if (m.reach.chance(0.03)) set->setDataName(m.reach.chance(0.5) ? nullptr : m.keepText(m.pasted("Renamed set")));
}

void styleLayer(Maker& m, Layer* layer, XYChart& chart) {
    Dice& any = m.any;
    if (!layer) return;
    if (any.chance(0.15))
        any.chance(0.5) ? layer->set3D(any.integer(-1, 20), any.integer(0, 8))
                        : layer->set3D(any.integer(0, 15), any.integer(0, 15), any.integer(0, 5), any.integer(0, 5));
    if (any.chance(0.3)) layer->setLineWidth(any.of({0, 1, 2, 3, 6, any.integer(1, 30)}));
    if (any.chance(0.3)) layer->setBorderColor(m.some(chart, &chart), m.effect());
    if (any.chance(0.1)) layer->setLegend(any.integer(0, 2));
    if (any.chance(0.05)) layer->setLegendOrder(any.integer(-1, 5), any.of({-1, any.integer(0, 30000)}));
    if (any.chance(0.05))
        any.chance(0.5) ? layer->addExtraField(m.keep(m.labelTexts(any.integer(0, 8))))
                        : layer->addExtraField(m.series(any.integer(0, 8)));
    if (any.chance(0.1)) layer->setBaseLine(any.real(-50, 50));
    if (any.chance(0.1)) layer->setUseYAxis2();
    if (any.chance(0.1)) layer->setDataLabelFormat(m.labelFormat());
    if (any.chance(0.1)) m.styleBox(layer->setDataLabelStyle(m.font(), m.fontSize(), m.some(chart), m.angle()), chart);
    if (any.chance(0.1)) layer->setAggregateLabelFormat(m.labelFormat());
    if (any.chance(0.1))
        m.styleBox(layer->setAggregateLabelStyle(m.font(), m.fontSize(), m.some(chart), m.angle()), chart);
    if (any.chance(0.05))
        m.styleBox(layer->addCustomDataLabel(0, any.pick(5), m.anyText(), m.font(), m.fontSize(), m.some(chart)),
                   chart);
    if (any.chance(0.05))
        m.styleBox(layer->addCustomAggregateLabel(any.pick(5), m.anyText(), m.font(), m.fontSize(), m.some(chart)),
                   chart);
    if (any.chance(0.05))
        m.styleBox(layer->addCustomGroupLabel(any.pick(2), any.pick(5), m.anyText(), m.font(), m.fontSize(),
                                              m.some(chart), m.angle()),
                   chart);
    for (int i = 0; i < layer->getDataSetCount(); ++i) styleDataSet(m, layer->getDataSet(i), chart);
}

/// Adds `sets` data sets of `count` values to a layer, now and then in two groups.
void addDataSets(Maker& m, Layer* layer, XYChart& chart, int count, int sets) {
    for (int i = 0; i < sets; ++i) {
        if (i > 0 && m.any.chance(0.2)) layer->addDataGroup(m.anyText());
        layer->addDataSet(m.series(count), m.some(chart, &chart), m.any.chance(0.6) ? m.anyText() : nullptr);
    }
}

void barOptions(Maker& m, BarLayer* bars) {
    Dice& any = m.any;
    if (any.chance(0.2)) bars->setBarGap(any.real(-0.2, 1), any.of({NoValue, any.real(0, 1)}));
    if (any.chance(0.1)) bars->setBarWidth(any.integer(1, 40), any.integer(-1, 20));
    if (any.chance(0.1)) bars->setMinLabelSize(any.integer(-1, 30));
    if (any.chance(0.2)) bars->setBarShape(m.symbol(), any.integer(-1, 1), any.integer(-1, 3));
    if (any.chance(0.1)) bars->setBarShape(m.polygon());
    if (any.chance(0.1)) bars->setIconSize(any.integer(-1, 20), any.integer(-1, 20));
    if (any.chance(0.1)) bars->setOverlapRatio(any.real(0, 1), any.chance(0.5));
}

void boxOptions(Maker& m, BaseBoxLayer* layer) {
    if (m.any.chance(0.3)) layer->setDataGap(m.any.real(0, 1));
    if (m.any.chance(0.1)) layer->setDataWidth(m.any.integer(1, 30));
}

/// Prices of `count` days drawn from `from`: high, low, open and close.
std::array<std::vector<double>, 4> pricesFrom(Dice& from, int count) {
    std::vector<double> high, low, open, close;
    double price = from.real(10, 200);
    for (int i = 0; i < count; ++i) {
        open.push_back(price);
        price += from.real(-5, 5);
        close.push_back(from.chance(0.1) ? open.back() : price);
        high.push_back(std::max(open.back(), close.back()) + from.real(0, 4));
        low.push_back(std::min(open.back(), close.back()) - from.real(0, 4));
    }
    return {high, low, open, close};
}

/// Prices of `count` days, or of as many more as a `Lengthening` asks for.
std::array<DoubleArray, 4> prices(Maker& m, int count) {
    auto drawn = pricesFrom(m.any, count);
    if (m.lengthOf(count) > count) drawn = pricesFrom(m.reach, m.lengthOf(count));
    auto& [high, low, open, close] = drawn;
    return {m.keep(high), m.keep(low), m.keep(open), m.keep(close)};
}

void styleColorAxis(Maker& m, ColorAxis* axis, BaseChart& chart) {
    Dice& any = m.any;
    if (!axis) return;
    if (any.chance(0.5)) {
        std::vector<int> colours;
        for (int n = any.integer(0, 6); n > 0; --n) colours.push_back(m.plain());
        axis->setColorGradient(any.chance(0.6), m.keep(std::move(colours)), any.of({-1, m.plain()}),
                               any.of({-1, m.plain()}));
    }
    if (any.chance(0.2)) axis->setLevels(any.integer(1, 40));
    if (any.chance(0.1)) axis->setCompactAxis(any.chance(0.5));
    if (any.chance(0.2)) axis->setAxisBorder(m.plain(), m.effect());
    if (any.chance(0.2)) axis->setBoundingBox(m.some(chart), m.plain(), m.effect());
    if (any.chance(0.1)) axis->setBoxMargin(any.integer(0, 10));
    if (m.reach.chance(0.05))
        axis->setBoxMargin(m.reach.integer(0, 10), m.reach.integer(0, 10), m.reach.integer(0, 10),
                           m.reach.integer(0, 10));
    if (any.chance(0.1)) axis->setRoundedCorners(any.integer(0, 15));
    m.styleAxis(axis, chart);
    // The colour bar's length is its own to set, where a chart lays out the axes of a plot area.
    if (any.chance(0.2)) axis->setLength(any.of({-5, 0, any.integer(1, 400)}));
    if (m.reach.chance(0.05))
        axis->setAxisPos(m.reach.integer(0, chart.getWidth()), m.reach.integer(0, chart.getHeight()),
                         m.reach.integer(1, 9));
}

/// A contour layer over a grid of heights or scattered points.
ContourLayer* contourLayer(Maker& m, XYChart& chart) {
    Dice& any = m.any;
    const int side = any.integer(2, 16);
    std::vector<double> x, y, z;
    if (any.chance(0.7)) {
        for (int i = 0; i < side; ++i) x.push_back(i), y.push_back(i * 2.0);
        for (int i = 0; i < side * side; ++i) z.push_back(std::sin(i / 5.0) * any.real(1, 50));
    } else {
        for (int i = 0; i < side * 3; ++i)
            x.push_back(any.real(0, 20)), y.push_back(any.real(0, 20)), z.push_back(any.real(-5, 5));
    }
    ContourLayer* layer = chart.addContourLayer(m.keep(x), m.keep(y), m.keep(z));
    if (any.chance(0.2)) layer->setZBounds(any.of({NoValue, -3.0}), any.of({NoValue, 3.0}));
    if (any.chance(0.3)) layer->setSmoothInterpolation(any.chance(0.5));
    if (any.chance(0.3)) layer->setContourColor(m.some(chart), any.of({-1, m.plain()}));
    if (any.chance(0.3)) layer->setContourWidth(any.integer(0, 4), any.integer(-1, 3));
    if (any.chance(0.2)) layer->setExactContour(any.chance(0.5), any.chance(0.5));
    if (any.chance(0.5))
        layer->setColorAxis(any.integer(0, chart.getWidth()), any.integer(0, chart.getHeight()), any.integer(1, 9),
                            any.integer(20, 300), any.of({kLeft, kRight, kTop, kBottom}));
    styleColorAxis(m, layer->colorAxis(), chart);
    return layer;
}

Layer* anyLayer(Maker& m, XYChart& chart, std::vector<LineObj*>& lines) {
    Dice& any = m.any;
    const int count = m.length();
    const auto name = [&] { return any.chance(0.6) ? m.anyText() : nullptr; };
    const auto colour = [&] { return any.chance(0.3) ? kAutoColor : m.some(chart, &chart); };
    switch (any.pick(16)) {
        case 0:
        case 1: {
            const int points = m.stretched(count);
            LineLayer* line = any.chance(0.7)
                                  ? chart.addLineLayer(m.series(points), colour(), name(), any.of({0, 0, 8}))
                                  : chart.addLineLayer(any.integer(0, 4), any.of({0, 8}));
            if (line->getDataSetCount() == 0) addDataSets(m, line, chart, points, any.integer(1, 3));
            if (any.chance(0.2)) line->setGapColor(m.some(chart), any.integer(-1, 4));
            if (any.chance(0.1)) line->setFastLineMode(any.chance(0.5));
            if (any.chance(0.1)) line->setSymbolScale(m.positive(points), kPixelScale);
            if (m.reach.chance(0.03)) {
                const Maker::Reaching reaching(m);
                line->setSymbolScale(m.positive(points), any.of({kPixelScale, kXAxisScale, kYAxisScale}),
                                     m.positive(points), any.of({kPixelScale, kXAxisScale, kYAxisScale}));
            }
            if (any.chance(0.2)) line->setXData(m.series(points));
            lines.push_back(line->getLine(0));
            return line;
        }
        case 2: {
            const int points = m.stretched(count);
            SplineLayer* spline = chart.addSplineLayer(m.series(points), colour(), name());
            if (any.chance(0.4)) spline->setTension(any.real(-1, 2));
            if (any.chance(0.3)) spline->setMonotonicity(any.integer(0, 4));
            lines.push_back(spline->getLine(0));
            return spline;
        }
        case 3: {
            const int points = m.stretched(count);
            StepLineLayer* steps = chart.addStepLineLayer(m.series(points), colour(), name());
            if (any.chance(0.4)) steps->setAlignment(any.of({kLeft, kCenter, kRight}));
            lines.push_back(steps->getLine(0));
            return steps;
        }
        case 4: {
            const Maker::Lengthening longer(m, count);
            return chart.addScatterLayer(any.chance(0.7) ? m.series(count) : DoubleArray{}, m.series(count), name(),
                                         static_cast<SymbolType>(m.symbol()), any.integer(1, 20), colour(), colour());
        }
        case 5:
        case 6: {
            const int points = m.stretched(count);
            AreaLayer* area = any.chance(0.6) ? chart.addAreaLayer(m.series(points), colour(), name(), any.of({0, 10}))
                                              : chart.addAreaLayer(any.integer(0, 4), any.of({0, 12}));
            if (area->getDataSetCount() == 0) addDataSets(m, area, chart, points, any.integer(1, 4));
            if (any.chance(0.2)) area->setMinLabelSize(any.integer(-1, 20));
            if (any.chance(0.2)) area->setGapColor(m.some(chart, &chart));
            return area;
        }
        case 7:
        case 8: {
            BarLayer* bars = nullptr;
            switch (any.pick(3)) {
                case 0: bars = chart.addBarLayer(m.series(count), colour(), name(), any.of({0, 0, 10})); break;
                case 1: {
                    std::vector<int> colours;
                    for (int i = any.integer(0, count); i > 0; --i) colours.push_back(m.some(chart, &chart));
                    bars = chart.addBarLayer(m.series(count), m.keep(std::move(colours)), m.keep(m.labelTexts(3)),
                                             any.of({0, 8}));
                    break;
                }
                default:
                    bars = chart.addBarLayer(any.integer(0, 4), any.of({0, 0, 10}));
                    addDataSets(m, bars, chart, count, any.integer(1, 4));
                    break;
            }
            barOptions(m, bars);
            return bars;
        }
        case 9: {
            const Maker::Lengthening longer(m, count);
            const auto [high, low, open, close] = prices(m, count);
            HLOCLayer* hloc = any.chance(0.5) ? chart.addHLOCLayer(high, low, open, close, colour())
                                              : chart.addHLOCLayer(high, low, open, close, m.some(chart), m.some(chart),
                                                                   any.integer(-1, 2));
            if (any.chance(0.2)) hloc->setColorMethod(any.integer(0, 2), m.some(chart), m.some(chart));
            if (m.reach.chance(0.05)) {
                const Maker::Reaching reaching(m);
                hloc->setColorMethod(any.integer(0, 2), m.some(chart), m.some(chart), any.real(0, 200));
            }
            boxOptions(m, hloc);
            return hloc;
        }
        case 10: {
            const Maker::Lengthening longer(m, count);
            const auto [high, low, open, close] = prices(m, count);
            CandleStickLayer* candles = chart.addCandleStickLayer(high, low, open, close, colour(), m.some(chart),
                                                                  any.of({kLineColor, m.plain()}));
            boxOptions(m, candles);
            return candles;
        }
        case 11: {
            const Maker::Lengthening longer(m, count);
            const auto [high, low, open, close] = prices(m, count);
            BoxWhiskerLayer* boxes = nullptr;
            switch (any.pick(3)) {
                case 0:
                    boxes = chart.addBoxWhiskerLayer(open, close, high, low, m.series(count), colour(), m.some(chart),
                                                     m.some(chart));
                    break;
                case 1: {
                    std::vector<int> colours;
                    for (int i = any.integer(0, count); i > 0; --i) colours.push_back(m.some(chart, &chart));
                    boxes =
                        chart.addBoxWhiskerLayer2(open, close, high, low, m.series(count), m.keep(std::move(colours)),
                                                  any.real(0, 2), m.keep(m.labelTexts(count)));
                    break;
                }
                default: boxes = chart.addBoxLayer(open, close, colour(), name()); break;
            }
            if (any.chance(0.1)) boxes->setBoxColor(any.pick(count + 1), m.some(chart, &chart));
            if (any.chance(0.1)) boxes->setWhiskerBrightness(any.real(0, 2));
            if (m.reach.chance(0.05)) {
                const Maker::Reaching reaching(m);
                std::vector<int> colours;
                for (int i = any.integer(0, count + 2); i > 0; --i) colours.push_back(m.some(chart, &chart));
                boxes->setBoxColors(m.keep(std::move(colours)), m.keep(m.labelTexts(any.integer(0, count))));
            }
            boxOptions(m, boxes);
            return boxes;
        }
        case 12: {
            TrendLayer* trend = any.chance(0.5)
                                    ? chart.addTrendLayer(m.series(count), colour(), name())
                                    : chart.addTrendLayer(m.series(count), m.series(count), colour(), name());
            if (any.chance(0.4)) trend->setRegressionType(any.integer(-2, 5));
            if (any.chance(0.3))
                trend->addConfidenceBand(any.real(0.5, 0.99), m.some(chart), m.some(chart), any.integer(-1, 3));
            if (any.chance(0.3))
                trend->addPredictionBand(any.real(0.5, 0.99), m.some(chart), m.some(chart), any.integer(-1, 3),
                                         any.of({-1, m.plain()}));
            lines.push_back(trend->getLine());
            return trend;
        }
        case 13: {
            const Maker::Lengthening longer(m, count);
            VectorLayer* vectors = chart.addVectorLayer(m.series(count), m.series(count), m.positive(count),
                                                        m.series(count), any.integer(0, 3), colour(), name());
            if (any.chance(0.3)) vectors->setArrowHead(any.integer(0, 20), any.integer(0, 20));
            if (any.chance(0.1)) vectors->setArrowHead(m.polygon());
            if (any.chance(0.1)) vectors->setArrowStem(m.polygon());
            if (any.chance(0.3)) vectors->setArrowAlignment(any.of({kBottom, kCenter, kTop}));
            if (any.chance(0.2)) vectors->setVectorMargin(any.real(0, 10), any.of({NoValue, any.real(0, 10)}));
            if (m.reach.chance(0.05)) {
                const Maker::Reaching reaching(m);
                if (any.chance(0.5)) vectors->setVector(m.positive(count), m.series(count), any.integer(0, 3));
                if (any.chance(0.5)) vectors->setIconSize(any.integer(-1, 20), any.integer(0, 20));
            }
            return vectors;
        }
        case 14: return contourLayer(m, chart);
        default: {
            if (lines.size() < 2) return nullptr;
            InterLineLayer* between = chart.addInterLineLayer(lines[lines.size() - 2], lines.back(),
                                                              m.some(chart, &chart), any.of({kAutoColor, m.plain()}));
            if (any.chance(0.3)) between->setGapColor(m.some(chart), any.of({kAutoColor, kTransparent, m.plain()}));
            return between;
        }
    }
}

/// A layer of any kind made by its own `create` and handed to the chart, with its data sets added afterwards.
void madeApart(Maker& m, XYChart& chart, std::vector<LineObj*>& lines) {
    Dice& any = m.any;
    const int count = m.length(), sets = any.integer(1, 3);
    const auto add = [&](Layer* layer, int n) {
        for (int i = 0; i < n; ++i) layer->addDataSet(m.series(count), m.some(chart, &chart));
        return layer;
    };
    Layer* layer = nullptr;
    switch (any.pick(12)) {
        case 0: layer = add(chart.addLayer(LineLayer::create()), sets); break;
        case 1: layer = add(chart.addLayer(SplineLayer::create()), sets); break;
        case 2: layer = add(chart.addLayer(StepLineLayer::create()), sets); break;
        case 3: layer = add(chart.addLayer(BarLayer::create()), sets); break;
        case 4: layer = add(chart.addLayer(AreaLayer::create()), sets); break;
        case 5: layer = add(chart.addLayer(TrendLayer::create()), 1); break;
        // High, low, open and close, in that order; the box layer's are top, bottom, maximum, minimum and middle.
        case 6: layer = add(chart.addLayer(HLOCLayer::create()), 4); break;
        case 7: layer = add(chart.addLayer(CandleStickLayer::create()), 4); break;
        case 8: layer = add(chart.addLayer(BoxWhiskerLayer::create()), 5); break;
        case 9: {
            VectorLayer* vectors = VectorLayer::create();
            add(chart.addLayer(vectors), 1);
            vectors->setXData(m.series(count));
            vectors->setVector(m.positive(count), m.series(count), any.integer(0, 3));
            layer = vectors;
            break;
        }
        case 10: {
            ContourLayer* contour = ContourLayer::create();
            chart.addLayer(contour);
            const int side = any.integer(2, 12);
            std::vector<double> x, y, z;
            for (int i = 0; i < side; ++i) x.push_back(i), y.push_back(i * 2.0);
            for (int i = 0; i < side * side; ++i) z.push_back(std::sin(i / 5.0) * any.real(1, 50));
            contour->setXData(m.keep(x));
            contour->addDataSet(m.keep(y));
            contour->setZData(m.keep(z));
            layer = contour;
            break;
        }
        default:
            if (lines.size() < 2) return;
            layer = chart.addLayer(
                InterLineLayer::create(lines[0], lines.back(), m.some(chart, &chart), any.of({kAutoColor, m.plain()})));
            break;
    }
    if (layer) styleLayer(m, layer, chart);
}

/// The settings of an XY chart that the reach stream draws: a layer made apart and handed over, the layers' other y
/// axes, order and x ranges, the axes that the grid follows, and a plot area packed into a box.
void reachXY(Maker& m, XYChart& chart, Axis* added, std::vector<LineObj*>& lines) {
    const Maker::Reaching reaching(m);
    Dice& any = m.any;
    if (any.chance(0.4)) madeApart(m, chart, lines);
    const std::array<const Axis*, 4> yAxes{chart.yAxis(), chart.yAxis2(), added, nullptr};
    for (int i = 0; i < chart.getLayerCount(); ++i) {
        Layer* layer = chart.getLayer(i);
        if (any.chance(0.15)) layer->setUseYAxis(yAxes[static_cast<std::size_t>(any.pick(4))]);
        if (any.chance(0.1) && layer->getDataSetCount() > 0)
            layer->getDataSet(0)->setUseYAxis(yAxes[static_cast<std::size_t>(any.pick(4))]);
        if (any.chance(0.1)) layer->setXData(any.real(-50, 50), any.real(-50, 100));
        if (any.chance(0.1))
            layer->moveBack(any.chance(0.5) ? nullptr : chart.getLayer(any.pick(chart.getLayerCount())));
    }
    if (any.chance(0.2))
        chart.getPlotArea()->setGridAxis(any.of<const Axis*>({nullptr, chart.xAxis2(), added}),
                                         any.of<const Axis*>({nullptr, chart.yAxis2(), added}));
    if (any.chance(0.2)) {
        const int w = chart.getWidth(), h = chart.getHeight();
        chart.packPlotArea(any.integer(0, w / 4), any.integer(0, h / 4), any.integer(w / 2, w), any.integer(h / 2, h),
                           any.of({0, any.integer(10, w)}), any.of({0, any.integer(10, h)}));
    }
}

void plotArea(Maker& m, XYChart& chart) {
    Dice& any = m.any;
    const int w = chart.getWidth(), h = chart.getHeight();
    PlotArea* area =
        chart.setPlotArea(any.integer(0, w / 4), any.integer(0, h / 4), any.integer(w / 3, w), any.integer(h / 3, h),
                          m.some(chart), any.of({kAutoColor, m.plain()}), any.of({kAutoColor, m.plain()}),
                          any.of({0xC0C0C0, m.plain()}), any.of({kTransparent, m.plain()}));
    switch (any.pick(6)) {
        case 0: area->setBackground(m.colour(chart, &chart), any.of({kAutoColor, m.plain()}), m.plain()); break;
        case 1: area->set4QBgColor(m.some(chart), m.some(chart), m.some(chart), m.some(chart), m.plain()); break;
        case 2: area->setAltBgColor(any.chance(0.5), m.some(chart), m.some(chart), m.plain()); break;
        case 3: area->setBackground(any.picture(), any.integer(0, 10)); break;
        default: break;
    }
    if (any.chance(0.3))
        area->setGridColor(m.some(chart), m.some(chart), any.of({kAutoColor, m.plain()}),
                           any.of({kAutoColor, m.plain()}));
    if (any.chance(0.2))
        area->setGridWidth(any.integer(0, 4), any.integer(-1, 4), any.integer(-1, 2), any.integer(-1, 2));
}

Owned<BaseChart> xyChart(Maker& m, int width, int height) {
    Dice& any = m.any;
    XYChart& chart = *XYChart::create(width, height, any.chance(0.8) ? kBackgroundColor : m.plain(),
                                      any.chance(0.8) ? kTransparent : m.plain(), any.chance(0.8) ? 0 : m.effect());
    Owned<BaseChart> owner(&chart);
    chart.enableVectorOutput();
    m.frame(chart);
    plotArea(m, chart);
    if (any.chance(0.1)) chart.swapXY();
    if (any.chance(0.1)) chart.setXAxisOnTop();
    if (any.chance(0.1)) chart.setYAxisOnRight();
    if (any.chance(0.05)) chart.setAxisAtOrigin(any.integer(1, 3), any.integer(0, 3));
    if (any.chance(0.1)) chart.syncYAxis(any.real(-2, 2), any.real(-10, 10));
    if (any.chance(0.1)) chart.setClipping(any.integer(0, 10));
    if (any.chance(0.05)) chart.setTrimData(any.integer(0, 5), any.integer(1, 30));
    const bool dates = any.chance(0.15);
    for (Axis* axis : {chart.xAxis(), chart.yAxis(), chart.xAxis2(), chart.yAxis2()})
        if (any.chance(0.5)) m.styleAxis(axis, chart, dates && axis == chart.xAxis());
    Axis* added =
        any.chance(0.05) ? chart.addAxis(any.of({kLeft, kRight, kTop, kBottom}), any.integer(0, 40)) : nullptr;
    if (added) m.styleAxis(added, chart);
    if (any.chance(0.05)) chart.yAxis2()->syncAxis(chart.yAxis(), any.of({1.0, any.real(-3, 3)}), any.real(-50, 50));
    if (any.chance(0.05)) chart.xAxis2()->copyAxis(chart.xAxis());
    std::vector<LineObj*> lines;
    for (int n = any.integer(1, 4); n > 0; --n) styleLayer(m, anyLayer(m, chart, lines), chart);
    if (any.chance(0.05) && chart.getLayerCount() > 1) chart.getLayer(1)->moveFront();
    if (any.chance(0.05) && chart.getLayerCount() > 1)
        chart.getLayer(chart.getLayerCount() - 1)->alignLayer(chart.getLayer(0), any.integer(-1, 3));
    if (any.chance(0.05) && chart.getLayerCount() > 0) chart.getPlotArea()->moveGridBefore(chart.getLayer(0));
    if (m.reach.chance(0.12)) reachXY(m, chart, added, lines);
    return owner;
}

// Pie, polar, meter and pyramid charts

void styleSector(Maker& m, Sector* sector, BaseChart& chart) {
    Dice& any = m.any;
    if (!sector) return;
    if (any.chance(0.2)) sector->setExplode(any.integer(-1, 30));
    if (any.chance(0.1)) sector->setLabelFormat(any.of<const char*>({"", " ", "{label}: {percent}%", "{value|1}"}));
    if (any.chance(0.1)) m.styleBox(sector->setLabelStyle(m.font(), m.fontSize(), m.some(chart)), chart);
    if (any.chance(0.1)) sector->setLabelPos(any.integer(-40, 40), any.of({-1, m.plain()}));
    if (any.chance(0.1)) sector->setLabelLayout(any.integer(0, 1), any.integer(-1, 30));
    if (any.chance(0.1)) sector->setJoinLine(m.some(chart), any.integer(-1, 3));
    if (any.chance(0.3)) sector->setColor(m.some(chart), any.of({-1, m.plain()}), any.of({-1, m.plain()}));
    if (any.chance(0.2)) sector->setStyle(any.integer(0, 8), any.of({-1, m.plain()}), any.integer(-1, 4));
}

Owned<BaseChart> pieChart(Maker& m, int width, int height) {
    Dice& any = m.any;
    PieChart& chart = *PieChart::create(width, height);
    Owned<BaseChart> owner(&chart);
    chart.enableVectorOutput();
    m.frame(chart);
    const int r = any.integer(10, std::min(width, height) / 2);
    if (any.chance(0.7))
        chart.setPieSize(width / 2, height / 2, r);
    else
        chart.setDonutSize(width / 2, height / 2, r, any.integer(0, r));
    const int count = any.chance(0.05) ? any.integer(100, 400) : any.integer(0, 12);
    chart.setData(m.positive(count), m.keep(m.labelTexts(count)));
    if (any.chance(0.3)) {
        if (any.chance(0.7))
            chart.set3D(any.integer(-1, 40), any.of({-1.0, any.real(0, 90)}), any.chance(0.3));
        else
            chart.set3D(m.positive(count), any.real(0, 90), any.chance(0.3));
    }
    if (any.chance(0.4)) chart.setSectorStyle(any.integer(0, 8), any.of({-1, m.plain()}), any.integer(-1, 4));
    if (any.chance(0.3)) chart.setStartAngle(any.real(-360, 360), any.chance(0.5));
    if (any.chance(0.2)) chart.setExplode(any.integer(-1, count), any.integer(-1, 30));
    if (any.chance(0.1)) chart.setExplodeGroup(0, any.integer(0, count), any.integer(-1, 20));
    if (any.chance(0.3)) chart.setLabelFormat(m.labelFormat());
    if (any.chance(0.3)) m.styleBox(chart.setLabelStyle(m.font(), m.fontSize(), m.some(chart)), chart);
    if (any.chance(0.3)) chart.setLabelPos(any.integer(-40, 40), any.of({-1, m.plain()}));
    if (any.chance(0.2)) chart.setLabelLayout(any.integer(0, 1), any.integer(-1, 30), any.integer(-1, 50), -1);
    if (any.chance(0.2)) chart.setJoinLine(m.some(chart), any.integer(-1, 3));
    if (any.chance(0.2)) chart.setLineColor(m.some(chart), any.of({-1, m.plain()}));
    for (int i = 0; i < count && i < 20; ++i)
        if (any.chance(0.2)) styleSector(m, chart.sector(i), chart);
    return owner;
}

void stylePolarLayer(Maker& m, PolarLayer* layer, BaseChart& chart, int count) {
    Dice& any = m.any;
    if (any.chance(0.3)) layer->setAngles(m.series(count));
    if (any.chance(0.2)) layer->setBorderColor(m.some(chart));
    if (any.chance(0.3)) layer->setLineWidth(any.integer(0, 6));
    switch (any.pick(6)) {
        case 0: layer->setDataSymbol(m.symbol(), any.integer(1, 20), m.some(chart), m.some(chart)); break;
        case 1: layer->setDataSymbol(m.polygon(), any.integer(3, 20), m.some(chart), m.some(chart)); break;
        case 2: layer->setDataSymbol(m.symbolCanvas()); break;
        default: break;
    }
    if (any.chance(0.1)) layer->setSymbolScale(m.positive(count), static_cast<ScaleType>(any.integer(0, 2)));
    if (any.chance(0.2)) layer->setDataLabelFormat(m.labelFormat());
    if (any.chance(0.2)) m.styleBox(layer->setDataLabelStyle(m.font(), m.fontSize(), m.some(chart), m.angle()), chart);
    if (any.chance(0.05)) m.styleBox(layer->addCustomDataLabel(any.pick(count + 1), m.anyText()), chart);
}

Owned<BaseChart> polarChart(Maker& m, int width, int height) {
    Dice& any = m.any;
    PolarChart& chart = *PolarChart::create(width, height);
    Owned<BaseChart> owner(&chart);
    chart.enableVectorOutput();
    m.frame(chart);
    chart.setPlotArea(width / 2, height / 2, any.integer(10, std::min(width, height) / 2), m.some(chart), m.plain(),
                      any.integer(0, 4));
    if (any.chance(0.3)) chart.setPlotAreaBg(m.some(chart), any.of({-1, m.plain()}), any.chance(0.5));
    if (any.chance(0.3))
        chart.setGridColor(m.some(chart), any.integer(0, 3), any.of({PolarChart::kDefaultGridColor, m.plain()}),
                           any.integer(0, 3));
    if (any.chance(0.3)) chart.setGridStyle(any.chance(0.5), any.chance(0.5));
    if (any.chance(0.3)) chart.setStartAngle(any.real(-360, 360), any.chance(0.5));
    AngularAxis* angular = chart.angularAxis();
    if (any.chance(0.1)) angular->setAngle(any.real(-360, 360));
    if (any.chance(0.1)) chart.radialAxis()->setAngle(any.real(-360, 360));
    if (any.chance(0.3)) m.styleBox(angular->setLabelStyle(m.font(), m.fontSize(), m.some(chart)), chart);
    if (any.chance(0.2)) angular->setLabelGap(any.integer(-5, 15));
    if (any.chance(0.1)) angular->setReverse();
    if (any.chance(0.3))
        m.styleBox(angular->setLabels(m.keep(m.labelTexts(any.integer(1, 12)))), chart);
    else if (any.chance(0.3))
        angular->setLinearScale(0, 360, any.of({30.0, 45.0, 90.0}));
    if (m.reach.chance(0.1)) {
        const Maker::Reaching reaching(m);
        std::vector<double> at;
        for (int n = any.integer(1, 12); n > 0; --n) at.push_back(any.of({NoValue, any.real(0, 360)}));
        switch (any.pick(3)) {
            case 0:
                m.styleBox(angular->setLabels(m.keep(std::move(at)), any.of<const char*>({nullptr, "{value}°"})),
                           chart);
                break;
            case 1: angular->setLinearScale(0, any.real(90, 360), m.keep(m.labelTexts(any.integer(1, 8)))); break;
            default: angular->addLabel(any.real(0, 360), m.anyText()); break;
        }
    }
    if (any.chance(0.2)) angular->addZone(any.real(0, 180), any.real(180, 360), m.some(chart), m.plain());
    if (any.chance(0.1))
        angular->addZone(any.real(0, 90), any.real(90, 360), any.real(0, 50), any.real(50, 100), m.some(chart),
                         m.plain());
    m.styleAxis(chart.radialAxis(), chart);
    for (int n = any.integer(1, 3); n > 0; --n) {
        const int count = m.length();
        const Maker::Lengthening longer(m, count);
        PolarLayer* layer = nullptr;
        switch (any.pick(5)) {
            case 0: layer = chart.addAreaLayer(m.positive(count), m.some(chart), m.anyText()); break;
            case 1: {
                PolarLineLayer* line = chart.addLineLayer(m.positive(count), m.some(chart), m.anyText());
                if (any.chance(0.3)) line->setCloseLoop(any.chance(0.5));
                if (any.chance(0.2)) line->setGapColor(m.some(chart), any.integer(0, 3));
                layer = line;
                break;
            }
            case 2: {
                PolarSplineLineLayer* line = chart.addSplineLineLayer(m.positive(count), m.some(chart), m.anyText());
                if (any.chance(0.3)) line->setTension(any.real(-1, 2));
                layer = line;
                break;
            }
            case 3: {
                PolarSplineAreaLayer* area = chart.addSplineAreaLayer(m.positive(count), m.some(chart), m.anyText());
                if (any.chance(0.3)) area->setTension(any.real(-1, 2));
                layer = area;
                break;
            }
            default: {
                PolarVectorLayer* vectors = chart.addVectorLayer(m.positive(count), m.series(count), m.positive(count),
                                                                 m.series(count), any.integer(0, 2), m.some(chart));
                if (any.chance(0.3)) vectors->setArrowHead(any.integer(0, 20), any.integer(0, 20));
                if (any.chance(0.1)) vectors->setArrowStem(m.polygon());
                if (any.chance(0.3)) vectors->setArrowAlignment(any.of({kBottom, kCenter, kTop}));
                if (any.chance(0.2)) vectors->setVectorMargin(any.real(0, 10));
                if (m.reach.chance(0.05)) {
                    const Maker::Reaching reaching(m);
                    vectors->setVector(m.positive(count), m.series(count), any.integer(0, 2));
                }
                layer = vectors;
                break;
            }
        }
        stylePolarLayer(m, layer, chart, count);
    }
    return owner;
}

void styleMeter(Maker& m, BaseMeter& meter) {
    Dice& any = m.any;
    if (any.chance(0.7))
        meter.setScale(any.real(-100, 0), any.real(10, 200), any.of({0.0, 10.0, 25.0}), any.of({0.0, 5.0}));
    else
        meter.setScale(0, 10, m.keep(m.labelTexts(any.integer(1, 11))));
    if (any.chance(0.2)) meter.addLabel(any.real(0, 50), m.anyText());
    if (any.chance(0.3)) m.styleBox(meter.setLabelStyle(m.font(), m.fontSize(), m.some(meter), m.angle()), meter);
    if (any.chance(0.2)) meter.setLabelPos(any.chance(0.5), any.integer(-5, 10));
    if (any.chance(0.2)) meter.setLabelFormat(m.labelFormat());
    if (any.chance(0.2)) meter.setTickLength(any.integer(-15, 15), any.integer(-10, 10), any.integer(-5, 5));
    if (any.chance(0.2)) meter.setLineWidth(any.integer(0, 5), any.integer(0, 3), any.integer(0, 2), any.integer(0, 2));
    if (any.chance(0.3)) meter.setMeterColors(m.some(meter), any.of({-1, m.plain()}), any.of({-1, m.plain()}));
    for (int n = any.integer(0, 3); n > 0; --n) {
        MeterPointer* pointer = meter.addPointer(any.real(-20, 120), m.some(meter), any.of({-1, m.plain()}));
        if (any.chance(0.3)) pointer->setColor(m.some(meter), any.of({-1, m.plain()}));
        if (any.chance(0.4))
            pointer->setShape(any.integer(0, 5), any.of({NoValue, any.real(0.1, 1.5)}),
                              any.of({NoValue, any.real(0.05, 1)}));
        else if (any.chance(0.1))
            pointer->setShape(m.polygon());
        if (m.reach.chance(0.05)) pointer->setPos(m.reach.real(-20, 120));
    }
    if (m.reach.chance(0.04)) {
        const Maker::Reaching reaching(m);
        std::vector<double> at;
        for (int n = any.integer(1, 8); n > 0; --n) at.push_back(any.of({NoValue, any.real(-20, 120)}));
        meter.setScale(any.real(-100, 0), any.real(10, 200), m.keep(std::move(at)),
                       any.of<const char*>({nullptr, "{value|1}", "<*font=bold*>{value}"}));
    }
}

Owned<BaseChart> angularMeter(Maker& m, int width, int height) {
    Dice& any = m.any;
    AngularMeter& meter = *AngularMeter::create(width, height);
    Owned<BaseChart> owner(&meter);
    meter.enableVectorOutput();
    m.frame(meter);
    const int r = any.integer(20, std::min(width, height) / 2);
    meter.setMeter(width / 2, height / 2 + any.integer(0, height / 4), r, any.real(-180, 0), any.real(0, 180));
    for (int n = any.integer(0, 2); n > 0; --n)
        meter.addRing(any.integer(0, r), any.integer(0, r + 10), m.some(meter), m.plain());
    if (any.chance(0.3))
        meter.addRingSector(any.integer(0, r), any.integer(0, r), any.real(-180, 0), any.real(0, 180), m.some(meter),
                            m.plain());
    if (any.chance(0.4)) meter.setCap(any.integer(0, 20), m.some(meter), m.plain());
    for (int n = any.integer(0, 3); n > 0; --n) {
        if (any.chance(0.5))
            meter.addZone(any.real(-20, 50), any.real(40, 120), m.some(meter), any.of({-1, m.plain()}));
        else
            meter.addZone(any.real(-20, 50), any.real(40, 120), any.integer(0, r), any.integer(0, r), m.some(meter));
    }
    styleMeter(m, meter);
    return owner;
}

Owned<BaseChart> linearMeter(Maker& m, int width, int height) {
    Dice& any = m.any;
    LinearMeter& meter = *LinearMeter::create(width, height);
    Owned<BaseChart> owner(&meter);
    meter.enableVectorOutput();
    m.frame(meter);
    const bool across = any.chance(0.6);
    const int alongs = across ? width : height;
    meter.setMeter(any.integer(5, 30), any.integer(5, 30),
                   across ? any.integer(alongs / 3, alongs - 40) : any.integer(10, 40),
                   across ? any.integer(10, 40) : any.integer(alongs / 3, alongs - 40),
                   across ? any.of({kTop, kBottom}) : any.of({kLeft, kRight}), any.chance(0.2));
    if (any.chance(0.3)) meter.setRail(m.some(meter), any.integer(0, 6), any.integer(-5, 10));
    for (int n = any.integer(0, 3); n > 0; --n)
        m.styleBox(
            meter.addZone(any.real(-20, 50), any.real(40, 120), m.some(meter), any.chance(0.5) ? m.anyText() : nullptr),
            meter);
    styleMeter(m, meter);
    return owner;
}

Owned<BaseChart> pyramidChart(Maker& m, int width, int height) {
    Dice& any = m.any;
    PyramidChart& chart = *PyramidChart::create(width, height);
    Owned<BaseChart> owner(&chart);
    chart.enableVectorOutput();
    m.frame(chart);
    const int r = any.integer(10, width / 3), tall = any.integer(20, height - 20);
    switch (any.pick(3)) {
        case 0: chart.setPyramidSize(width / 2, height / 2, r, tall); break;
        case 1: chart.setConeSize(width / 2, height / 2, r, tall); break;
        default: chart.setFunnelSize(width / 2, height / 2, r, tall, any.real(0, 1), any.real(0, 1)); break;
    }
    const int count = any.integer(0, 8);
    chart.setData(m.positive(count), m.keep(m.labelTexts(count)));
    const auto label = [&] { return any.of<const char*>({"{skip}", "{label}", "{value}", "{percent|1}%", ""}); };
    for (const auto& [place, p] : {std::pair{&PyramidChart::setCenterLabel, 0.4},
                                   {&PyramidChart::setRightLabel, 0.3},
                                   {&PyramidChart::setLeftLabel, 0.3}}) {
        if (any.chance(p))
            m.styleBox((chart.*place)(label(), m.font(), any.of({-1.0, m.fontSize()}), m.some(chart)), chart);
    }
    if (any.chance(0.2)) chart.setJoinLineGap(any.integer(-5, 10), any.integer(-5, 30), any.integer(-5, 10));
    if (any.chance(0.3)) chart.setPyramidSides(any.integer(-10, 12));
    if (any.chance(0.3)) chart.setViewAngle(any.real(-90, 90), any.real(-180, 180), any.real(-30, 30));
    if (any.chance(0.3)) chart.setGradientShading(any.real(0, 2), any.real(0, 3));
    if (any.chance(0.3)) chart.setLighting(any.real(0, 1), any.real(0, 1), any.real(0, 2), any.real(1, 30));
    if (any.chance(0.2)) chart.setJoinLine(m.some(chart), any.integer(-1, 3));
    if (any.chance(0.2)) chart.setLayerGap(any.real(0, 0.2));
    if (any.chance(0.3)) chart.setLayerBorder(m.some(chart), any.integer(-1, 3));
    for (int i = 0; i < count; ++i) {
        PyramidLayer* layer = chart.getLayer(i);
        if (!layer || !any.chance(0.3)) continue;
        if (any.chance(0.4)) layer->setColor(m.some(chart));
        if (any.chance(0.2)) m.styleBox(layer->setCenterLabel(label(), m.font()), chart);
        if (any.chance(0.2)) m.styleBox(layer->setRightLabel(label()), chart);
        if (any.chance(0.2)) m.styleBox(layer->setLeftLabel(label()), chart);
        if (any.chance(0.2)) layer->setJoinLine(m.some(chart), any.integer(-1, 3));
        if (any.chance(0.2)) layer->setJoinLineGap(any.integer(-5, 10));
        if (any.chance(0.2)) layer->setLayerGap(any.real(0, 0.1));
        if (any.chance(0.2)) layer->setLayerBorder(m.some(chart), any.integer(-1, 3));
    }
    return owner;
}

// 3D charts

void styleThreeD(Maker& m, ThreeDChart& chart, int width, int height) {
    Dice& any = m.any;
    chart.setPlotRegion(width / 2, height / 2, any.integer(20, width / 2), any.integer(20, width / 2),
                        any.integer(20, height / 2));
    if (any.chance(0.5)) chart.setViewAngle(any.real(-90, 90), any.real(-360, 360), any.of({0.0, any.real(-45, 45)}));
    if (any.chance(0.3)) chart.setPerspective(any.of({0.0, any.real(0, 60)}));
    if (any.chance(0.2)) chart.setZAxisPos(any.of({kLeft, kRight, kTop, kBottom}));
    if (any.chance(0.3))
        chart.setColorAxis(any.integer(0, width), any.integer(0, height), any.integer(1, 9), any.integer(-1, 200),
                           any.of({kLeft, kRight, kTop, kBottom}));
    styleColorAxis(m, chart.colorAxis(), chart);
    if (any.chance(0.2)) chart.setWallVisibility(any.chance(0.7), any.chance(0.7), any.chance(0.7));
    if (any.chance(0.3))
        chart.setWallColor(m.some(chart), any.of({-1, m.plain()}), any.of({-1, m.plain()}), any.of({-1, m.plain()}));
    if (any.chance(0.2)) chart.setWallThickness(any.integer(0, 20), any.integer(-1, 20), any.integer(-1, 20));
    if (any.chance(0.3))
        chart.setWallGrid(m.some(chart), any.of({-1, m.plain()}), any.of({-1, m.plain()}), any.of({-1, m.plain()}));
    for (Axis* axis : {chart.xAxis(), chart.yAxis(), chart.zAxis()})
        if (any.chance(0.3)) m.styleAxis(axis, chart);
}

Owned<BaseChart> surfaceChart(Maker& m, int width, int height) {
    Dice& any = m.any;
    SurfaceChart& chart = *SurfaceChart::create(width, height);
    Owned<BaseChart> owner(&chart);
    chart.enableVectorOutput();
    m.frame(chart);
    const int nx = any.integer(2, 30), ny = any.integer(2, 30);
    std::vector<double> x, y, z;
    const double a = any.real(0.1, 1), b = any.real(0.1, 1), scale = any.of({1.0, 100.0, any.real(-50, 50)});
    if (any.chance(0.8)) {
        for (int i = 0; i < nx; ++i) x.push_back(i);
        for (int j = 0; j < ny; ++j) y.push_back(j * 0.5);
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) z.push_back(scale * std::sin(a * i) * std::cos(b * j));
    } else {
        for (int i = 0; i < nx * 3; ++i) {
            x.push_back(any.real(0, 10)), y.push_back(any.real(0, 10));
            z.push_back(scale * std::sin(a * x.back()) * std::cos(b * y.back()));
        }
    }
    if (any.chance(0.1) && !z.empty()) z[static_cast<std::size_t>(any.pick(static_cast<int>(z.size())))] = NoValue;
    chart.setData(m.keep(x), m.keep(y), m.keep(z));
    styleThreeD(m, chart, width, height);
    if (any.chance(0.2)) chart.setInterpolation(any.integer(0, 60), any.integer(-1, 60), any.chance(0.5));
    if (any.chance(0.3)) chart.setLighting(any.real(0, 1), any.real(0, 1), any.real(0, 2), any.real(1, 30));
    if (any.chance(0.4)) chart.setShadingMode(any.integer(0, 4), any.integer(1, 5));
    if (any.chance(0.2)) chart.setSurfaceAxisGrid(m.plain(), any.of({-1, m.plain()}), -1, -1);
    if (any.chance(0.2)) chart.setSurfaceDataGrid(m.plain(), any.of({-1, m.plain()}));
    if (any.chance(0.2)) chart.setContourColor(any.of({kSameAsMainColor, m.plain()}), any.of({-1, m.plain()}));
    switch (any.pick(6)) {
        case 0: chart.setBackSideBrightness(any.real(0, 2)); break;
        case 1: chart.setBackSideColor(m.plain()); break;
        case 2: chart.setBackSideLighting(any.real(0, 1), any.real(0, 1), any.real(0, 1), any.real(1, 20)); break;
        default: break;
    }
    return owner;
}

Owned<BaseChart> scatterChart(Maker& m, int width, int height) {
    Dice& any = m.any;
    ThreeDScatterChart& chart = *ThreeDScatterChart::create(width, height);
    Owned<BaseChart> owner(&chart);
    chart.enableVectorOutput();
    m.frame(chart);
    styleThreeD(m, chart, width, height);
    for (int n = any.integer(1, 3); n > 0; --n) {
        const int count = m.length();
        const Maker::Lengthening longer(m, count);
        ThreeDScatterGroup* group = chart.addScatterGroup(
            m.series(count), m.series(count), m.series(count), any.chance(0.6) ? m.anyText() : nullptr, m.symbol(),
            any.integer(1, 20), any.of({-1, kSameAsMainColor, m.plain()}), any.of({-1, m.plain()}));
        switch (any.pick(8)) {
            case 0:
                group->setDataSymbol(m.symbol(), any.integer(1, 20), m.some(chart), m.plain(), any.integer(0, 3));
                break;
            case 1: group->setDataSymbol(m.polygon(), any.integer(3, 20), m.some(chart), m.plain()); break;
            case 2: group->setDataSymbol(m.symbolCanvas()); break;
            case 3: group->setDataSymbol(any.picture()); break;
            default: break;
        }
        if (any.chance(0.3)) group->setDropLine(any.of({kLineColor, kSameAsMainColor, m.plain()}), any.integer(0, 3));
        if (any.chance(0.2)) group->setLegendIcon(any.integer(-1, 20), any.integer(-1, 20), any.of({-1, m.plain()}));
    }
    return owner;
}

Owned<BaseChart> anyOneChart(Maker& m, int kind, int width, int height);

/// A multi-chart of two to four charts of other kinds, each with its own frame.
Owned<BaseChart> multiChart(Maker& m, AnyChart& made, int width, int height) {
    Dice& any = m.any;
    MultiChart& chart = *MultiChart::create(width, height, any.chance(0.7) ? kBackgroundColor : m.plain());
    Owned<BaseChart> owner(&chart);
    chart.enableVectorOutput();
    m.frame(chart);
    for (int n = any.integer(1, 3); n > 0; --n) {
        const int w = any.integer(100, width), h = any.integer(80, height);
        Owned<BaseChart>& part = made.parts.emplace_back(anyOneChart(m, any.pick(9), w, h));
        chart.addChart(any.integer(-20, width - w / 2), any.integer(-20, height - h / 2), part.get());
    }
    if (m.reach.chance(0.1))
        chart.setMainChart(
            m.reach.chance(0.7)
                ? made.parts[static_cast<std::size_t>(m.reach.pick(static_cast<int>(made.parts.size())))].get()
                : &chart);
    return owner;
}

/// A finance chart of a few weeks of prices, with a choice of overlays and indicator panes.
std::shared_ptr<abc::FinanceChart> financeChart(Maker& m, int width) {
    Dice& any = m.any;
    auto chart = std::make_shared<abc::FinanceChart>(width);
    const int count = any.chance(0.05) ? any.integer(300, 2000) : any.integer(0, 80);
    const Maker::Lengthening longer(m, count);
    const auto [high, low, open, close] = prices(m, count);
    std::vector<double> times;
    for (int i = 0; i < m.lengthOf(count); ++i) times.push_back(abc::Chart::chartTime(2021, 1, 1) + 86400.0 * i);
    chart->enableVectorOutput();
    if (any.chance(0.3)) chart->setBackground(m.plain(), m.plain(), m.effect());
    if (any.chance(0.2))
        chart->setMargins(any.integer(0, 60), any.integer(0, 40), any.integer(0, 60), any.integer(0, 40));
    if (any.chance(0.3)) chart->setPlotAreaStyle(m.plain(), m.plain(), m.plain(), m.plain(), m.plain());
    if (any.chance(0.2)) chart->setPlotAreaBorder(m.plain(), any.integer(0, 6));
    if (any.chance(0.2)) chart->setLegendStyle(m.font(), m.fontSize(), m.plain(), m.plain());
    if (any.chance(0.2)) chart->setXAxisStyle(m.font(), m.fontSize(), m.plain(), m.angle());
    if (any.chance(0.2)) chart->setYAxisStyle(m.font(), m.fontSize(), m.plain(), any.integer(0, 20));
    if (any.chance(0.2)) chart->setAxisOnRight(any.chance(0.5));
    chart->setData(m.keep(times), high, low, open, close, m.positive(count), any.integer(0, std::min(count, 10)));
    chart->addMainChart(any.integer(60, 200));
    if (any.chance(0.2)) chart->setLogScale(true);
    if (any.chance(0.3)) chart->addPlotAreaTitle(any.integer(1, 9), m.anyText());
    using Finance = abc::FinanceChart;
    const auto c = [&] { return m.plain(); };
    const int period = any.integer(1, 30), slow = period + any.integer(0, 20);
    const double range = any.of({0.0, any.real(1, 60)});
    const std::function<void(Finance&)> priceLayers[] = {
        [&](Finance& f) { f.addCandleStick(c(), c()); }, [&](Finance& f) { f.addHLOC(c(), c()); },
        [&](Finance& f) { f.addCloseLine(c()); },        [&](Finance& f) { f.addMedianPrice(c()); },
        [&](Finance& f) { f.addTypicalPrice(c()); },     [&](Finance& f) { f.addWeightedClose(c()); },
    };
    const std::function<void(Finance&)> overlays[] = {
        [&](Finance& f) { f.addSimpleMovingAvg(period, c()); },
        [&](Finance& f) { f.addExpMovingAvg(period, c()); },
        [&](Finance& f) { f.addTriMovingAvg(period, c()); },
        [&](Finance& f) { f.addWeightedMovingAvg(period, c()); },
        [&](Finance& f) { f.addBollingerBand(period, any.real(0.5, 3), c(), c()); },
        [&](Finance& f) { f.addDonchianChannel(period, c(), c()); },
        [&](Finance& f) { f.addEnvelop(period, any.real(0.01, 0.3), c(), c()); },
        [&](Finance& f) { f.addParabolicSAR(0.02, 0.02, 0.2, m.symbol(), any.integer(1, 10), c(), c()); },
        [&](Finance& f) { f.addBand(high, low, c(), c(), m.anyText()); },
        [&](Finance& f) { f.addComparison(m.positive(count), c(), m.anyText()); },
        [&](Finance& f) { f.addVolBars(any.integer(10, 80), c(), c(), c()); },
        [&](Finance& f) { f.addOHLCLabel(c(), c(), any.chance(0.5)); },
        [&](Finance& f) { f.setPercentageAxis(); },
    };
    // Each makes a pane of `h` pixels below the others.
    const std::function<void(Finance&, int h)> panes[] = {
        [&](Finance& f, int h) { f.addMomentum(h, period, c()); },
        [&](Finance& f, int h) { f.addROC(h, period, c()); },
        [&](Finance& f, int h) { f.addTRIX(h, period, c()); },
        [&](Finance& f, int h) { f.addDPO(h, period, c()); },
        [&](Finance& f, int h) { f.addPerformance(h, c()); },
        [&](Finance& f, int h) { f.addMACD(h, period, slow, 9, c(), c(), c()); },
        [&](Finance& f, int h) { f.addPPO(h, period, slow, 9, c(), c(), c()); },
        [&](Finance& f, int h) { f.addPVO(h, period, slow, 9, c(), c(), c()); },
        [&](Finance& f, int h) { f.addADX(h, period, c(), c(), c()); },
        [&](Finance& f, int h) { f.addAroon(h, period, c(), c()); },
        [&](Finance& f, int h) { f.addAroonOsc(h, period, c()); },
        [&](Finance& f, int h) { f.addFastStochastic(h, period, 3, c(), c()); },
        [&](Finance& f, int h) { f.addSlowStochastic(h, period, 3, c(), c()); },
        [&](Finance& f, int h) { f.addNVI(h, period, c(), c()); },
        [&](Finance& f, int h) { f.addPVI(h, period, c(), c()); },
        [&](Finance& f, int h) { f.addOBV(h, c()); },
        [&](Finance& f, int h) { f.addPVT(h, c()); },
        [&](Finance& f, int h) { f.addCLV(h, c()); },
        [&](Finance& f, int h) { f.addAccDist(h, c()); },
        [&](Finance& f, int h) { f.addChaikinOscillator(h, c()); },
        [&](Finance& f, int h) { f.addChaikinMoneyFlow(h, period, c()); },
        [&](Finance& f, int h) { f.addEaseOfMovement(h, period, c(), c()); },
        [&](Finance& f, int h) { f.addChaikinVolatility(h, period, slow, c()); },
        [&](Finance& f, int h) { f.addStdDev(h, period, c()); },
        [&](Finance& f, int h) { f.addBollingerWidth(h, period, any.real(0.5, 3), c()); },
        [&](Finance& f, int h) { f.addDonchianWidth(h, period, c()); },
        [&](Finance& f, int h) { f.addATR(h, period, c(), c()); },
        [&](Finance& f, int h) { f.addMassIndex(h, c(), c(), c()); },
        [&](Finance& f, int h) { f.addRSI(h, period, c(), range, c(), c()); },
        [&](Finance& f, int h) { f.addStochRSI(h, period, c(), range, c(), c()); },
        [&](Finance& f, int h) { f.addMFI(h, period, c(), range, c(), c()); },
        [&](Finance& f, int h) { f.addCCI(h, period, c(), range, c(), c()); },
        [&](Finance& f, int h) { f.addWilliamR(h, period, c(), range, c(), c()); },
        [&](Finance& f, int h) { f.addUltimateOscillator(h, period, slow, slow * 2, c(), range, c(), c()); },
        [&](Finance& f, int h) { f.addVolIndicator(h, c(), c(), c()); },
        [&](Finance& f, int h) { f.addVolBars2(f.addIndicator(h), h / 2, c(), c(), c()); },
        [&](Finance& f, int h) { f.addBarIndicator(h, m.series(count), c(), m.anyText()); },
        [&](Finance& f, int h) {
            auto* pane = f.addLineIndicator(h, m.series(count), c(), m.anyText());
            auto* layer = f.addLineIndicator2(pane, m.series(count), c(), m.anyText());
            f.addBarIndicator2(pane, m.series(count), c(), m.anyText());
            f.addThreshold(pane, layer, any.real(-50, 50), c(), any.real(-50, 50), c());
        },
    };
    priceLayers[any.pick(static_cast<int>(std::size(priceLayers)))](*chart);
    for (int n = any.integer(0, 2); n > 0; --n) overlays[any.pick(static_cast<int>(std::size(overlays)))](*chart);
    for (int n = any.integer(0, 2); n > 0; --n)
        panes[any.pick(static_cast<int>(std::size(panes)))](*chart, any.integer(40, 100));
    return chart;
}

Owned<BaseChart> anyOneChart(Maker& m, int kind, int width, int height) {
    switch (kind) {
        case 0:
        case 1:
        case 2: return xyChart(m, width, height);
        case 3: return pieChart(m, width, height);
        case 4: return polarChart(m, width, height);
        case 5: return m.any.chance(0.6) ? angularMeter(m, width, height) : linearMeter(m, width, height);
        case 6: return pyramidChart(m, width, height);
        case 7: return surfaceChart(m, width, height);
        default: return scatterChart(m, width, height);
    }
}

constexpr const char* kKinds[] = {"xy",      "xy",      "xy",         "pie",         "polar",  "meter",
                                  "pyramid", "surface", "3d scatter", "multi-chart", "finance"};

using Clock = std::chrono::steady_clock;
double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

}  // namespace

AnyChart anyChart(unsigned seed, const std::set<long>& off, bool withReach) {
    AnyChart made;
    auto maker = std::make_shared<Maker>(seed, off, withReach, made);
    made.kept.push_back(maker);
    Maker& m = *maker;
    const int kind = m.any.pick(static_cast<int>(std::size(kKinds)));
    const int width = m.any.chance(0.05) ? m.any.of({60, 1200}) : m.any.integer(200, 640);
    const int height = m.any.chance(0.05) ? m.any.of({50, 900}) : m.any.integer(150, 480);
    made.kind = kKinds[kind];
    if (kind == 10)
        made.finance = financeChart(m, width);
    else if (kind == 9)
        made.chart = multiChart(m, made, width, height);
    else
        made.chart = anyOneChart(m, kind, width, height);
    if (made.chart && m.reach.chance(0.03)) {
        const Maker::Reaching reaching(m);
        made.chart->setSize(m.any.chance(0.1) ? m.any.of({60, 1200}) : m.any.integer(200, 640),
                            m.any.chance(0.1) ? m.any.of({50, 900}) : m.any.integer(150, 480));
    }
    made.nextOfOtherStreams = {m.any.next(), m.shape.next()};
    return made;
}

AnyChartOutput outputOf(AnyChart& made) {
    AnyChartOutput out;
    const auto read = [&](const auto* canvas) {
        if (!canvas) return;
        out.width = canvas->getWidth(), out.height = canvas->getHeight();
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x) out.pixels.push_back(canvas->getPixel(x, y));
    };
    const auto write = [&](auto& chart) {
        auto start = Clock::now();
        auto* canvas = chart.makeChart();
        out.paintSeconds = secondsSince(start);
        read(canvas);
        start = Clock::now();
        out.png = bytesOf(chart.makeChart(kPNG));
        out.pngSeconds = secondsSince(start);
        start = Clock::now();
        out.svg = bytesOf(chart.makeChart(kSVG));
        out.svgSeconds = secondsSince(start);
        // A colour key belongs to the PNG and GIF files alone; the SVG shows what the PNG shows without it.
        const bool keyed = made.transparentKey != kTransparent && made.transparentKey != -1;
        out.shown = keyed && canvas ? (canvas->setTransparentColor(kTransparent), bytesOf(canvas->outPNG())) : out.png;
    };
    if (made.finance)
        write(*std::static_pointer_cast<abc::FinanceChart>(made.finance));
    else
        write(*made.chart);
    return out;
}

}  // namespace zovella::test
