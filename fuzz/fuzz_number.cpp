// Reading a number from any text, and its conversion to 16 bits.
#include "numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const double value = readNumber(text);
    if (std::isnan(value))
        std::abort();
    if (const auto v = toInt16(value)) {
        // Rounding moves a value by at most one half.
        if (std::fabs(double(*v) - value) > 0.5)
            std::abort();
    }
    // What the keyboard can type into the box always fits in 16 bits.
    bool typeable = text.size() <= 4;
    for (const char c : text)
        typeable = typeable && (c == '-' || (c >= '0' && c <= '9'));
    if (typeable && !toInt16(value))
        std::abort();
    return 0;
}
