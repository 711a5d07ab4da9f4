#pragma once

#include "colour.h"

#include <cstdint>

class Random;

struct Problem
{
    int first = 0;
    int second = 0;
    std::int16_t sum = 0;
    Colour colour = 0;
};

// Two operands in -20..20; the colour follows only the sizes drawn, the
// first operand is positive one time in three, the second one time in two.
Problem drawProblem(Random &random);
