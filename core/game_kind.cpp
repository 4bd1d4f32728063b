/*
 * Reads and writes calendar dates in the fixed form of a four-digit year, a two-digit month and a
 * two-digit day joined by hyphens, checking each date against the Gregorian calendar, and turns a
 * date into the generator state that the day's challenge starts from.
 */
#include "core/game_kind.h"

#include <charconv>
#include <cstdio>

#include "core/random.h"

namespace vh {

namespace {

bool leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysIn(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Month must be 1 to 12; dayNamed checks that before calling, so the table is never read out
    // of range. Example: February 2024 gives 29, February 1900 gives 28.
    return month == 2 && leap(year) ? 29 : days[month - 1];
}

bool digits(std::string_view s, int& out) {
    // The digit check comes first because from_chars also accepts a leading minus sign, so a field
    // such as "-1" would otherwise parse as a number.
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return std::from_chars(s.data(), s.data() + s.size(), out).ec == std::errc{};
}

}  // namespace

std::optional<Day> dayNamed(std::string_view name) {
    Day d;
    if (name.size() != 10 || name[4] != '-' || name[7] != '-' || !digits(name.substr(0, 4), d.year) ||
        !digits(name.substr(5, 2), d.month) || !digits(name.substr(8, 2), d.day))
        return std::nullopt;
    if (d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1 || d.day > daysIn(d.year, d.month)) return std::nullopt;
    return d;
}

std::string nameOf(Day day) {
    char s[16];
    std::snprintf(s, sizeof s, "%04d-%02d-%02d", day.year, day.month, day.day);
    return s;
}

std::uint64_t dailyGenerator(Day day) {
    // The date as the number 20261214 seeds the game's own generator.
    const auto seed = static_cast<std::uint64_t>(day.year * 10000 + day.month * 100 + day.day);
    return GameRandom(seed).state();
}

}  // namespace vh
