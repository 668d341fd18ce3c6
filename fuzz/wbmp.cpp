// A wireless bitmap, decoded.

#include "engine/canvas/codec/wbmpcodec.h"
#include "fuzz/target.h"

void zovella::fuzz(std::string_view input) { readWbmp(input); }
