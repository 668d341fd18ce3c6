#pragma once

#include <zovella/arrays.h>

#include <string>
#include <vector>

namespace zovella {

class Formatter;
class ZVParser;

/// The arrays that templates read as "{fieldN}", "{diFieldN}", "{dsFieldN}" and "{dsdiFieldN}".
class ExtraFields {
public:
    void add(StringArray texts);
    void add(DoubleArray values);

    /// Answers the parser's current field; false when `name` refers to none of the arrays.
    bool formatAttr(ZVParser* parser, const Formatter* formatter, int dataSet, int dataItem, const char* name) const;

private:
    struct Array {
        bool isText;
        std::vector<std::string> texts;
        std::vector<double> values;
    };
    std::vector<Array> arrays_;
};

}  // namespace zovella
