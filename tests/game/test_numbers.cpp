/*
 * Table tests for the number helpers. readNumber takes the leading number of a text, and toInt16
 * rounds half to even and refuses what falls outside 16 bits. saturatingAdd clamps at both ends,
 * formatNumber writes plain digits, and composeColour packs red into the low byte and caps each
 * part at 255. Each row is named through INFO or CAPTURE, so a failing check reports its case.
 */
#include "colour.h"
#include "numbers.h"

#include <cmath>
#include <doctest/doctest.h>
#include <limits>

namespace {
constexpr double inf = std::numeric_limits<double>::infinity();
}

TEST_CASE("a text reads as its leading number")
{
    struct Row
    {
        const char *name, *text;
        double value;
    };
    // Blanks, tabs and line breaks are skipped before and inside the digits, even between sign and
    // digits, but a second minus or a minus after digits ends the number: "5-3" reads 5 and "--5"
    // reads 0. An exponent with no digits is ignored, underflow reads as 0 and overflow as an
    // infinity of the number's sign.
    const Row rows[] = {
        {"empty", "", 0.0},
        {"lone minus", "-", 0.0},
        {"double minus", "--5", 0.0},
        {"negative", "-5", -5.0},
        {"leading zeros", "007", 7.0},
        {"stops at minus", "5-3", 5.0},
        {"leading blank", " 12", 12.0},
        {"blanks inside", "1 2", 12.0},
        {"blank after sign", "- 4", -4.0},
        {"tab and line breaks inside", "\t1\r\n2", 12.0},
        {"blank before sign", " -5", -5.0},
        {"line feed before sign", "\n-5", -5.0},
        {"plus sign", "+8", 8.0},
        {"decimal", "2.5", 2.5},
        {"only decimals", ".5", 0.5},
        {"trailing point", "3.", 3.0},
        {"exponent", "1E3", 1000.0},
        {"lower exponent", "2e2", 200.0},
        {"negative exponent", "5E-1", 0.5},
        {"exponent without digits", "7E", 7.0},
        {"exponent with sign only", "7E-", 7.0},
        {"letters", "abc", 0.0},
        {"digits then letters", "12ab", 12.0},
        {"a letter from further on", "12\xc3\xa8", 12.0},
        {"point alone", ".", 0.0},
        {"tiny", "1E-999", 0.0},
        {"huge", "1E999", inf},
        {"huge negative", "-2E999", -inf},
    };
    for (const Row &row : rows) {
        INFO(row.name);
        CHECK(readNumber(row.text) == row.value);
    }
}

TEST_CASE("a value converts to 16 bits, halves to even")
{
    struct Row
    {
        const char *name;
        double value;
        bool fits;
        int result;
    };
    // Half to even: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2. 32767.5 would round to the even 32768
    // and so does not fit, while infinity and NaN never fit.
    const Row rows[] = {
        {"half to even down", 2.5, true, 2},
        {"half to even up", 3.5, true, 4},
        {"negative half", -2.5, true, -2},
        {"rounds up", 2.6, true, 3},
        {"top", 32767.0, true, 32767},
        {"bottom", -32768.0, true, -32768},
        {"rounds past top", 32767.5, false, 0},
        {"below bottom", -32769.0, false, 0},
        {"huge", 9e99, false, 0},
        {"infinite", inf, false, 0},
        {"not a number", std::nan(""), false, 0},
    };
    for (const Row &row : rows) {
        INFO(row.name);
        const auto v = toInt16(row.value);
        // REQUIRE ends the test case on a wrong fit, so *v is never read from an empty optional.
        REQUIRE(v.has_value() == row.fits);
        if (row.fits)
            CHECK(*v == row.result);
    }
}

// The value an answer box text is graded as, read and converted together.
TEST_CASE("an answer's value")
{
    struct Row
    {
        const char *text;
        bool fits;
        int value;
    };
    // Reading and converting are chained as grade does: "1E3" fits as 1000, while "9E99" and
    // "99999" read fine but fall outside 16 bits.
    const Row rows[] = {
        {"1E3", true, 1000}, {"9E99", false, 0}, {"99999", false, 0}, {"9999", true, 9999}, {"-999", true, -999},
    };
    for (const Row &row : rows) {
        INFO(row.text);
        const auto v = toInt16(readNumber(row.text));
        REQUIRE(v.has_value() == row.fits);
        if (row.fits)
            CHECK(*v == row.value);
    }
}

TEST_CASE("counters add within 16 bits")
{
    struct Row
    {
        int a, b, sum;
    };
    // Sums clamp at each end: 30000 + 30000 gives 32767, and -32768 - 1 stays -32768.
    const Row rows[] = {{3, 4, 7}, {32766, 1, 32767}, {32767, 1, 32767}, {30000, 30000, 32767}, {-32768, -1, -32768}};
    for (const Row &row : rows) {
        CAPTURE(row.a);
        CAPTURE(row.b);
        CHECK(saturatingAdd(std::int16_t(row.a), std::int16_t(row.b)) == row.sum);
    }
}

TEST_CASE("numbers are written in plain digits")
{
    CHECK(formatNumber(-20) == "-20");
    CHECK(formatNumber(0) == "0");
    CHECK(formatNumber(32767) == "32767");
}

TEST_CASE("a colour is composed with red in the low byte")
{
    struct Row
    {
        const char *name;
        int red, green, blue;
        Colour colour;
    };
    // (1, 2, 3) packs to 0x030201; parts above 255 count as 255, so (400, 256, 1000) gives
    // 0xFFFFFF.
    const Row rows[] = {
        {"red in the low byte", 255, 0, 0, 0x0000FFu},
        {"blue in the high byte", 0, 0, 255, 0xFF0000u},
        {"mixed", 1, 2, 3, 0x030201u},
        {"above 255 counts as 255", 400, 256, 1000, 0xFFFFFFu},
    };
    for (const Row &row : rows) {
        INFO(row.name);
        CHECK(composeColour(row.red, row.green, row.blue) == row.colour);
    }
}
