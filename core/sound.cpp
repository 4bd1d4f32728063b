#include "core/module1.h"

namespace vh {

void Module1::PLAY_SE(const std::string& path, SoundAction action) {
    if (!platform.menuChecked(Menu::Sound)) return;
    platform.playSound(path, action);
}

void Module1::SE_CLICK() {
    const bool on = !platform.menuChecked(Menu::Sound);
    platform.setMenuChecked(Menu::Sound, on);
    if (on) {
        if (LINK_PENDING == 1 && PAUSED == 0) {
            PLAY_SE(APP_DIR + se::COMPLETE, SoundAction::Play);
            JINGLE_ON = 1;
        }
        SE_FLAG.store("1");
    } else {
        // PLAY_SE stays silent now that the switch is off, so the jingle is
        // stopped with a direct call.
        if (LINK_PENDING == 1) {
            platform.playSound(APP_DIR + se::COMPLETE, SoundAction::Stop);
            JINGLE_ON = 0;
        }
        SE_FLAG.store("0");
    }
}

}  // namespace vh
