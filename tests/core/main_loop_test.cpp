// The firing rule and the order of one pass, on the game's clock, which
// moves only when the test hands it a new reading.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "core/game.h"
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
        game.slotHook = [this](int s) {
            fired.push_back({s, game.now()});
            if (auto it = actions.find(s); it != actions.end()) it->second();
        };
        game.enterMainLoop();
    }

    std::vector<int> firedSlots() const {
        std::vector<int> v;
        for (const Firing& f : fired) v.push_back(f.slot);
        return v;
    }

    VirtualPlatform platform;
    Game game{platform};
    std::vector<Firing> fired;
    std::map<int, std::function<void()>> actions;  // extra work of a slot's action
};

TEST_F(MainLoop, ALateSlotFiresOnceAndCountsFromThePass) {
    game.arm(T_BUILD);  // 1 ms
    game.clockTo(5000);
    EXPECT_TRUE(game.runPass());
    ASSERT_EQ(fired.size(), 1u) << "a 1 ms slot fires at most once per pass";
    EXPECT_EQ(game.state().timers.last(T_BUILD), 5000u) << "set to the pass's tick, not to the due time";
    EXPECT_TRUE(game.runPass());
    EXPECT_EQ(fired.size(), 1u) << "no time has passed since the firing";
    game.clockTo(game.now() + 1);
    game.runPass();
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(MainLoop, TheRiseChainHandsOverAtItsIntervals) {
    // T_BLINK's end arms T_RISE again; T_RISE hands over to T_SCROLL and so on.
    const std::pair<int, int> chain[] = {{T_RISE, T_SCROLL}, {T_SCROLL, T_BUILD}, {T_BUILD, T_SLIDE},
                                         {T_SLIDE, T_BLINK}, {T_BLINK, T_RISE}};
    for (auto [s, t] : chain) actions[s] = [this, s = s, t = t] {
        game.disarm(s);
        game.arm(t);
    };
    game.arm(T_RISE);
    // A driver that sleeps until the next slot is due.
    while (fired.size() < 6) {
        const long long wait = game.msUntilDue();
        ASSERT_GE(wait, 0);
        game.clockTo(game.now() + static_cast<std::uint32_t>(wait));
        game.runPass();
    }
    const std::vector<Firing> expected = {
        {T_RISE, 120}, {T_SCROLL, 130}, {T_BUILD, 131}, {T_SLIDE, 181}, {T_BLINK, 206}, {T_RISE, 326}};
    EXPECT_EQ(fired, expected) << "an armed slot waits its whole interval, even when armed by a lower slot";
}

TEST_F(MainLoop, ASlotSwitchedOnByALowerSlotFiresInTheSamePassNotByAHigherOne) {
    // Like startGame switching the curtain on: timers.on alone, timers.last left old.
    game.clockTo(1000);
    game.arm(T_SCROLL);
    game.arm(T_CARRY);
    game.clockTo(game.now() + 30);
    actions[T_SCROLL] = [this] { game.switchOn(T_CURTAIN); };
    actions[T_CARRY] = [this] { game.switchOn(T_RISE); };
    game.runPass();
    EXPECT_EQ(firedSlots(), (std::vector<int>{T_SCROLL, T_CARRY, T_CURTAIN}));
    fired.clear();
    actions.clear();
    game.runPass();
    EXPECT_EQ(firedSlots(), (std::vector<int>{T_RISE})) << "switched on by a higher slot: the next pass";
}

TEST_F(MainLoop, ArmingAndDisarmingInsideAnAction) {
    game.clockTo(200);
    for (int s : {T_SCROLL, T_CLEAR, T_POINTS}) game.arm(s);
    game.clockTo(game.now() + 100);
    actions[T_SCROLL] = [this] { game.disarm(T_CLEAR); };
    actions[T_POINTS] = [this] { game.disarm(T_POINTS); };
    game.runPass();
    EXPECT_EQ(firedSlots(), (std::vector<int>{T_SCROLL, T_POINTS})) << "a disarmed slot is not examined";
    EXPECT_FALSE(game.state().timers.on(T_POINTS));
    game.clockTo(game.now() + 1000);
    fired.clear();
    game.runPass();
    EXPECT_EQ(firedSlots(), (std::vector<int>{T_SCROLL}));
}

TEST_F(MainLoop, AHandlerBetweenPassesDisarmsAtOnceAndArmsFromItsOwnMoment) {
    game.clockTo(0);
    game.arm(T_SWAP);   // 30 ms
    game.arm(T_CLEAR);  // 25 ms
    game.clockTo(40);
    // A key handler runs before the pass: both slots are overdue.
    game.disarm(T_CLEAR);
    game.arm(T_SWAP);
    EXPECT_EQ(game.msUntilDue(), 30);
    game.runPass();
    EXPECT_TRUE(fired.empty());
    game.clockTo(69);
    game.runPass();
    EXPECT_TRUE(fired.empty());
    game.clockTo(70);
    game.runPass();
    EXPECT_EQ(firedSlots(), (std::vector<int>{T_SWAP}));
}

TEST_F(MainLoop, QuitLoopEndsTheLoopBeforeAnySlotFires) {
    game.arm(T_BUILD);
    game.clockTo(10);
    game.windowClosing();
    EXPECT_FALSE(game.runPass());
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(game.msUntilDue(), -1);
    EXPECT_FALSE(game.inMainLoop());
    game.windowOpened();
    EXPECT_FALSE(game.runPass()) << "once ended, the loop stays ended";
    EXPECT_TRUE(fired.empty());
}

TEST_F(MainLoop, LeavingMainInsideAnActionEndsThePassAtOnce) {
    game.arm(T_SCROLL);
    game.arm(T_CURTAIN);
    game.arm(T_RISE);
    game.clockTo(500);
    actions[T_SCROLL] = [this] { game.leaveMainLoop(); };
    EXPECT_FALSE(game.runPass());
    EXPECT_EQ(firedSlots(), (std::vector<int>{T_RISE, T_SCROLL}));
    EXPECT_EQ(game.msUntilDue(), -1) << "slots still armed, but no pass runs between games";
    game.enterMainLoop();
    EXPECT_TRUE(game.runPass());
    EXPECT_EQ(fired.back().slot, T_CURTAIN);
}

TEST_F(MainLoop, FiresEvenlyAcrossTheWrapOfTheTickCounter) {
    actions[T_RISE] = [] {};
    game.clockTo(0xFFFFFF00u);
    game.arm(T_RISE);
    for (int ms = 0; ms < 1000; ++ms) {
        game.clockTo(game.now() + 1);
        game.runPass();
    }
    ASSERT_EQ(fired.size(), 8u);
    for (std::size_t i = 0; i < fired.size(); ++i)
        EXPECT_EQ(fired[i].at, static_cast<std::uint32_t>(0xFFFFFF00u + 120u * (i + 1))) << "firing " << i;
    EXPECT_EQ(game.msUntilDue(), 120 - (1000 - 960));
}

TEST_F(MainLoop, TimeUntilTheEarliestSlotIsDue) {
    EXPECT_EQ(game.msUntilDue(), -1) << "nothing armed";
    game.clockTo(100);
    game.arm(T_RISE);     // due at 220
    game.arm(T_CURTAIN);  // due at 200
    game.clockTo(150);
    EXPECT_EQ(game.msUntilDue(), 50);
    game.clockTo(260);
    EXPECT_EQ(game.msUntilDue(), 0) << "overdue";
    game.disarm(T_RISE);
    game.disarm(T_CURTAIN);
    EXPECT_EQ(game.msUntilDue(), -1);
}

}  // namespace
}  // namespace vh
