/*
 * Packs symbols into LZW codes of growing width and unpacks them again. Both directions drive a
 * `CodeSpace`. The stream carries no widths, so the two must widen after the same code, or
 * everything that follows is misread. The encoder finds known strings by hash, while the decoder
 * keeps each as a link to a shorter string and spells it out on demand. A clear code starts both
 * over with just the single symbols.
 */
#include "engine/canvas/codec/lzw.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/canvas/codec/bytes.h"

namespace zovella {
namespace {

constexpr int kMaxCodeBits = 12, kMaxCodes = 1 << kMaxCodeBits;

/// Which codes are in use, and how many bits one takes.
struct CodeSpace {
    // With 8-bit symbols, 0 to 255 stand for themselves, 256 clears, 257 ends, the first string
    // gets 258 and codes start out 9 bits wide.
    explicit CodeSpace(int symbolBits) : clearCode(1 << symbolBits), width(symbolBits + 1) {}

    bool full() const { return nextCode == kMaxCodes; }
    /// Makes room for `nextCode`.
    void widen() { width += nextCode >= 1 << width && width < kMaxCodeBits; }

    // The initialisers of `endCode` and `nextCode` read this, so it must stay declared before
    // them.
    int clearCode;
    int endCode = clearCode + 1;
    int nextCode = clearCode + 2;
    int width;
};

class BitWriter {
public:
    void write(int code, int width) {
        pending_ |= static_cast<std::uint32_t>(code) << pendingCount_;
        for (pendingCount_ += width; pendingCount_ >= 8; pendingCount_ -= 8, pending_ >>= 8)
            bytes_ += static_cast<char>(pending_);
    }

    std::string finish() {
        // Seven zero bits push out a partial last byte, yet add no byte when nothing is pending.
        write(0, 7);
        return std::move(bytes_);
    }

private:
    std::string bytes_;
    std::uint32_t pending_ = 0;
    int pendingCount_ = 0;
};

class BitReader {
public:
    explicit BitReader(std::string_view data) : in_(data) {}

    std::optional<int> read(int width) {
        for (; pendingCount_ < width; pendingCount_ += 8) pending_ |= in_.byte() << pendingCount_;
        if (in_.failed()) return std::nullopt;
        const int code = pending_ & ((1 << width) - 1);
        pending_ >>= width;
        pendingCount_ -= width;
        return code;
    }

private:
    ByteReader in_;
    int pending_ = 0, pendingCount_ = 0;
};

/// The encoder's strings, each of which is a shorter one and one more symbol.
class StringIndex {
public:
    struct Slot {
        int key = kFree;
        int code = 0;
    };
    static constexpr int kFree = -1;

    // Prefix codes stay below 4096, so they fit under the symbol: 7 after code 258 gives 7 * 4096
    // + 258 = 28930. Keys are not negative and so cannot equal `kFree`.
    static int keyOf(int prefixCode, int symbol) { return symbol << kMaxCodeBits | prefixCode; }

    /// The slot that holds `key`, or the free one where it belongs.
    Slot& find(int key) {
        // The top 14 bits of the product pick the slot. Fewer than 4096 of the 16384 slots fill up
        // between two clears, so the probing ends.
        std::uint32_t slot = static_cast<std::uint32_t>(key) * 0x9E3779B1 >> (32 - kSlotBits);
        while (slots_[slot].key != key && slots_[slot].key != kFree) slot = (slot + 1) % kSlotCount;
        return slots_[slot];
    }

    void clear() { std::fill(slots_.begin(), slots_.end(), Slot{}); }

private:
    static constexpr int kSlotBits = kMaxCodeBits + 2, kSlotCount = 1 << kSlotBits;

    std::vector<Slot> slots_ = std::vector<Slot>(kSlotCount);
};

/// The decoder's strings.
class StringTable {
public:
    explicit StringTable(int symbolCount) : entries_(kMaxCodes), text_(kMaxCodes) {
        for (int symbol = 0; symbol < symbolCount; ++symbol) entries_[symbol] = {0, symbol, symbol, 1};
    }

    int firstSymbol(int code) const { return entries_[code].first; }

    void define(int code, int prefixCode, int symbol) {
        const Entry& prefix = entries_[prefixCode];
        entries_[code] = {prefixCode, prefix.first, symbol, prefix.length + 1};
    }

    /// Valid until the next call.
    std::span<const std::uint16_t> spell(int code) {
        // Prefix links lead from the last symbol to the first, so the text is filled from its end.
        // The length stops the walk, as a single symbol has no real prefix.
        const int length = entries_[code].length;
        for (int i = length - 1; i >= 0; --i, code = entries_[code].prefixCode)
            text_[i] = static_cast<std::uint16_t>(entries_[code].last);
        return std::span(text_).first(length);
    }

private:
    struct Entry {
        int prefixCode, first, last, length;
    };

    // Entries are not wiped at a clear code. `expandLzw` refuses codes it has not defined since
    // then, so old ones are overwritten before they are read.
    std::vector<Entry> entries_;
    std::vector<std::uint16_t> text_;
};

}  // namespace

std::string compressLzw(std::span<const std::uint8_t> symbols, int symbolBits) {
    CodeSpace codes(symbolBits);
    StringIndex strings;
    BitWriter out;
    out.write(codes.clearCode, codes.width);

    int prefixCode = symbols.front();
    for (const int symbol : symbols.subspan(1)) {
        const int key = StringIndex::keyOf(prefixCode, symbol);
        StringIndex::Slot& slot = strings.find(key);
        if (slot.key == key) {
            prefixCode = slot.code;
            continue;
        }
        out.write(prefixCode, codes.width);
        // This comes before the new string takes its code because the decoder defines each string
        // one code later. Once 511 is defined, one more code goes out in 9 bits, and 10 bits start
        // after it.
        codes.widen();
        if (codes.full()) {
            // Still written at the full 12 bits, which the decoder expects until it has seen this
            // code.
            out.write(codes.clearCode, codes.width);
            codes = CodeSpace(symbolBits);
            strings.clear();
        } else {
            // `slot` is the free place that `find` returned for this key, so no second search is
            // needed.
            slot = {key, codes.nextCode++};
        }
        prefixCode = symbol;
    }
    out.write(prefixCode, codes.width);
    // The decoder also widens after the last string, before it reads the end code.
    codes.widen();
    out.write(codes.endCode, codes.width);
    return out.finish();
}

void expandLzw(std::string_view data, int symbolBits, const std::function<bool(std::span<const std::uint16_t>)>& take) {
    constexpr int kNone = -1;
    CodeSpace codes(symbolBits);
    StringTable strings(codes.clearCode);
    BitReader in(data);
    int previous = kNone;

    while (const std::optional<int> next = in.read(codes.width)) {
        const int code = *next;
        if (code == codes.clearCode) {
            codes = CodeSpace(symbolBits);
            previous = kNone;
            continue;
        }
        // A code may stand for the very string that it defines: the previous one and its own first symbol.
        const bool definesItself = code == codes.nextCode && previous != kNone;
        if (code == codes.endCode || (code >= codes.nextCode && !definesItself)) return;
        // The first code after a clear has no predecessor and defines nothing. With all codes
        // taken, the strings stay as they are until a clear code.
        if (previous != kNone && !codes.full()) {
            // For the symbols 7 7 7 the codes are 7 and 258, and 258 arrives while still
            // undefined. It becomes 7 plus the first symbol of the previous string, so 7 7.
            strings.define(codes.nextCode++, previous, strings.firstSymbol(definesItself ? previous : code));
            codes.widen();
        }
        if (!take(strings.spell(code))) return;
        previous = code;
    }
}

}  // namespace zovella
