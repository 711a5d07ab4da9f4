/*
 * Packs red, green and blue into one word, each clamped to 0..255: composeColour(300, 16, -5)
 * gives 0x000010FF, and redOf reads 255 back.
 */
#pragma once

#include <cstdint>

// A colour as 0x00BBGGRR, red in the lowest byte.
using Colour = std::uint32_t;

constexpr int clampComponent(int c)
{
    return c < 0 ? 0 : (c > 255 ? 255 : c);
}

constexpr Colour composeColour(int red, int green, int blue)
{
    return Colour(clampComponent(red)) | Colour(clampComponent(green)) << 8
           | Colour(clampComponent(blue)) << 16;
}

constexpr int redOf(Colour c) { return int(c & 0xff); }
constexpr int greenOf(Colour c) { return int(c >> 8 & 0xff); }
constexpr int blueOf(Colour c) { return int(c >> 16 & 0xff); }
