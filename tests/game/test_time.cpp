#include "time_rows.h"
#include "time_text.h"

#include <doctest/doctest.h>
#include <map>
#include <string>

namespace {
// What Qt 6.4 says of each locale of the rows; a browser's facts pass the same rows.
const std::map<std::string, TimeFacts> facts{
    {"it_IT", {"HH:mm:ss t", "HH:mm", "dd/MM/yy", "AM", "PM", "am", "pm", U'\x30'}},
    {"en_US", {"h:mm:ss AP t", "h:mm AP", "M/d/yy", "AM", "PM", "am", "pm", U'\x30'}},
    {"es_ES", {"H:mm:ss (t)", "H:mm", "d/M/yy", "A.\u00a0M.", "P.\u00a0M.", "a.\u00a0m.", "p.\u00a0m.", U'\x30'}},
    {"ko_KR", {"AP h\uc2dc m\ubd84 s\ucd08 t", "AP h:mm", "yy. M. d.", "\uc624\uc804", "\uc624\ud6c4", "\uc624\uc804", "\uc624\ud6c4", U'\x30'}},
    {"fa_IR", {"H:mm:ss (t)", "H:mm", "yyyy/M/d", "\u0642\u0628\u0644\u200c\u0627\u0632\u0638\u0647\u0631", "\u0628\u0639\u062f\u0627\u0632\u0638\u0647\u0631", "\u0642\u0628\u0644\u200c\u0627\u0632\u0638\u0647\u0631", "\u0628\u0639\u062f\u0627\u0632\u0638\u0647\u0631", U'\x6f0'}},
    {"de_DE", {"HH:mm:ss t", "HH:mm", "dd.MM.yy", "AM", "PM", "am", "pm", U'\x30'}},
    {"ar_EG", {"h:mm:ss AP t", "h:mm AP", "d\u200f/M\u200f/yyyy", "\u0635", "\u0645", "\u0635", "\u0645", U'\x660'}},
    {"fi_FI", {"H.mm.ss t", "H.mm", "d.M.yyyy", "AP.", "IP.", "ap.", "ip.", U'\x30'}},
    {"ja_JP", {"H\u6642mm\u5206ss\u79d2 t", "H:mm", "yyyy/MM/dd", "\u5348\u524d", "\u5348\u5f8c", "\u5348\u524d", "\u5348\u5f8c", U'\x30'}},
    {"C", {"HH:mm:ss t", "HH:mm:ss", "d MMM yyyy", "AM", "PM", "am", "pm", U'\x30'}},
};

TimeText timeText(const char *locale)
{
    return TimeText(facts.at(locale));
}
}

TEST_CASE("times and dates are read in the user's language")
{
    for (const TimeRows::Parse &row : TimeRows::parse) {
        INFO(row.name);
        const auto value = timeText(row.locale).parse(row.text);
        REQUIRE(value.has_value() == row.valid);
        if (row.valid)
            CHECK(value->secs == row.secs);
    }
}

TEST_CASE("times are written in the locale's long format, and read back")
{
    for (const TimeRows::Write &row : TimeRows::longTime) {
        INFO(row.name);
        const TimeText text = timeText(row.locale);
        CHECK(text.text(DateTime{row.secs}) == row.text);
        CHECK(text.parse(row.text) == DateTime{row.secs});
    }
}

TEST_CASE("the minimized title shows hours and minutes, and reads back")
{
    for (const TimeRows::Write &row : TimeRows::mediumTime) {
        INFO(row.name);
        const TimeText text = timeText(row.locale);
        CHECK(text.mediumTime(DateTime{row.secs}) == row.text);
        const auto back = text.parse(row.text);
        REQUIRE(back);
        CHECK(back->hour() == DateTime{row.secs}.hour());
        CHECK(back->minute() == DateTime{row.secs}.minute());
    }
}

TEST_CASE("a locale's own digits are written and read")
{
    const TimeText persian = timeText("fa_IR");
    CHECK(persian.text(DateTime::fromTime(14, 22, 5)) == "۱۴:۲۲:۰۵");
    CHECK(persian.parse("14:22") == DateTime::fromTime(14, 22, 0));
}

TEST_CASE("the title clock's separator")
{
    struct Row
    {
        const char *format;
        char32_t separator;
    };
    const Row rows[] = {
        {"HH:mm", ':'}, {"H.mm", '.'}, {"AP h.mm", '.'}, {"h:mm AP", ':'}, {"d.M. HH 'h' mm", ':'}, {"H 'h' mm", ':'},
    };
    for (const Row &row : rows) {
        INFO(row.format);
        CHECK(timeSeparator(row.format) == row.separator);
    }
}
