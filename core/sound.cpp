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

}  // namespace vh
