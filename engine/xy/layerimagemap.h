#pragma once

#include <string>
#include <string_view>

#include "engine/chart/maptemplates.h"
#include "engine/kel/geometry.h"
#include "engine/kel/ostream.h"
#include "engine/xy/hotspot.h"

namespace zovella {

class LayerImpl;

/// Writes the HTML areas of a layer from the hot spots that its kind gives.
class LayerImageMap {
public:
    explicit LayerImageMap(LayerImpl& layer) : layer_(layer) {}

    /// Sets the layer's own templates.
    void setTemplates(MapTemplates templates) { own_ = std::move(templates); }
    /// As `Layer::getHTMLImageMap`.
    const char* writeAreas(const MapTemplates& given, Point offset);
    /// As `Layer::getImageCoor`.
    const char* writeCoor(int dataSet, int item, Point offset);

private:
    void writeItems(std::string_view link, std::string_view extraAttr, Point offset);
    /// The kind's hot spot, with polygons that cannot be seen or hit dropped or made rectangles.
    IntArray hotSpot(int dataSet, int item);

    LayerImpl& layer_;
    MapTemplates own_;
    HotSpot box_;
    kel::ostrstream text_;
};

}  // namespace zovella
