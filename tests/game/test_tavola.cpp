// The window's handlers, against a fake window and fake services.
#include "design_words.h"
#include "fakes.h"
#include "locale_facts.h"
#include "paced_boxes.h"
#include "tavola.h"
#include "time_text.h"

#include <algorithm>
#include <doctest/doctest.h>
#include <optional>

namespace {
// Wires one Tavola to fakes for every service and shows it, so each test starts with the first
// problem already posed. Members are built in declaration order, so the fakes and the view must
// stay above tavola, which is handed references to them.
struct Game
{
    FakeBoxes boxes;
    FakeSystem system;
    FakeClock clock;
    FakeRandom random;   // -10 + 10 until a test draws otherwise
    // The Italian locale facts make the times in the checks read on the 24-hour clock, as
    // "14:22:20", and make the spoken sentences Italian.
    TimeText timeText{localeFacts.at("it_IT")};
    FakeView view;
    Tavola tavola{view, Services{boxes, system, clock, timeText, random}};

    Game()
    {
        // The lambda holds this, so a Game must stay where it was built. It lets the view report a
        // control losing the focus, which is what makes the answer box drop a one-off note (see
        // the last test).
        view.focusLeft = [this](const std::string &control) { tavola.focusLeft(control); };
        // Shown once here, so every check of loads, activations and reseeds includes this first
        // show.
        tavola.show();
    }

    // Keys typed into the answer box, as its toolkit types what the game lets through.
    void type(const std::string &keys)
    {
        // Each key goes to the game first. Only when answerBoxKey returns false does this loop act
        // as the text box would: backspace (8) removes the last character, and any other key is
        // appended while the text is under four characters. So "00005" leaves "0000", and
        // "5\b-1\b2" goes "5", "", "-", "-1", "-", "-2".
        for (const char key : keys) {
            // The cast keeps bytes above 127 from reaching the handler as negative codes.
            if (tavola.answerBoxKey(static_cast<unsigned char>(key)))
                continue;
            std::string text = view.text("txtAnswer");
            if (key == 8 && !text.empty())
                text.pop_back();
            else if (key != 8 && text.size() < 4)
                text += key;
            view.setText("txtAnswer", text);
        }
    }
    // '\r' is code 13, the Enter that the game takes either as grading or as the next problem.
    void answer(const std::string &keys) { type(keys + '\r'); }
    // One tick per second of clock time, as the 500 ms timer gives at least.
    void runSeconds(int seconds)
    {
        // The clock moves before each tick, so every tick sees a new second, and a time set with
        // clock.set is first shown one tick later.
        for (int i = 0; i < seconds; ++i) {
            clock.advance(1);
            tavola.Timer1_Timer();
        }
    }
    long count(const std::string &title) const
    {
        // Counts the boxes opened so far under that title, in the order the fake recorded them.
        const auto titles = boxes.titles();
        return std::count(titles.begin(), titles.end(), title);
    }
    // The words a screen reader says for the control, as the view keeps them.
    std::string words(const char *control) const { return view[control].spokenWords; }
};

// What the answer box says for the default draws, -10 and 10. The one-off notes in the last test
// are checked as prefixes to it.
const std::string firstProblem = "Quanto fa meno 10 più 10? Scrivi il risultato e premi Invio.";
}

TEST_CASE("the window starts with a problem and the answer box ready")
{
    Game g;
    CHECK(g.view.title() == Words::dedication);
    CHECK(g.view.text("lblNum1") == "-10");
    CHECK(g.view.text("lblNum2") == "10");
    CHECK(g.tavola.state().expectedSum == 0);
    for (const char *counter : {"lblScore", "lblScore1", "lblScore2"})
        CHECK(g.view.text(counter) == "0");
    CHECK(g.view.focus() == "txtAnswer");
    CHECK(!g.view["cmdNext"].enabled);
    CHECK(g.view.backColour == composeColour(200, 200, 255));
    CHECK(g.random.reseeds == 2);
    // The sum is heard as the box takes the focus; the window is shown, then made active.
    CHECK(g.view.focusOrder == std::vector<std::string>{"txtAnswer: " + firstProblem});
    CHECK(g.view.shown);
    CHECK(g.view.loads == 1);
    CHECK(g.view.activations == 1);
}

TEST_CASE("an answer is graded, counted, shown and heard")
{
    struct Row
    {
        const char *name, *typed;
        bool right;
        const char *shownInBox, *wrong, *total, *heard;
    };
    // Each row starts a fresh Game whose sum is 0. shownInBox is what the box keeps after typing,
    // wrong and total are the counters, and heard is what the button says as it takes the focus.
    // An empty box, including one left empty because every key was refused, is graded as the
    // answer 0.
    const Row rows[] = {
        {"right", "0", true, "0", "0", "1", "Esatto! Esatte 1, errate 0, totali 1."},
        {"wrong", "-12", false, "-12", "1", "1", "Sbagliato. Il risultato giusto è 0. Esatte 0, errate 1, totali 1."},
        {"empty is zero", "", true, "", "0", "1", "Esatto! Esatte 1, errate 0, totali 1."},
        {"refused keys type nothing", "a+. x", true, "", "0", "1", "Esatto! Esatte 1, errate 0, totali 1."},
        {"four characters at most", "00005", true, "0000", "0", "1", "Esatto! Esatte 1, errate 0, totali 1."},
        {"backspace", "5\b-1\b2", false, "-2", "1", "1",
         "Sbagliato. Il risultato giusto è 0. Esatte 0, errate 1, totali 1."},
    };
    for (const Row &row : rows) {
        INFO(row.name);
        Game g;
        g.answer(row.typed);
        CHECK(g.view.text("txtAnswer") == row.shownInBox);
        // A wrong verdict is Words::wrong followed by the right sum, here "0".
        CHECK(g.view.text("lblMessage") == (row.right ? Words::right : Words::wrong + "0"));
        CHECK(g.view.text("lblScore") == (row.right ? "1" : "0"));
        CHECK(g.view.text("lblScore1") == row.wrong);
        CHECK(g.view.text("lblScore2") == row.total);
        CHECK(g.view.backColour == (row.right ? composeColour(200, 200, 255) : composeColour(0, 0, 0)));
        CHECK(g.view["cmdNext"].enabled);
        CHECK(g.tavola.phase() == Tavola::Phase::graded);
        // The verdict is heard as the button takes the focus.
        CHECK(g.view.focusOrder.back() == "cmdNext: " + std::string(row.heard));
    }
}

TEST_CASE("the next problem, asked for from the button or by Enter in the box")
{
    // Both ways start from a game just graded wrong, with "5".
    for (const bool byEnter : {false, true}) {
        INFO(byEnter);
        Game g;
        g.answer("5");
        // Draws queued for the next problem; as the checks below show, they give -1 and -1.
        g.random.draws = {0.05, 0.05, 0.0, 0.0};
        // Cleared so that only the focus moves of the next problem are checked.
        g.view.focusOrder.clear();
        // In the graded phase answerBoxKey returns true for Enter, so the game takes the key and
        // nothing is typed.
        if (byEnter)
            CHECK(g.tavola.answerBoxKey(13));   // the window's default button
        else
            g.tavola.cmdNext_Click();
        CHECK(g.view.text("lblNum1") == "-1");
        CHECK(g.view.text("lblNum2") == "-1");
        CHECK(g.view.text("txtAnswer").empty());
        CHECK(g.view.text("lblMessage").empty());
        CHECK(!g.view["cmdNext"].enabled);
        CHECK(g.tavola.phase() == Tavola::Phase::awaitingAnswer);
        CHECK(g.view.backColour == composeColour(20, 20, 50));
        CHECK(g.view.focusOrder == std::vector<std::string>{"txtAnswer: Quanto fa meno 1 più meno 1?"});
        // The disabled button has no verdict left to say.
        CHECK(g.words("cmdNext") == "Pone il prossimo calcolo.");
        // Counters carry over: the wrong "5" is still counted after the new problem is posed.
        CHECK(g.tavola.state().wrongAnswers == 1);
    }
}

TEST_CASE("Enter while the answer is awaited grades it, once")
{
    Game g;
    g.answer("0");
    g.answer("");   // now the button's: the next problem
    // One right answer and a total of one: the second Enter posed a problem and graded nothing.
    CHECK(g.tavola.state().rightAnswers == 1);
    CHECK(g.view.text("lblScore2") == "1");
    CHECK(g.tavola.phase() == Tavola::Phase::awaitingAnswer);
}

TEST_CASE("exit ends the program at once, an end time set or not")
{
    for (const bool endTime : {false, true}) {
        Game g;
        if (endTime)
            g.tavola.state().endTime = DateTime::fromTime(10, 1, 0);
        g.tavola.cmdExit_Click();
        CHECK(g.system.quits == 1);
        // Exit opens no box, even with an end time pending.
        CHECK(g.boxes.calls.empty());
    }
}

TEST_CASE("the credits change nothing")
{
    Game g;
    g.tavola.copy_Click();
    // REQUIRE stops the case before calls[0] is read if no box was opened.
    REQUIRE(g.boxes.calls.size() == 1);
    CHECK(g.boxes.calls[0].title == Words::creditsTitle);
    CHECK(g.boxes.calls[0].style == Words::creditsStyle);
    CHECK(!g.boxes.calls[0].text.empty());
    CHECK(g.view.text("lblNum1") == "-10");
    CHECK(g.view.text("lblScore2") == "0");
    CHECK(g.view.loads == 1);
}

TEST_CASE("a new game, from the menu and from the end of the game")
{
    struct Row
    {
        const char *name;
        bool fromClock;
        Button answer;
        std::vector<std::string> titles;
    };
    const Row rows[] = {
        {"menu, no", false, Button::No, {Words::newGameTitle}},
        {"menu, yes", false, Button::Yes, {Words::newGameTitle}},
        {"the end, no", true, Button::No, {Words::endTitle, Words::newGameTitle}},
        {"the end, yes", true, Button::Yes, {Words::endTitle, Words::newGameTitle}},
    };
    for (const Row &row : rows) {
        INFO(row.name);
        Game g;
        g.answer("4");
        // Menu rows get the text "abc", which is no time, so the clock never ends their game.
        // Clock rows end at 10:00:01, one tick after the fake clock's start of 10:00:00, the start
        // the lblTime checks in later tests show.
        g.tavola.state().endTime = row.fromClock ? EndTime(DateTime::fromTime(10, 0, 1)) : EndTime("abc");
        // The fake answers boxes in order: Ok for the end box, then Yes or No for the question.
        // The menu opens no end box, so its Ok is dropped.
        g.boxes.buttons = {Button::Ok, row.answer};
        if (!row.fromClock)
            g.boxes.buttons.pop_front();
        g.random.draws = {0.05, 0.05, 0.0, 0.0};
        if (row.fromClock)
            g.runSeconds(1);
        else
            g.tavola.Next_Click();
        CHECK(g.boxes.titles() == row.titles);
        const BoxCall &question = g.boxes.calls.back();
        CHECK(question.text == Words::newGame);
        CHECK(question.style == Words::newGameStyle);
        const bool yes = row.answer == Button::Yes;
        // Yes unloads and reloads the view and starts again from zero with the queued draws. No
        // leaves the wrong "4" counted and the problem -10 + 10 on screen.
        CHECK(g.view.loads == (yes ? 2 : 1));
        CHECK(g.view.unloads == (yes ? 1 : 0));
        CHECK(g.tavola.state().wrongAnswers == (yes ? 0 : 1));
        CHECK(g.view.text("lblScore1") == (yes ? "0" : "1"));
        CHECK(g.view.text("lblNum1") == (yes ? "-1" : "-10"));
        // After Yes the end time is cleared to empty text. After the clock and No, the DateTime
        // stays.
        CHECK(std::holds_alternative<std::string>(g.tavola.state().endTime) == (yes || !row.fromClock));
        // Marked as announced only when the clock reached the end, whatever the answer.
        CHECK(g.tavola.state().endAnnounced == row.fromClock);
        if (yes) {
            CHECK(g.view.title() == Words::dedication);
            CHECK(std::get<std::string>(g.tavola.state().endTime).empty());
            CHECK(g.view.focus() == "txtAnswer");
            CHECK(!g.view["cmdNext"].enabled);
            CHECK(g.view.activations == 2);
            CHECK(g.words("txtAnswer") == "Quanto fa meno 1 più meno 1? Scrivi il risultato e premi Invio.");
        }
        // The end is not announced again, and a cleared end time re-arms it.
        g.runSeconds(120);
        // 120 more ticks bring no second beep. After No, the mark holds the end back; after Yes,
        // no end time is left.
        CHECK(g.system.beeps == (row.fromClock ? 1 : 0));
        CHECK(g.tavola.state().endAnnounced == (row.fromClock && !yes));
    }
}

TEST_CASE("the clock shows the time, and nothing else happens without an end time")
{
    Game g;
    g.clock.set(14, 21, 50);
    g.runSeconds(30);
    // 14:21:50 plus 30 ticks is 14:22:20.
    CHECK(g.view.text("lblTime") == "14:22:20");
    CHECK(g.view["lblTime"].spokenName == "Orologio: 14:22:20");
    CHECK(g.system.beeps == 0);
    CHECK(g.boxes.calls.empty());
}

TEST_CASE("the end is announced once, at the end time, the question after a pause")
{
    Game g;
    // Deferred: the fake keeps the question waiting until runWaiting is called.
    g.system.deferred = true;
    g.clock.set(14, 21, 50);
    g.tavola.state().endTime = DateTime::fromTime(14, 22, 0);
    g.runSeconds(9);   // up to 14.21.59
    CHECK(g.system.beeps == 0);
    // The tenth tick reaches 14:22:00, the end: one beep and an OK-only box with the end time in
    // long format.
    g.runSeconds(1);
    CHECK(g.system.beeps == 1);
    REQUIRE(g.boxes.calls.size() == 1);
    CHECK(g.boxes.calls[0].text == Words::endReached + "14:22:00");
    CHECK(g.boxes.calls[0].title == Words::endTitle);
    CHECK(g.boxes.calls[0].style == BoxStyle::okOnly);
    // The question waits for a screen reader to have said the end, with the keys dropped.
    CHECK(g.system.holds == std::vector<bool>{true});
    // Not yet marked, since the question is still waiting.
    CHECK(!g.tavola.state().endAnnounced);
    g.runSeconds(1);
    // A tick while the question waits opens no second end box.
    CHECK(g.boxes.calls.size() == 1);
    g.system.runWaiting();
    CHECK(g.boxes.titles() == std::vector<std::string>{Words::endTitle, Words::newGameTitle});
    // The hold is lifted once the question opens.
    CHECK(g.system.holds == std::vector<bool>{true, false});
    CHECK(g.tavola.state().endAnnounced);
}

TEST_CASE("the announcement re-arms when the end moves, or the clock passes midnight")
{
    SUBCASE("a later end time")
    {
        Game g;
        g.clock.set(14, 21, 50);
        g.tavola.state().endTime = DateTime::fromTime(14, 22, 0);
        g.runSeconds(10);
        // Ten ticks reached 14:22:00 and announced it. Moving the end later, with the clock at
        // 14:22:01 and now before it, clears the mark on the next tick.
        g.tavola.state().endTime = DateTime::fromTime(14, 23, 0);
        g.runSeconds(1);
        CHECK(!g.tavola.state().endAnnounced);
        // 60 more ticks reach 14:23:01, past the new end, so there is a second announcement.
        g.runSeconds(60);
        CHECK(g.system.beeps == 2);
        CHECK(g.count(Words::endTitle) == 2);
    }
    SUBCASE("midnight")
    {
        Game g;
        g.clock.set(23, 59, 58);
        g.tavola.state().endTime = DateTime::fromTime(23, 59, 0);
        // One tick to 23:59:59, already past 23:59:00, counts as reaching the end.
        g.runSeconds(1);
        CHECK(g.system.beeps == 1);
        g.runSeconds(2);   // past midnight: before the end again
        CHECK(!g.tavola.state().endAnnounced);
        g.clock.set(23, 58, 59);
        // From 23:58:59, 61 ticks cross 23:59:00 again and stop at 00:00:00, giving the second
        // beep.
        g.runSeconds(61);
        CHECK(g.system.beeps == 2);
    }
    SUBCASE("an end with a date is never reached")
    {
        Game g;
        // A value with a day part, 46364 days plus 14:22. Sixty ticks bring no beep, and the mark
        // set by hand is cleared.
        g.tavola.state().endTime = DateTime{46364LL * 86400 + 14 * 3600 + 22 * 60};
        g.tavola.state().endAnnounced = true;
        g.runSeconds(60);
        CHECK(g.system.beeps == 0);
        CHECK(!g.tavola.state().endAnnounced);
    }
}

TEST_CASE("the end waits for a box the pupil is reading, and never stacks")
{
    SUBCASE("the credits open")
    {
        Game g;
        g.tavola.state().endTime = DateTime::fromTime(10, 0, 0);
        // Runs while the credits box is open. Five ticks still update the time to 10:00:05, but
        // the end, reached at 10:00:00, is held back while the box is up.
        g.boxes.whileOpen = [&g] {
            g.runSeconds(5);
            CHECK(g.system.beeps == 0);
            CHECK(g.view.text("lblTime") == "10:00:05");
        };
        g.tavola.copy_Click();
        CHECK(g.system.beeps == 0);
        // The first tick after the box closes announces the end; the titles show credits, end and
        // question, in that order.
        g.runSeconds(1);
        CHECK(g.system.beeps == 1);
        CHECK(g.boxes.titles() == std::vector<std::string>{Words::creditsTitle, Words::endTitle, Words::newGameTitle});
    }
    SUBCASE("ticks while the end box is open")
    {
        Game g;
        g.tavola.state().endTime = DateTime::fromTime(10, 0, 1);
        // Every box the fake opens runs three ticks inside it. A single end box and a single
        // question show that ticks during them neither repeat the end nor stack boxes.
        g.boxes.whileOpen = [&g] { g.runSeconds(3); };
        g.runSeconds(10);
        CHECK(g.system.beeps == 1);
        CHECK(g.count(Words::endTitle) == 1);
        CHECK(g.count(Words::newGameTitle) == 1);
    }
}

TEST_CASE("the end counts as announced only once the question is answered")
{
    for (const bool question : {false, true}) {
        INFO(question);
        Game g;
        g.tavola.state().endTime = DateTime::fromTime(10, 0, 1);
        std::optional<bool> markedWhileOpen;
        // look records the mark as it stands while a box is open.
        const auto look = [&g, &markedWhileOpen] { markedWhileOpen = g.tavola.state().endAnnounced; };
        // With question set, the end box only swaps in look, so look runs inside the question box;
        // otherwise it runs inside the end box.
        if (question)
            g.boxes.whileOpen = [&g, look] { g.boxes.whileOpen = look; };
        else
            g.boxes.whileOpen = look;
        g.runSeconds(10);
        // Either way the mark is still false while the box is open, and true once it has closed.
        CHECK(markedWhileOpen == false);
        CHECK(g.tavola.state().endAnnounced);
    }
}

TEST_CASE("minimized, the title shows the time and changes with the minute")
{
    Game g;
    g.clock.set(14, 20, 0);
    g.view.isMinimized = true;
    // Form_Resize reads isMinimized and puts the time in the title on the 12-hour clock, "02:20
    // PM", as mediumTime writes it for it_IT.
    g.tavola.Form_Resize();
    CHECK(g.view.title() == "02:20 PM");
    g.runSeconds(59);
    CHECK(g.view.title() == "02:20 PM");
    // While the window is minimized, the time label is not written.
    CHECK(g.view.text("lblTime").empty());
    // The sixtieth tick reaches 14:21:00, the next minute.
    g.runSeconds(1);
    CHECK(g.view.title() == "02:21 PM");
    g.view.isMinimized = false;
    g.tavola.Form_Resize();
    CHECK(g.view.title() == Words::dedication);
    // A title that is no time is out of date at once.
    g.view.isMinimized = true;
    // No Form_Resize this time: the tick alone replaces the dedication with the time.
    g.runSeconds(1);
    CHECK(g.view.title() == "02:21 PM");
}

TEST_CASE("an end time is asked for, checked and offered again")
{
    struct Row
    {
        const char *name;
        EndTime before;
        const char *typed;
        EndTime after;
        bool errorShown;
        const char *offeredNext;
    };
    const EndTime set = DateTime::fromTime(14, 22, 0);
    // before is the end time at the click and typed is what the fake input box returns.
    // offeredNext is the default text of the next prompt: the time in long format, the rejected
    // text, or empty after a cancel.
    const Row rows[] = {
        {"valid", std::string(), "14.22", set, false, "14:22:00"},
        {"colon", std::string(), "14:22", set, false, "14:22:00"},
        {"cancel clears", set, "", std::string(), false, ""},
        {"invalid kept as text", std::string(), "xyz", std::string("xyz"), true, "xyz"},
    };
    for (const Row &row : rows) {
        INFO(row.name);
        Game g;
        g.tavola.state().endTime = row.before;
        g.boxes.inputs = {row.typed};
        // Asks with an input box; an empty answer, as from a cancel, clears the end time.
        g.tavola.Label8_Click();
        CHECK(g.tavola.state().endTime == row.after);
        // A rejected text adds an OK-only error box after the prompt.
        REQUIRE(g.boxes.calls.size() == (row.errorShown ? 2 : 1));
        CHECK(g.boxes.calls[0].text == Words::endTimePrompt);
        CHECK(g.boxes.calls[0].title == Words::endTimeTitle);
        if (row.errorShown) {
            CHECK(g.boxes.calls[1].text == Words::invalidTime);
            CHECK(g.boxes.calls[1].title == Words::invalidTimeTitle);
            CHECK(g.boxes.calls[1].style == BoxStyle::okOnly);
        }
        g.tavola.Label8_Click();
        CHECK(g.boxes.calls.back().defaultText == row.offeredNext);
    }
}

TEST_CASE("the end time in force is heard with the clock, and once where the focus comes back")
{
    struct Row
    {
        const char *name, *typed, *clock, *note;
    };
    const Row rows[] = {
        {"a time", "14.22", "Orologio: 10:00:00, fine alle 14:22:00", "Il gioco finisce alle 14:22:00."},
        {"cancelled", "", "Orologio: 10:00:00", "Nessun orario di fine gioco."},
        {"not a time", "xyz", "Orologio: 10:00:00", "Nessun orario di fine gioco."},
    };
    for (const Row &row : rows) {
        INFO(row.name);
        Game g;
        // One tick so that lblTime carries the clock (10:00:00, with no advance) before the end
        // time is set.
        g.tavola.Timer1_Timer();
        // Twice: the second answer replaces what the first one said.
        for (int time = 0; time < 2; ++time) {
            g.boxes.inputs = {row.typed};
            g.tavola.Label8_Click();
        }
        CHECK(g.view["lblTime"].spokenName == row.clock);
        // The note is heard once, ahead of the problem, where the focus comes back.
        CHECK(g.words("txtAnswer") == row.note + (" " + firstProblem));
        // Said once: the box says its own words again once it has lost the focus.
        g.view.setFocus("cmdExit");
        CHECK(g.words("txtAnswer") == firstProblem);
        g.runSeconds(1);
        // Offset 16 of "Orologio: 10:00:00" is where the seconds start, so one tick turns "00"
        // into "01" and leaves any ", fine alle" tail in place.
        CHECK(g.view["lblTime"].spokenName == std::string(row.clock).replace(16, 2, "01"));
    }
}
