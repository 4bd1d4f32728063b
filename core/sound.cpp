#include "core/module1.h"

namespace vh {

void Module1::PLAY_SE(const std::string& path, int mode) {
    if (!platform.menuChecked(Menu::SE)) return;
    unsigned flags = 0;
    switch (mode) {
        case se::ASYNC: flags = SND_ASYNC; break;
        case se::SYNC: flags = SND_SYNC; break;
        case se::LOOP: flags = SND_LOOP | SND_ASYNC; break;
        case se::STOP: flags = SND_PURGE; break;
        default: return;
    }
    platform.sndPlaySoundA(path, flags);
}

void Module1::SE_CLICK() {
    const bool on = !platform.menuChecked(Menu::SE);
    platform.setMenuChecked(Menu::SE, on);
    if (on) {
        if (LINK_PENDING == 1 && PAUSED == 0) {
            PLAY_SE(APP_DIR + se::COMPLETE, se::ASYNC);
            JINGLE_ON = 1;
        }
        SE_FLAG.store("1");
    } else {
        // PLAY_SE stays silent now that the switch is off, so the jingle is
        // stopped with a direct call.
        if (LINK_PENDING == 1) {
            platform.sndPlaySoundA(APP_DIR + se::COMPLETE, SND_PURGE);
            JINGLE_ON = 0;
        }
        SE_FLAG.store("0");
    }
}

}  // namespace vh
