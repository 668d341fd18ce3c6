#include "engine/canvas/svg/svgimage.h"

#include "engine/canvas/codec/imageinfo.h"
#include "engine/kel/base64.h"

namespace zovella {

void makeImageTag(SVGBuilder& out, Point topLeft, Size size, MemBlock file, bool stretched) {
    out.tag("image").xywh(topLeft.x, topLeft.y, size.width, size.height);
    if (stretched) out.av("preserveAspectRatio", "none");
    out << " xlink:href='data:" << getMediaType(file) << ";base64,"
        << kel::b64Encode({file.data, static_cast<std::size_t>(file.len)}) << "'";
}

}  // namespace zovella
