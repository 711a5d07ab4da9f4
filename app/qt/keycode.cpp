/*
 * Turns a key press into the code the answer box's handler takes: Enter, Backspace and Escape by
 * key, Ctrl+letter by alphabet position, anything else from its text's first character.
 */
#include "keycode.h"

std::optional<int> keyPressCode(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return std::nullopt;
    default:
        break;
    }
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    if (text.isEmpty())
        return std::nullopt;
    const char16_t c = text.front().unicode();
    // The delete character in the text gets no code either.
    if (c == 0x7F)
        return std::nullopt;
    return windows1252(c);
}
