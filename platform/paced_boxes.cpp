#include "paced_boxes.h"

// A box counts as open from its call until its answer has been handled: a
// box that the answer opens in turn is counted before this one is let go.
template <typename Answer>
std::function<void(Answer)> PacedBoxes::counted(std::function<void(Answer)> then)
{
    ++m_open;
    return [this, then = std::move(then)](Answer answer) {
        m_anyClosed = true;
        m_lastClosed = m_clock.steadyMs();
        if (then)
            then(answer);
        --m_open;
    };
}

void PacedBoxes::afterPause(std::function<void()> open)
{
    const std::int64_t since = m_clock.steadyMs() - m_lastClosed;
    if (!m_anyClosed || since >= pauseBetweenBoxesMs) {
        open();
        return;
    }
    if (m_holding++ == 0)
        m_system.holdInput(true);
    m_system.after(int(pauseBetweenBoxesMs - since), [this, open = std::move(open)] {
        if (--m_holding == 0)
            m_system.holdInput(false);
        open();
    });
}

void PacedBoxes::message(const std::string &text, BoxStyle style, const std::string &title, Pressed then)
{
    afterPause([this, text, style, title, then = counted(std::move(then))]() mutable {
        m_inner.message(text, style, title, std::move(then));
    });
}

void PacedBoxes::input(const std::string &prompt, const std::string &title, const std::string &defaultText,
                       Typed then)
{
    afterPause([this, prompt, title, defaultText, then = counted(std::move(then))]() mutable {
        m_inner.input(prompt, title, defaultText, std::move(then));
    });
}
