#pragma once

#include <zovella/arrays.h>

#include "engine/kel/ostream.h"

namespace zovella {

/// Writes JSON as pure ASCII without blanks, and puts in the commas.
/// `NoValue`, NaN, infinities and null texts are written as null. Texts hold no "<", ">" or "&": those are escaped.
class JSONBuilder {
public:
    JSONBuilder& startObj() { return open('{'); }
    JSONBuilder& endObj() { return close('}'); }
    JSONBuilder& startArray() { return open('['); }
    JSONBuilder& endArray() { return close(']'); }

    /// Starts a member. The name is not escaped.
    JSONBuilder& attr(const char* name);
    JSONBuilder& attr(double name);

    JSONBuilder& val(int value);
    JSONBuilder& val(double value);
    JSONBuilder& val(const char* text);
    JSONBuilder& val(DoubleArray values);
    JSONBuilder& null();

    /// A whole member.
    template <class Value>
    JSONBuilder& av(const char* name, Value value) {
        return attr(name).val(value);
    }

    /// The number of bytes written.
    std::size_t size() const { return out_.size(); }
    /// The text so far, valid until more is written.
    const char* toString() const { return out_.ensureNullTerminated(); }

private:
    JSONBuilder& open(char bracket);
    JSONBuilder& close(char bracket);
    JSONBuilder& addValue(std::string_view json);
    void addDelimiter();

    kel::ostrstream out_;
    bool skipDelimiter_ = true;
};

}  // namespace zovella
