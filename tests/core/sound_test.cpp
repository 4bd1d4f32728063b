// Sound calls and the sound switch, through the platform's sound log.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/virtual_platform.h"
#include "render/virtual_screen.h"
#include "session/session.h"
#include "support/link_at_cursor.h"

namespace vh {
namespace {

using Sound = VirtualPlatform::Sound;

// The sound switch decides whether a sound call reaches the platform at all.
TEST(PlaySe, PassesEachActionOnWhileTheSwitchIsOn) {
    for (SoundAction action : {SoundAction::Play, SoundAction::PlayToEnd, SoundAction::Stop}) {
        VirtualPlatform platform;
        Game game(platform);
        game.profile().setSound(true);
        game.playEffect(se::MOVE, action);
        EXPECT_EQ(platform.sounds, (std::vector<Sound>{{"WAVE/MOVE.WAV", action}}));

        platform.sounds.clear();
        game.profile().setSound(false);
        game.playEffect(se::MOVE, action);
        EXPECT_TRUE(platform.sounds.empty()) << "silent while the sound switch is off";
    }
}

// How a case reaches its moment before the switch: a link made by a swap,
// the switch flipped, the pause chosen, the stop chosen.
enum class Step { Link, Switch, Pause, Stop };

struct SwitchCase {
    const char* name;
    bool checkedBefore;  // before the steps
    std::vector<Step> steps;
    int linkPending, paused, jingleBefore;  // where the steps lead
    std::vector<Sound> sounds;
    int jingleAfter;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class SoundSwitch : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SoundSwitch, InvertsTheCheckMarkAndFollowsThePendingLink) {
    const SwitchCase& c = GetParam();
    VirtualDesk platform;
    Session session{platform, platform};
    Game& game = session.game;
    session.profile.setSound(c.checkedBefore);
    test::inPlay(game, platform);
    for (Step step : c.steps) switch (step) {
            case Step::Link: test::swapIntoALinkAtTheStart(game); break;
            case Step::Switch: game.switchSound(); break;
            case Step::Pause: game.menuCommand(Menu::Pause); break;
            case Step::Stop: game.menuCommand(Menu::Stop); break;
        }
    ASSERT_EQ((std::vector<int>{game.state().link.pending, game.state().phase == Phase::Paused, game.state().jingleOn}),
              (std::vector<int>{c.linkPending, c.paused, c.jingleBefore}));
    const bool checkedBefore = game.profile().soundOn();
    platform.sounds.clear();

    game.switchSound();

    EXPECT_EQ(platform.menuChecked(Menu::Sound), !checkedBefore);
    EXPECT_EQ(platform.sounds, c.sounds);
    EXPECT_EQ(game.state().jingleOn, c.jingleAfter);
    EXPECT_EQ(game.profile().sound.text(), checkedBefore ? "0 " : "1 ");
}

const Sound kJingle{"WAVE/COMPLETE.WAV", SoundAction::Play};
const Sound kJingleStop{"WAVE/COMPLETE.WAV", SoundAction::Stop};

using enum Step;

INSTANTIATE_TEST_SUITE_P(
    Cases, SoundSwitch,
    ::testing::Values(
        SwitchCase{"OnIdle", false, {}, 0, 0, 0, {}, 0},
        // With the sound off the link's jingle is silent, but it counts as begun.
        SwitchCase{"OnWhileALinkBlinks", false, {Link}, 1, 0, 1, {kJingle}, 1},
        SwitchCase{"OnWhileALinkBlinksAfterTurningOff", true, {Link, Switch}, 1, 0, 0, {kJingle}, 1},
        SwitchCase{"OnWhilePaused", true, {Link, Switch, Pause}, 1, 1, 0, {}, 0},
        // A stop during the blink drops the link and leaves the jingle flag as it was.
        SwitchCase{"OffAfterAStopKeepsTheJingleFlag", true, {Link, Stop}, 0, 0, 1, {}, 1},
        SwitchCase{"OffWhileALinkBlinks", true, {Link}, 1, 0, 1, {kJingleStop}, 0},
        SwitchCase{"OffWhilePausedStillStops", true, {Link, Pause}, 1, 1, 1, {kJingleStop}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vh
