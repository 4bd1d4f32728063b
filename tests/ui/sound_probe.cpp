// Plays sounds through the program's own sound player, in a process of its own,
// so that the audio server it talks to is the one its environment names.
//
//   sound_probe STEP...   with STEP one of
//     play:ACTION:FILE  play(FILE, ACTION), ACTION one of play, to-end and
//                       stop; prints "call MS at US" with the milliseconds the
//                       call took and the moment it began (CLOCK_MONOTONIC,
//                       microseconds), which a recording of the server can be
//                       held against
//     wait:MS           lets the event loop run (the sound plays on)
//     until:FILE        lets it run until FILE exists (at most 30 s), so
//                       that a test can change the server meanwhile

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QCoreApplication>
#include <QTest>

#include <unistd.h>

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
            const auto began = std::chrono::steady_clock::now();
            player.play(step.substr(colon + 1), a);
            const auto took = std::chrono::steady_clock::now() - began;
            std::printf("call %lld at %lld\n",
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()),
                        static_cast<long long>(
                            std::chrono::duration_cast<std::chrono::microseconds>(began.time_since_epoch()).count()));
            std::fflush(stdout);
        } else if (step.rfind("wait:", 0) == 0) {
            QTest::qWait(std::stoi(step.substr(5)));
        } else if (step.rfind("until:", 0) == 0) {
            const std::string file = step.substr(6);
            if (!QTest::qWaitFor([&file] { return ::access(file.c_str(), F_OK) == 0; }, 30000)) return 3;
        } else {
            return 2;
        }
    }
    return 0;
}

}  // namespace

// Under LeakSanitizer: the PulseAudio client drops a query of SDL's own that
// is still under way when SDL lets the client go; none of it is our code.
// Said nowhere: what the probe prints on stderr is what the tests check.
extern "C" const char* __lsan_default_suppressions() { return "leak:libpulse.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Like the program: a sound thread stuck on a frozen server does not
    // hold the end.
    const int status = run(argc, argv);
    if (!vh::SoundPlayer::shutDown(std::chrono::milliseconds(200))) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
