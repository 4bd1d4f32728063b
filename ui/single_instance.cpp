#include "ui/single_instance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace vh {

SingleInstance::SingleInstance() {
    // Qt makes sure the runtime folder belongs to the user and is private.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    lock_ = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("vornhaze.lock")));
    // A lock left by a process that no longer runs is taken over at once.
    lock_->setStaleLockTime(0);
    acquired_ = lock_->tryLock(0);
}

SingleInstance::~SingleInstance() = default;

}  // namespace vh
