#pragma once

#include <string_view>

#include "engine/kel/ostream.h"

namespace zovella {

/// Moves the content of `output` into the process-wide store of encoded images, where it stays until the engine is
/// unloaded. False, with `output` untouched, when either is empty or the name is taken. Any thread may call it.
bool moveToOutputCache(std::string_view name, kel::ostrstream& output);

}  // namespace zovella
