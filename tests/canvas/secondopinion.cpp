/*
 * Compiles stb_image into this unit with static functions and four formats, and turns its RGBA
 * samples into an image.
 */
#include "tests/canvas/secondopinion.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_GIF
#define STBI_ONLY_BMP
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>

namespace zovella {

Image decodeIndependently(std::string_view file) {
    int width = 0, height = 0;
    stbi_uc* samples = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()),
                                             static_cast<int>(file.size()), &width, &height, nullptr, 4);
    if (!samples) return {};
    Image image(width, height, kClear);
    const stbi_uc* s = samples;
    for (Color& pixel : image.all()) {
        // stb_image gives opacity and a Color holds transparency, so 255 becomes 0; pixels of
        // alpha 0 stay `kClear` whatever their colour.
        if (s[3] != 0) pixel = makeColor(255 - s[3], s[0], s[1], s[2]);
        s += 4;
    }
    stbi_image_free(samples);
    return image;
}

}  // namespace zovella
