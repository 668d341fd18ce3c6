#pragma once

#include <zovella/arrays.h>

#include <string>
#include <string_view>

#include "engine/kel/ostream.h"

// The one writer of HTML area elements, and the outlines and links that go into them.
//
// Coordinates alternate x and y. Exactly four are two opposite corners of a rectangle; any other count is a polygon.
// Links and attributes are written as they are: the templates that they come from have done the escaping.

namespace zovella {

/// Whether an outline gets an area: it has at least three values, and not all are 0.
bool areCoorsValid(IntArray coords);

/// Writes the `shape` and `coords` attributes, or nothing and gives false when the coordinates are not valid.
bool makeImageCoor(kel::ostrstream& out, IntArray coords, int offsetX, int offsetY);
std::string makeImageCoor(IntArray coords, int offsetX, int offsetY);
/// The attributes of a rectangle whose edges are written as given, even when it is empty or all zeros.
std::string makeRectCoor(int left, int top, int width, int height, int offsetX, int offsetY);

/// Writes a whole area element, or nothing and gives false when the coordinates are not valid.
bool makeHTMLImageMap(kel::ostrstream& out, IntArray coords, int offsetX, int offsetY, std::string_view link,
                      std::string_view extraAttributes);
/// Writes a whole area element around ready `shape` and `coords` attributes.
void makeHTMLImageMap(kel::ostrstream& out, std::string_view shapeAndCoords, std::string_view link,
                      std::string_view extraAttributes);

/// Room for the outline of a line or a text box, which has at most four corners.
inline constexpr int kMaxQuadCoors = 8;

/// The outline of a line `width` pixels thick; none for a width below 1. `buffer` holds `kMaxQuadCoors` values.
IntArray getLineCoor(int* buffer, int x1, int y1, int x2, int y2, int width);

inline constexpr int kMaxRingCoors = 52;
/// The outline of a ring sector around (0, 0), slightly enlarged, or of a pie sector when an inner radius is 0.
/// Angles are radians clockwise from the top, and at most one turn is covered. `buffer` holds `kMaxRingCoors` values.
IntArray getRingCoor(int* buffer, double outerRadiusX, double outerRadiusY, double innerRadiusX, double innerRadiusY,
                     double startAngle, double endAngle);

/// Whether a caller's URL asks for no areas at all.
constexpr bool isMapDisabled(std::string_view url) { return url == "{disable}"; }
/// `url` with `query` appended, or put in place of "{queryParam}". No URL gives no link.
std::string urlJoin(std::string_view url, std::string_view query);
/// The user's query with "{default}" replaced, or the default query when the user gave none.
std::string combineQuery(std::string_view userQuery, std::string_view defaultQuery);

}  // namespace zovella
