#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The value of the longest leading part of text (UTF-8) that reads as a number:
// blanks anywhere are skipped, then an optional sign, digits, an optional
// decimal part and an optional exponent. 0 when there is none.
double readNumber(std::string_view text);

// Nearest integer, an exact half to the even neighbour; nothing when the
// value does not fit in 16 bits.
std::optional<std::int16_t> toInt16(double value);

// Plain decimal digits with a leading "-" when negative.
std::string formatNumber(int value);

// Adds within 16 bits, stopping at the ends of the range instead of wrapping.
std::int16_t saturatingAdd(std::int16_t a, std::int16_t b);

// The Windows-1252 code of one character; '?' when it has none.
int windows1252(char16_t c);
