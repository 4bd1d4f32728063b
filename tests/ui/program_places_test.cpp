/*
 * Checks where settings and replays go. findProgramPlaces gets the program folder, a data folder
 * given relative to it, and the user's config and data folders, each as a path or a problem text.
 * The tests build scratch folder trees to see which of these wins. The UserFolders test sets HOME
 * and the XDG variables through Environment, which restores them after each case.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>
#include <map>
#include <string>
#include <optional>

#include <pwd.h>
#include <unistd.h>

#include "settings/user_folders.h"
#include "ui/program_places.h"

namespace vh {
namespace {

// A program folder and an installation's data folder, each with or without
// its WAVE/ folder.
TEST(ProgramPlaces, APortableCopyKeepsEverythingBesideItselfAndAnInstalledOneUsesTheUsersFolders) {
    struct Case {
        bool waveBesideProgram, waveInData;
        const char* appDir;   // under the scratch folder
        const char* iniPath;
        const char* replayFolder;
    };
    // Only the second row, with WAVE in the data folder alone, uses the user's folders; its appDir
    // is the data folder with the "games/.." resolved away.
    const Case cases[] = {
        {true, false, "games/", "games/Vornhaze.ini", "games/replays"},
        {false, true, "share/vornhaze/", "config/vornhaze/Vornhaze.ini", "data/vornhaze/replays"},
        // A build folder that also lies beside an installation stays portable.
        {true, true, "games/", "games/Vornhaze.ini", "games/replays"},
        // A copy without sounds anywhere keeps to its own folder, as it always did.
        {false, false, "games/", "games/Vornhaze.ini", "games/replays"},
    };
    for (const Case& c : cases) {
        // Each case has a fresh scratch folder, so folders made by one case are not seen by the
        // next.
        QTemporaryDir scratch;
        ASSERT_TRUE(scratch.isValid());
        const QDir root(scratch.path());
        // Both folders exist in every case; only the WAVE folders vary.
        root.mkpath("games");
        root.mkpath("share/vornhaze");
        if (c.waveBesideProgram) root.mkpath("games/WAVE");
        if (c.waveInData) root.mkpath("share/vornhaze/WAVE");

        // The data folder as the program finds it, relative to its own.
        const ProgramPlaces p = findProgramPlaces(root.filePath("games").toStdString(),
                                                  root.filePath("games/../share/vornhaze").toStdString(),
                                                  {{root.filePath("config/vornhaze").toStdString(), {}},
                                                   {root.filePath("data/vornhaze").toStdString(), {}}});
        const std::string base = root.path().toStdString() + "/";
        SCOPED_TRACE(testing::Message() << "WAVE beside the program " << c.waveBesideProgram << ", in the data folder "
                                        << c.waveInData);
        EXPECT_EQ(p.appDir, base + c.appDir);
        EXPECT_EQ(p.iniPath, base + c.iniPath);
        EXPECT_EQ(p.replayFolder, base + c.replayFolder);
    }
}

TEST(ProgramPlaces, AnInstalledCopyWithoutTheUsersFoldersSaysSoAndSavesNothing) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const std::string root = scratch.path().toStdString();
    QDir(scratch.path()).mkpath("share/vornhaze/WAVE");
    QDir(scratch.path()).mkpath("games");
    const ProgramPlaces p =
        findProgramPlaces(root + "/games", root + "/games/../share/vornhaze", {{{}, "no home"}, {{}, "no data home"}});
    // The install is still recognised by the WAVE folder in the data folder, and appDir is that
    // folder, resolved and ending in '/'.
    EXPECT_EQ(p.appDir, root + "/share/vornhaze/");
    EXPECT_EQ(p.iniPath, "");
    // The config problem is passed on with a note added; the replay problem is passed on
    // unchanged.
    EXPECT_EQ(p.problem, "no home; the settings are not saved");
    EXPECT_EQ(p.replayFolder, "");
    EXPECT_EQ(p.replayProblem, "no data home");
}

// The environment of one case, put back afterwards.
class Environment {
public:
    void set(const char* name, const char* value) {
        // Only the first value seen for a name is saved, so setting a name twice still restores
        // its value from before the case. nullopt stands for unset, which is distinct from an
        // empty value.
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~Environment() {
        // Calls set(), which finds each name already saved and so only restores it.
        for (const auto& [name, value] : saved_) set(name.c_str(), value ? value->c_str() : nullptr);
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

// The XDG rules: an absolute value counts, a relative or empty one is
// ignored; the home folder comes from HOME when that is absolute, else from
// the password database.
TEST(UserFolders, FollowTheXdgRulesWithTheHomeFolderFromThePasswordDatabaseWhenHomeIsUnset) {
    // The effective user's entry gives the expected home when HOME is unset, empty or relative.
    const passwd* entry = ::getpwuid(::geteuid());
    ASSERT_TRUE(entry && entry->pw_dir) << "this user has no entry in the password database";
    const std::string own = entry->pw_dir;
    struct Case {
        const char* home;  // nullptr: unset
        const char* configHome;
        const char* dataHome;
        std::string config, data;
    };
    // "/h/" must not give a doubled slash. Relative or empty XDG values, such as "./d", fall back
    // to the home-based folders.
    const Case cases[] = {
        {"/h", nullptr, nullptr, "/h/.config", "/h/.local/share"},
        {"/h", "/c", "/d", "/c", "/d"},
        {"/h/", "relcfg", "reldata", "/h/.config", "/h/.local/share"},
        {"/h", "", "", "/h/.config", "/h/.local/share"},
        {nullptr, nullptr, "./d", own + "/.config", own + "/.local/share"},
        {"", "relcfg", nullptr, own + "/.config", own + "/.local/share"},
        {"relhome", nullptr, nullptr, own + "/.config", own + "/.local/share"},
        {nullptr, "/c", nullptr, "/c", own + "/.local/share"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "HOME=" << (c.home ? c.home : "(unset)") << " XDG_CONFIG_HOME="
                                        << (c.configHome ? c.configHome : "(unset)"));
        // Built inside the loop, so it restores the environment at the end of each case.
        Environment env;
        env.set("HOME", c.home);
        env.set("XDG_CONFIG_HOME", c.configHome);
        env.set("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(folders::configHome().path, c.config);
        EXPECT_EQ(folders::dataHome().path, c.data);
    }
}

TEST(ProgramPlaces, AFolderThatEndsInASlashKeepsJustOne) {
    // With "/" as the program folder the expected paths keep a single slash: "/Vornhaze.ini", not
    // "//Vornhaze.ini".
    const ProgramPlaces p = findProgramPlaces("/", "/nowhere", {{"/config", {}}, {"/data", {}}});
    EXPECT_EQ(p.appDir, "/");
    EXPECT_EQ(p.iniPath, "/Vornhaze.ini");
    EXPECT_EQ(p.replayFolder, "/replays");
}

}  // namespace
}  // namespace vh
