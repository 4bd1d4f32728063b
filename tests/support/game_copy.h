#pragma once
// A copy of the game of a test's own: the program in root/game/, where it
// keeps its settings file as any portable copy does, and a private runtime
// folder root/run/ (owner only, as the runtime folder must be), so that tests
// running side by side never share a settings file, a lock or a socket.

#include <QDir>
#include <QFile>
#include <QString>

namespace vh::gamecopy {

// False when the program could not be copied.
inline bool place(const QString& root, const QString& program) {
    const QDir dir(root);
    dir.mkpath("game");
    dir.mkpath("run");
    QFile::setPermissions(dir.filePath("run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!QFile::copy(program, dir.filePath("game/vornhaze"))) return false;
    return QFile::setPermissions(dir.filePath("game/vornhaze"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
}

}  // namespace vh::gamecopy
