#pragma once

#include "colour.h"

#include <string>
#include <string_view>

// The window as the game's handlers see it: what the design lets them do.
// Controls go by their names in the design table. Each toolkit implements
// it once; the game never learns which one it runs on.
class TavolaView
{
public:
    virtual ~TavolaView() = default;

    // Makes every control anew from the design; the window itself stays.
    virtual void load() = 0;
    // Discards the controls and every change made to them.
    virtual void unload() = 0;
    // Puts the window on screen, then makes it the active one.
    virtual void show() = 0;
    virtual void activate() = 0;

    // A label's caption, or the text box's text.
    virtual std::string text(std::string_view control) const = 0;
    virtual void setText(std::string_view control, const std::string &text) = 0;
    virtual void setEnabled(std::string_view control, bool enabled) = 0;
    virtual void setFocus(std::string_view control) = 0;
    // The control that has the keyboard focus, "" when none has.
    virtual std::string focus() const = 0;
    virtual void setBackColour(Colour colour) = 0;
    virtual std::string title() const = 0;
    virtual void setTitle(const std::string &title) = 0;
    virtual bool minimized() const = 0;

    // What a listener hears of a control: its name, and the words said
    // when it takes the focus.
    virtual void setSpokenName(std::string_view control, const std::string &name) = 0;
    virtual void setSpokenWords(std::string_view control, const std::string &words) = 0;
};
