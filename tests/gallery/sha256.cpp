/*
 * Computes SHA-256 in one call over bytes that are already in memory. sha256 feeds the full
 * 64-byte blocks from the input straight to compress, then pads the remainder in a local buffer
 * and feeds that too. The blocks must go in order, because each call of compress adds to the state
 * that the previous one left. The final state is written out as hexadecimal text.
 */
#include "tests/gallery/sha256.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace zovella::guard {
namespace {

using Word = std::uint32_t;
using State = std::array<Word, 8>;

constexpr std::size_t kBlockSize = 64, kLengthSize = 8;
constexpr unsigned char kFirstPadding = 0x80;

constexpr State kInitialState = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

// compress uses one per round, by index, so their order matters as much as their values.
constexpr std::array<Word, 64> kRoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

// Mixes one block into `state`. `block` must have 64 readable bytes. Sums wrap at 32 bits, as the
// algorithm requires, which unsigned words do by definition.
void compress(State& state, const unsigned char* block) {
    std::array<Word, 64> w{};
    for (std::size_t i = 0; i < 16; ++i) {
        // Assembled big-endian by shifts, whatever the machine's byte order: the padded message
        // `abc` starts with the word 0x61626380.
        w[i] = Word{block[4 * i]} << 24 | Word{block[4 * i + 1]} << 16 | Word{block[4 * i + 2]} << 8 |
               Word{block[4 * i + 3]};
    }
    for (std::size_t i = 16; i < w.size(); ++i) {
        const Word s0 = std::rotr(w[i - 15], 7) ^ std::rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const Word s1 = std::rotr(w[i - 2], 17) ^ std::rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    // Works on copies, because the old state is still needed for the addition at the end.
    auto [a, b, c, d, e, f, g, h] = state;
    for (std::size_t i = 0; i < w.size(); ++i) {
        const Word t1 = h + (std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25)) + ((e & f) ^ (~e & g)) +
                        kRoundConstants[i] + w[i];
        const Word t2 = (std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        // The order of these moves matters: each variable takes its neighbour's value before that
        // neighbour is overwritten.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    const State added = {a, b, c, d, e, f, g, h};
    for (std::size_t i = 0; i < state.size(); ++i) state[i] += added[i];
}

}  // namespace

std::string sha256(std::string_view bytes) {
    State state = kInitialState;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // Rounds down to full blocks: 200 bytes give 192, leaving 8 for the tail.
    const std::size_t whole = bytes.size() / kBlockSize * kBlockSize;
    for (std::size_t at = 0; at < whole; at += kBlockSize) compress(state, data + at);

    // The rest, a 1 bit, zeros, and the length in bits, big-endian, fill one or two last blocks.
    std::array<unsigned char, 2 * kBlockSize> tail{};
    const std::size_t rest = bytes.size() - whole;
    std::copy(data + whole, data + bytes.size(), tail.begin());
    // At most 63 bytes are left over, so this byte always fits into the first block.
    tail[rest] = kFirstPadding;
    // With 55 bytes left, 55 + 1 + 8 = 64 still fits one block; with 56 the length moves into a
    // second.
    const std::size_t tailSize = rest + 1 + kLengthSize <= kBlockSize ? kBlockSize : 2 * kBlockSize;
    // Widened before multiplying, so that a 32-bit size_t does not overflow.
    const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
    // The lowest byte goes last: 3 bytes of input are 24 bits, so the tail ends in 0x18.
    for (std::size_t i = 0; i < kLengthSize; ++i) tail[tailSize - 1 - i] = static_cast<unsigned char>(bits >> (8 * i));
    for (std::size_t at = 0; at < tailSize; at += kBlockSize) compress(state, tail.data() + at);

    constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const Word word : state) {
        // Takes the highest four bits first and keeps leading zeros, so each word gives 8 digits
        // and the digest 64.
        for (int shift = 28; shift >= 0; shift -= 4) hex += kDigits[(word >> shift) & 0xF];
    }
    return hex;
}

}  // namespace zovella::guard
