#include "ui/single_instance.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace vh {
namespace {

const QString kLockName = QStringLiteral("vornhaze.lock");

// A folder of the user's own that nobody else may write: another user who
// could write there could hold the lock and so keep the game from starting.
QString whyNotPrivate(const QString& folder) {
    struct stat st {};
    if (folder.isEmpty() || ::lstat(QFile::encodeName(folder).constData(), &st) != 0) return QStringLiteral("it does not exist");
    if (!S_ISDIR(st.st_mode)) return QStringLiteral("it is not a folder");
    if (st.st_uid != ::geteuid()) return QStringLiteral("it belongs to another user");
    if (st.st_mode & (S_IWGRP | S_IWOTH)) return QStringLiteral("others may write to it");
    return {};
}

}  // namespace

SingleInstance::SingleInstance() {
    for (const QString& folder :
         {QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), QDir::homePath()}) {
        if (whyNotPrivate(folder).isEmpty()) {
            lockIn(folder);
            return;
        }
    }
    problem_ = QStringLiteral("no folder that only this user can write was found for the single-instance lock");
}

SingleInstance::SingleInstance(const QString& folder) {
    if (const QString why = whyNotPrivate(folder); !why.isEmpty())
        problem_ = QStringLiteral("the single-instance lock cannot go in %1: %2").arg(folder, why);
    else
        lockIn(folder);
}

SingleInstance::~SingleInstance() = default;

void SingleInstance::lockIn(const QString& folder) {
    const QString path = QDir(folder).filePath(kLockName);
    lock_ = std::make_unique<QLockFile>(path);
    // A lock left by a process that no longer runs is taken over at once.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) return;
    if (lock_->error() == QLockFile::LockFailedError) {
        if (heldByLiveCopy()) {
            anotherRuns_ = true;
            return;
        }
        // Something that is no lock of a live copy is in the way: an empty
        // or broken file. Removed only when nobody holds it.
        lock_->removeStaleLockFile();
        if (lock_->tryLock(0)) return;
        if (lock_->error() == QLockFile::LockFailedError && heldByLiveCopy()) {
            anotherRuns_ = true;  // a copy started just now
            return;
        }
    }
    QString why;
    switch (lock_->error()) {
    case QLockFile::PermissionError:
        why = QStringLiteral("permission denied");
        break;
    case QLockFile::LockFailedError:
        why = QStringLiteral("something that is not a lock of the game is in its place");
        break;
    default:
        why = QStringLiteral("it could not be written (is the folder full?)");
        break;
    }
    problem_ = QStringLiteral("cannot make the single-instance lock %1: %2").arg(path, why);
    lock_.reset();
}

bool SingleInstance::heldByLiveCopy() const {
    // The lock names its holder; QLockFile has already found that process
    // alive and running this program, or it would have taken the lock over.
    qint64 pid = 0;
    QString host, app;
    return lock_->getLockInfo(&pid, &host, &app) && pid > 0;
}

}  // namespace vh
