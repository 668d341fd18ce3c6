// A GIF file, decoded and measured.

#include "engine/canvas/codec/gifcodec.h"
#include "engine/canvas/codec/imageinfo.h"
#include "fuzz/target.h"

void zovella::fuzz(std::string_view input) {
    readGif(input);
    getImageSize({static_cast<int>(input.size()), input.data()});
}
