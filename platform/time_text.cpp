/*
 * Turns DateTime values into text in a locale's formats and reads typed text back into them,
 * working from the TimeFacts the platform supplies. The constructor reduces the locale's formats
 * to ones the parser can read back, with fixed forms as the fallback, and render writes any of
 * them in the locale's digits and day-half words. parse normalizes the text, tries the time shape
 * through readTime, and then a three-number date with an optional time after a blank. Dates are
 * civil-calendar day counts shifted by dayZero, and UTF-8 is decoded and encoded here by hand.
 */
#include "time_text.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {
// The lead byte's high bits give the sequence length, and its payload bits are kept; each
// continuation byte then adds six bits. A stray continuation byte stands alone as one code point,
// and a sequence cut short stops at the text's end.
std::u32string decode(std::string_view text)
{
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const int length = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        char32_t c = length == 1 ? b : b & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < text.size(); ++k)
            c = c << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out += c;
        i += length;
    }
    return out;
}

// The lead byte's prefix is 0xF00 shifted by the length and cut to a char: 2 bytes give 0xC0, 3
// give 0xE0 and 4 give 0xF0. Each following byte carries six bits, highest first.
void append(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
        return;
    }
    const int length = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    out += char((0xF00 >> length) | (c >> (6 * (length - 1))));
    for (int k = length - 2; k >= 0; --k)
        out += char(0x80 | (c >> (6 * k) & 0x3F));
}

// Every kind of blank that the format cleanup and the parser treat as a space, the ASCII tab to
// carriage return included.
bool isSpace(char32_t c)
{
    return c == ' ' || (c >= 9 && c <= 13) || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A)
           || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Direction marks, joiners and the like: written, never seen.
bool isFormatMark(char32_t c)
{
    return c == 0xAD || (c >= 0x600 && c <= 0x605) || c == 0x61C || c == 0x6DD || c == 0x70F || c == 0x180E
           || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064)
           || (c >= 0x2066 && c <= 0x206F) || c == 0xFEFF;
}

bool contains(std::u32string_view text, std::u32string_view part)
{
    return text.find(part) != std::u32string_view::npos;
}

// Blanks trimmed and each run of them made one plain blank.
std::u32string simplified(std::u32string_view text)
{
    // For example, "  a\t\tb " gives "a b". No leading blank is ever added, because out is still
    // empty, and the one trailing blank is dropped below.
    std::u32string out;
    for (const char32_t c : text) {
        if (!isSpace(c))
            out += c;
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    }
    if (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// Folds ASCII letters only; every other code point comes back unchanged.
char32_t lower(char32_t c)
{
    return c >= 'A' && c <= 'Z' ? c + 32 : c;
}

// True when the format is three fields (runs of one letter from `fields`)
// with one and the same separator, taken from `separators`, between them;
// blanks and direction marks aside.
bool plainFormat(std::u32string_view format, std::u32string_view fields, std::u32string_view separators)
{
    // Blanks and marks go first, so "HH : mm : ss" is judged as "HH:mm:ss".
    std::u32string bare;
    for (const char32_t c : format) {
        if (!isSpace(c) && !isFormatMark(c))
            bare += c;
    }
    int runs = 0;
    char32_t separator = 0;
    // Each pass takes one run of a field letter and then one separator; the first separator seen
    // is kept, and each later one must equal it. "HH:mm:ss" gives three runs with ':' twice;
    // "HHmm" fails at 'm', which is no separator; "dd/MM-yy" fails on '-'.
    for (std::size_t i = 0; i < bare.size();) {
        if (!contains(fields, bare.substr(i, 1)))
            return false;
        const char32_t letter = bare[i];
        while (i < bare.size() && bare[i] == letter)
            ++i;
        ++runs;
        if (i == bare.size())
            break;
        if (!contains(separators, bare.substr(i, 1)) || (separator && bare[i] != separator))
            return false;
        separator = bare[i++];
    }
    // An empty format or one ending in a separator, such as "HH:mm:", falls short of three runs.
    return runs == 3;
}

// The long time format without the time zone, which the clock has no use
// for, nor the brackets or comma around it. Where the locale writes words
// between the numbers ("14時22分05秒"), hours, minutes and seconds with its
// separator instead, so that what is shown reads back as a time.
std::u32string longTimeFormat(const TimeFacts &facts)
{
    // Every 't' goes, then any bracket pair left empty by that: "HH:mm:ss (t)" becomes "HH:mm:ss
    // ()" and then "HH:mm:ss".
    std::u32string format = decode(facts.longTime);
    std::erase(format, U't');
    for (const std::u32string_view pair : {U"()", U"[]"}) {
        for (std::size_t at; (at = format.find(pair)) != std::u32string::npos;)
            format.erase(at, 2);
    }
    format = simplified(format);
    // A comma that stood before the zone is now last, so it is cut and the blanks tidied again:
    // "H:mm:ss, t" gives "H:mm:ss," and then "H:mm:ss".
    while (!format.empty() && format.back() == ',')
        format = simplified(format.substr(0, format.size() - 1));
    // The day half aside: "AP" in any case, then any other 'a'.
    std::u32string fields;
    // fields is used only for the check below; the format that is kept still has its day half, so
    // render still writes it.
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (lower(format[i]) != 'a')
            fields += format[i];
        else if (i + 1 < format.size() && lower(format[i + 1]) == 'p')
            ++i;
    }
    // The format is kept only if it has no quoted literal, shows seconds and is three hour, minute
    // and second fields joined by one ':' or '.'. Otherwise the fixed 24-hour form is used with
    // the short time's separator, e.g. "HH.mm.ss" for a short time of "HH.mm".
    const bool reads = !contains(format, U"'") && contains(format, U"s") && plainFormat(fields, U"hHms", U".:");
    const char32_t separator = timeSeparator(facts.shortTime);
    return reads ? format : std::u32string(U"HH") + separator + U"mm" + separator + U"ss";
}

// The short date with the full year, so that what is shown reads back as the
// same day; the ISO form where the locale writes month names or mixes separators.
std::u32string dateFormat(const TimeFacts &facts)
{
    // "dd/MM/yy" becomes "dd/MM/yyyy". The search resumes 4 past each replacement, so the new
    // letters are not replaced again.
    std::u32string format = decode(facts.shortDate);
    if (!contains(format, U"yyyy")) {
        for (std::size_t at = 0; (at = format.find(U"yy", at)) != std::u32string::npos; at += 4)
            format.replace(at, 2, U"yyyy");
    }
    // Month or day names (MMM, ddd) and any format that is not three fields joined by a single
    // '/', '.' or '-' give the ISO form, which parse reads year first.
    const bool reads = !contains(format, U"MMM") && !contains(format, U"ddd") && plainFormat(format, U"dMy", U"/.-");
    return reads ? format : U"yyyy-MM-dd";
}

// Days from 1 March of year 0, after Howard Hinnant's civil calendar algorithms.
constexpr std::int64_t daysFromCivil(std::int64_t y, int m, int d)
{
    // Years are counted from March, so the leap day falls last; January and February belong to the
    // year before, so month 2 of 2024 is taken as 2023.
    y -= m <= 2;
    // Floor division for negative years, so that each 400-year era holds 146097 days.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    return era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy;
}

// The day that DateTime's day 0 stands for, in this count; render adds it and parse subtracts it.
constexpr std::int64_t dayZero = daysFromCivil(1899, 12, 30);

struct Civil
{
    std::int64_t year;
    int month, day;
};

// The inverse of daysFromCivil, so a valid y, m, d comes back from daysFromCivil(y, m, d). Months
// counted from March get 3 added, or 9 taken away for January and February, which also move the
// year up one.
constexpr Civil civilFromDays(std::int64_t z)
{
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (month <= 2), month, int(doy - (153 * mp + 2) / 5 + 1)};
}

bool validDate(std::int64_t y, int m, int d)
{
    static constexpr std::array<int, 12> lengths{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // Year 0 is refused. February 29 passes only in a leap year, where a year divisible by 100
    // counts only when it is also divisible by 400.
    return y != 0 && m >= 1 && m <= 12 && d >= 1 && d <= lengths[m - 1] && (m != 2 || d < 29 || leap);
}

int twoDigitYear(int year, std::size_t digits)
{
    // A year typed with one or two digits lands in 1930 to 2029: 29 gives 2029 and 30 gives 1930.
    // A longer one is taken as written.
    if (digits > 2)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

// What the parser reads: the locale's own digits as ASCII ones, every kind of
// blank as a plain one, and no direction marks or joiners.
std::string normalized(std::string_view text, char32_t zero)
{
    std::string out;
    // ASCII digits pass through append unchanged, so both they and the locale's own digits come
    // out as ASCII.
    for (const char32_t c : decode(text)) {
        if (isFormatMark(c))
            continue;
        if (isSpace(c))
            out += ' ';
        else if (c >= zero && c <= zero + 9)
            out += char('0' + (c - zero));
        else
            append(out, c);
    }
    // Leading and trailing blanks are cut; an all-blank text gives an empty string.
    const auto first = out.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : out.substr(first, out.find_last_not_of(' ') - first + 1);
}

bool sameLetters(std::string_view a, std::string_view b)
{
    // ASCII case is ignored and the lengths must match, so a piece cut short at the text's end
    // never matches a word.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return lower(char32_t(x)) == lower(char32_t(y)); });
}

// A cursor over a normalized text, with the pieces of the time and date patterns.
struct Reader
{
    std::string_view text;
    // The next unread byte; a failed digits or separator call leaves it where it was.
    std::size_t at = 0;

    bool atEnd() const { return at == text.size(); }
    void skipBlanks()
    {
        while (at < text.size() && text[at] == ' ')
            ++at;
    }
    bool isDigitAt(std::size_t i) const { return i < text.size() && text[i] >= '0' && text[i] <= '9'; }
    // 1 to `most` digits, and no digit right after them.
    std::optional<std::string_view> digits(std::size_t most)
    {
        std::size_t end = at;
        while (isDigitAt(end) && end - at < most)
            ++end;
        // The trailing-digit check makes "145" fail with most = 2, rather than read as 14 followed
        // by 5.
        if (end == at || isDigitAt(end))
            return std::nullopt;
        const std::string_view run = text.substr(at, end - at);
        at = end;
        return run;
    }
    // A separator from `which`, blanks around it allowed.
    std::optional<char> separator(std::string_view which)
    {
        std::size_t i = at;
        while (i < text.size() && text[i] == ' ')
            ++i;
        if (i == text.size() || which.find(text[i]) == std::string_view::npos)
            return std::nullopt;
        // On success the blanks after the separator are eaten too.
        at = i + 1;
        skipBlanks();
        return text[i];
    }
};

int number(std::string_view digits)
{
    // Only called on runs from digits, at most four of them, so the sum stays small.
    int n = 0;
    for (const char c : digits)
        n = n * 10 + (c - '0');
    return n;
}
}

char32_t timeSeparator(std::string_view shortTimeFormat)
{
    const std::u32string format = decode(shortTimeFormat);
    // The first hour letter directly followed by ':' or '.' decides: "HH:mm" gives ':', and "H.mm"
    // gives '.'. Words or another mark between hours and minutes give ':'.
    for (std::size_t i = 1; i < format.size(); ++i) {
        if ((format[i - 1] == 'h' || format[i - 1] == 'H') && (format[i] == ':' || format[i] == '.'))
            return format[i];
    }
    return ':';
}

// The members after m_facts are built from it, which works because it is declared first and
// members are initialized in declaration order. The designators are normalized like typed text so
// readTime can compare them directly; AM and PM are accepted whatever the locale.
TimeText::TimeText(TimeFacts facts)
    : m_facts(std::move(facts)),
      m_longTime(longTimeFormat(m_facts)),
      m_date(dateFormat(m_facts)),
      m_mediumTime(std::u32string(U"hh") + timeSeparator(m_facts.shortTime) + U"mm AP"),
      m_designators{"AM", "PM", normalized(m_facts.amUpper, m_facts.zero), normalized(m_facts.pmUpper, m_facts.zero),
                    normalized(m_facts.amLower, m_facts.zero), normalized(m_facts.pmLower, m_facts.zero)}
{
    // Sets how parse orders a short first number: day first when 'd' comes before 'M'. The ISO
    // fallback has month first.
    m_dayFirst = m_date.find('d') < m_date.find('M');
}

std::string TimeText::render(const std::u32string &format, DateTime value) const
{
    // Any 'a' or 'A' puts 'h' on the 12-hour clock; without one, 'h' writes the 24-hour hour like
    // 'H'.
    const bool twelveHours = format.find_first_of(U"aA") != std::u32string::npos;
    const Civil date = civilFromDays(value.day() + dayZero);
    const int hour = value.hour();
    std::string out;
    // Pads with zeros to the width, then writes each digit in the locale's own digits, e.g. minute
    // 5 at width 2 gives "05". A minus sign stays ASCII.
    const auto digits = [this, &out](std::int64_t n, std::size_t width) {
        std::string plain = std::to_string(n);
        if (plain.size() < width)
            plain.insert(0, width - plain.size(), '0');
        for (const char c : plain)
            append(out, c == '-' ? U'-' : m_facts.zero + (c - '0'));
    };
    for (std::size_t i = 0; i < format.size();) {
        const char32_t c = format[i];
        std::size_t run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        // A single letter means no padding, and two or more mean two digits: "m" writes 5, "mm"
        // writes 05.
        const std::size_t width = run >= 2 ? 2 : 1;
        switch (c) {
        case 'h':
            // Maps 0 to 12 and 13 to 1: (0 + 11) % 12 + 1 = 12.
            digits(twelveHours ? (hour + 11) % 12 + 1 : hour, width);
            break;
        case 'H':
            digits(hour, width);
            break;
        case 'm':
            digits(value.minute(), width);
            break;
        case 's':
            digits(value.second(), width);
            break;
        case 'd':
            digits(date.day, width);
            break;
        case 'M':
            digits(date.month, width);
            break;
        case 'y':
            // Four or more y's give the full year padded to four digits; fewer give its last two.
            if (run >= 4)
                digits(date.year, 4);
            else
                digits(date.year % 100, 2);
            break;
        case 'a':
        case 'A':
            out += hour < 12 ? (c == 'A' ? m_facts.amUpper : m_facts.amLower)
                             : (c == 'A' ? m_facts.pmUpper : m_facts.pmLower);
            // "AP" is one field.
            run = i + 1 < format.size() && lower(format[i + 1]) == 'p' ? 2 : 1;
            break;
        // Any other character, quotes included, is copied as is, one at a time.
        default:
            append(out, c);
            run = 1;
        }
        // A run of more than four y's uses four and leaves the rest for the next pass, so "yyyyy"
        // writes the full year and then a two-digit one.
        i += c == 'y' && run > 4 ? 4 : run;
    }
    return out;
}

std::string TimeText::text(DateTime value) const
{
    if (value.isBareTime())
        return render(m_longTime, value);
    std::string result = render(m_date, value);
    // A date at exactly midnight shows the date alone.
    if (value.secondOfDay() != 0)
        result += ' ' + render(m_longTime, value);
    return result;
}

std::string TimeText::mediumTime(DateTime value) const
{
    // Only the time of day is kept; the day is dropped before rendering.
    return render(m_mediumTime, DateTime{value.secondOfDay()});
}

// Hours, minutes and seconds to the end of the text, the day half before or
// after them: the seconds of the day; -1 for that shape with no time in it
// ("24.00"); nothing for another shape.
std::optional<int> TimeText::readTime(std::string_view text) const
{
    // Lists each designator that starts at `at`, with the place where it ends and whether it is a
    // PM word (odd index). Empty words are skipped, and more than one may match at one spot.
    const auto designatorsAt = [this, text](std::size_t at) {
        std::vector<std::pair<std::size_t, bool>> found;   // where each one ends, and whether it is PM
        for (std::size_t k = 0; k < std::size(m_designators); ++k) {
            const std::string &word = m_designators[k];
            if (!word.empty() && sameLetters(text.substr(at, word.size()), word))
                found.push_back({at + word.size(), k % 2 == 1});
        }
        return found;
    };
    // The read is tried from the start with no day half, then after each day-half word found at
    // the start, so both "PM 2:30" and "2:30" read.
    std::vector<std::pair<std::size_t, std::optional<bool>>> starts{{0, std::nullopt}};
    for (const auto &[end, pm] : designatorsAt(0))
        starts.push_back({end, pm});
    for (const auto &[start, before] : starts) {
        Reader r{text, start};
        r.skipBlanks();
        // One or two hour digits; three or more send the loop to the next start.
        const auto hours = r.digits(2);
        if (!hours)
            continue;
        std::optional<int> minute, second;
        if (r.separator(".:")) {
            const auto m = r.digits(2);
            if (!m)
                continue;
            minute = number(*m);
            if (r.separator(".:")) {
                const auto s = r.digits(2);
                if (!s)
                    continue;
                second = number(*s);
            }
        }
        r.skipBlanks();
        std::vector<std::optional<bool>> afters;
        // Either the text ends right after the numbers, or a day-half word reaches its end;
        // nothing else may follow.
        if (r.atEnd())
            afters.push_back(std::nullopt);
        for (const auto &[end, pm] : designatorsAt(r.at)) {
            if (end == text.size())
                afters.push_back(pm);
        }
        for (const std::optional<bool> &after : afters) {
            // Every outcome from here ends the search. Two day halves, a bare hour without a day
            // half, or a field out of range give -1, which parse takes as a failure without trying
            // a date.
            if (before && after)
                return -1;
            const std::optional<bool> pm = before ? before : after;
            if (!minute && !pm)
                return -1;
            int hour = number(*hours);
            if (pm) {
                if (hour < 1 || hour > 12)
                    return -1;
                // 12 AM is 12 % 12 + 0 = 0, 12 PM is 12, and 3 PM is 15.
                hour = hour % 12 + (*pm ? 12 : 0);
            }
            if (hour > 23 || minute.value_or(0) > 59 || second.value_or(0) > 59)
                return -1;
            // E.g. "14:22:05" gives 14 * 3600 + 22 * 60 + 5 = 51725.
            return hour * 3600 + minute.value_or(0) * 60 + second.value_or(0);
        }
    }
    return std::nullopt;
}

std::optional<DateTime> TimeText::parse(std::string_view typed) const
{
    // The time shape is tried first; a text that matches it, even with -1, is never read as a
    // date.
    const std::string text = normalized(typed, m_facts.zero);
    if (const auto secs = readTime(text))
        return *secs < 0 ? std::nullopt : std::optional(DateTime{*secs});
    Reader r{text};
    // Three numbers joined by one separator, the same both times: up to four digits, then up to
    // two, then up to four, e.g. "05/03/2024" or "2024-03-05".
    const auto left = r.digits(4);
    const auto separator = left ? r.separator("/.-") : std::nullopt;
    const std::string sep(1, separator.value_or('/'));
    const auto middle = separator ? r.digits(2) : std::nullopt;
    const auto right = middle && r.separator(sep) ? r.digits(4) : std::nullopt;
    if (!right)
        return std::nullopt;
    // A separator after the last number, as in "5.3.2024.", is skipped.
    r.separator(sep);
    r.skipBlanks();
    // The time of day stays 0 unless a time follows, and that time must come after a blank and
    // read fully, so "5.3.2024.14:00" fails.
    int secs = 0;
    if (!r.atEnd()) {
        // The time after a blank.
        const auto t = text[r.at - 1] == ' ' ? readTime(std::string_view(text).substr(r.at)) : std::nullopt;
        if (!t || *t < 0)
            return std::nullopt;
        secs = *t;
    }
    const int a = number(*left), b = number(*middle), c = number(*right);
    std::int64_t year = a;
    int month = b, day = c;
    // With a short first number, the last number is the year, read through twoDigitYear, and day
    // and month follow the locale's order: "05/03/24" with m_dayFirst gives day 5, month 3, year
    // 2024. Otherwise the first number is the year.
    if (left->size() <= 2) {
        year = twoDigitYear(c, right->size());
        month = m_dayFirst ? b : a;
        day = m_dayFirst ? a : b;
    }
    // Impossible days, such as month 2 day 30, give nothing.
    if (!validDate(year, month, day))
        return std::nullopt;
    return DateTime{(daysFromCivil(year, month, day) - dayZero) * DateTime::secsPerDay + secs};
}
