// A JPEG file, decoded and measured.

#include "engine/canvas/codec/imageinfo.h"
#include "engine/canvas/codec/jpegcodec.h"
#include "fuzz/target.h"

void zovella::fuzz(std::string_view input) {
    readJpeg(input);
    getImageSize({static_cast<int>(input.size()), input.data()});
}
