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
            if (playing == 1) {
                endGame(EndCause::Stopped);
            } else if (curtain.y == 0) {
                // Held down while the click plays to its end, then the window closes.
                view_->button(Button::StopDown);
                playEffect(appDir + se::CLICK, SoundAction::PlayToEnd);
                platform.closeWindow();
            }
            break;
        case ZoneId::Right:
            if (playing == 1 && ending != 1) {
                paused = paused == 0 ? 1 : 0;
                applyPause();
            }
            break;
        case ZoneId::Middle:
            if (playing == 0 && curtain.y == 0) startGame();
            break;
    }
}

void Game::recordsPressed() {
    EntryScope entry(*this, Input{Input::Kind::RecordsDown});
    playShortSound(se::CLICK);
    view_->button(Button::RecordsDown);
    panels.showRecords = panels.showRecords == 0 ? 1 : 0;
    showPanels();
}

void Game::recordsReleased() {
    EntryScope entry(*this, Input{Input::Kind::RecordsUp});
    view_->button(Button::RecordsUp);
}

void Game::menuCommand(Menu item) {
    EntryScope entry(*this, Input{Input::Kind::Menu, static_cast<int>(item)});
    switch (item) {
        case Menu::Game:
        case Menu::Options:
        case Menu::About:  // before the about box opens
            playEffect(appDir, SoundAction::Stop);
            break;
        case Menu::Start:
            if (playing == 0) startGame();
            break;
        case Menu::Pause:
            if (playing == 1 && ending != 1) {
                paused = platform.menuChecked(Menu::Pause) ? 0 : 1;
                applyPause();
            }
            break;
        case Menu::Stop:
            endGame(EndCause::Stopped);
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
        case Control::ScorePanel: return panels.showRecords == 0 ? Tip::ThisScore : Tip::HighScore;
        case Control::PiecesPanel: return panels.showRecords == 0 ? Tip::ThisPieces : Tip::HighPieces;
        case Control::Records: return panels.showRecords == 0 ? Tip::HighScore : Tip::ThisScore;
        case Control::Strip:
            switch (strip::zoneOf(x)) {
                case ZoneId::Left: return playing == 0 ? Tip::Quit : Tip::Stop;
                case ZoneId::Middle: return playing == 0 ? Tip::Start : Tip::Playing;
                case ZoneId::Right:
                    if (playing == 0) return Tip::PauseOff;
                    return paused == 0 ? Tip::Pause : Tip::Resume;
            }
    }
    return Tip::None;
}

}  // namespace vh
