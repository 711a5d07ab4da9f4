// Reading an end time from any text, in an Italian and an American locale.
#include "time_text.h"

#include <string_view>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const TimeText italian({"HH:mm:ss", "HH:mm", "dd/MM/yy", "AM", "PM", "am", "pm"});
    static const TimeText american({"h:mm:ss\u202fAP t", "h:mm\u202fAP", "M/d/yy", "AM", "PM", "am", "pm"});
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    for (const TimeText *timeText : {&italian, &american}) {
        const auto value = timeText->parse(text);
        if (!value)
            continue;
        // What the prompt offers again must read back as the same time.
        const auto again = timeText->parse(timeText->text(*value));
        if (!again || *again != *value)
            std::abort();
        if (value->minute() < 0 || value->minute() > 59)
            std::abort();
    }
    return 0;
}
