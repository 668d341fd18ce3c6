/*
 * Turns a 32-bit seed into a repeatable sequence of 32-bit words. The constructor stirs the seed
 * into the memory; next() then hands out a batch of results and has generate() refill it when it
 * runs out, which includes the first call.
 */
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace zovella {

/// Bob Jenkins's random number generator ISAAC, with a state of `kWords` words.
template <unsigned kWords>
class Isaac {
    // Absorbing works on blocks of eight words, and generate() takes its index width from the
    // single set bit.
    static_assert(std::has_single_bit(kWords) && kWords >= 8);

public:
    explicit Isaac(std::uint32_t seed) {
        results_.fill(seed);
        constexpr std::uint32_t kGoldenRatio = 0x9E3779B9;
        Mixer mixer;
        mixer.fill(kGoldenRatio);
        for (int i = 0; i < 4; ++i) mix(mixer);
        absorb(mixer, results_);
        // A second pass over the memory itself lets its last words affect its first ones. Each
        // block is read before it is overwritten, so source and target may be the same array.
        absorb(mixer, memory_);
    }

    /// Each batch of results is handed out from its last word to its first.
    std::uint32_t next() {
        if (unused_ == 0) generate();
        return results_[--unused_];
    }

private:
    using Words = std::array<std::uint32_t, kWords>;
    using Mixer = std::array<std::uint32_t, 8>;

    /// Positive counts shift to the left.
    static std::uint32_t shifted(std::uint32_t word, int count) { return count > 0 ? word << count : word >> -count; }

    static void mix(Mixer& m) {
        constexpr int kShifts[] = {11, -2, 8, -16, 10, -4, 8, -9};
        for (int i = 0; i < 8; ++i) {
            m[i] ^= shifted(m[(i + 1) % 8], kShifts[i]);
            m[(i + 3) % 8] += m[i];
            m[(i + 1) % 8] += m[(i + 2) % 8];
        }
    }

    void absorb(Mixer& mixer, const Words& material) {
        for (unsigned start = 0; start < kWords; start += 8) {
            for (unsigned i = 0; i < 8; ++i) mixer[i] += material[start + i];
            mix(mixer);
            for (unsigned i = 0; i < 8; ++i) memory_[start + i] = mixer[i];
        }
    }

    void generate() {
        constexpr int kShifts[] = {13, -6, 2, -16};
        constexpr int kIndexBits = std::countr_zero(kWords);
        b_ += ++c_;
        for (unsigned i = 0; i < kWords; ++i) {
            const std::uint32_t x = memory_[i];
            a_ = (a_ ^ shifted(a_, kShifts[i % 4])) + memory_[(i + kWords / 2) % kWords];
            // With 16 words, this index comes from bits 2 to 5 of x, and the one below from bits 6
            // to 9 of y.
            const std::uint32_t y = memory_[(x >> 2) % kWords] + a_ + b_;
            // Must precede the next lookup, which can hit this very word.
            memory_[i] = y;
            results_[i] = b_ = memory_[(y >> (kIndexBits + 2)) % kWords] + x;
        }
        unused_ = kWords;
    }

    Words results_, memory_{};
    std::uint32_t a_ = 0, b_ = 0, c_ = 0;
    unsigned unused_ = 0;
};

}  // namespace zovella
