#pragma once

namespace zovella {

/// The fields of a label filter, which travels packed into one int.
struct FilterCode {
    /// The margin that stands for a whole period.
    static constexpr unsigned kMaxMargin = 0xFFF;
    static constexpr unsigned kMaxCount = 0xFFFF;

    static constexpr FilterCode unpack(int code) {
        const auto bits = static_cast<unsigned>(code);
        return {bits >> 28, bits >> 16 & kMaxMargin, bits & kMaxCount};
    }
    constexpr int pack() const { return static_cast<int>(tag << 28 | margin << 16 | (count & kMaxCount)); }

    unsigned tag;  ///< A `FilterTag`.
    unsigned margin, count;
};

}  // namespace zovella
