// Plays sounds through the program's own sound player, in a process of its own,
// so that the audio server it talks to is the one its environment names.
//
//   sound_probe STEP...   with STEP one of
//     play:ACTION:FILE  play(FILE, ACTION), ACTION one of play, to-end and
//                       stop; prints "call MS" with the milliseconds the
//                       call took
//     wait:MS           lets the event loop run (the sound plays on)

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include "ui/sound_player.h"

namespace {

int run(int argc, char** argv) {
    vh::SoundPlayer player;
    for (int i = 1; i < argc; ++i) {
        const std::string step = argv[i];
        if (step.rfind("play:", 0) == 0) {
            const auto colon = step.find(':', 5);
            if (colon == std::string::npos) return 2;
            const std::string action = step.substr(5, colon - 5);
            vh::SoundAction a = vh::SoundAction::Play;
            if (action == "to-end")
                a = vh::SoundAction::PlayToEnd;
            else if (action == "stop")
                a = vh::SoundAction::Stop;
            else if (action != "play")
                return 2;
            QElapsedTimer t;
            t.start();
            player.play(step.substr(colon + 1), a);
            std::printf("call %lld\n", static_cast<long long>(t.elapsed()));
            std::fflush(stdout);
        } else if (step.rfind("wait:", 0) == 0) {
            QTest::qWait(std::stoi(step.substr(5)));
        } else {
            return 2;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    vh::SoundPlayer::quietAudioBackend();
    // Like the program: a sound thread stuck on a frozen server does not
    // hold the end.
    const int status = run(argc, argv);
    if (!vh::SoundPlayer::shutDown(std::chrono::milliseconds(200))) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
