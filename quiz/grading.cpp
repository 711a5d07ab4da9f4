#include "grading.h"

#include "design.h"
#include "numbers.h"

KeyAction filterKey(int code)
{
    if (code == KeyCode::minus || (code >= '0' && code <= '9') || code == KeyCode::backspace)
        return KeyAction::Pass;
    if (code == KeyCode::enter)
        return KeyAction::Grade;
    return KeyAction::Cancel;
}

Grading grade(GameState &state, std::string_view answer)
{
    // A pasted text can read beyond 16 bits ("9E99"): no sum on screen can
    // equal it, so it is simply wrong.
    const std::optional<std::int16_t> value = toInt16(readNumber(answer));
    if (value && *value == state.expectedSum) {
        state.rightAnswers = saturatingAdd(state.rightAnswers, 1);
        return {true, Design::Words::right};
    }
    state.wrongAnswers = saturatingAdd(state.wrongAnswers, 1);
    return {false, Design::Words::wrong + formatNumber(state.expectedSum)};
}
