#pragma once
// The window's sound, from the sound module (vornhaze-sound.so). The module
// is loaded once the window has been painted for the first time, so that
// the audio library does not hold up the first frame; a sound asked for before
// then loads it at once and plays on time. The module is looked for beside
// the program (the build folder, a portable copy), then where an install
// puts it relative to the program's folder; never along a path that the
// environment chooses. A missing module is said in one line on stderr, and
// the game plays on in silence.

#include <chrono>
#include <memory>
#include <string>

#include <QObject>

#include "ui/after_first_paint.h"
#include "ui/sound_port.h"

class QWidget;

namespace vh {

class SoundModule : public QObject {
public:
    SoundModule();
    ~SoundModule() override;

    void play(const std::string& file, SoundAction action);
    // Loads the module a moment after view has been painted for the first
    // time, once the desktop has the window on screen; a sound asked for
    // sooner loads it at once.
    void loadOncePainted(QWidget* view);

    // Waits at most deadline for the sound threads of every player that is
    // gone (see SoundPlayer::shutDown); true at once when the module was
    // never loaded. Every program that shows the window calls it at the end
    // of main.
    [[nodiscard]] static bool shutDown(std::chrono::milliseconds deadline);

private:
    SoundPort* player();

    std::unique_ptr<SoundPort> player_;
    bool tried_ = false;
    AfterFirstPaint firstPaint_;
};

}  // namespace vh
