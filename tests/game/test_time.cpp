/*
 * Runs the TimeText rows of time_rows.h against the locale facts: parsing per locale, writing the
 * long and the title formats and reading them back, a locale's own digits, and the separator that
 * timeSeparator picks from a format. Each row names itself through INFO, so a failure points at
 * its row.
 */
#include "locale_facts.h"
#include "time_rows.h"
#include "time_text.h"

#include <doctest/doctest.h>

namespace {

TimeText timeText(const char *locale)
{
    return TimeText(localeFacts.at(locale));
}
}

TEST_CASE("times and dates are read in the user's language")
{
    for (const TimeRows::Parse &row : TimeRows::parse) {
        INFO(row.name);
        const auto value = timeText(row.locale).parse(row.text);
        // REQUIRE stops a row whose validity is wrong before value is dereferenced.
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
        // The title format drops seconds, so only hour and minute are compared: 14:22:59 is
        // written "02:22 PM" and reads back as 14:22.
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
    // Where the hour and minute are split by quoted text such as 'h', the rows expect ':'.
    const Row rows[] = {
        {"HH:mm", ':'}, {"H.mm", '.'}, {"AP h.mm", '.'}, {"h:mm AP", ':'}, {"d.M. HH 'h' mm", ':'}, {"H 'h' mm", ':'},
    };
    for (const Row &row : rows) {
        INFO(row.format);
        CHECK(timeSeparator(row.format) == row.separator);
    }
}
