#include "platform/RandomSource.h"

#include "platform/TimeOfDayClock.h"

#include <QElapsedTimer>
#include <bit>

namespace talvendo {

double RandomSource::next()
{
    // 53 random bits: never rounds up to 1.0.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

int RandomSource::below(int count)
{
    return count <= 0 ? 0 : static_cast<int>(next() * count);
}

void RandomSource::reseed()
{
    if (fixedSeed_) {
        engine_.seed(*fixedSeed_);
        return;
    }
    // The time of day alone repeats within its resolution, so two generations
    // in quick succession would draw the same questions; mix in a monotonic
    // reading and a counter as well.
    static QElapsedTimer monotonic;
    if (!monotonic.isValid())
        monotonic.start();
    const auto clockBits = std::bit_cast<std::uint32_t>(timeOfDay());
    const auto nsecs = static_cast<std::uint64_t>(monotonic.nsecsElapsed());
    ++reseeds_;
    std::seed_seq seq{clockBits, static_cast<std::uint32_t>(nsecs), static_cast<std::uint32_t>(nsecs >> 32),
                      static_cast<std::uint32_t>(reseeds_)};
    engine_.seed(seq);
}

void RandomSource::fixSeed(std::uint64_t seed)
{
    fixedSeed_ = seed;
    engine_.seed(seed);
}

void RandomSource::unfixSeed()
{
    fixedSeed_.reset();
}

RandomSource& randomSource()
{
    static RandomSource source;
    return source;
}

} // namespace talvendo
