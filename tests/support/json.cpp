// The only source that includes the parser, which is slow to compile.

#include "tests/support/json.h"

#include <zovella/constants.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace zovella::test {

// Copies the parser's tree recursively into Json values, as a friend that may fill the private
// fields. This keeps the parser's types out of the header.
struct JsonReader {
    static Json convert(const nlohmann::ordered_json& source) {
        Json value;
        if (source.is_number()) {
            value.kind_ = Json::kNumber;
            value.number_ = source.get<double>();
        } else if (source.is_string()) {
            value.kind_ = Json::kText;
            value.text_ = source.get<std::string>();
        } else if (!source.is_null()) {
            // Booleans, arrays and objects share this kind; null keeps the default kNull.
            value.kind_ = Json::kOther;
        }
        if (!source.is_structured()) return value;
        for (auto child = source.begin(); child != source.end(); ++child) {
            // Names and children are added in step, so keys_[i] names children_[i]. Arrays leave
            // keys_ empty, and has() is then false for every key.
            if (source.is_object()) value.keys_.push_back(child.key());
            value.children_.push_back(convert(*child));
        }
        return value;
    }
};

Json Json::parse(std::string_view text) { return JsonReader::convert(nlohmann::ordered_json::parse(text)); }

const Json& Json::operator[](std::string_view key) const {
    if (!has(key)) throw std::runtime_error("no JSON member " + std::string(key));
    // The position of the name is the index of its child. Without the check above, a missing key
    // would index past the end.
    return children_[std::ranges::find(keys_, key) - keys_.begin()];
}

bool Json::has(std::string_view key) const { return std::ranges::find(keys_, key) != keys_.end(); }

double Json::number() const {
    if (kind_ != kNumber) throw std::runtime_error("not a JSON number");
    return number_;
}

const std::string& Json::text() const {
    if (kind_ != kText) throw std::runtime_error("not a JSON string");
    return text_;
}

std::vector<double> Json::numbers() const {
    std::vector<double> values;
    // The array [1, null, 2.5] gives 1, NoValue, 2.5; a string among the elements throws through
    // number().
    for (const Json& child : children_) values.push_back(child.isNull() ? NoValue : child.number());
    return values;
}

}  // namespace zovella::test
