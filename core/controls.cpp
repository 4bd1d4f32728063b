// The control strip, the records button, their tooltips and the menu Click
// handlers that need no window of their own.

#include "core/module1.h"
#include "core/strip.h"

namespace vh {

using strip::ZoneId;

void Module1::STRIP_MOUSE_DOWN(int x) {
    switch (strip::zoneOf(x)) {
        case ZoneId::Left:
            if (PLAYING == 1) {
                ENDING = 1;
                END_MODE = 1;
                END_GAME();
            } else if (CURTAIN_Y == 0) {
                // Held down while the click plays to its end, then the window closes.
                STRIP_DRAW(pic::STOP_DOWN, pic::BUTTON_MASK, strip::LEFT.x, strip::LEFT.w);
                PLAY_SE(APP_DIR + se::CLICK, SoundAction::PlayToEnd);
                platform.closeWindow();
            }
            break;
        case ZoneId::Right:
            if (PLAYING == 1 && ENDING != 1) {
                PAUSED = PAUSED == 0 ? 1 : 0;
                PAUSE_SWITCH();
            }
            break;
        case ZoneId::Middle:
            if (PLAYING == 0 && CURTAIN_Y == 0) START_GAME();
            break;
    }
}

void Module1::RECORDS_MOUSE_DOWN() {
    if (JINGLE_ON == 0) PLAY_SE(APP_DIR + se::CLICK, SoundAction::Play);
    MaskedDraw(Picture2(pic::RECORDS), 0, 0, 25, 19, Picture2(pic::RECORDS_DOWN), Picture2(pic::BUTTON_MASK));
    platform.show(Picture2(pic::RECORDS));
    SHOW_RECORDS = SHOW_RECORDS == 0 ? 1 : 0;
    DRAW_PANEL();
}

void Module1::RECORDS_MOUSE_UP() {
    MaskedDraw(Picture2(pic::RECORDS), 0, 0, 25, 19, Picture2(pic::RECORDS_UP), Picture2(pic::BUTTON_MASK));
    platform.show(Picture2(pic::RECORDS));
}

void Module1::MENU_CLICK(Menu item) {
    switch (item) {
        case Menu::Game:
        case Menu::Options:
        case Menu::About:  // before the about box opens
            PLAY_SE(APP_DIR, SoundAction::Stop);
            break;
        case Menu::Start:
            if (PLAYING == 0) START_GAME();
            break;
        case Menu::Pause:
            if (PLAYING == 1 && ENDING != 1) {
                PAUSED = platform.menuChecked(Menu::Pause) ? 0 : 1;
                PAUSE_SWITCH();
            }
            break;
        case Menu::Stop:
            ENDING = 1;
            END_MODE = 1;
            END_GAME();
            break;
        case Menu::Quit:
            platform.closeWindow();
            break;
        case Menu::Sound:
            SE_CLICK();
            break;
    }
}

Tip Module1::TOOLTIP(int index, int x) const {
    switch (index) {
        case pic::SCORE_PANEL: return SHOW_RECORDS == 0 ? Tip::ThisScore : Tip::HighScore;
        case pic::PIECES_PANEL: return SHOW_RECORDS == 0 ? Tip::ThisPieces : Tip::HighPieces;
        case pic::RECORDS: return SHOW_RECORDS == 0 ? Tip::HighScore : Tip::ThisScore;
        case pic::STRIP:
            switch (strip::zoneOf(x)) {
                case ZoneId::Left: return PLAYING == 0 ? Tip::Quit : Tip::Stop;
                case ZoneId::Middle: return PLAYING == 0 ? Tip::Start : Tip::Playing;
                case ZoneId::Right:
                    if (PLAYING == 0) return Tip::PauseOff;
                    return PAUSED == 0 ? Tip::Pause : Tip::Resume;
            }
    }
    return Tip::None;
}

}  // namespace vh
