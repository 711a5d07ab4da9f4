#pragma once

#include "datetime.h"

#include <cstdint>
#include <functional>
#include <string>

// The system's services that the game needs, as small interfaces so that the
// game can run and be tested without a window. Texts are UTF-8.

class TimeText;

enum class Button { Ok = 1, Yes = 6, No = 7 };

// A message box's buttons, icon and default button, in the values the game's
// callers combine (the new-game question is 292).
enum class BoxStyle {
    okOnly = 0,
    yesNo = 4,
    question = 32,
    information = 64,
    secondDefault = 256,
};

constexpr BoxStyle operator|(BoxStyle a, BoxStyle b)
{
    return BoxStyle(int(a) | int(b));
}

constexpr bool hasFlag(BoxStyle style, BoxStyle flag)
{
    return (int(style) & int(flag)) != 0;
}

// A box opens and the call returns at once: the answer comes later, to the
// function given, so that no handler waits inside the event loop (a web
// page has no nested one).
class Boxes
{
public:
    using Pressed = std::function<void(Button)>;
    using Typed = std::function<void(const std::string &)>;
    virtual ~Boxes() = default;
    virtual void message(const std::string &text, BoxStyle style, const std::string &title, Pressed then = {}) = 0;
    // Gives "" when the user cancels.
    virtual void input(const std::string &prompt, const std::string &title, const std::string &defaultText,
                       Typed then) = 0;
};

class System
{
public:
    virtual ~System() = default;
    virtual void beep() = 0;
    // Ends the program at once: no question, no further handler.
    virtual void quit() = 0;
    // Runs `then` once from the event loop, `ms` milliseconds from now.
    virtual void after(int ms, std::function<void()> then) = 0;
    // While held, the user's keys, clicks and touches are dropped, not kept for later.
    virtual void holdInput(bool held) = 0;
};

class Clock
{
public:
    virtual ~Clock() = default;
    // The time of day, on day zero.
    virtual DateTime now() const = 0;
    // Milliseconds on a clock that never goes back.
    virtual std::int64_t steadyMs() const = 0;
};

class Random
{
public:
    virtual ~Random() = default;
    // Uniform in [0, 1).
    virtual double draw() = 0;
    // Restarts the generator from a seed taken from the system clock.
    virtual void reseed() = 0;
};

struct Services
{
    Boxes &boxes;
    System &system;
    Clock &clock;
    const TimeText &timeText;
    Random &random;
};
