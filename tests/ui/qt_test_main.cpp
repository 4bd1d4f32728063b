// The ui tests run real widgets without a screen, under one QApplication.
#include <gtest/gtest.h>

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "ui/sound_module.h"
#include "ui/sound_player.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    // The sound players the tests made, and the windows' ones when they
    // loaded the sound module: their threads end here.
    if (!vh::SoundPlayer::shutDown(std::chrono::seconds(5)) || !vh::SoundModule::shutDown(std::chrono::seconds(5))) {
        std::fprintf(stderr, "a sound thread did not end; the tests end without the audio library's exit handlers\n");
        std::fflush(nullptr);
        std::_Exit(status == 0 ? 1 : status);
    }
    return status;
}
