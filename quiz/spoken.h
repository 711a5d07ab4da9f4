#pragma once

#include "game_state.h"

#include <string>
#include <vector>

// Everything the game says to a listener. The window shows the sum and the
// verdict with large figures, brackets and colours; a listener needs words.

// What controls say of themselves, for the window's design.
namespace Spoken {
inline constexpr char nextProblem[] = "Pone il prossimo calcolo.";
inline constexpr char askEndTime[] = "Clic qui o Ctrl+T: chiede l'orario in cui il gioco finisce.";
inline constexpr char endTimeKey[] = "Ctrl+T imposta l'orario in cui il gioco finisce.";
}

// "meno 6", "19"
std::string spokenNumber(int value);
// "Quanto fa meno 6 più meno 19?"; the first of a game also says how to answer.
std::string spokenProblem(int first, int second, bool firstOfGame = false);
// The verdict with the right sum when the answer was wrong, then the three counts.
std::string spokenVerdict(bool right, const GameState &state);
// The end time in force, as text ("" for none): "Il gioco finisce alle 14:22:00."
std::string spokenEndTime(const std::string &endTime);
// A label whose caption is game state: "Risposte esatte: 3", or its name alone while empty.
std::string spokenCaption(const std::string &name, const std::string &caption);
// The clock with the end time in force: "Orologio: 14:21:05, fine alle 14:22:00".
std::string spokenClock(const std::string &time, const std::string &endTime);
// Something said first, then what a control says anyway.
std::string spokenBefore(const std::string &first, const std::string &then);
// A box as it opens: its title, its texts and the buttons it offers.
std::string spokenBox(const std::string &title, const std::vector<std::string> &texts,
                      const std::vector<std::string> &buttons);
// A control that has no words of its own: a button, a text field, a menu entry.
std::string spokenButton(const std::string &name);
std::string spokenField(const std::string &text);
std::string spokenMenuEntry(const std::string &name, bool submenu);
