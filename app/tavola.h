#pragma once

#include "game_clock.h"
#include "game_state.h"
#include "paced_boxes.h"
#include "services.h"
#include "view.h"

#include <map>
#include <string>

// The game's one window, without its toolkit: the game state and the
// handlers of the design's events, acting on the window through its view.
// The object lives as long as the program; each load builds the controls
// anew from the design, and a new game unloads and loads them again while
// the game state stays.
class Tavola final : private ClockFace
{
public:
    enum class Phase { awaitingAnswer, graded };

    Tavola(TavolaView &view, const Services &services);

    // Loads the controls, when not loaded, without showing them: a start
    // can build them and show them in two turns of the event loop.
    void prepare();
    // Shows the window, loading it first when it is not loaded; a fresh
    // load then runs its Resize and Activate events.
    void show();

    const GameState &state() const { return m_state; }
    GameState &state() { return m_state; }
    Phase phase() const { return m_phase; }

    // Handlers, one per control event.
    void Form_Load();
    void Form_Resize();
    void Form_Activate();
    void cmdNext_Click();
    void txtAnswer_KeyPress(int &keyCode);
    void Label8_Click();
    void Timer1_Timer();
    void Next_Click();
    void cmdExit_Click();
    void copy_Click();
    void ShowTimeInCaption();

    // A key typed in the answer box (a Windows-1252 code); true when it
    // goes no further: refused, or taken as a command.
    bool answerBoxKey(int keyCode);
    // A control lost the keyboard focus.
    void focusLeft(const std::string &control);

private:
    void unload();
    // What a listener hears when the control takes the focus: the game's
    // words for it, after a note said once before them.
    void describe(const std::string &control, const std::string &words, const std::string &note = {});
    std::string ownWords(const std::string &control) const;
    // The end time in force as text, "" when there is none.
    std::string endTimeText() const;

    // ClockFace
    std::string timeLabel() const override;
    void setTimeLabel(const std::string &text) override;
    bool minimized() const override;
    std::string caption() const override;
    void showTimeInCaption() override { ShowTimeInCaption(); }
    void offerNewGame(std::function<void()> answered) override;

    TavolaView &m_view;
    PacedBoxes m_boxes;
    Services m_services;
    GameState m_state;
    Phase m_phase = Phase::awaitingAnswer;
    bool m_loaded = false;
    bool m_activatePending = false;
    std::map<std::string, std::string, std::less<>> m_words;   // each control's own words, once changed
    std::string m_noted;   // says the end time once, before its own words
};
