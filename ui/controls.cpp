// The control strip, the records button, their tooltips and the menu Click
// handlers that need no window of their own.

#include "core/module1.h"
#include "ui/texts.h"

namespace vh {
namespace {

// Zones of the control strip, by the pointer's x in the strip.
enum class Zone { Left, Middle, Right };
// An x of 24 or less is the left zone, 100 or more the right, and 25 to 99 the middle; TOOLTIP
// uses the same split.
Zone zoneOf(int x) { return x <= 24 ? Zone::Left : x >= 100 ? Zone::Right : Zone::Middle; }

}  // namespace

// The left zone ends a game in play, or with none in play quits once CURTAIN_Y is 0; the right
// zone pauses or resumes a game that is not ending; the middle starts a game only when none is in
// play and CURTAIN_Y is 0.
void Module1::STRIP_MOUSE_DOWN(int x) {
    switch (zoneOf(x)) {
        case Zone::Left:
            if (PLAYING == 1) {
                ENDING = 1;
                END_MODE = 1;
                END_GAME();
            } else if (CURTAIN_Y == 0) {
                // Held down while the click plays to its end, then the window closes.
                STRIP_DRAW(pic::STOP_DOWN, pic::BUTTON_MASK, 0, 25);
                PLAY_SE(APP_DIR + se::CLICK, se::SYNC);
                platform.Unload();
            }
            break;
        case Zone::Right:
            if (PLAYING == 1 && ENDING != 1) {
                PAUSED = PAUSED == 0 ? 1 : 0;
                PAUSE_SWITCH();
            }
            break;
        case Zone::Middle:
            if (PLAYING == 0 && CURTAIN_Y == 0) START_GAME();
            break;
    }
}

void Module1::RECORDS_MOUSE_DOWN() {
    // The click is skipped while JINGLE_ON is set; the button is drawn down, then SHOW_RECORDS
    // flips and the panel is redrawn from it.
    if (JINGLE_ON == 0) PLAY_SE(APP_DIR + se::CLICK, se::ASYNC);
    MaskedDraw(Picture2(pic::RECORDS), 0, 0, 25, 19, Picture2(pic::RECORDS_DOWN), Picture2(pic::BUTTON_MASK));
    platform.Refresh(Picture2(pic::RECORDS));
    SHOW_RECORDS = SHOW_RECORDS == 0 ? 1 : 0;
    DRAW_PANEL();
}

void Module1::RECORDS_MOUSE_UP() {
    MaskedDraw(Picture2(pic::RECORDS), 0, 0, 25, 19, Picture2(pic::RECORDS_UP), Picture2(pic::BUTTON_MASK));
    platform.Refresh(Picture2(pic::RECORDS));
}

void Module1::MENU_CLICK(Menu item) {
    switch (item) {
        case Menu::GAME:
        case Menu::OPTION:
        case Menu::VERSION:  // before the about box opens
            PLAY_SE(APP_DIR, se::STOP);
            break;
        case Menu::START:
            if (PLAYING == 0) START_GAME();
            break;
        case Menu::PAUSEG:
            if (PLAYING == 1 && ENDING != 1) {
                // Reads the mark as it stands at the click: checked means the game is paused, so
                // it resumes; unchecked pauses it.
                PAUSED = platform.menuChecked(Menu::PAUSEG) ? 0 : 1;
                PAUSE_SWITCH();
            }
            break;
        case Menu::STOPG:
            ENDING = 1;
            END_MODE = 1;
            END_GAME();
            break;
        case Menu::QUIT:
            platform.Unload();
            break;
        case Menu::SE:
            SE_CLICK();
            break;
    }
}

// Indexes 19, 20 and 36 swap their tips with SHOW_RECORDS, 36 the other way round from 19; the
// strip, 21, follows the zone of x and the game's state; any other index gets an empty tip.
const char* Module1::TOOLTIP(int index, int x) const {
    switch (index) {
        case 19: return SHOW_RECORDS == 0 ? text::TIP_THIS_SCORE : text::TIP_HIGH_SCORE;
        case 20: return SHOW_RECORDS == 0 ? text::TIP_THIS_PIECES : text::TIP_HIGH_PIECES;
        case 36: return SHOW_RECORDS == 0 ? text::TIP_HIGH_SCORE : text::TIP_THIS_SCORE;
        case 21:
            switch (zoneOf(x)) {
                case Zone::Left: return PLAYING == 0 ? text::TIP_QUIT : text::TIP_STOP;
                case Zone::Middle: return PLAYING == 0 ? text::TIP_START : text::TIP_PLAYING;
                case Zone::Right:
                    if (PLAYING == 0) return text::TIP_PAUSE_OFF;
                    return PAUSED == 0 ? text::TIP_PAUSE : text::TIP_RESUME;
            }
    }
    return "";
}

}  // namespace vh
