#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zovella::test {

/// A JSON value as a standard parser reads it. Asking for what it does not hold throws, which fails the test.
class Json {
public:
    /// Throws when `text` is not valid JSON.
    static Json parse(std::string_view text);

    const Json& operator[](std::string_view key) const;
    const Json& operator[](int index) const { return children_.at(index); }
    bool has(std::string_view key) const;
    /// The names of an object's members, in the order written.
    const std::vector<std::string>& keys() const { return keys_; }
    /// The number of elements or members.
    int size() const { return static_cast<int>(children_.size()); }

    bool isNull() const { return kind_ == kNull; }
    double number() const;
    /// In UTF-8.
    const std::string& text() const;
    /// The elements of an array of numbers, with null as `NoValue`.
    std::vector<double> numbers() const;

private:
    friend struct JsonReader;

    enum Kind { kNull, kNumber, kText, kOther } kind_ = kNull;
    double number_ = 0;
    std::string text_;
    std::vector<std::string> keys_;
    std::vector<Json> children_;
};

}  // namespace zovella::test
