#include "clock_random.h"

#include <chrono>
#include <cstdint>

namespace {
// Two re-seedings within one call must not give the same seed, so the clock
// is read to the nanosecond and stirred through a seed sequence.
std::seed_seq clockSeed()
{
    const auto ns = std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
    const auto ticks = std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    return std::seed_seq{std::uint32_t(ns), std::uint32_t(ns >> 32), std::uint32_t(ticks), std::uint32_t(ticks >> 32)};
}
}

ClockRandom::ClockRandom()
{
    reseed();
}

double ClockRandom::draw()
{
    // 53 random bits give every double in [0, 1) at an even spacing.
    return double(m_engine() >> 11) * 0x1.0p-53;
}

void ClockRandom::reseed()
{
    auto seed = clockSeed();
    m_engine.seed(seed);
}
