/*
 * Implements the game's boxes, system services and clock for a web page by calling functions the
 * page's script provides. Boxes and timers give their answer function to Page::expect and pass the
 * id it returns to the page along with the call. The time facts are requested from the page and
 * read back through Page::received as lines of text, one fact per line.
 */
#include "browser_services.h"

#include "page_calls.h"

#include <chrono>
#include <ctime>
#include <vector>

// In browser.js.
extern "C" {
void nrBox(int id, const char *title, int titleBytes, const char *text, int textBytes, int icon,
           const char *buttons, int buttonsBytes, int defaultButton, int escapeButton, const char *field,
           int fieldBytes);
void nrAlarm();
void nrEnd();
void nrAfter(int id, int ms);
void nrHoldInput(int held);
void nrTimeFacts();
}

namespace {
// The buttons' words as the desktop's Italian boxes have them; "&" marks the access key.
constexpr char ok[] = "OK";
constexpr char cancel[] = "Annulla";
constexpr char yes[] = "&Sì";
constexpr char no[] = "&No";

// Passed to the page as 0, 1 and 2.
enum Icon { noIcon, questionIcon, informationIcon };

void openBox(const std::string &title, const std::string &text, Icon icon, const std::vector<const char *> &buttons,
             int defaultButton, int escapeButton, const std::string *field, Page::Answer answer)
{
    std::string names;
    // Each button name ends with a newline, so "OK" alone goes as "OK\n".
    for (const char *b : buttons)
        names.append(b).push_back('\n');
    // A missing field is sent with length -1, and an empty default text with 0, so the two stay
    // apart.
    nrBox(Page::expect(std::move(answer)), title.data(), int(title.size()), text.data(), int(text.size()), icon,
          names.data(), int(names.size()), defaultButton, escapeButton, field ? field->data() : nullptr,
          field ? int(field->size()) : -1);
}
}

void BrowserBoxes::message(const std::string &text, BoxStyle style, const std::string &title, Pressed then)
{
    const bool yesNo = hasFlag(style, BoxStyle::yesNo);
    const Icon icon = hasFlag(style, BoxStyle::question)      ? questionIcon
                      : hasFlag(style, BoxStyle::information) ? informationIcon
                                                              : noIcon;
    // No, at index 1, is the default only for a yes/no box with secondDefault; 292 gives Yes and
    // No, the question icon and No as the default.
    const int defaultButton = yesNo && hasFlag(style, BoxStyle::secondDefault) ? 1 : 0;
    // Escape answers No, or closes the box that has only OK.
    openBox(title, text, icon, yesNo ? std::vector{yes, no} : std::vector{ok}, defaultButton, yesNo ? 1 : 0,
            nullptr, [yesNo, then = std::move(then)](int pressed, const std::string &) {
                // Any press on an OK-only box answers Ok. On a yes/no box, index 0 is Yes and any
                // other press, Escape included, is No.
                if (then)
                    then(!yesNo ? Button::Ok : pressed == 0 ? Button::Yes : Button::No);
            });
}

void BrowserBoxes::input(const std::string &prompt, const std::string &title, const std::string &defaultText,
                         Typed then)
{
    openBox(title, prompt, noIcon, {ok, cancel}, 0, 1, &defaultText,
            [then = std::move(then)](int pressed, const std::string &typed) {
                // OK gives the typed text; any other press, Escape included, gives the empty
                // string.
                then(pressed == 0 ? typed : std::string());
            });
}

void BrowserSystem::beep()
{
    nrAlarm();
}

void BrowserSystem::quit()
{
    nrEnd();
}

void BrowserSystem::after(int ms, std::function<void()> then)
{
    // The page's arguments are ignored; only the call matters.
    nrAfter(Page::expect([then = std::move(then)](int, const std::string &) { then(); }), ms);
}

void BrowserSystem::holdInput(bool held)
{
    nrHoldInput(held);
}

DateTime BrowserClock::now() const
{
    // The browser's own time zone, as its Date gives it.
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // Only the time of day is kept; the date is dropped.
    return DateTime::fromTime(local.tm_hour, local.tm_min, local.tm_sec);
}

std::int64_t BrowserClock::steadyMs() const
{
    using namespace std::chrono;
    // steady_clock never goes back, but its epoch is unspecified, so only differences between
    // readings mean anything.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

TimeFacts browserTimeFacts()
{
    // The page writes the facts one to a line, in TimeFacts' order.
    nrTimeFacts();
    std::vector<std::string> lines(1);
    for (const char c : Page::received()) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back().push_back(c);
    }
    // Missing lines become empty strings, and the extra empty line after a final newline is cut
    // off.
    lines.resize(8);
    // The first seven lines fill the strings in declaration order; zero keeps its default '0'
    // unless the eighth line has text.
    TimeFacts facts{lines[0], lines[1], lines[2], lines[3], lines[4], lines[5], lines[6]};
    // The zero digit, as a code point in decimal.
    if (const std::string &zero = lines[7]; !zero.empty())
        facts.zero = char32_t(std::stoul(zero));
    return facts;
}
