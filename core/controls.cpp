// The control strip, the records button, their tooltips and the menu Click
// handlers that need no window of their own.

#include "core/game.h"
#include "core/strip.h"

namespace vh {

using strip::ZoneId;

void Game::stripPressed(int x) {
    EntryScope entry(*this, Input{Input::Kind::Strip, x});
    switch (strip::zoneOf(x)) {
        case ZoneId::Left:
            if (inPlay()) {
                act(Action::Stop);
            } else if (curtain.rows == 0) {
                // Held down while the click plays to its end, then the window closes.
                tell(event::Quitting{});
                playEffect(se::CLICK, SoundAction::PlayToEnd);
                platform.closeWindow();
            }
            break;
        case ZoneId::Right:
            act(Action::PauseOrResume);
            break;
        case ZoneId::Middle:
            // Unlike the menu's start, the strip's waits for a curtain to pass.
            if (curtain.rows == 0) act(Action::Start);
            break;
    }
}

void Game::pauseOrResume() {
    if (!inPlay()) return;
    // Which way is the game's own phase, never the menu's check mark, which
    // a game other than this one (a replay watched) may have left.
    phase = phase == Phase::Paused ? Phase::Playing : Phase::Paused;
    applyPause();
}

void Game::recordsPressed() {
    EntryScope entry(*this, Input{Input::Kind::RecordsDown});
    playShortSound(se::CLICK);
    tell(event::RecordsButton{true});
    panels.showRecords = !panels.showRecords;
    showPanels();
}

void Game::recordsReleased() {
    EntryScope entry(*this, Input{Input::Kind::RecordsUp});
    tell(event::RecordsButton{false});
}

void Game::menuCommand(Menu item) {
    // The items that give an action are that action, and kept as such.
    if (const std::optional<Action> action = actionOf(item)) {
        act(*action);
        return;
    }
    EntryScope entry(*this, Input{Input::Kind::Menu, static_cast<int>(item)});
    switch (item) {
        case Menu::Game:
        case Menu::Options:
        case Menu::About:  // before the about box opens
            playEffect("", SoundAction::Stop);
            break;
        case Menu::Start:
        case Menu::Pause:
        case Menu::Stop:  // actions, above
            break;
        case Menu::Quit:
            platform.closeWindow();
            break;
        case Menu::Sound:
            switchSound();
            break;
    }
}

Tip Game::tooltip(Control control, int x) const {
    switch (control) {
        case Control::ScorePanel: return panels.showRecords ? Tip::HighScore : Tip::ThisScore;
        case Control::PiecesPanel: return panels.showRecords ? Tip::HighPieces : Tip::ThisPieces;
        case Control::Records: return panels.showRecords ? Tip::ThisScore : Tip::HighScore;
        case Control::Strip:
            switch (strip::zoneOf(x)) {
                case ZoneId::Left: return inPlay() ? Tip::Stop : Tip::Quit;
                case ZoneId::Middle: return inPlay() ? Tip::Playing : Tip::Start;
                case ZoneId::Right:
                    if (!inPlay()) return Tip::PauseOff;
                    return phase == Phase::Paused ? Tip::Resume : Tip::Pause;
            }
    }
    return Tip::None;
}

}  // namespace vh
