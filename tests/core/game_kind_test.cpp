// The sorts of game: the day's challenge brings the same rows to everyone who
// plays that day, whatever the clock, the time zone and the games before it;
// practice sets no record.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "core/game.h"
#include "core/records.h"
#include "core/virtual_platform.h"
#include "sim/board_text.h"
#include "sim/headless_run.h"
#include "support/link_at_cursor.h"

namespace vh {
namespace {

// Adding the bool counts one for each RowArrived event and nothing for any other event.
struct RowsCounted : GameListener {
    int rows = 0;
    void happened(const GameEvent& e) override { rows += std::holds_alternative<event::RowArrived>(e); }
};

// One set of surroundings for a game, which the daily challenge's rows must not depend on.
struct Moment {
    const char* zone;
    std::uint32_t clock;   // the game's clock at the start
    // Makes each pass run later than it was due, which changes the pace of passes but not their
    // order.
    std::uint32_t late;    // every pass this many milliseconds after it fell due
    bool gameBefore;       // an ordinary game played and stopped before
};

// The board once four rows have come up, the player doing nothing, as text.
std::string boardAfterFourRows(const GameKind& kind, const Moment& m) {
    ::setenv("TZ", m.zone, 1);
    ::tzset();
    // A fresh platform and game each time, so nothing from an earlier call carries over apart from
    // the process's TZ, which is reset below.
    VirtualPlatform platform;
    Game g(platform);
    // Seeding the generator from the clock is what makes an ordinary game's rows differ between
    // the two moments.
    g.rng.Seed(m.clock);
    g.clockTo(m.clock);
    g.windowOpened();
    // Each pass is followed by a jump to when the next is due; max keeps the clock from going back
    // when a pass is overdue. A million passes bound a condition that never holds.
    auto play = [&g, &m](const std::function<bool()>& done) {
        for (int passes = 0; passes < 1000000 && !done(); ++passes) {
            g.runPass();
            g.clockTo(g.now() + static_cast<std::uint32_t>(std::max(0LL, g.msUntilDue())) + m.late);
        }
    };
    // The game before moves the generator and the rise count on, which the challenge's rows must
    // ignore.
    if (m.gameBefore) {
        g.act(Action::Start);
        play([&g] { return g.state().rise.count > 7; });
        g.act(Action::Stop);
    }
    // The listener is attached only now, so the rows of the game before are not counted.
    RowsCounted counted;
    g.listen(counted);
    g.setKind(kind);
    g.act(Action::Start);
    play([&counted] { return counted.rows >= 4; });
    g.unlisten(counted);
    ::unsetenv("TZ");
    ::tzset();
    return sim::boardText(g.state().board);
}

TEST(DailyChallenge, TheDayAloneDecidesTheRows) {
    const GameKind day{dayNamed("2026-12-14")};
    const Moment plain{"UTC", 1000, 0, false};
    // Differs from plain in every field.
    const Moment other{"Pacific/Kiritimati", 987654, 2, true};
    const std::string rows = boardAfterFourRows(day, plain);
    EXPECT_EQ(boardAfterFourRows(day, other), rows) << "another zone, clock, pace of passes and a game before";
    EXPECT_NE(boardAfterFourRows(GameKind{dayNamed("2026-12-15")}, plain), rows) << "the next day";
    EXPECT_NE(boardAfterFourRows(GameKind{}, plain), boardAfterFourRows(GameKind{}, other))
        << "an ordinary game's rows follow its clock";
}

TEST(DailyChallenge, ADayIsADateOfTheCalendar) {
    struct Case {
        const char* name;
        bool day;
    };
    // Leap days are valid only in leap years, as 2000 is and 1900 is not; months, day counts, zero
    // padding, stray characters, separators and signs are all rejected.
    for (const Case& c : {Case{"2026-12-14", true}, {"2024-02-29", true}, {"2000-02-29", true}, {"9999-12-31", true},
                          {"2023-02-29", false}, {"1900-02-29", false}, {"2026-13-01", false}, {"2026-04-31", false},
                          {"0000-01-01", false}, {"2026-1-14", false}, {" 2026-12-14", false}, {"2026-12-14x", false},
                          {"2026/12/14", false}, {"+026-12-14", false}, {"", false}}) {
        const std::optional<Day> d = dayNamed(c.name);
        EXPECT_EQ(d.has_value(), c.day) << c.name;
        if (d) {
            // A parsed name gives back exactly the same text.
            EXPECT_EQ(nameOf(*d), c.name);
        }
    }
}

TEST(Practice, SetsNoRecordAndTheNextGameDoes) {
    VirtualPlatform platform;
    Game g(platform);
    auto scoreALink = [&g] {
        g.act(Action::Start);
        sim::runUntil(g, [&g] { return g.inPlay(); }, 10000);
        test::walkCursorTo(g, 3, 5);
        test::setBoard(g, test::LinkAtCursor(3, 5, 5).rows());
        g.act(Action::Swap);
        sim::runUntil(g, [&g] { return g.state().score.total > 0; }, 20000);
        g.act(Action::Stop);
        sim::runUntil(g, [&g] { return !g.inMainLoop(); }, 20000);
    };
    // No day, practice on.
    g.setKind(GameKind{std::nullopt, true});
    scoreALink();
    EXPECT_GT(g.state().panels.score, 0);
    EXPECT_EQ(recordNumber(g.profile().records(1)), 0) << "practice";
    // The kind still reads practice after that game, yet the second start below sets a record.
    EXPECT_TRUE(g.kind().practice);
    scoreALink();
    EXPECT_GT(recordNumber(g.profile().records(1)), 0) << "the next start is an ordinary game again";
}

}  // namespace
}  // namespace vh
