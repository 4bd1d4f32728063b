#include "core/game.h"

namespace vh {

void Game::playEffect(const std::string& path, SoundAction action) {
    if (!platform.menuChecked(Menu::Sound)) return;
    platform.playSound(path, action);
}

void Game::playShortSound(const char* file) {
    // Short sounds give way to the link's jingle.
    if (JINGLE_ON == 0) playEffect(APP_DIR + file, SoundAction::Play);
}

void Game::playJingle() { playEffect(APP_DIR + se::COMPLETE, SoundAction::Play); }

void Game::stopJingle() { playEffect(APP_DIR + se::COMPLETE, SoundAction::Stop); }

void Game::aboutBoxClosed() {
    EntryScope entry(*this, Input{Input::Kind::AboutClosed});
    // The about box's opening cut the jingle of a blinking link; it starts again.
    if (LINK_PENDING == 1 && PAUSED == 0) playJingle();
}

void Game::switchSound() {
    EntryScope entry(*this, Input{Input::Kind::SoundSwitch});
    const bool on = !platform.menuChecked(Menu::Sound);
    platform.setMenuChecked(Menu::Sound, on);
    if (on) {
        if (LINK_PENDING == 1 && PAUSED == 0) {
            playJingle();
            JINGLE_ON = 1;
        }
        SE_FLAG.store("1");
    } else {
        // playEffect stays silent now that the switch is off, so the jingle is
        // stopped with a direct call.
        if (LINK_PENDING == 1) {
            platform.playSound(APP_DIR + se::COMPLETE, SoundAction::Stop);
            JINGLE_ON = 0;
        }
        SE_FLAG.store("0");
    }
}

}  // namespace vh
