// The game's events as a listener hears them: what happened, in the game's
// words and in order, from a board, the player's actions and the clock.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "core/game.h"
#include "core/virtual_platform.h"
#include "sim/headless_run.h"
#include "support/board_text.h"
#include "support/link_at_cursor.h"

namespace vh {

// Enough of each event to tell a failure apart.
void PrintTo(const GameEvent& e, std::ostream* os) {
    *os << "event " << e.index();
    if (const auto* l = std::get_if<event::LinkFound>(&e)) *os << " link " << l->pieces << "/" << l->points;
    if (const auto* c = std::get_if<event::LinkCleared>(&e)) *os << " cleared " << c->points << "/" << c->score;
    if (const auto* s = std::get_if<event::Swapped>(&e)) *os << " swap " << s->col << "," << s->row;
    if (const auto* d = std::get_if<event::Ended>(&e)) *os << " ended " << d->score;
}

namespace {

// What the game says, but what comes as the clock falls: the rising rows,
// the steps of the curtains, swaps and blinks, the panels and the sounds.
template <class... Kind>
bool isOneOf(const GameEvent& e) {
    return (std::holds_alternative<Kind>(e) || ...);
}

class Heard : public GameListener {
public:
    void happened(const GameEvent& e) override {
        if (!isOneOf<event::BoardRose, event::RowArrived, event::SoundCue, event::CurtainMoved, event::SwapMoved,
                     event::BoardScrolled, event::RowBuilt, event::RowSlid, event::RowBlinked, event::LinkBlinked,
                     event::LabelsHeld, event::PanelsShown, event::PanelAlternated>(e))
            events.push_back(e);
    }
    std::vector<GameEvent> events;
};

class Events : public ::testing::Test {
protected:
    Events() {
        g.listen(heard);
        g.menuCommand(Menu::Start);
        sim::runUntil(g, [this] { return g.inPlay(); }, 10000);
    }
    void playFor(std::uint32_t ms) {
        const std::uint32_t end = g.now() + ms;
        sim::runUntil(g, [&] { return static_cast<std::int32_t>(g.now() - end) >= 0; }, ms + 1000);
    }

    VirtualPlatform platform;
    Game g{platform};
    Heard heard;
};

TEST_F(Events, AGameIsHeardFromItsStartToItsEnd) {
    heard.events.clear();
    // The link of five that a swap at the start's cursor makes, then a wait
    // through its blink and clear.
    test::setBoard(g, test::LinkAtCursor(3, 5, 5).rows());
    g.act(Action::MoveLeft);
    g.act(Action::MoveRight);
    g.act(Action::Swap);
    playFor(5000);
    g.act(Action::MoveUp);
    g.menuCommand(Menu::Pause);
    g.menuCommand(Menu::Pause);
    g.menuCommand(Menu::Stop);
    sim::runUntil(g, [this] { return !g.inMainLoop(); }, 5000);
    const std::vector<GameEvent> expected = {
        event::BoardLaid{},
        event::CursorMoved{2, 5},
        event::CursorMoved{3, 5},
        event::Swapped{3, 5, false},
        event::LinkFound{5, 500, LinkCause::Swap},
        event::RecordTaken{500},
        event::LinkCleared{5, 500, 500},
        event::CursorMoved{3, 4},
        event::Paused{},
        event::Resumed{},
        event::Ended{true, false, 500, 5, 5},
        event::Closed{},
    };
    EXPECT_EQ(heard.events, expected);
}

TEST_F(Events, TheGameAsAWholeTakesItsActionsOnlyWhereTheyMeanSomething) {
    heard.events.clear();
    g.act(Action::Start);  // a game is played
    g.act(Action::SwitchPanels);
    EXPECT_TRUE(g.state().panels.showRecords);
    g.act(Action::SwitchPanels);
    EXPECT_FALSE(g.state().panels.showRecords);
    g.act(Action::PauseOrResume);
    g.act(Action::MoveLeft);  // paused: the board takes nothing
    g.act(Action::PauseOrResume);
    g.act(Action::Stop);
    g.act(Action::Stop);           // closing already
    g.act(Action::PauseOrResume);  // nothing to pause
    g.act(Action::Start);          // during the closing curtain: a new game at once, the curtain cut short
    sim::runUntil(g, [this] { return g.inPlay(); }, 10000);
    const std::vector<GameEvent> expected = {
        event::RecordsButton{true}, event::RecordsButton{false}, event::RecordsButton{true},
        event::RecordsButton{false}, event::Paused{}, event::Resumed{}, event::Ended{true, false, 0, 0, 0},
        event::Started{}, event::InPlay{},
    };
    EXPECT_EQ(heard.events, expected);
}

TEST_F(Events, APieceOverTheTopIsHeardAsAGameLostNotAsARise) {
    // A full column: the next rise pushes its top piece out.
    test::setBoard(g, {"v....", "v....", "v....", "v....", "v....", "v....", "v....", "v....", "v....", "v...."});
    heard.events.clear();
    class Rises : public GameListener {
    public:
        void happened(const GameEvent& e) override { rose |= std::holds_alternative<event::BoardRose>(e); }
        bool rose = false;
    } rises;
    g.listen(rises);
    g.act(Action::Hurry);
    sim::runUntil(g, [this] { return !g.inMainLoop(); }, 20000);
    g.unlisten(rises);
    EXPECT_FALSE(rises.rose) << "the board never rose: the game ended in the rise";
    const std::vector<GameEvent> expected = {event::Ended{false, false, 0, 0, 0}, event::Closed{}};
    EXPECT_EQ(heard.events, expected);
}

}  // namespace
}  // namespace vh
