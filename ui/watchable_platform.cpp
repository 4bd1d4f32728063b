/*
 * Passes sounds on unless quiet, and window closing unless a replay is watched.
 */
#include "ui/watchable_platform.h"

namespace vh {

void WatchablePlatform::playSound(const std::string& file, SoundAction action) {
    if (!quiet_) real_.playSound(file, action);
}

void WatchablePlatform::closeWindow() {
    if (!watching_) real_.closeWindow();
}

}  // namespace vh
