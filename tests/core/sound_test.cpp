// PLAY_SE's modes and the sound switch, through the platform's sound log.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/module1.h"
#include "core/virtual_platform.h"

namespace vh {
namespace {

using Sound = VirtualPlatform::Sound;

struct ModeCase {
    int mode;
    std::optional<unsigned> flags;  // nothing: no call at all
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << "mode " << c.mode; }

class PlaySe : public ::testing::TestWithParam<ModeCase> {};

TEST_P(PlaySe, ChoosesTheFlagsByMode) {
    VirtualPlatform platform;
    Module1 game(platform);
    platform.checked[Menu::SE] = true;
    game.PLAY_SE("/game/WAVE/MOVE.WAV", GetParam().mode);
    std::vector<Sound> expected;
    if (GetParam().flags) expected.push_back({"/game/WAVE/MOVE.WAV", *GetParam().flags});
    EXPECT_EQ(platform.sounds, expected);

    platform.sounds.clear();
    platform.checked[Menu::SE] = false;
    game.PLAY_SE("/game/WAVE/MOVE.WAV", GetParam().mode);
    EXPECT_TRUE(platform.sounds.empty()) << "silent while menu SE is unchecked";
}

INSTANTIATE_TEST_SUITE_P(Modes, PlaySe,
                         ::testing::Values(ModeCase{se::ASYNC, SND_ASYNC}, ModeCase{se::SYNC, SND_SYNC},
                                           ModeCase{se::LOOP, SND_LOOP | SND_ASYNC},
                                           ModeCase{se::STOP, SND_PURGE}, ModeCase{2, std::nullopt},
                                           ModeCase{9, std::nullopt}, ModeCase{-1, std::nullopt}));

struct SwitchCase {
    const char* name;
    bool checkedBefore;
    int linkPending, paused, jingleBefore;
    std::vector<Sound> sounds;
    int jingleAfter;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class SoundSwitch : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SoundSwitch, InvertsTheCheckMarkAndFollowsThePendingLink) {
    const SwitchCase& c = GetParam();
    VirtualPlatform platform;
    Module1 game(platform);
    game.APP_DIR = "/game/";
    platform.checked[Menu::SE] = c.checkedBefore;
    game.LINK_PENDING = c.linkPending;
    game.PAUSED = c.paused;
    game.JINGLE_ON = c.jingleBefore;

    game.SE_CLICK();

    EXPECT_EQ(platform.menuChecked(Menu::SE), !c.checkedBefore);
    EXPECT_EQ(platform.sounds, c.sounds);
    EXPECT_EQ(game.JINGLE_ON, c.jingleAfter);
    EXPECT_EQ(game.SE_FLAG.text(), c.checkedBefore ? "0 " : "1 ");
}

const Sound kJingle{"/game/WAVE/COMPLETE.WAV", SND_ASYNC};
const Sound kJingleStop{"/game/WAVE/COMPLETE.WAV", SND_PURGE};

INSTANTIATE_TEST_SUITE_P(
    Cases, SoundSwitch,
    ::testing::Values(
        SwitchCase{"OnIdle", false, 0, 0, 0, {}, 0},
        SwitchCase{"OnWhileALinkBlinks", false, 1, 0, 1, {kJingle}, 1},
        SwitchCase{"OnWhileALinkBlinksAfterTurningOff", false, 1, 0, 0, {kJingle}, 1},
        SwitchCase{"OnWhilePaused", false, 1, 1, 0, {}, 0},
        SwitchCase{"OffIdleKeepsTheJingleFlag", true, 0, 0, 1, {}, 1},
        SwitchCase{"OffWhileALinkBlinks", true, 1, 0, 1, {kJingleStop}, 0},
        SwitchCase{"OffWhilePausedStillStops", true, 1, 1, 1, {kJingleStop}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vh
