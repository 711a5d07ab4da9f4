#pragma once

#include "services.h"
#include "view.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

// Fakes of the system's services and of the window, for the game's tests
// and the widget tests alike.

struct BoxCall
{
    std::string kind;   // "message" or "input"
    std::string text;   // message text or prompt
    std::string title;
    BoxStyle style = BoxStyle::okOnly;
    std::string defaultText;
};

// Answers boxes from a script and remembers what was asked.
class FakeBoxes final : public Boxes
{
public:
    std::vector<BoxCall> calls;
    std::deque<Button> buttons;          // next answers to message boxes; Ok / No when empty
    std::deque<std::string> inputs;      // next answers to input boxes; "" (cancel) when empty
    std::function<void()> whileOpen;     // runs while a box is open, as the event loop would

    // Answered at once, as a pupil who answers before anything else happens.
    void message(const std::string &text, BoxStyle style, const std::string &title, Pressed then = {}) override;
    void input(const std::string &prompt, const std::string &title, const std::string &defaultText,
               Typed then) override;
    std::vector<std::string> titles() const;

private:
    void runWhileOpen();
};

// Runs what waits for later at once, as an event loop whose time flies, or
// only when a test says time has passed.
class FakeSystem final : public System
{
public:
    bool deferred = false;
    int beeps = 0;
    int quits = 0;
    std::vector<bool> holds;   // every change of holding the user's input
    std::vector<std::pair<int, std::function<void()>>> waiting;   // ms, then what
    void beep() override { ++beeps; }
    void quit() override { ++quits; }
    void after(int ms, std::function<void()> then) override;
    void holdInput(bool held) override { holds.push_back(held); }
    // Runs what was waiting, in order, as the event loop would once its time is up.
    void runWaiting();
};

class FakeClock final : public Clock
{
public:
    DateTime time = DateTime::fromTime(10, 0, 0);
    std::int64_t steady = 1000000;
    DateTime now() const override { return time; }
    std::int64_t steadyMs() const override { return steady; }
    void set(int h, int m, int s) { time = DateTime::fromTime(h, m, s); }
    void advance(int seconds)
    {
        time.secs = (time.secs + seconds) % DateTime::secsPerDay;
        steady += seconds * 1000LL;
    }
};

// Plays back a script of draws, then repeats the last one.
class FakeRandom final : public Random
{
public:
    std::deque<double> draws{0.5};
    int reseeds = 0;
    double draw() override;
    void reseed() override { ++reseeds; }
};

// The window as the design builds it, in memory: every control with its
// design values at each load.
class FakeView final : public TavolaView
{
public:
    struct Control
    {
        std::string text, spokenName, spokenWords;
        bool enabled = true;
    };
    std::map<std::string, Control, std::less<>> controls;
    std::string focused;
    std::string windowTitle;
    Colour backColour = 0;
    bool isMinimized = false;
    bool shown = false;
    int loads = 0, unloads = 0, activations = 0;
    std::vector<std::string> focusOrder;   // each control that took the focus, with its words then
    std::function<void(const std::string &)> focusLeft;   // the game's, as the toolkit reports it

    const Control &operator[](std::string_view name) const;

    void load() override;
    void unload() override;
    void show() override { shown = true; }
    void activate() override { ++activations; }
    std::string text(std::string_view control) const override { return (*this)[control].text; }
    void setText(std::string_view control, const std::string &text) override { at(control).text = text; }
    void setEnabled(std::string_view control, bool enabled) override { at(control).enabled = enabled; }
    void setFocus(std::string_view control) override;
    std::string focus() const override { return focused; }
    void setBackColour(Colour colour) override { backColour = colour; }
    std::string title() const override { return windowTitle; }
    void setTitle(const std::string &title) override { windowTitle = title; }
    bool minimized() const override { return isMinimized; }
    void setSpokenName(std::string_view control, const std::string &name) override { at(control).spokenName = name; }
    void setSpokenWords(std::string_view control, const std::string &words) override { at(control).spokenWords = words; }

private:
    Control &at(std::string_view name);
};
