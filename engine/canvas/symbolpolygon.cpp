/*
 * Turns a symbol code into an outline, a flat list in which each corner's x is followed by its y.
 * Outlines lie in a box with x from -500 to 500 and y from 0 to 1000, counted upwards.
 * `symbolPolygon` splits the code into shape and parameter, then flattens a fixed table or
 * computes corners from the parameter. `Chart::makePolygon` copies the result into an array for
 * its caller. An unknown shape gives an empty outline.
 */
#include "engine/canvas/symbolpolygon.h"

#include <zovella/chart.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/kel/angle.h"
#include "engine/kel/convert.h"
#include "engine/kel/geometry.h"

namespace zovella {
namespace {

using Outline = std::vector<int>;

// Both the half width of the box and the height of its centre, (0, 500); the tables below assume
// the same box.
constexpr int kRadius = 500;

constexpr Point squareShape[] = {{-500, 0}, {500, 0}, {500, 1000}, {-500, 1000}};
constexpr Point diamondShape[] = {{0, 0}, {500, 500}, {0, 1000}, {-500, 500}};
constexpr Point triangleShape[] = {{-500, 0}, {500, 0}, {0, 1000}};
constexpr Point rightTriangleShape[] = {{-500, 0}, {500, 500}, {-500, 1000}};
constexpr Point leftTriangleShape[] = {{-500, 500}, {500, 0}, {500, 1000}};
constexpr Point invertedTriangleShape[] = {{0, 0}, {500, 1000}, {-500, 1000}};
// Two points bound no area: these are the ends of the circle's vertical diameter. Polygons and
// stars with a parameter below 3 use them too.
constexpr Point circleShape[] = {{0, 0}, {0, 1000}};
constexpr Point circleShapeNoShading[] = {{-500, 500}, {500, 500}};
constexpr Point star3Shape[] = {{0, 1000}, {125, 440}, {500, 0}, {0, 200}, {-500, 0}, {-125, 440}};
constexpr Point star4Shape[] = {{0, 1000}, {125, 625},  {500, 500},  {125, 375},
                                {0, 0},    {-125, 375}, {-500, 500}, {-125, 625}};
constexpr Point star5Shape[] = {{0, 1000}, {118, 637}, {500, 637},  {191, 412},  {309, 50},
                                {0, 274},  {-309, 50}, {-191, 412}, {-500, 637}, {-118, 637}};
constexpr Point star6Shape[] = {{0, 1000}, {133, 750},  {500, 750},  {367, 500},  {500, 250},  {133, 250},
                                {0, 0},    {-133, 250}, {-500, 250}, {-367, 500}, {-500, 750}, {-133, 750}};
constexpr Point star8Shape[] = {{0, 1000},   {104, 750},  {354, 854},  {250, 604},  {500, 500},  {250, 396},
                                {354, 146},  {104, 250},  {0, 0},      {-104, 250}, {-354, 146}, {-250, 396},
                                {-500, 500}, {-250, 604}, {-354, 854}, {-104, 750}};

Outline flatten(std::span<const Point> points) {
    Outline outline;
    for (const Point p : points) outline.insert(outline.end(), {p.x, p.y});
    return outline;
}

/// Adds the point at `angle` radians clockwise from the top.
void addPolarPoint(Outline& outline, double angle, int radius) {
    outline.push_back(kel::roundToInt(std::sin(angle) * radius));
    outline.push_back(kel::roundToInt(std::cos(angle) * radius) + kRadius);
}

Outline makeRegularPolygon(int sides, bool turnedByHalfAStep) {
    if (sides < 3) return flatten(circleShape);
    // Three and four corners come from tables that fill the box; a computed triangle would have
    // its base corners at (-433, 250) and (433, 250).
    if (sides == 3) return flatten(turnedByHalfAStep ? invertedTriangleShape : triangleShape);
    if (sides == 4) return flatten(turnedByHalfAStep ? squareShape : diamondShape);

    // Half a step puts a side at the top instead of a corner: with 6 sides the first corner is
    // (250, 933), not (0, 1000).
    const double startAngle = turnedByHalfAStep ? kel::pi / sides : 0;
    Outline outline;
    for (int k = 0; k < sides; ++k) addPolarPoint(outline, 2 * kel::pi * k / sides + startAngle, kRadius);
    return outline;
}

Outline makeStar(int points) {
    if (points < 3) return flatten(circleShape);
    switch (points) {
        case 3: return flatten(star3Shape);
        case 4: return flatten(star4Shape);
        case 5: return flatten(star5Shape);
        case 6: return flatten(star6Shape);
        case 8: return flatten(star8Shape);
        default: break;
    }

    constexpr int kInnerRadius = 375;
    Outline outline;
    // Each tip is followed by the notch half a step on: with 7 points, (0, 1000) and then (163,
    // 838).
    for (int k = 0; k < points; ++k) {
        const double angle = 2 * kel::pi * k / points;
        addPolarPoint(outline, angle, kRadius);
        addPolarPoint(outline, angle + kel::pi / points, kInnerRadius);
    }
    return outline;
}

/// A cross's parameter is the width of its arms in 4095ths of the symbol's size.
int halfArmWidth(int parameter) { return parameter * kRadius / kMaxShapeParameter; }

Outline makeCross(int parameter) {
    // A parameter of 819 gives w = 819 * 500 / 4095 = 100: arms 200 wide, the level one from 400
    // to 600. At 4095 the cross fills the box.
    const int w = halfArmWidth(parameter), low = 500 - w, high = 500 + w;
    const Point points[] = {{-w, 0},   {w, 0},     {w, low},   {500, low},   {500, high}, {w, high},
                            {w, 1000}, {-w, 1000}, {-w, high}, {-500, high}, {-500, low}, {-w, low}};
    return flatten(points);
}

Outline makeCross2(int parameter) {
    // The arms run along the diagonals. With w = 100, u is 400, the lower notch is (0, 400) and
    // the right one (100, 500); at w = 500 the outline becomes the diamond.
    const int w = halfArmWidth(parameter), u = 500 - w;
    const Point points[] = {{-u, 0},   {0, u},        {u, 0},     {500, w},         {w, 500},  {500, 1000 - w},
                            {u, 1000}, {0, 1000 - u}, {-u, 1000}, {-500, 1000 - w}, {-w, 500}, {-500, w}};
    return flatten(points);
}

}  // namespace

std::vector<int> symbolPolygon(int shape) {
    const int parameter = shapeParameter(shape);
    switch (shapeNumber(shape)) {
        case kSquareSymbol: return flatten(squareShape);
        case kDiamondSymbol: return flatten(diamondShape);
        case kTriangleSymbol: return flatten(triangleShape);
        case kRightTriangleSymbol: return flatten(rightTriangleShape);
        case kLeftTriangleSymbol: return flatten(leftTriangleShape);
        case kInvertedTriangleSymbol: return flatten(invertedTriangleShape);
        case kCircleSymbol: return flatten(circleShape);
        case kCrossSymbol: return makeCross(parameter);
        case kCross2Symbol: return makeCross2(parameter);
        case kCircleShapeNoShading: return flatten(circleShapeNoShading);
        case kZovel_PolygonSymbol: return makeRegularPolygon(parameter, false);
        case kZovel_Polygon2Symbol: return makeRegularPolygon(parameter, true);
        case kZovel_StarSymbol: return makeStar(parameter);
        default: return {};
    }
}

}  // namespace zovella

IntArray Chart::makePolygon(int shape) {
    const std::vector<int> outline = zovella::symbolPolygon(shape);
    if (outline.empty()) return {};
    // The vector ends with this call, so the numbers go to an array that is not freed here. The
    // length counts numbers, not points: a diamond gives 8.
    int* copy = new int[outline.size()];
    std::copy(outline.begin(), outline.end(), copy);
    return {static_cast<int>(outline.size()), copy};
}
