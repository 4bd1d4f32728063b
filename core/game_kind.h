#pragma once
// What sort of game a start begins. An ordinary game draws its rows from the
// generator stirred by the clock at every draw. The day's challenge draws
// them from a generator seeded by the calendar date alone and never stirred,
// so that everyone who plays that day meets the same rows in the same order,
// whatever the moments they act at; it starts as a fresh window's first game
// does. A practice game sets no record.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vh {

struct Day {
    int year = 0, month = 0, day = 0;
    auto operator<=>(const Day&) const = default;
};

// "2026-12-14": a date of the calendar, years 1 to 9999; nothing otherwise.
std::optional<Day> dayNamed(std::string_view name);
std::string nameOf(Day day);

// The generator's state the day's challenge starts from.
std::uint64_t dailyGenerator(Day day);

struct GameKind {
    std::optional<Day> daily;
    bool practice = false;
    bool operator==(const GameKind&) const = default;

    // Whether the clock stirs the generator at every draw of a row's cell.
    bool clockStirsRows() const { return !daily; }
};

}  // namespace vh
