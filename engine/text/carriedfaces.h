#pragma once

#include <span>
#include <string_view>

namespace zovella {

/// The bytes of the face that the library carries under the file name `name`, compared without regard to case, or
/// nothing. It carries the four styles of the default font, under the names that its font folder gives them, so that
/// a program draws its text wherever it and the library lie.
std::span<const unsigned char> carriedFace(std::string_view name);

}  // namespace zovella
