#include "core/game.h"

namespace vh {

void Game::playEffect(const std::string& path, SoundAction action) {
    if (!platform.menuChecked(Menu::Sound)) return;
    platform.playSound(path, action);
}

void Game::switchSound() {
    const bool on = !platform.menuChecked(Menu::Sound);
    platform.setMenuChecked(Menu::Sound, on);
    if (on) {
        if (LINK_PENDING == 1 && PAUSED == 0) {
            playEffect(APP_DIR + se::COMPLETE, SoundAction::Play);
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
