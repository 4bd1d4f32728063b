// Sound calls and the sound switch, through the platform's sound log.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/virtual_platform.h"
#include "render/virtual_screen.h"
#include "session/session.h"
#include "support/in_play.h"
#include "support/link_at_cursor.h"

namespace vh {
namespace {

using Sound = VirtualPlatform::Sound;

// The sound switch decides whether a sound reaches the platform at all, in
// each of its ways: played (a move), played to its end (the strip's quit)
// and stopped (a menu opened).
TEST(PlaySe, PassesEachActionOnWhileTheSwitchIsOn) {
    struct Case {
        const char* name;
        bool inPlay;  // with a game in play, or in the idle window
        std::function<void(Game&)> act;
        Sound heard;
    };
    const std::vector<Case> cases = {
        {"a move", true, [](Game& g) { g.act(Action::MoveLeft); }, {"WAVE/MOVE.WAV", SoundAction::Play}},
        {"the strip's quit", false, [](Game& g) { g.stripPressed(0); }, {"WAVE/CLICK.WAV", SoundAction::PlayToEnd}},
        {"a menu opened", false, [](Game& g) { g.menuCommand(Menu::Game); }, {"", SoundAction::Stop}},
    };
    for (const Case& c : cases)
        for (const bool on : {true, false}) {
            SCOPED_TRACE(::testing::Message() << c.name << (on ? ", sound on" : ", sound off"));
            VirtualDesk platform;
            Game game(platform);
            game.profile().setSound(on);
            if (c.inPlay) test::inPlay(game, platform);
            c.act(game);
            EXPECT_EQ(platform.sounds, on ? std::vector<Sound>{c.heard} : std::vector<Sound>{});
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
