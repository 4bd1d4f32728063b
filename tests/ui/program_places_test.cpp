#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "ui/program_places.h"

namespace vh {
namespace {

// A program folder and an installation's data folder, each with or without
// its WAVE/ folder.
TEST(ProgramPlaces, APortableCopyKeepsEverythingBesideItselfAndAnInstalledOneUsesTheConfigurationFolder) {
    struct Case {
        bool waveBesideProgram, waveInData;
        const char* appDir;   // under the scratch folder
        const char* iniPath;
    };
    const Case cases[] = {
        {true, false, "games/", "games/Vornhaze.ini"},
        {false, true, "share/vornhaze/", "config/vornhaze/Vornhaze.ini"},
        // A build folder that also lies beside an installation stays portable.
        {true, true, "games/", "games/Vornhaze.ini"},
        // A copy without sounds anywhere keeps to its own folder, as it always did.
        {false, false, "games/", "games/Vornhaze.ini"},
    };
    for (const Case& c : cases) {
        QTemporaryDir scratch;
        ASSERT_TRUE(scratch.isValid());
        const QDir root(scratch.path());
        root.mkpath("games");
        root.mkpath("share/vornhaze");
        if (c.waveBesideProgram) root.mkpath("games/WAVE");
        if (c.waveInData) root.mkpath("share/vornhaze/WAVE");

        // The data folder as the program finds it, relative to its own.
        const ProgramPlaces p = findProgramPlaces(root.filePath("games"), root.filePath("games/../share/vornhaze"),
                                                  root.filePath("config/vornhaze"));
        const std::string base = root.path().toStdString() + "/";
        SCOPED_TRACE(testing::Message() << "WAVE beside the program " << c.waveBesideProgram << ", in the data folder "
                                        << c.waveInData);
        EXPECT_EQ(p.APP_DIR, base + c.appDir);
        EXPECT_EQ(p.INI_PATH, base + c.iniPath);
    }
}

TEST(ProgramPlaces, AFolderThatEndsInASlashKeepsJustOne) {
    const ProgramPlaces p = findProgramPlaces("/", "/nowhere", "/config");
    EXPECT_EQ(p.APP_DIR, "/");
    EXPECT_EQ(p.INI_PATH, "/Vornhaze.ini");
}

}  // namespace
}  // namespace vh
