#include "numbers.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <string>

namespace {
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A plain ASCII number, locale-independent; false when out of a double's range.
bool readAscii(const std::string &number, double &value)
{
#ifdef __cpp_lib_to_chars
    return std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc::result_out_of_range;
#else
    // Where the library has no from_chars for double (the browser's libc++):
    // the browser's C library, whose one locale writes a point. A stream
    // would do as well, and bring the whole of the library's locales to the page.
    errno = 0;
    value = std::strtod(number.c_str(), nullptr);
    return errno != ERANGE;
#endif
}
}

double readNumber(std::string_view text)
{
    // Gather the accepted characters into a plain ASCII number, then let
    // from_chars (locale-independent) do the arithmetic.
    std::string number;
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto skipBlanks = [&] {
        while (i < n && isBlank(text[i]))
            ++i;
    };
    auto takeDigits = [&] {
        bool any = false;
        for (skipBlanks(); i < n && isDigit(text[i]); skipBlanks()) {
            number += text[i];
            ++i;
            any = true;
        }
        return any;
    };

    skipBlanks();
    if (i < n && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-')
            number += '-';
        ++i;
    }
    bool digits = takeDigits();
    if (i < n && text[i] == '.') {
        ++i;
        number += '.';
        digits = takeDigits() || digits;
    }
    if (!digits)
        return 0.0;
    if (i < n && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        const std::size_t mark = i;
        const auto kept = number.size();
        ++i;
        skipBlanks();
        number += 'e';
        if (i < n && (text[i] == '-' || text[i] == '+')) {
            number += text[i];
            ++i;
        }
        if (!takeDigits()) {
            number.resize(kept);
            i = mark;
        }
    }

    double value = 0.0;
    if (!readAscii(number, value)) {
        // Too large or too small for a double: keep the sign and the scale.
        const bool negative = number.front() == '-';
        const bool tiny = number.find("e-") != std::string::npos;
        if (tiny)
            return negative ? -0.0 : 0.0;
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    }
    return value;
}

std::optional<std::int16_t> toInt16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // nearbyint rounds halves to even under the default rounding mode.
    const double rounded = std::nearbyint(value);
    if (rounded < std::numeric_limits<std::int16_t>::min() || rounded > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return std::int16_t(rounded);
}

std::string formatNumber(int value)
{
    return std::to_string(value);
}

std::int16_t saturatingAdd(std::int16_t a, std::int16_t b)
{
    const int sum = int(a) + int(b);
    if (sum > std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    if (sum < std::numeric_limits<std::int16_t>::min())
        return std::numeric_limits<std::int16_t>::min();
    return std::int16_t(sum);
}

int windows1252(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    // The codes 0x80..0x9F that Windows-1252 gives to typographic characters.
    static constexpr std::array<char16_t, 32> high{
        0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
        0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
    for (std::size_t i = 0; i < high.size(); ++i) {
        if (high[i] != 0 && high[i] == c)
            return int(0x80 + i);
    }
    return '?';
}
