#pragma once

#include <zovella/basechart.h>
#include <zovella/owned.h>

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zovella::test {

/// A chart of any kind, built from one seed with random settings from the whole of the public interface.
struct AnyChart {
    std::string kind;                         ///< What was built, for the messages of a failing seed.
    Owned<BaseChart> chart;                   ///< Null for a finance chart, which `finance` holds instead.
    std::vector<Owned<BaseChart>> parts;      ///< The charts that a multi-chart shows, which it does not own.
    std::shared_ptr<void> finance;            ///< A finance chart, made through the wrappers that it is built on.
    std::vector<std::shared_ptr<void>> kept;  ///< What the chart borrows: symbol canvases, line objects.
    std::vector<long> taken;                  ///< The optional choices that were made, named as `kChoicesALine` says.
    const BaseChart* chartFramedFirst = nullptr;  ///< The outermost chart, whose canvas writes the files.
    int transparentKey = kTransparent;            ///< The colour that its PNG shows as transparent, or -1 for alpha.
    /// What the main and the shape stream would draw next, which the reach stream's choices leave as they are.
    std::array<unsigned, 2> nextOfOtherStreams{};
};

/// A choice is named by its line in the generator times this, plus how many choices that line made before it.
inline constexpr long kChoicesALine = 100000;

/// The chart that `seed` stands for. The same seed always builds the same chart; choices named in `off` are not made,
/// nor any on a line that `off` names by its number alone, which lets a failing chart be reduced to the few settings
/// that make it fail. Without `withReach`, the reach stream makes no choice, which draws the chart as the other two
/// streams alone make it.
AnyChart anyChart(unsigned seed, const std::set<long>& off = {}, bool withReach = true);

/// The pixels and the SVG document of a chart made by `anyChart`, each encoded by its own output.
struct AnyChartOutput {
    std::vector<int> pixels;  ///< Row by row, as `DrawArea::getPixel` gives them; empty when the picture failed.
    int width = 0, height = 0;
    std::string png, svg;
    std::string shown;  ///< The PNG as the SVG must show it: `png`, less a colour key that only PNG and GIF carry.
    /// Painting the chart, which both outputs share, and encoding each of them.
    double paintSeconds = 0, pngSeconds = 0, svgSeconds = 0;
};
AnyChartOutput outputOf(AnyChart& made);

}  // namespace zovella::test
