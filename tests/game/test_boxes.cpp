/*
 * Tests PacedBoxes over the fake boxes, system and clock. A box asked for within the pause after
 * another one closed is held back, with the user's input held, until the rest of the pause runs
 * out. Boxes asked for during one pause hold the input once and open in the order asked. A box
 * counts as open from the request until its answer callback returns. The system is deferred in the
 * first two tests so the waiting call can be inspected before runWaiting runs it.
 */
#include "fakes.h"
#include "paced_boxes.h"

#include <doctest/doctest.h>
#include <optional>

TEST_CASE("a box that follows another one opens after a pause, the user's input dropped meanwhile")
{
    struct Row
    {
        const char *name;
        std::optional<int> sinceLast;   // ms since the last box closed; none for no box before
        int waits;                      // the rest of the pause, 0 for none
    };
    const int pause = PacedBoxes::pauseBetweenBoxesMs;
    const Row rows[] = {
        {"the first box", std::nullopt, 0},
        {"at once after another", 0, pause},
        {"halfway through the pause", pause / 2, pause - pause / 2},
        {"as the pause ends", pause, 0},
        {"long after", 60000, 0},
    };
    for (const Row &row : rows) {
        INFO(row.name);
        FakeBoxes inner;
        FakeSystem system;
        system.deferred = true;
        FakeClock clock;
        PacedBoxes boxes(inner, system, clock);
        // The earlier box has no box before it and is answered at once, so it closes at the
        // current steady time; advancing the clock then puts sinceLast ms between that close and
        // the next request.
        if (row.sinceLast) {
            boxes.message("before", BoxStyle::okOnly, "before");
            clock.steady += *row.sinceLast;
        }
        const std::size_t before = inner.calls.size();
        bool answered = false;
        boxes.message("x", BoxStyle::okOnly, "y", [&answered](Button) { answered = true; });
        // A box waiting out its pause already counts as open, though the inner boxes have not been
        // asked yet.
        CHECK(boxes.anyOpen() == (row.waits > 0));
        if (row.waits) {
            CHECK(inner.calls.size() == before);
            CHECK(system.holds == std::vector<bool>{true});
            REQUIRE(system.waiting.size() == 1);
            // The wait is the pause less the time since the last close; the halfway row writes it
            // as pause - pause / 2 so an odd pause still adds up.
            CHECK(system.waiting[0].first == row.waits);
            system.runWaiting();
        }
        CHECK(inner.calls.size() == before + 1);
        // The hold is released once the box opens, so a delayed box leaves exactly true then
        // false; a box opened at once never touches the hold.
        CHECK(system.holds == (row.waits ? std::vector<bool>{true, false} : std::vector<bool>{}));
        CHECK(answered);
        CHECK(!boxes.anyOpen());
    }
}

TEST_CASE("boxes asked for in one pause hold the input once and open in order")
{
    FakeBoxes inner;
    FakeSystem system;
    system.deferred = true;
    FakeClock clock;
    PacedBoxes boxes(inner, system, clock);
    boxes.message("first", BoxStyle::okOnly, "1");
    boxes.input("second", "2", "", {});
    boxes.message("third", BoxStyle::okOnly, "3");
    CHECK(system.holds == std::vector<bool>{true});
    system.runWaiting();
    CHECK(system.holds == std::vector<bool>{true, false});
    CHECK(inner.titles() == std::vector<std::string>{"1", "2", "3"});
}

TEST_CASE("a box counts as open until its answer has been handled")
{
    FakeBoxes inner;
    FakeSystem system;
    FakeClock clock;
    PacedBoxes boxes(inner, system, clock);
    std::optional<bool> openWhileAnswering, openWhileShown;
    // whileOpen runs inside the fake's message call, while the box is shown and before its answer
    // is delivered.
    inner.whileOpen = [&] { openWhileShown = boxes.anyOpen(); };
    boxes.message("x", BoxStyle::okOnly, "y", [&](Button) { openWhileAnswering = boxes.anyOpen(); });
    CHECK(openWhileShown == true);
    CHECK(openWhileAnswering == true);
    CHECK(!boxes.anyOpen());
}
