/*
 * Implements the test fakes. Boxes answer at once from queued scripts and record each call. The
 * system either runs what waits at once or queues it until runWaiting. Random plays back scripted
 * draws. The view rebuilds its controls from the design table on each load and logs each focus
 * with the words it had.
 */
#include "fakes.h"

#include "design.h"

#include <stdexcept>
#include <utility>

void FakeBoxes::message(const std::string &text, BoxStyle style, const std::string &title, Pressed then)
{
    calls.push_back({"message", text, title, style, {}});
    runWhileOpen();
    // With no scripted button a yes/no box answers No and any other box Ok.
    Button b = hasFlag(style, BoxStyle::yesNo) ? Button::No : Button::Ok;
    if (!buttons.empty()) {
        b = buttons.front();
        buttons.pop_front();
    }
    if (then)
        then(b);
}

void FakeBoxes::input(const std::string &prompt, const std::string &title, const std::string &defaultText,
                      Typed then)
{
    calls.push_back({"input", prompt, title, BoxStyle::okOnly, defaultText});
    runWhileOpen();
    std::string s;
    if (!inputs.empty()) {
        s = inputs.front();
        inputs.pop_front();
    }
    if (then)
        then(s);
}

std::vector<std::string> FakeBoxes::titles() const
{
    std::vector<std::string> t;
    for (const BoxCall &c : calls)
        t.push_back(c.title);
    return t;
}

void FakeBoxes::runWhileOpen()
{
    if (whileOpen) {
        // The hook is taken out before it runs, so it fires for one box only, and a box it opens
        // does not run it again.
        auto hook = std::move(whileOpen);
        whileOpen = nullptr;
        hook();
    }
}

void FakeSystem::after(int ms, std::function<void()> then)
{
    waiting.push_back({ms, std::move(then)});
    if (!deferred)
        runWaiting();
}

void FakeSystem::runWaiting()
{
    // The queue is moved out first: with deferred set, what a callback schedules lands in the
    // fresh queue and waits for the next runWaiting.
    auto due = std::move(waiting);
    waiting.clear();
    for (auto &[ms, then] : due)
        then();
}

double FakeRandom::draw()
{
    const double d = draws.front();
    // The last draw is never removed, so draws past the script repeat it.
    if (draws.size() > 1)
        draws.pop_front();
    return d;
}

const FakeView::Control &FakeView::operator[](std::string_view name) const
{
    const auto found = controls.find(name);
    if (found == controls.end())
        throw std::out_of_range("no control " + std::string(name) + " on the window");
    return found->second;
}

FakeView::Control &FakeView::at(std::string_view name)
{
    return const_cast<Control &>(std::as_const(*this)[name]);
}

void FakeView::load()
{
    ++loads;
    controls.clear();
    // Spoken words are the accessible description, or the tool tip when that description is empty.
    for (const ControlSpec &row : Design::controls())
        controls[row.name] = {row.text, row.accessibleName,
                              *row.accessibleDescription ? row.accessibleDescription : row.toolTip, row.enabled};
    windowTitle = Design::window.caption;
    backColour = composeColour(240, 240, 240);
    isMinimized = false;
    focused.clear();
}

void FakeView::unload()
{
    ++unloads;
    controls.clear();
    focused.clear();
}

void FakeView::setFocus(std::string_view control)
{
    // focusLeft reports only a real move: not before the first focus, nor when the same control
    // takes it again.
    if (focusLeft && !focused.empty() && focused != control)
        focusLeft(focused);
    focused = std::string(control);
    focusOrder.push_back(focused + ": " + at(control).spokenWords);
}
