// The single-instance lock beside the settings file: only a copy that holds
// it keeps another from starting; a lock held from another host is said;
// every other failure lets the game start, said when something could have
// been protected.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ui/single_instance.h"

namespace vh {
namespace {

// A process id that surely runs nothing: a child that has ended.
pid_t deadPid() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

enum class LockOutcome { Guarded, AnotherRuns, Unguarded };

// Holds a lock file as a copy elsewhere would: flock, with what it says.
class HeldLock {
public:
    HeldLock(const std::string& path, const std::string& says) {
        fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        EXPECT_GE(fd_, 0);
        EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
        EXPECT_EQ(::write(fd_, says.data(), says.size()), static_cast<ssize_t>(says.size()));
    }
    ~HeldLock() { ::close(fd_); }

private:
    int fd_ = -1;
};

void writeFile(const std::string& path, const std::string& content) {
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content.data(), static_cast<qint64>(content.size()));
}

TEST(SingleInstanceLock, OnlyACopyHoldingTheLockOfTheSettingsFileStopsTheStart) {
    struct Case {
        const char* name;
        bool needsNonRoot;
        // Makes the situation in folder, where the settings file is "game/Vornhaze.ini".
        std::function<void(const std::string& folder)> setUp;
        LockOutcome outcome;
        const char* problem;  // part of the line said; empty for none
    };
    std::unique_ptr<HeldLock> held;
    std::unique_ptr<SingleInstance> live;
    const std::string lock = "game/.Vornhaze.ini.lock";
    const Case cases[] = {
        {"no lock yet", false, [](const std::string&) {}, LockOutcome::Guarded, ""},
        {"the settings folder not made yet", false,
         [](const std::string& f) { ASSERT_TRUE(QDir(QString::fromStdString(f + "/game")).removeRecursively()); },
         LockOutcome::Guarded, ""},
        {"held by a live copy", false,
         [&live](const std::string& f) { live = std::make_unique<SingleInstance>(f + "/game/Vornhaze.ini"); },
         LockOutcome::AnotherRuns, ""},
        {"held by a copy that reached the settings file through a link", false,
         [&live](const std::string& f) {
             ASSERT_EQ(::symlink("game/Vornhaze.ini", (f + "/link.ini").c_str()), 0);
             live = std::make_unique<SingleInstance>(f + "/link.ini");
         },
         LockOutcome::AnotherRuns, ""},
        {"left by a copy that died", false,
         [&](const std::string& f) { writeFile(f + "/" + lock, std::to_string(deadPid()) + "\nthishost\n"); },
         LockOutcome::Guarded, ""},
        {"left by a copy on another host that is gone", false,
         [&](const std::string& f) { writeFile(f + "/" + lock, "999999\notherhost\n"); }, LockOutcome::Guarded, ""},
        {"held from another host", false,
         [&](const std::string& f) { held = std::make_unique<HeldLock>(f + "/" + lock, "999999\notherhost\n"); },
         LockOutcome::AnotherRuns, "in use by a copy of the game on host otherhost (lock file "},
        {"a folder in its place", false,
         [&](const std::string& f) { ASSERT_EQ(::mkdir((f + "/" + lock).c_str(), 0700), 0); }, LockOutcome::Unguarded,
         "the game starts without it"},
        {"a link in its place", false,
         [&](const std::string& f) { ASSERT_EQ(::symlink("/dev/null", (f + "/" + lock).c_str()), 0); },
         LockOutcome::Unguarded, "the game starts without it"},
        // Nothing can be saved there, so there is nothing to protect.
        {"a read-only settings folder", true,
         [](const std::string& f) { ASSERT_EQ(::chmod((f + "/game").c_str(), 0555), 0); }, LockOutcome::Unguarded, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsNonRoot && ::geteuid() == 0) {
            std::printf("(%s: not tried, root writes into a read-only folder)\n", c.name);
            continue;
        }
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const std::string folder = dir.path().toStdString();
        ASSERT_EQ(::mkdir((folder + "/game").c_str(), 0700), 0);
        c.setUp(folder);
        const std::string ini = folder + "/game/Vornhaze.ini";
        std::optional<SingleInstance> instance(std::in_place, ini);
        live.reset();
        held.reset();

        EXPECT_EQ(instance->anotherRuns(), c.outcome == LockOutcome::AnotherRuns);
        if (*c.problem) {
            EXPECT_NE(instance->problem().find(c.problem), std::string::npos) << instance->problem();
            EXPECT_NE(instance->problem().find(folder + "/" + lock), std::string::npos) << "the line names the file";
        } else {
            EXPECT_EQ(instance->problem(), "");
        }
        if (c.outcome == LockOutcome::Guarded) {
            // Held now: a second copy is refused in silence, also through a link.
            const SingleInstance second(ini);
            EXPECT_TRUE(second.anotherRuns());
            EXPECT_EQ(second.problem(), "");
            // and taken by the next copy once this one has ended.
            instance.reset();
            EXPECT_FALSE(SingleInstance(ini).anotherRuns());
        }
        ::chmod((folder + "/game").c_str(), 0700);
    }
}

TEST(SingleInstanceLock, WithoutASettingsFileThereIsNothingToProtect) {
    const SingleInstance instance("");
    EXPECT_FALSE(instance.anotherRuns());
    EXPECT_EQ(instance.problem(), "");
}

}  // namespace
}  // namespace vh
