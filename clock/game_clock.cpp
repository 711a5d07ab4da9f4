/*
 * Keeps the game's end time and runs the clock against it. askEndTime reads the end time through
 * an input box into GameState, holding text that does not parse as a time. endTimeText turns
 * whichever form is held back into prompt text. tick treats the window's time label as a cache of
 * the last time shown: a tick whose formatted time equals the label does nothing. The end is
 * announced at most once, guarded by state.endAnnounced, which is set after the new-game question
 * and cleared while the clock is before the end.
 */
#include "game_clock.h"

#include "design.h"
#include "paced_boxes.h"
#include "time_text.h"

std::string endTimeText(const EndTime &end, const TimeText &timeText)
{
    // An answer that did not parse stays as text, so it comes back verbatim.
    if (const auto *text = std::get_if<std::string>(&end))
        return *text;
    return timeText.text(std::get<DateTime>(end));
}

void askEndTime(GameState &state, Boxes &boxes, const TimeText &timeText, std::function<void()> done)
{
    using namespace Design::Words;
    // The defaulted Button lets the same callable close the invalid-time message and also be
    // called bare.
    const auto finish = [done](Button = Button::Ok) {
        if (done)
            done();
    };
    boxes.input(endTimePrompt, endTimeTitle, endTimeText(state.endTime, timeText),
                [&state, &boxes, &timeText, finish](const std::string &answer) {
                    // Stored as text first: an empty or unparsable answer stays this way, and only
                    // a parsed one is replaced below.
                    state.endTime = answer;
                    if (answer.empty())
                        return finish();
                    if (const auto value = timeText.parse(answer)) {
                        state.endTime = *value;
                        return finish();
                    }
                    boxes.message(invalidTime, BoxStyle::okOnly, invalidTimeTitle, finish);
                });
}

void tick(GameState &state, ClockFace &face, const Services &services, const PacedBoxes &open)
{
    const Clock &clock = services.clock;
    const TimeText &timeText = services.timeText;
    // Every tick after this line is skipped while the formatted time is unchanged.
    if (timeText.text(clock.now()) == face.timeLabel())
        return;

    if (state.endReached(clock.now()) && !state.endAnnounced) {
        // With a box open, endAnnounced stays false, so the next tick whose time differs tries
        // again.
        if (!open.anyOpen()) {
            services.system.beep();
            // Announced once the question that follows is answered.
            services.boxes.message(Design::Words::endReached + timeText.text(clock.now()), BoxStyle::okOnly,
                                   Design::Words::endTitle, [&state, &face](Button) {
                                       face.offerNewGame([&state] { state.endAnnounced = true; });
                                   });
        }
    } else if (state.beforeEnd(clock.now())) {
        // Only a clock back before the end re-arms the announcement.
        state.endAnnounced = false;
    }

    if (face.minimized()) {
        // A title that does not read as a time is out of date as well.
        const auto shown = timeText.parse(face.caption());
        // Comparing minutes alone refreshes the caption once a minute.
        if (!shown || shown->minute() != clock.now().minute())
            face.showTimeInCaption();
    } else {
        face.setTimeLabel(timeText.text(clock.now()));
    }
}
