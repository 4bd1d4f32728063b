#pragma once
// A copy of the game of a test's own: the program and its modules in root/game/, where it
// keeps its settings file as any portable copy does, and a private runtime
// folder root/run/ (owner only, as the runtime folder must be), so that tests
// running side by side never share a settings file, a lock or a socket.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QString>

namespace vh::gamecopy {

// The program's modules, which the build puts beside the program.
inline const QStringList MODULES = {QStringLiteral(VORNHAZE_SOUND_MODULE), QStringLiteral(VORNHAZE_PAD_MODULE)};

// The modules, into folder. False when one could not be copied.
inline bool copyModules(const QString& program, const QString& folder) {
    for (const QString& name : MODULES)
        if (!QFile::copy(QFileInfo(program).dir().filePath(name), QDir(folder).filePath(name))) return false;
    return true;
}

// False when the program could not be copied.
inline bool place(const QString& root, const QString& program) {
    const QDir dir(root);
    dir.mkpath("game");
    dir.mkpath("run");
    QFile::setPermissions(dir.filePath("run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!QFile::copy(program, dir.filePath("game/vornhaze")) || !copyModules(program, dir.filePath("game")))
        return false;
    return QFile::setPermissions(dir.filePath("game/vornhaze"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
}

// The environment the copy under root runs in: its own runtime folder and
// configuration folder, on X through xcb, and no leak report at its end (the
// desktop's libraries keep memory to the end on purpose).
inline QProcessEnvironment environment(const QString& root) {
    const QDir dir(root);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", dir.filePath("run"));
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    return env;
}

}  // namespace vh::gamecopy
