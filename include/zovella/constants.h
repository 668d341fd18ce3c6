#pragma once

// The named values of the engine's vocabularies. Operations take them as plain `int` or `double`.

// Special doubles. They are compared by exact equality.

/// A missing data value, or a setting that was never made. Data given as NaN is stored as this.
inline constexpr double NoValue = 1.7e308;
/// Among tick labels: a position with a minor tick and no label.
inline constexpr double MinorTickOnly = -1.7e308;
/// Among tick labels: a position with a micro tick and no label.
inline constexpr double MicroTickOnly = -1.6e308;
/// As the increment of a logarithmic scale: ticks at 1, 2 and 5 times each power of ten.
inline constexpr double LogTick = 1.6e308;
/// As the increment of a logarithmic scale: ticks at 1 to 9 times each power of ten.
inline constexpr double LinearTick = 1.5e308;
/// A unit for tick and label offsets: k * TickInc means k tick spacings.
inline constexpr double TickInc = 1e200;
/// A bound that follows the data. As a bar gap it makes the bars touch.
inline constexpr double DataBound = -1.7e-100;
/// A text angle that leaves the choice to the text's owner.
inline constexpr double AutoAngle = 0.000135792468;

// Colour words are 0xTTRRGGBB, where TT is the transparency: 0x00 opaque, 0xFF invisible.

/// Draws nothing.
inline constexpr int kTransparent = static_cast<int>(0xFF000000);
/// `kPalette + n` is entry n of the chart's colour table.
inline constexpr int kPalette = static_cast<int>(0xFFFF0000);
inline constexpr int kBackgroundColor = kPalette;
inline constexpr int kLineColor = kPalette + 1;
inline constexpr int kTextColor = kPalette + 2;
/// The main colour of whatever is being drawn.
inline constexpr int kSameAsMainColor = kPalette + 7;
/// The first of the automatic data colours.
inline constexpr int kDataColor = kPalette + 8;
/// A colour left to the operation: the next data colour, the primary colour or the current one, as it describes.
inline constexpr int kAutoColor = -1;

/// An integer argument that was left out. The operation keeps the setting or derives it, as it describes.
inline constexpr int kNotGiven = -0x7FFFFFFF;

/// The size in bytes of the buffer into which `Chart::testFont` writes its report.
inline constexpr int kFontReportSize = 2048;

// Dash patterns for `dashLineColor`: lengths in pixels, one per byte, alternately drawn and left out.
inline constexpr int kDashLine = 0x0505;
inline constexpr int kDotLine = 0x0202;
inline constexpr int kDotDashLine = 0x05050205;
inline constexpr int kAltDashLine = 0x0A050505;

/// Positions on a box, laid out like a numeric keypad. The second set of corners lies outside the box's side.
enum Alignment : int {
    kBottomLeft = 1,
    kBottomCenter = 2,
    kBottomRight = 3,
    kLeft = 4,
    kCenter = 5,
    kRight = 6,
    kTopLeft = 7,
    kTopCenter = 8,
    kTopRight = 9,
    kTopLeft2 = 10,
    kTopRight2 = 11,
    kBottomLeft2 = 12,
    kBottomRight2 = 13,
    kTop = kTopCenter,
    kBottom = kBottomCenter,
};

/// Output formats. Any other value gives PNG.
enum ImageFormat : int { kPNG, kGIF, kJPG, kWMP, kBMP, kSVG, kSVGZ };

/// Data-point symbols and bar shapes. The low 12 bits are the shape; bits 12 to 23 may carry a parameter.
enum SymbolType : int {
    kNoSymbol = 0,
    kSquareSymbol = 1,
    kDiamondSymbol = 2,
    kTriangleSymbol = 3,
    kRightTriangleSymbol = 4,
    kLeftTriangleSymbol = 5,
    kInvertedTriangleSymbol = 6,
    kCircleSymbol = 7,
    kCrossSymbol = 8,
    kCross2Symbol = 9,
    kCircleShapeNoShading = 10,
    kZovel_PolygonSymbol = 11,
    kZovel_Polygon2Symbol = 12,
    kZovel_StarSymbol = 13,
    kZovel_CustomSymbol = 14,
    kGlassSphereShape = 15,
    kGlassSphere2Shape = 16,
    kSolidSphereShape = 17,
    kNoShape = kNoSymbol,
    kSquareShape = kSquareSymbol,
    kDiamondShape = kDiamondSymbol,
    kTriangleShape = kTriangleSymbol,
    kRightTriangleShape = kRightTriangleSymbol,
    kLeftTriangleShape = kLeftTriangleSymbol,
    kInvertedTriangleShape = kInvertedTriangleSymbol,
    kCircleShape = kCircleSymbol,
};

/// What symbol sizes and vector lengths are measured in.
enum ScaleType : int {
    kPixelScale = 0,
    kXAxisScale = 1,
    kYAxisScale = 2,
    kEndPoints = 3,  ///< The arrays hold the far ends instead of lengths.
    kAngularAxisScale = kXAxisScale,
    kRadialAxisScale = kYAxisScale,
};

/// How a layer arranges its data sets.
enum DataCombineMethod : int { kOverlay, kStack, kDepth, kSide, kPercentage };

/// The order of a layer's legend keys.
enum LegendMode : int { kNormalLegend, kReverseLegend, kNoLegend };

/// As a legend's column count: as many as fit.
inline constexpr int kAutoGrid = -2;

// Z orders of draw objects. Higher ones are painted later.
inline constexpr int kChartBackZ = 0x100;
inline constexpr int kPlotAreaZ = 0x1000;
inline constexpr int kGridLinesZ = 0x2000;
inline constexpr int kChartFrontZ = 0xFFFF;

/// Flags that make the axes of an XY chart symmetric about 0.
enum AxisSymmetry : int {
    kXAxisSymmetric = 1,
    kXAxisSymmetricIfNeeded = 2,
    kYAxisSymmetric = 4,
    kYAxisSymmetricIfNeeded = 8,
    kXYAxisSymmetric = 16,
    kXYAxisSymmetricIfNeeded = 32,
};

/// Flags that move the axes of an XY chart to the origin.
enum AxisAtOrigin : int { kXAxisAtOrigin = 1, kYAxisAtOrigin = 2, kXYAxisAtOrigin = 3 };

/// The kinds of label filter.
enum FilterTag : int {
    kZovel_StartOfHourFilterTag = 1,
    kZovel_StartOfDayFilterTag,
    kZovel_StartOfWeekFilterTag,
    kZovel_StartOfMonthFilterTag,
    kZovel_StartOfYearFilterTag,
    kZovel_RegularSpacingFilterTag,
    kZovel_AllPassFilterTag,
    kZovel_NonePassFilterTag,
    kZovel_SelectItemFilterTag,
};

/// How a high-low-open-close layer chooses between its two colours.
enum HLOCColorMethod : int { kHLOCDefault, kHLOCOpenClose, kHLOCUpDown };

/// The directions in which a spline must not overshoot its points.
enum Monotonicity : int { kMonotonicNone, kMonotonicX, kMonotonicY, kMonotonicXY, kMonotonicAuto };

/// Trend line models. A value of 2 or more is a polynomial of that degree.
enum RegressionType : int {
    kLogarithmicRegression = -2,
    kExponentialRegression = -1,
    kConstrainedLinearRegression = 0,
    kLinearRegression = 1,
};

/// Where the labels of a pie chart go.
enum PieLabelLayout : int { kSideLayout, kCircleLayout };

/// The looks of pie sectors.
enum SectorShading : int {
    kDefaultShading,
    kFlatShading,
    kLocalGradientShading,
    kGlobalGradientShading,
    kConcaveShading,
    kRoundedEdgeNoGlareShading,
    kRoundedEdgeShading,
    kRadialShading,
    kRingShading,
};

/// The built-in meter pointers.
enum PointerShape : int {
    kDiamondPointer,
    kTriangularPointer,
    kArrowPointer,
    kArrowPointer2,
    kLinePointer,
    kPencilPointer,
};

/// How a surface chart paints its cells.
enum SurfaceShading : int {
    kSmoothShading,
    kTriangularShading,
    kRectangularShading,
    kTriangularFrame,
    kRectangularFrame,
};

/// The size of the highlight of a glass effect.
enum GlareSize : int { kNoGlare = 1, kReducedGlare, kNormalGlare };

/// The directions in which a viewport zooms or scrolls.
enum Direction : int { kDirectionHorizontal, kDirectionVertical, kDirectionHorizontalVertical };

/// What `ArrayMath::aggregate` makes of each group.
enum AggregateMethod : int {
    kAggregateSum,
    kAggregateAvg,
    kAggregateStdDev,
    kAggregateMin,
    kAggregateMed,
    kAggregateMax,
    kAggregatePercentile,
    kAggregateFirst,
    kAggregateLast,
    kAggregateCount,
};

/// How text is smoothed. `ClearTypeMono` and `ClearTypeColor` make modes that carry a gamma.
enum TextAntiAlias : int {
    kNoAntiAlias,
    kAntiAlias,
    kAutoAntiAlias,
    kClearType,
    kClearTypeMono,
    kClearTypeColor,
    kCompatAntiAlias,
};

/// When an image is written with a palette.
enum PaletteMode : int { kTryPalette, kForcePalette, kNoPalette };

/// How colours are reduced to a palette.
enum DitherMethod : int { kQuantize, kOrderedDither, kErrorDiffusion };

/// Resampling filters.
enum FilterType : int {
    kBoxFilter,
    kLinearFilter,
    kQuadraticFilter,
    kBSplineFilter,
    kHermiteFilter,
    kCatromFilter,
    kMitchellFilter,
    kSincFilter,
    kLanczosFilter,
    kGaussianFilter,
    kHanningFilter,
    kHammingFilter,
    kBlackmanFilter,
    kBesselFilter,
};
