#pragma once

#include "datetime.h"

#include <optional>
#include <string>
#include <string_view>

// What the user's locale says of times, as the toolkit knows it. Formats use
// the field letters h and H (hours, on the 12- and 24-hour clock), m, s, AP
// or ap (the day half, in capitals or not), d, M, yy and yyyy. UTF-8.
struct TimeFacts
{
    std::string longTime;    // "HH:mm:ss"
    std::string shortTime;   // "HH:mm": its separator is the title clock's
    std::string shortDate;   // "dd/MM/yy"
    std::string amUpper, pmUpper, amLower, pmLower;
    char32_t zero = U'0';    // the locale's digits are this one and the nine after it
};

// Times as a locale writes them, and read back: what the clock shows, the
// minimized title and the end time typed by the user.
class TimeText
{
public:
    explicit TimeText(TimeFacts facts);

    // A bare time in the long time format with seconds; anything else as date and time.
    std::string text(DateTime value) const;
    // Hours and minutes on the 12-hour clock with the day half.
    std::string mediumTime(DateTime value) const;
    // Hours and minutes (14.22, 14:22, 2:22 PM), with seconds or not, or a
    // date with or without a time; nothing when the text reads as neither.
    std::optional<DateTime> parse(std::string_view text) const;

private:
    std::string render(const std::u32string &format, DateTime value) const;
    std::optional<int> readTime(std::string_view text) const;

    TimeFacts m_facts;
    std::u32string m_longTime;
    std::u32string m_date;
    std::u32string m_mediumTime;
    std::string m_designators[6];   // AM, PM, then the locale's: capitals, then not
    bool m_dayFirst = true;
};

// The separator that a short time format puts between hours and minutes,
// where it is one the parser reads (":" or "."); else ":".
char32_t timeSeparator(std::string_view shortTimeFormat);
