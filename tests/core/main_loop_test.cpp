// The firing rule and the order of one pass, on a tick that moves only when
// the test moves it: the slots on their own, and the game's loop around them.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "core/game.h"
#include "core/slots.h"
#include "core/virtual_platform.h"

namespace vh {
namespace {

struct Firing {
    int slot;
    std::uint32_t at;
    bool operator==(const Firing&) const = default;
};

class MainLoop : public ::testing::Test {
protected:
    MainLoop() {
        for (int s = 1; s <= SLOTS; ++s) timers.interval(s) = ORDINARY_RULES.slotInterval(s);
    }

    // One pass at the tick: each firing noted, then the slot's extra work;
    // the slot `last` ends the loop.
    bool pass() {
        return slots.pass(now, [this](int s) {
            fired.push_back({s, now});
            if (auto it = actions.find(s); it != actions.end()) it->second();
            return s != last;
        });
    }
    std::vector<int> firedSlots() const {
        std::vector<int> v;
        for (const Firing& f : fired) v.push_back(f.slot);
        return v;
    }

    Timers timers;
    Slots slots{timers};
    std::uint32_t now = 0;
    int last = 0;
    std::vector<Firing> fired;
    std::map<int, std::function<void()>> actions;  // extra work of a slot's action
};

TEST_F(MainLoop, ALateSlotFiresOnceAndCountsFromThePass) {
    slots.arm(T_BUILD, now);  // 1 ms
    now = 5000;
    EXPECT_TRUE(pass());
    ASSERT_EQ(fired.size(), 1u) << "a 1 ms slot fires at most once per pass";
    EXPECT_EQ(timers.last(T_BUILD), 5000u) << "set to the pass's tick, not to the due time";
    EXPECT_TRUE(pass());
    EXPECT_EQ(fired.size(), 1u) << "no time has passed since the firing";
    now += 1;
    pass();
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(MainLoop, TheRiseChainHandsOverAtItsIntervals) {
    // T_BLINK's end arms T_RISE again; T_RISE hands over to T_SCROLL and so on.
    const std::pair<int, int> chain[] = {{T_RISE, T_SCROLL}, {T_SCROLL, T_BUILD}, {T_BUILD, T_SLIDE},
                                         {T_SLIDE, T_BLINK}, {T_BLINK, T_RISE}};
    for (auto [s, t] : chain) actions[s] = [this, s = s, t = t] {
        slots.disarm(s);
        slots.arm(t, now);
    };
    slots.arm(T_RISE, now);
    // A driver that sleeps until the next slot is due.
    while (fired.size() < 6) {
        const long long wait = slots.msUntilDue(now);
        ASSERT_GE(wait, 0);
        now += static_cast<std::uint32_t>(wait);
        pass();
    }
    const std::vector<Firing> expected = {
        {T_RISE, 120}, {T_SCROLL, 130}, {T_BUILD, 131}, {T_SLIDE, 181}, {T_BLINK, 206}, {T_RISE, 326}};
    EXPECT_EQ(fired, expected) << "an armed slot waits its whole interval, even when armed by a lower slot";
}

TEST_F(MainLoop, ASlotSwitchedOnByALowerSlotFiresInTheSamePassNotByAHigherOne) {
    // Like startGame switching the curtain on: timers.on alone, timers.last left old.
    now = 1000;
    slots.arm(T_SCROLL, now);
    slots.arm(T_CARRY, now);
    now += 30;
    actions[T_SCROLL] = [this] { slots.switchOn(T_CURTAIN); };
    actions[T_CARRY] = [this] { slots.switchOn(T_RISE); };
    pass();
    EXPECT_EQ(firedSlots(), (std::vector<int>{T_SCROLL, T_CARRY, T_CURTAIN}));
    fired.clear();
    actions.clear();
    pass();
    EXPECT_EQ(firedSlots(), (std::vector<int>{T_RISE})) << "switched on by a higher slot: the next pass";
}

TEST_F(MainLoop, ArmingAndDisarmingInsideAnAction) {
    now = 200;
    for (int s : {T_SCROLL, T_CLEAR, T_POINTS}) slots.arm(s, now);
    now += 100;
    actions[T_SCROLL] = [this] { slots.disarm(T_CLEAR); };
    actions[T_POINTS] = [this] { slots.disarm(T_POINTS); };
    pass();
    EXPECT_EQ(firedSlots(), (std::vector<int>{T_SCROLL, T_POINTS})) << "a disarmed slot is not examined";
    EXPECT_FALSE(timers.on(T_POINTS));
    now += 1000;
    fired.clear();
    pass();
    EXPECT_EQ(firedSlots(), (std::vector<int>{T_SCROLL}));
}

TEST_F(MainLoop, AHandlerBetweenPassesDisarmsAtOnceAndArmsFromItsOwnMoment) {
    now = 0;
    slots.arm(T_SWAP, now);   // 30 ms
    slots.arm(T_CLEAR, now);  // 25 ms
    now = 40;
    // A key handler runs before the pass: both slots are overdue.
    slots.disarm(T_CLEAR);
    slots.arm(T_SWAP, now);
    EXPECT_EQ(slots.msUntilDue(now), 30);
    pass();
    EXPECT_TRUE(fired.empty());
    now = 69;
    pass();
    EXPECT_TRUE(fired.empty());
    now = 70;
    pass();
    EXPECT_EQ(firedSlots(), (std::vector<int>{T_SWAP}));
}

TEST_F(MainLoop, AnActionThatEndsTheLoopEndsThePassAtOnce) {
    slots.arm(T_SCROLL, now);
    slots.arm(T_CURTAIN, now);
    slots.arm(T_RISE, now);
    now = 500;
    last = T_SCROLL;
    EXPECT_FALSE(pass());
    EXPECT_EQ(firedSlots(), (std::vector<int>{T_RISE, T_SCROLL}));
    last = 0;
    EXPECT_TRUE(pass());
    EXPECT_EQ(fired.back().slot, T_CURTAIN) << "left unexamined, it fires on the next pass";
}

// The game's loop around the slots: from a start until the last step of the
// closing curtain, or until the window closes; no pass runs between games.
TEST(GameLoop, RunsFromAStartToTheCurtainsEndOrTheWindowsClosing) {
    VirtualPlatform platform;
    Game game(platform);
    EXPECT_FALSE(game.runPass()) << "no game yet";
    EXPECT_EQ(game.msUntilDue(), -1);
    game.clockTo(5000);  // the window has been open a while
    game.act(Action::Start);
    ASSERT_TRUE(game.inMainLoop());
    EXPECT_EQ(game.msUntilDue(), 0) << "the opening curtain's first step is due at once";
    game.act(Action::Stop);  // from the opening curtain on, the game ends as stopped
    for (int step = 0; step < 20 && game.inMainLoop(); ++step) {
        game.clockTo(game.now() + static_cast<std::uint32_t>(game.msUntilDue()));
        game.runPass();
    }
    EXPECT_FALSE(game.inMainLoop()) << "the closing curtain's last step ended the loop";
    EXPECT_EQ(game.msUntilDue(), -1) << "its slot may still be armed, but no pass runs between games";
    EXPECT_FALSE(game.runPass());

    game.act(Action::Start);
    const int rows = game.state().curtain.rows;
    game.clockTo(game.now() + 1000);
    game.windowClosing();
    EXPECT_FALSE(game.runPass()) << "the window closing ends the loop before any slot fires";
    EXPECT_EQ(game.state().curtain.rows, rows);
    EXPECT_EQ(game.msUntilDue(), -1);
    EXPECT_FALSE(game.inMainLoop());
    game.windowOpened();
    EXPECT_FALSE(game.runPass()) << "once ended, the loop stays ended";
}

TEST_F(MainLoop, FiresEvenlyAcrossTheWrapOfTheTickCounter) {
    actions[T_RISE] = [] {};
    now = 0xFFFFFF00u;
    slots.arm(T_RISE, now);
    for (int ms = 0; ms < 1000; ++ms) {
        now += 1;
        pass();
    }
    ASSERT_EQ(fired.size(), 8u);
    for (std::size_t i = 0; i < fired.size(); ++i)
        EXPECT_EQ(fired[i].at, static_cast<std::uint32_t>(0xFFFFFF00u + 120u * (i + 1))) << "firing " << i;
    EXPECT_EQ(slots.msUntilDue(now), 120 - (1000 - 960));
}

TEST_F(MainLoop, TimeUntilTheEarliestSlotIsDue) {
    EXPECT_EQ(slots.msUntilDue(now), -1) << "nothing armed";
    now = 100;
    slots.arm(T_RISE, now);     // due at 220
    slots.arm(T_CURTAIN, now);  // due at 200
    now = 150;
    EXPECT_EQ(slots.msUntilDue(now), 50);
    now = 260;
    EXPECT_EQ(slots.msUntilDue(now), 0) << "overdue";
    slots.disarm(T_RISE);
    slots.disarm(T_CURTAIN);
    EXPECT_EQ(slots.msUntilDue(now), -1);
}

}  // namespace
}  // namespace vh
