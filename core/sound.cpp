#include "core/game.h"

namespace vh {

void Game::playEffect(const char* file, SoundAction action) {
    if (!profile_->soundOn()) return;
    platform.playSound(file, action);
    if (action != SoundAction::Stop) tell(event::SoundCue{file});
}

void Game::playShortSound(const char* file) {
    // Short sounds give way to the link's jingle.
    if (!jingleOn) playEffect(file, SoundAction::Play);
}

void Game::playJingle() { playEffect(se::COMPLETE, SoundAction::Play); }

void Game::stopJingle() { playEffect(se::COMPLETE, SoundAction::Stop); }

void Game::aboutBoxClosed() {
    EntryScope entry(*this, Input{Input::Kind::AboutClosed});
    // The about box's opening cut the jingle of a blinking link; it starts again.
    if (link.pending && phase != Phase::Paused) playJingle();
}

void Game::useProfile(Profile& profile) {
    profile_ = &profile;
    platform.setMenuChecked(Menu::Sound, profile.soundOn());
}

void Game::switchSound() {
    EntryScope entry(*this, Input{Input::Kind::SoundSwitch});
    const bool on = !profile_->soundOn();
    profile_->setSound(on);
    platform.setMenuChecked(Menu::Sound, on);
    if (on) {
        if (link.pending && phase != Phase::Paused) {
            playJingle();
            jingleOn = true;
        }
    } else {
        // playEffect stays silent now that the switch is off, so the jingle is
        // stopped with a direct call.
        if (link.pending) {
            platform.playSound(se::COMPLETE, SoundAction::Stop);
            jingleOn = false;
        }
    }
}

}  // namespace vh
