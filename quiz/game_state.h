#pragma once

#include "datetime.h"

#include <cstdint>
#include <string>
#include <variant>

// Text while no valid end time was given ("" for none, or what the user
// typed); a date-time once a valid one was.
using EndTime = std::variant<std::string, DateTime>;

struct GameState
{
    std::int16_t expectedSum = 0;
    std::int16_t rightAnswers = 0;
    std::int16_t wrongAnswers = 0;
    EndTime endTime = std::string();
    bool endAnnounced = false;

    // On every load of the window; the sum and the announcement survive it.
    void reset()
    {
        endTime = std::string();
        rightAnswers = 0;
        wrongAnswers = 0;
    }

    bool endReached(DateTime now) const
    {
        const auto *end = std::get_if<DateTime>(&endTime);
        return end && now >= *end;
    }

    bool beforeEnd(DateTime now) const
    {
        const auto *end = std::get_if<DateTime>(&endTime);
        return !end || now < *end;
    }
};
