/*
 * Tests the quiz's logic against the design's own words. It covers the answer box's key filter,
 * and how four scripted draws give a problem, its colour and its spoken form. It also covers how
 * an answer is graded, counted and heard, where the counters stop, when the end time is reached
 * and how it is read, and what a load of the window resets. Each table row runs under INFO, so a
 * failing check names its case.
 */
#include "design_words.h"
#include "fakes.h"
#include "game_state.h"
#include "grading.h"
#include "problem.h"
#include "spoken.h"

#include <doctest/doctest.h>

TEST_CASE("the answer box's key filter")
{
    struct Row
    {
        const char *name;
        int code;
        KeyAction action;
    };
    // Only minus, the digits and backspace pass, and only Enter grades. Every other code is
    // cancelled: plus, point and blank, the neighbours '/' and ':' just outside the digits, the
    // codes the rows call the paste and cut shortcuts and escape, and a code above 127.
    const Row rows[] = {
        {"minus", 45, KeyAction::Pass},
        {"zero", '0', KeyAction::Pass},
        {"nine", '9', KeyAction::Pass},
        {"backspace", 8, KeyAction::Pass},
        {"enter", 13, KeyAction::Grade},
        {"letter a", 'a', KeyAction::Cancel},
        {"plus", '+', KeyAction::Cancel},
        {"point", '.', KeyAction::Cancel},
        {"blank", ' ', KeyAction::Cancel},
        {"slash, below zero", '/', KeyAction::Cancel},
        {"colon, above nine", ':', KeyAction::Cancel},
        {"paste shortcut", 22, KeyAction::Cancel},
        {"cut shortcut", 24, KeyAction::Cancel},
        {"escape", 27, KeyAction::Cancel},
        {"e grave", 0xE8, KeyAction::Cancel},
    };
    for (const Row &row : rows) {
        INFO(row.name);
        CHECK(filterKey(row.code) == row.action);
    }
}

TEST_CASE("a problem is drawn from four draws")
{
    struct Row
    {
        const char *name;
        std::deque<double> draws;   // magnitude a, magnitude b, sign s, sign t
        int first, second;
        Colour colour;
        const char *spoken;
    };
    // All halves: a = b = floor(0.5 * -20) = -10. Then s = floor(0.5 * 3) = 1, not 2, so first
    // stays -10, and t = floor(0.5 * 2) = 1, so second becomes 10. Colour is (200, 200, 500 capped
    // to 255). The sign draws have sharp edges: 0.66 * 3 = 1.98 keeps first negative while 0.67 *
    // 3 = 2.01 flips it, and 0.49 * 2 stays below 1 while 0.5 * 2 flips second. An exact 0 gives a
    // magnitude of 0, so its sign makes no difference.
    const Row rows[] = {
        {"all halves", {0.5, 0.5, 0.5, 0.5}, -10, 10, composeColour(200, 200, 255), "Quanto fa meno 10 più 10?"},
        {"exact zero first", {0.0, 0.5, 0.9, 0.9}, 0, 10, composeColour(0, 200, 0), "Quanto fa 0 più 10?"},
        {"largest draws", {0.999, 0.999, 0.0, 0.0}, -20, -20, composeColour(255, 255, 255),
         "Quanto fa meno 20 più meno 20?"},
        {"smallest non-zero", {1e-9, 1e-9, 0.7, 0.6}, 1, 1, composeColour(20, 20, 50), "Quanto fa 1 più 1?"},
        {"first positive needs top third", {0.25, 0.1, 0.66, 0.49}, -5, -2, composeColour(100, 40, 250),
         "Quanto fa meno 5 più meno 2?"},
        {"first positive", {0.25, 0.1, 0.67, 0.5}, 5, 2, composeColour(100, 40, 250), "Quanto fa 5 più 2?"},
    };
    for (const Row &row : rows) {
        INFO(row.name);
        FakeRandom random;
        random.draws = row.draws;
        const Problem p = drawProblem(random);
        CHECK(p.first == row.first);
        CHECK(p.second == row.second);
        CHECK(p.sum == row.first + row.second);
        CHECK(p.colour == row.colour);
        // Two reseeds per problem, one before the magnitudes and one before the signs, whatever
        // the draws.
        CHECK(random.reseeds == 2);
        CHECK(spokenProblem(p.first, p.second) == row.spoken);
        // The first problem of a game also says how to answer.
        CHECK(spokenProblem(p.first, p.second, true) == row.spoken + std::string(" Scrivi il risultato e premi Invio."));
    }
}

TEST_CASE("the colour follows the sizes drawn")
{
    struct Row
    {
        int magnitude, redOrGreen, blue;
    };
    // Red and green are 20 per unit of size and blue 50, each capped at 255. For 6, the draw 0.275
    // gives floor(-5.5) = -6, so red and green are 120 and blue 300 is capped. Red and green
    // saturate from 13 (260).
    const Row rows[] = {{1, 20, 50}, {5, 100, 250}, {6, 120, 255}, {12, 240, 255}, {13, 255, 255}, {20, 255, 255}};
    for (const Row &row : rows) {
        CAPTURE(row.magnitude);
        // A draw in the middle of the step that gives this magnitude.
        const double draw = (row.magnitude - 0.5) / 20.0;
        FakeRandom random;
        // Sign draws of 0 leave both operands negative; signs never reach the colour.
        random.draws = {draw, draw, 0.0, 0.0};
        const Colour c = drawProblem(random).colour;
        CHECK(redOf(c) == row.redOrGreen);
        CHECK(greenOf(c) == row.redOrGreen);
        CHECK(blueOf(c) == row.blue);
    }
}

TEST_CASE("an answer is graded and counted")
{
    struct Row
    {
        const char *name;
        int expected;
        const char *answer;
        bool right;
        const char *spoken;   // with 4 right and 2 wrong before
    };
    // Before each grade the counts are 4 right and 2 wrong, so a right answer is heard as 5, 2, 7
    // and a wrong one as 4, 3, 7.
    const char *heardYes = "Esatto! Esatte 5, errate 2, totali 7.";
    // An empty text and "--5" read as 0, "5-3" as 5, and "2.5" rounds half to even to 2, so each
    // matches its sum. "9E99" fits no 16-bit value and is wrong even against a sum of 0.
    const Row rows[] = {
        {"right", 7, "7", true, heardYes},
        {"right negative", -5, "-5", true, heardYes},
        {"wrong shows negative sum", -5, "5", false,
         "Sbagliato. Il risultato giusto è meno 5. Esatte 4, errate 3, totali 7."},
        {"wrong shows positive sum", 12, "21", false,
         "Sbagliato. Il risultato giusto è 12. Esatte 4, errate 3, totali 7."},
        {"empty is zero, right", 0, "", true, heardYes},
        {"empty is zero, wrong", 3, "", false, "Sbagliato. Il risultato giusto è 3. Esatte 4, errate 3, totali 7."},
        {"double minus is zero", 0, "--5", true, heardYes},
        {"leading zeros", 7, "007", true, heardYes},
        {"minus in the middle", 5, "5-3", true, heardYes},
        {"pasted huge number", 0, "9E99", false, "Sbagliato. Il risultato giusto è 0. Esatte 4, errate 3, totali 7."},
        {"pasted half rounds to even", 2, "2.5", true, heardYes},
    };
    for (const Row &row : rows) {
        INFO(row.name);
        GameState s;
        s.expectedSum = std::int16_t(row.expected);
        s.rightAnswers = 4;
        s.wrongAnswers = 2;
        const Grading g = grade(s, row.answer);
        CHECK(g.right == row.right);
        // The window's verdict writes the right sum in plain digits after "Sbagliato!! ", while
        // the spoken one says "meno 5".
        CHECK(g.verdict == (row.right ? Words::right : Words::wrong + std::to_string(row.expected)));
        CHECK(s.rightAnswers == (row.right ? 5 : 4));
        CHECK(s.wrongAnswers == (row.right ? 2 : 3));
        CHECK(totalAnswers(s) == 7);
        CHECK(spokenVerdict(g.right, s) == row.spoken);
    }
}

TEST_CASE("the counters stop at the top")
{
    GameState s;
    s.expectedSum = 1;
    s.rightAnswers = 32767;
    s.wrongAnswers = 32767;
    CHECK(grade(s, "1").right);
    // Grading still reports right and wrong at the top; only the counters stop growing, and the
    // total of 32767 + 32767 also reads 32767.
    CHECK(!grade(s, "2").right);
    CHECK(s.rightAnswers == 32767);
    CHECK(s.wrongAnswers == 32767);
    CHECK(totalAnswers(s) == 32767);
}

TEST_CASE("the end is reached, and heard")
{
    struct Row
    {
        const char *name;
        EndTime end;
        int nowSecs;
        bool reached, before;
        // What a listener hears of it, with the end time as the window writes it and the clock at "14:21:50".
        const char *endText, *heard, *clock;
    };
    const int t1422 = 14 * 3600 + 22 * 60;
    const char *none = "Nessun orario di fine gioco.";
    const char *heardAt = "Il gioco finisce alle 14:22:00.";
    const char *clockAt = "Orologio: 14:21:50, fine alle 14:22:00";
    // Text in the variant, empty or not, means no end: never reached, always before, and heard as
    // no end time. An end 46000 days on compares above any time of day, so it is not reached; an
    // end equal to now is.
    const Row rows[] = {
        {"none", std::string(), t1422, false, true, "", none, "Orologio: 14:21:50"},
        {"invalid text", std::string("abc"), t1422, false, true, "", none, "Orologio: 14:21:50"},
        {"before", DateTime{t1422}, t1422 - 10, false, true, "14:22:00", heardAt, clockAt},
        {"exactly at", DateTime{t1422}, t1422, true, false, "14:22:00", heardAt, clockAt},
        {"after", DateTime{t1422}, t1422 + 1, true, false, "14:22:00", heardAt, clockAt},
        {"date part never reached", DateTime{46000LL * 86400}, t1422, false, true, "08/12/2025",
         "Il gioco finisce alle 08/12/2025.", "Orologio: 14:21:50, fine alle 08/12/2025"},
    };
    for (const Row &row : rows) {
        INFO(row.name);
        GameState s;
        s.endTime = row.end;
        // For a DateTime end the two are exact opposites; with text both say the game goes on.
        CHECK(s.endReached(DateTime{row.nowSecs}) == row.reached);
        CHECK(s.beforeEnd(DateTime{row.nowSecs}) == row.before);
        CHECK(spokenEndTime(row.endText) == row.heard);
        CHECK(spokenClock("14:21:50", row.endText) == row.clock);
        // Said before what the control that takes the focus says anyway.
        CHECK(spokenBefore(row.heard, "Quanto fa 1 più 1?") == row.heard + std::string(" Quanto fa 1 più 1?"));
    }
}

TEST_CASE("a load resets the counters and the end time only")
{
    GameState s;
    s.expectedSum = 9;
    s.rightAnswers = 3;
    s.wrongAnswers = 4;
    s.endTime = DateTime{100};
    s.endAnnounced = true;
    // reset clears the counts and the end time but keeps expectedSum and endAnnounced, which
    // outlive a load of the window.
    s.reset();
    CHECK(s.rightAnswers == 0);
    CHECK(s.wrongAnswers == 0);
    CHECK(std::get<std::string>(s.endTime).empty());
    CHECK(s.expectedSum == 9);
    CHECK(s.endAnnounced);
}
