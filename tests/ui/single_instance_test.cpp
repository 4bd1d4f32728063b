// The single-instance lock: only a live copy of the game holding the lock
// keeps a second copy from starting; every other failure lets the game start
// without the guard and says why.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ui/single_instance.h"

namespace vh {
namespace {

// A process id that surely runs nothing: a child that has ended.
qint64 deadPid() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

enum class Outcome { Guarded, AnotherRuns, Unguarded };

TEST(SingleInstanceLock, OnlyALiveCopyHoldingTheLockStopsTheStart) {
    struct Case {
        const char* name;
        bool needsRoot;
        std::function<void(const QString& folder)> setUp;
        Outcome outcome;
        const char* problem;  // part of the line that says why there is no guard
    };
    auto writeLock = [](const QString& folder, const QByteArray& content) {
        QFile f(QDir(folder).filePath("vornhaze.lock"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    };
    std::unique_ptr<SingleInstance> live;
    const Case cases[] = {
        {"no lock yet", false, [](const QString&) {}, Outcome::Guarded, ""},
        {"held by a live copy", false, [&live](const QString& f) { live = std::make_unique<SingleInstance>(f); },
         Outcome::AnotherRuns, ""},
        {"left by a copy that died", false,
         [&](const QString& f) {
             writeLock(f, QByteArray::number(deadPid()) + "\nui_tests\n" + QSysInfo::machineHostName().toUtf8() + "\n");
         },
         Outcome::Guarded, ""},
        {"an empty file in its place", false, [&](const QString& f) { writeLock(f, ""); }, Outcome::Guarded, ""},
        {"a folder in its place", false, [](const QString& f) { ASSERT_TRUE(QDir(f).mkdir("vornhaze.lock")); },
         Outcome::Unguarded, "something that is not a lock of the game is in its place"},
        {"a full folder", false,
         [](const QString&) {
             // Nothing can be written: the lock file's content does not fit.
             std::signal(SIGXFSZ, SIG_IGN);
             rlimit tiny{1, RLIM_INFINITY};
             getrlimit(RLIMIT_FSIZE, &tiny);
             tiny.rlim_cur = 1;
             ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
         },
         Outcome::Unguarded, "it could not be written"},
        {"no folder", false, [](const QString& f) { ASSERT_TRUE(QDir(f).removeRecursively()); }, Outcome::Unguarded,
         "it does not exist"},
        {"a folder others may write", false,
         [](const QString& f) { ASSERT_EQ(::chmod(QFile::encodeName(f).constData(), 0777), 0); }, Outcome::Unguarded,
         "others may write to it"},
        {"a folder of another user", true,
         [](const QString& f) { ASSERT_EQ(::chown(QFile::encodeName(f).constData(), 48213, 48213), 0); },
         Outcome::Unguarded, "it belongs to another user"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && ::geteuid() != 0) {
            std::printf("[  SKIPPED ] %s: needs root to give a folder to another user\n", c.name);
            continue;
        }
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString folder = dir.filePath("run");
        ASSERT_EQ(::mkdir(QFile::encodeName(folder).constData(), 0700), 0);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        c.setUp(folder);
        const SingleInstance instance(folder);
        setrlimit(RLIMIT_FSIZE, &saved);
        live.reset();

        EXPECT_EQ(instance.anotherRuns(), c.outcome == Outcome::AnotherRuns);
        if (c.outcome == Outcome::Unguarded) {
            EXPECT_TRUE(instance.problem().contains(c.problem)) << instance.problem().toStdString();
            EXPECT_TRUE(instance.problem().contains(folder)) << "the line names the folder";
        } else {
            EXPECT_EQ(instance.problem(), "");
        }
        if (c.outcome == Outcome::Guarded) {
            // Held now: a second copy in the same folder is refused.
            EXPECT_TRUE(SingleInstance(folder).anotherRuns());
        }
    }
}

}  // namespace
}  // namespace vh
