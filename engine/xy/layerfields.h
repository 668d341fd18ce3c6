#pragma once

namespace zovella {

class LayerImpl;
class ZVParser;
struct DataItem;

/// Answers the parser's current field if it is one that every layer has, and gives whether it is.
bool answerLayerField(const LayerImpl& layer, ZVParser& parser, const char* field, const DataItem& item);

}  // namespace zovella
