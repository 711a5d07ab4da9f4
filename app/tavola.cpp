#include "tavola.h"

#include "design.h"
#include "grading.h"
#include "numbers.h"
#include "problem.h"
#include "spoken.h"
#include "time_text.h"

using namespace Design::Words;

Tavola::Tavola(TavolaView &view, const Services &services)
    : m_view(view),
      m_boxes(services.boxes, services.system, services.clock),
      m_services{m_boxes, services.system, services.clock, services.timeText, services.random}
{
}

void Tavola::prepare()
{
    if (m_loaded)
        return;
    m_view.load();
    m_loaded = true;
    m_phase = Phase::awaitingAnswer;
    m_words.clear();
    m_noted.clear();
    Form_Load();
    m_activatePending = true;
}

void Tavola::show()
{
    prepare();
    m_view.show();
    if (m_activatePending) {
        m_activatePending = false;
        Form_Resize();
        Form_Activate();
    }
    m_view.activate();
}

void Tavola::unload()
{
    m_view.unload();
    m_loaded = false;
}

void Tavola::Form_Load()
{
    m_state.reset();
}

void Tavola::Form_Resize()
{
    if (minimized())
        ShowTimeInCaption();
    else
        m_view.setTitle(dedication);
}

void Tavola::Form_Activate()
{
    cmdNext_Click();
}

void Tavola::ShowTimeInCaption()
{
    m_view.setTitle(m_services.timeText.mediumTime(m_services.clock.now()));
}

void Tavola::cmdNext_Click()
{
    m_view.setText("lblMessage", {});
    const Problem p = drawProblem(m_services.random);
    m_view.setText("lblNum1", formatNumber(p.first));
    m_view.setText("lblNum2", formatNumber(p.second));
    m_state.expectedSum = p.sum;
    m_view.setBackColour(p.colour);
    // A screen reader reads the box's words when the box takes the focus, so
    // the sum is heard at once. The box is emptied only after: a caret moved
    // in it beforehand would make the reader take the focus event for one it
    // has already seen, and stay silent. The button is disabled once it has
    // lost the focus, so that the toolkit does not pass the focus on by itself.
    describe("txtAnswer", spokenProblem(p.first, p.second, totalAnswers(m_state) == 0));
    m_view.setFocus("txtAnswer");
    m_view.setText("txtAnswer", {});
    m_view.setEnabled("cmdNext", false);
    m_phase = Phase::awaitingAnswer;
    describe("cmdNext", Spoken::nextProblem);   // no verdict while there is none to say
}

bool Tavola::answerBoxKey(int keyCode)
{
    // cmdNext is the window's default button: while it is enabled Enter presses it.
    if (keyCode == KeyCode::enter && m_phase == Phase::graded) {
        cmdNext_Click();
        return true;
    }
    txtAnswer_KeyPress(keyCode);
    return keyCode == 0 || keyCode == KeyCode::enter;
}

void Tavola::txtAnswer_KeyPress(int &keyCode)
{
    switch (filterKey(keyCode)) {
    case KeyAction::Pass:
        return;
    case KeyAction::Cancel:
        keyCode = 0;
        return;
    case KeyAction::Grade:
        break;
    }
    const Grading g = grade(m_state, m_view.text("txtAnswer"));
    m_view.setText("lblMessage", g.verdict);
    if (!g.right) {
        m_view.setBackColour(composeColour(0, 0, 0));
        m_view.setText("lblScore1", formatNumber(m_state.wrongAnswers));
    }
    m_view.setText("lblScore", formatNumber(m_state.rightAnswers));
    m_view.setText("lblScore2", formatNumber(totalAnswers(m_state)));
    // Read out when the button takes the focus.
    describe("cmdNext", spokenVerdict(g.right, m_state));
    m_view.setEnabled("cmdNext", true);
    m_phase = Phase::graded;
    m_view.setFocus("cmdNext");
}

void Tavola::Label8_Click()
{
    askEndTime(m_state, m_boxes, m_services.timeText, [this] {
        setTimeLabel(m_view.text("lblTime"));   // the clock names the end time now in force
        // Heard when the focus comes back from the prompt, before what the
        // control that takes it says anyway; once: gone when it loses the focus.
        if (const std::string back = m_view.focus(); Design::control(back)) {
            describe(back, ownWords(back), spokenEndTime(endTimeText()));
            m_noted = back;
        }
    });
}

void Tavola::focusLeft(const std::string &control)
{
    if (control.empty() || control != m_noted)
        return;
    describe(control, ownWords(control));
    m_noted.clear();
}

void Tavola::Timer1_Timer()
{
    tick(m_state, *this, m_services, m_boxes);
}

void Tavola::Next_Click()
{
    offerNewGame({});
}

void Tavola::offerNewGame(std::function<void()> answered)
{
    m_boxes.message(newGame, BoxStyle::yesNo | BoxStyle::question | BoxStyle::secondDefault, newGameTitle,
                    [this, answered = std::move(answered)](Button pressed) {
                        if (pressed == Button::Yes) {
                            unload();
                            show();
                        }
                        if (answered)
                            answered();
                    });
}

void Tavola::cmdExit_Click()
{
    m_services.system.quit();
}

void Tavola::copy_Click()
{
    m_boxes.message(credits, BoxStyle::okOnly | BoxStyle::information, creditsTitle);
}

std::string Tavola::timeLabel() const
{
    return m_view.text("lblTime");
}

void Tavola::setTimeLabel(const std::string &text)
{
    // The end time in force is heard with the clock, so it can be checked.
    m_view.setText("lblTime", text);
    m_view.setSpokenName("lblTime", spokenClock(text, endTimeText()));
}

std::string Tavola::endTimeText() const
{
    const auto *end = std::get_if<DateTime>(&m_state.endTime);
    return end ? m_services.timeText.text(*end) : std::string();
}

std::string Tavola::ownWords(const std::string &control) const
{
    if (const auto own = m_words.find(control); own != m_words.end())
        return own->second;
    const ControlSpec *row = Design::control(control);
    return !row ? std::string() : *row->accessibleDescription ? row->accessibleDescription : row->toolTip;
}

void Tavola::describe(const std::string &control, const std::string &words, const std::string &note)
{
    m_words[control] = words;
    m_view.setSpokenWords(control, note.empty() ? words : spokenBefore(note, words));
}

bool Tavola::minimized() const
{
    return m_view.minimized();
}

std::string Tavola::caption() const
{
    return m_view.title();
}
