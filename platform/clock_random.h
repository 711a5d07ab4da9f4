#pragma once

#include "services.h"

#include <random>

// Draws from a Mersenne twister seeded from the system clock: the same on
// every system, so it belongs to no toolkit.
class ClockRandom final : public Random
{
public:
    ClockRandom();
    double draw() override;
    void reseed() override;

private:
    std::mt19937_64 m_engine;
};
