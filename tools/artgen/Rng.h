// A tiny seeded generator (xorshift64*) so every run draws the same scenery: the pictures
// are committed, and a regeneration must not churn files that did not change. The
// standard distributions are not portable between library versions, hence our own.
#pragma once

#include <cstdint>

namespace art {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}

    std::uint64_t next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }

    // Uniform in [lo, hi).
    double range(double lo, double hi) {
        return lo + (hi - lo) * static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
    }

private:
    std::uint64_t state_;
};

}  // namespace art
