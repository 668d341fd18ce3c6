#pragma once

#include <string>
#include <string_view>

namespace zovella::test {

/// A path in the tests' temporary folder that ends in `name`, which no other call and no other process running tests
/// at the same time is given. The caller removes what it writes there.
std::string tempPath(std::string_view name);

}  // namespace zovella::test
