#pragma once

#include "services.h"

// Passes every box on, knows whether one is open (the clock holds back its
// announcement while the user answers another box), and opens a box that
// follows another one only after a pause.
class PacedBoxes final : public Boxes
{
public:
    PacedBoxes(Boxes &inner, System &system, const Clock &clock) : m_inner(inner), m_system(system), m_clock(clock) {}

    // A screen reader hears of a box that closed, and of the key that closed
    // it, a moment after: a box opened at once would already be the active
    // window by then, taken as known and not read out. So a box that follows
    // another one waits that long, and the user's input meanwhile is dropped:
    // kept, it would answer the box to come unheard.
    static constexpr int pauseBetweenBoxesMs = 400;

    bool anyOpen() const { return m_open > 0; }

    void message(const std::string &text, BoxStyle style, const std::string &title, Pressed then = {}) override;
    void input(const std::string &prompt, const std::string &title, const std::string &defaultText,
               Typed then) override;

private:
    template <typename Answer>
    std::function<void(Answer)> counted(std::function<void(Answer)> then);
    // Runs `open` once the pause after the last box is over.
    void afterPause(std::function<void()> open);
    Boxes &m_inner;
    System &m_system;
    const Clock &m_clock;
    int m_open = 0;
    int m_holding = 0;
    bool m_anyClosed = false;
    std::int64_t m_lastClosed = 0;
};
