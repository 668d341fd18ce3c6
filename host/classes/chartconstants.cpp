#include "host/glue.h"

namespace zovella {
namespace {

// clang-format off
const ConstantTable ChartConstants(BaseChartClass, {
    // Alignment codes
    "kTopLeft = 7", "kTopCenter = 8", "kTopRight = 9", "kLeft = 4", "kCenter = 5", "kRight = 6", "kBottomLeft = 1",
    "kBottomCenter = 2", "kBottomRight = 3", "kTop = 8", "kBottom = 2", "kTopLeft2 = 10", "kTopRight2 = 11",
    "kBottomLeft2 = 12", "kBottomRight2 = 13",

    // Image formats
    "kPNG = 0", "kGIF = 1", "kJPG = 2", "kWMP = 3", "kBMP = 4", "kSVG = 5", "kSVGZ = 6",

    // Colours
    "kTransparent = &hff000000", "kPalette = &hffff0000", "kBackgroundColor = &hffff0000", "kLineColor = &hffff0001",
    "kTextColor = &hffff0002", "kDataColor = &hffff0008", "kSameAsMainColor = &hffff0007",

    // Dash patterns
    "kDashLine = &h0505", "kDotLine = &h0202", "kDotDashLine = &h05050205", "kAltDashLine = &h0A050505",

    // Pie layouts
    "kSideLayout = 0", "kCircleLayout = 1",

    // Symbols
    "kNoSymbol = 0", "kSquareSymbol = 1", "kDiamondSymbol = 2", "kTriangleSymbol = 3", "kRightTriangleSymbol = 4",
    "kLeftTriangleSymbol = 5", "kInvertedTriangleSymbol = 6", "kCircleSymbol = 7", "kCrossSymbol = 8",
    "kCross2Symbol = 9", "kZovel_PolygonSymbol = 11", "kZovel_Polygon2Symbol = 12", "kZovel_StarSymbol = 13",
    "kZovel_CustomSymbol = 14",

    // Shapes
    "kNoShape = 0", "kSquareShape = 1", "kDiamondShape = 2", "kTriangleShape = 3", "kRightTriangleShape = 4",
    "kLeftTriangleShape = 5", "kInvertedTriangleShape = 6", "kCircleShape = 7", "kCircleShapeNoShading = 10",
    "kGlassSphereShape = 15", "kGlassSphere2Shape = 16", "kSolidSphereShape = 17",

    // Layer data combining
    "kOverlay = 0", "kStack = 1", "kDepth = 2", "kSide = 3", "kPercentage = 4",

    // Legend modes
    "kNormalLegend = 0", "kReverseLegend = 1", "kNoLegend = 2",

    // Scale types
    "kPixelScale = 0", "kXAxisScale = 1", "kYAxisScale = 2", "kEndPoints = 3", "kAngularAxisScale = 1",
    "kRadialAxisScale = 2",

    // High-low-open-close styles
    "kHLOCDefault = 0", "kHLOCOpenClose = 1", "kHLOCUpDown = 2",

    // Meter pointer shapes
    "kDiamondPointer = 0", "kTriangularPointer = 1", "kArrowPointer = 2", "kArrowPointer2 = 3", "kLinePointer = 4",
    "kPencilPointer = 5",

    // Z orders
    "kChartBackZ = &h100", "kChartFrontZ = &hffff", "kPlotAreaZ = &h1000", "kGridLinesZ = &h2000",

    // Symmetric axes
    "kXAxisSymmetric = 1", "kXAxisSymmetricIfNeeded = 2", "kYAxisSymmetric = 4", "kYAxisSymmetricIfNeeded = 8",
    "kXYAxisSymmetric = 16", "kXYAxisSymmetricIfNeeded = 32",

    // Axes at origin
    "kXAxisAtOrigin = 1", "kYAxisAtOrigin = 2", "kXYAxisAtOrigin = 3",

    // Filter tags
    "kZovel_StartOfHourFilterTag = 1", "kZovel_StartOfDayFilterTag = 2", "kZovel_StartOfWeekFilterTag = 3",
    "kZovel_StartOfMonthFilterTag = 4", "kZovel_StartOfYearFilterTag = 5", "kZovel_RegularSpacingFilterTag = 6",
    "kZovel_AllPassFilterTag = 7", "kZovel_NonePassFilterTag = 8", "kZovel_SelectItemFilterTag = 9",

    // Glare sizes
    "kNormalGlare = 3", "kReducedGlare = 2", "kNoGlare = 1",

    // Directions
    "kDirectionHorizontal = 0", "kDirectionVertical = 1", "kDirectionHorizontalVertical = 2",

    // Aggregation methods
    "kAggregateSum = 0", "kAggregateAvg = 1", "kAggregateStdDev = 2", "kAggregateMin = 3", "kAggregateMed = 4",
    "kAggregateMax = 5", "kAggregatePercentile = 6", "kAggregateFirst = 7", "kAggregateLast = 8", "kAggregateCount = 9",

    // Anti-alias modes
    "kNoAntiAlias = 0", "kAntiAlias = 1", "kAutoAntiAlias = 2", "kClearType = 3", "kCompatAntiAlias = 6",

    // Palette modes
    "kTryPalette = 0", "kForcePalette = 1", "kNoPalette = 2",

    // Dither methods
    "kQuantize = 0", "kOrderedDither = 1", "kErrorDiffusion = 2",

    // Resampling filters
    "kBoxFilter = 0", "kLinearFilter = 1", "kQuadraticFilter = 2", "kBSplineFilter = 3", "kHermiteFilter = 4",
    "kCatromFilter = 5", "kMitchellFilter = 6", "kSincFilter = 7", "kLanczosFilter = 8", "kGaussianFilter = 9",
    "kHanningFilter = 10", "kHammingFilter = 11", "kBlackmanFilter = 12", "kBesselFilter = 13",

    // Grid
    "kAutoGrid = -2",

    // Monotonic modes
    "kMonotonicNone = 0", "kMonotonicX = 1", "kMonotonicY = 2", "kMonotonicXY = 3", "kMonotonicAuto = 4",

    // Regressions
    "kConstrainedLinearRegression = 0", "kLinearRegression = 1", "kExponentialRegression = -1",
    "kLogarithmicRegression = -2",

    // Surface shading and frames
    "kSmoothShading = 0", "kTriangularShading = 1", "kRectangularShading = 2", "kTriangularFrame = 3",
    "kRectangularFrame = 4",

    // Shading styles
    "kDefaultShading = 0", "kFlatShading = 1", "kLocalGradientShading = 2", "kGlobalGradientShading = 3",
    "kConcaveShading = 4", "kRoundedEdgeNoGlareShading = 5", "kRoundedEdgeShading = 6", "kRadialShading = 7",
    "kRingShading = 8",
});
// clang-format on

}  // namespace
}  // namespace zovella
