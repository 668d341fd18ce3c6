#pragma once

#include <string>
#include <string_view>

namespace zovella {

/// `document`, a whole SVG document as `SVGBuilder` writes it, with the numbers of its ids counted afresh from 0 in
/// the order in which they first appear, in ids and in what refers to them alike. Ids of several kinds that share a
/// number keep sharing one, and ids without a number stay as they are.
std::string withIdsNumberedInOrder(std::string_view document);

}  // namespace zovella
