#pragma once

#include <string_view>

namespace zovella {

/// Gives one input to the code under attack. Each fuzz target defines it, and reports a fault by crashing.
void fuzz(std::string_view input);

}  // namespace zovella
