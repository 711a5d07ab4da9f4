#pragma once

#include "services.h"
#include "time_text.h"

// The browser's services: boxes as the page's modal dialogs, timers of the
// page, Web Audio for the end's sound, the clock of the browser's time zone.

class BrowserBoxes final : public Boxes
{
public:
    void message(const std::string &text, BoxStyle style, const std::string &title, Pressed then) override;
    void input(const std::string &prompt, const std::string &title, const std::string &defaultText,
               Typed then) override;
};

class BrowserSystem final : public System
{
public:
    void beep() override;
    void quit() override;
    void after(int ms, std::function<void()> then) override;
    void holdInput(bool held) override;
};

class BrowserClock final : public Clock
{
public:
    DateTime now() const override;
    std::int64_t steadyMs() const override;
};

// What the browser's locale says of times.
TimeFacts browserTimeFacts();
