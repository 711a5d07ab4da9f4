#pragma once

#include "view.h"

#include <map>
#include <string>
#include <vector>

class Tavola;

// The window as the page's own elements, built from the design table: the
// menu bar as a menu, labels, the answer field, buttons and pictures placed
// as designed. Screen readers meet them as they meet any page's controls.
class WebTavola final : public TavolaView
{
public:
    WebTavola();
    void setGame(Tavola &game) { m_game = &game; }

    void load() override;
    void unload() override;
    void show() override;
    void activate() override;
    std::string text(std::string_view control) const override;
    void setText(std::string_view control, const std::string &text) override;
    void setEnabled(std::string_view control, bool enabled) override;
    void setFocus(std::string_view control) override;
    std::string focus() const override;
    void setBackColour(Colour colour) override;
    std::string title() const override;
    void setTitle(const std::string &title) override;
    bool minimized() const override;
    void setSpokenName(std::string_view control, const std::string &name) override;
    void setSpokenWords(std::string_view control, const std::string &words) override;

private:
    // A page event's number, calling the game's handler.
    int on(void (Tavola::*handler)());

    Tavola *m_game = nullptr;
    std::vector<int> m_listening;   // forgotten when the controls go
};

// The browser keeps Ctrl+T for a new tab: the page says Alt+T, which it takes.
std::string browserWords(std::string words);
