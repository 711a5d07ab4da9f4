/*
 * Builds the Italian sentences a listener hears in place of the window's figures, brackets and
 * colours: numbers spelled with "meno", the problem, the verdict with the three counts, the end
 * time, the clock and what boxes and controls say of themselves. Each function joins fixed words
 * with its arguments. Several leave out a part whose text is empty, so a listener never hears an
 * empty caption or a dangling separator.
 */
#include "spoken.h"

#include "grading.h"

std::string spokenNumber(int value)
{
    // Spelled out: a bare "-" is read as a dash, or not at all.
    return value < 0 ? "meno " + std::to_string(-value) : std::to_string(value);
}

std::string spokenProblem(int first, int second, bool firstOfGame)
{
    const std::string problem = "Quanto fa " + spokenNumber(first) + " più " + spokenNumber(second) + "?";
    return firstOfGame ? problem + " Scrivi il risultato e premi Invio." : problem;
}

std::string spokenVerdict(bool right, const GameState &state)
{
    const std::string verdict =
        right ? "Esatto!" : "Sbagliato. Il risultato giusto è " + spokenNumber(state.expectedSum) + ".";
    // The total comes from totalAnswers, which saturates at 32767, so near the top it can be less
    // than right plus wrong.
    return verdict + " Esatte " + std::to_string(state.rightAnswers) + ", errate "
           + std::to_string(state.wrongAnswers) + ", totali " + std::to_string(totalAnswers(state)) + ".";
}

std::string spokenEndTime(const std::string &endTime)
{
    return endTime.empty() ? "Nessun orario di fine gioco." : "Il gioco finisce alle " + endTime + ".";
}

std::string spokenCaption(const std::string &name, const std::string &caption)
{
    return caption.empty() ? name : name + ": " + caption;
}

std::string spokenClock(const std::string &time, const std::string &endTime)
{
    const std::string clock = spokenCaption("Orologio", time);
    // With no end time only the clock is said, and that is just "Orologio" while the time text is
    // empty.
    return endTime.empty() ? clock : clock + ", fine alle " + endTime;
}

std::string spokenBefore(const std::string &first, const std::string &then)
{
    return then.empty() ? first : first + ' ' + then;
}

std::string spokenBox(const std::string &title, const std::vector<std::string> &texts,
                      const std::vector<std::string> &buttons)
{
    std::string said = title + '.';
    for (const std::string &text : texts)
        said += ' ' + text;
    // A lone button is not announced, so a box with one button is read as its title and texts
    // alone: title "Fine", text "x" gives "Fine. x".
    if (buttons.size() > 1) {
        said += " Pulsanti: ";
        for (std::size_t i = 0; i < buttons.size(); ++i)
            said += (i ? ", " : "") + buttons[i];
        said += '.';
    }
    return said;
}

std::string spokenButton(const std::string &name)
{
    return name + ", pulsante.";
}

std::string spokenField(const std::string &text)
{
    return text.empty() ? "Casella di testo vuota." : "Casella di testo: " + text;
}

std::string spokenMenuEntry(const std::string &name, bool submenu)
{
    return submenu ? name + ", sottomenu" : name;
}
