#pragma once

namespace zovella {

class JSONBuilder;
class LayerImpl;

/// Writes a layer's object of the chart model. Data much denser than the pixels is thinned to the items that a pointer
/// could pick.
void writeLayerJson(const LayerImpl& layer, JSONBuilder& json);

}  // namespace zovella
