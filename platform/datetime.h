#pragma once

#include <cstdint>

// A point in time counted in whole seconds from day zero (30 December 1899).
// A bare time of day lies on day zero, so comparing it with a full date
// never reaches that date: the game compares times of day only.
struct DateTime
{
    std::int64_t secs = 0;

    static constexpr std::int64_t secsPerDay = 86400;

    static constexpr DateTime fromTime(int hours, int minutes, int seconds)
    {
        return {hours * 3600LL + minutes * 60LL + seconds};
    }

    constexpr bool isBareTime() const { return secs >= 0 && secs < secsPerDay; }
    constexpr std::int64_t day() const { return secs >= 0 ? secs / secsPerDay : (secs - secsPerDay + 1) / secsPerDay; }
    constexpr int secondOfDay() const { return int(secs - day() * secsPerDay); }
    constexpr int hour() const { return secondOfDay() / 3600; }
    constexpr int minute() const { return secondOfDay() / 60 % 60; }
    constexpr int second() const { return secondOfDay() % 60; }

    // Not <=>: <compare> ahead of the toolkit's headers trips Qt's moc.
    constexpr bool operator==(const DateTime &) const = default;
    constexpr bool operator<(const DateTime &other) const { return secs < other.secs; }
    constexpr bool operator>=(const DateTime &other) const { return secs >= other.secs; }
};
