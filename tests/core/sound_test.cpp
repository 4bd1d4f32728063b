// Sound calls and the sound switch, through the platform's sound log.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/virtual_platform.h"

namespace vh {
namespace {

using Sound = VirtualPlatform::Sound;

// The sound switch decides whether a sound call reaches the platform at all.
TEST(PlaySe, PassesEachActionOnWhileTheSwitchIsOn) {
    for (SoundAction action : {SoundAction::Play, SoundAction::PlayToEnd, SoundAction::Stop}) {
        VirtualPlatform platform;
        Game game(platform);
        platform.checked[Menu::Sound] = true;
        game.playEffect("/game/WAVE/MOVE.WAV", action);
        EXPECT_EQ(platform.sounds, (std::vector<Sound>{{"/game/WAVE/MOVE.WAV", action}}));

        platform.sounds.clear();
        platform.checked[Menu::Sound] = false;
        game.playEffect("/game/WAVE/MOVE.WAV", action);
        EXPECT_TRUE(platform.sounds.empty()) << "silent while the sound switch is off";
    }
}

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
    Game game(platform);
    game.appDir = "/game/";
    platform.checked[Menu::Sound] = c.checkedBefore;
    game.link.pending = c.linkPending;
    game.phase = c.paused == 1 ? Phase::Paused : Phase::Playing;
    game.jingleOn = c.jingleBefore;

    game.switchSound();

    EXPECT_EQ(platform.menuChecked(Menu::Sound), !c.checkedBefore);
    EXPECT_EQ(platform.sounds, c.sounds);
    EXPECT_EQ(game.jingleOn, c.jingleAfter);
    EXPECT_EQ(game.soundFlag.text(), c.checkedBefore ? "0 " : "1 ");
}

const Sound kJingle{"/game/WAVE/COMPLETE.WAV", SoundAction::Play};
const Sound kJingleStop{"/game/WAVE/COMPLETE.WAV", SoundAction::Stop};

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
