/*
 * Passes each input from libFuzzer to the linked target's `fuzz`, uncopied.
 */
#include <cstdint>

#include "fuzz/target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zovella::fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
