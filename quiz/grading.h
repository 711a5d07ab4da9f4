#pragma once

#include "game_state.h"

#include "numbers.h"


namespace KeyCode {
constexpr int backspace = 8;
constexpr int enter = 13;
constexpr int minus = 45;
}

enum class KeyAction { Pass, Grade, Cancel };

// What the answer box does with a typed character (Windows-1252 code).
KeyAction filterKey(int code);

struct Grading
{
    bool right = false;
    std::string verdict;
};

// Grades the answer box's text and counts it. Counters stop at 32767.
Grading grade(GameState &state, std::string_view answer);

inline std::int16_t totalAnswers(const GameState &state)
{
    return saturatingAdd(state.rightAnswers, state.wrongAnswers);
}
