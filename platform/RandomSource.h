#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace talvendo {

// The one source of chance: every question draw goes through it. A
// generation starts with reseed(); tests fix the seed so that every
// generation draws the same sequence.
class RandomSource {
public:
    // Uniform in [0, 1).
    double next();
    // A whole number in [0, count) for count > 0.
    int below(int count);
    // Starts a new sequence: from the clock, or from the fixed seed.
    void reseed();
    // Every later reseed() starts from this seed (tests).
    void fixSeed(std::uint64_t seed);
    // Back to seeding from the clock.
    void unfixSeed();

private:
    std::mt19937_64 engine_{0x5eed};
    std::optional<std::uint64_t> fixedSeed_;
    std::uint64_t reseeds_ = 0;
};

RandomSource& randomSource();

} // namespace talvendo
