/*
 * Tables of times and dates, given in the user's language, with the seconds each one means,
 * counted from day zero (time-only rows fall on day zero itself). Parse rows say whether a text
 * reads in a locale and to what value. Write rows give the long text and the minimized-title text
 * for a value. test_time.cpp walks every row.
 */
#pragma once

#include <cstdint>

// Times read and written in the user's language: rows that every toolkit's
// facts of those locales must pass.
namespace TimeRows {
// Days from 30 December 1899.
inline constexpr std::int64_t dec8 = 46364, aug12 = 46246;
// 14 * 3600 + 22 * 60 = 51720 seconds, the time 14:22.
inline constexpr std::int64_t t1422 = 14 * 3600 + 22 * 60;

struct Parse
{
    const char *name, *locale, *text;
    bool valid;
    // Seconds from day zero; rows marked not valid carry 0, which is never compared.
    std::int64_t secs;
};
// The same text can mean different days: "8/12/2026" is dec8 in it_IT and aug12 in en_US, which is
// 118 days earlier (19 days left in August, then 30, 31, 30 and 8). The leap day is dec8 + 448:
// 365 days to 8 December 2027, then 23 + 31 + 29.
inline constexpr Parse parse[] = {
    {"dots", "it_IT", "14.22", true, t1422},
    {"colon", "it_IT", "14:22", true, t1422},
    {"seconds with dots", "it_IT", "14.22.05", true, t1422 + 5},
    {"seconds with colons", "it_IT", "14:22:05", true, t1422 + 5},
    {"afternoon", "it_IT", "2:22 PM", true, t1422},
    {"lower-case designator", "it_IT", "2:22 pm", true, t1422},
    {"midnight on the 12-hour clock", "en_US", "12:05 AM", true, 300},
    {"noon on the 12-hour clock", "en_US", "12:05 PM", true, 12 * 3600 + 300},
    {"hour and designator", "en_US", "2 PM", true, 14 * 3600},
    {"blanks around", "it_IT", "  9.05 ", true, 9 * 3600 + 300},
    {"day first", "it_IT", "8/12/2026", true, dec8 * 86400},
    {"month first", "en_US", "8/12/2026", true, aug12 * 86400},
    {"date and time", "it_IT", "8/12/2026 14:22", true, dec8 * 86400 + t1422},
    {"date, a blank, a closing separator", "it_IT", "8/12/2026 /", true, dec8 * 86400},
    {"date glued to a time", "it_IT", "8/12/2026/14:22", false, 0},
    {"iso date", "it_IT", "2026-12-08", true, dec8 * 86400},
    {"two-digit year", "it_IT", "8/12/26", true, dec8 * 86400},
    {"a time's shape with no time is no date", "it_IT", "1.2.99", false, 0},
    {"letters", "it_IT", "xyz", false, 0},
    {"hour alone", "it_IT", "14", false, 0},
    {"hour too large", "it_IT", "24.00", false, 0},
    {"minute too large", "it_IT", "14.60", false, 0},
    {"13 PM", "it_IT", "13:00 PM", false, 0},
    {"no such day", "it_IT", "31/2/2026", false, 0},
    {"leap day", "it_IT", "29/2/2028", true, (dec8 + 448) * 86400},
    {"no leap day", "it_IT", "29/2/2027", false, 0},
    {"trailing junk", "it_IT", "14.22x", false, 0},
    {"empty", "it_IT", "", false, 0},
    {"afternoon marker not PM", "es_ES", "2:22 p. m.", true, t1422},
    {"marker before the time", "ko_KR", "오후 2:22", true, t1422},
    {"marker on both sides", "ko_KR", "오후 2:22 오후", false, 0},
    {"persian digits", "fa_IR", "۱۴:۲۲", true, t1422},
    {"dotted date", "de_DE", "08.12.2026 14:22", true, dec8 * 86400 + t1422},
    {"direction marks", "ar_EG", "8\u200f/12\u200f/2026", true, dec8 * 86400},
};

struct Write
{
    const char *name, *locale;
    // Seconds from day zero. Values on day zero are written with no date, and whole days are
    // written with no time, as "08/12/2026" shows.
    std::int64_t secs;
    const char *text;
};
// Each text must also parse back to the same value in its locale.
inline constexpr Write longTime[] = {
    {"italian", "it_IT", t1422 + 5, "14:22:05"},
    {"american", "en_US", t1422 + 5, "2:22:05 PM"},
    {"italian date and time", "it_IT", dec8 * 86400 + 3600, "08/12/2026 01:00:00"},
    {"a later century reads back", "en_US", 120000LL * 86400, "7/18/2228"},
    {"date alone", "it_IT", dec8 * 86400, "08/12/2026"},
    {"midnight", "it_IT", 0, "00:00:00"},
    {"american midnight", "en_US", 0, "12:00:00 AM"},
    {"last second of the day", "it_IT", 86399, "23:59:59"},
    {"no bracket left by the zone", "es_ES", 3600, "1:00:00"},
    {"words between the numbers", "ja_JP", 3600, "01:00:00"},
    {"month names", "C", dec8 * 86400 + 60, "2026-12-08 00:01:00"},
};
// The minimized title: hours and minutes on the 12-hour clock.
inline constexpr Write mediumTime[] = {
    {"italian afternoon", "it_IT", t1422 + 59, "02:22 PM"},
    {"italian midnight", "it_IT", 5 * 60, "12:05 AM"},
    {"american morning", "en_US", 9 * 3600 + 7 * 60, "09:07 AM"},
    {"a dot between hours and minutes", "fi_FI", t1422, "02.22 IP."},
};
}
