#pragma once
// Driving the program in a real window on an X server (the tests that use
// this run under xvfb-run): command-line tools, and the game's window found
// by its title.

#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>

#include "render/layout.h"

namespace vh::xsession {

// Runs a tool and gives its standard output, trimmed.
inline QString run(const QString& program, const QStringList& args, int timeoutMs = 10000) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(timeoutMs);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Where a game window's client area begins on the screen: the menu bar sits
// above it.
inline QPoint clientOrigin(const QString& window) {
    int x = 0, y = 0, h = 0;
    for (const QString& line : run("xdotool", {"getwindowgeometry", "--shell", window}).split('\n')) {
        const auto kv = line.split('=');
        if (kv.size() != 2) continue;
        if (kv[0] == "X") x = kv[1].toInt();
        if (kv[0] == "Y") y = kv[1].toInt();
        if (kv[0] == "HEIGHT") h = kv[1].toInt();
    }
    return {x, y + h - layout::CLIENT_H};
}

// The game's windows, by their title: the game's name, or while a replay is
// watched the name and what is watched ("Vornhaze - ﾘﾌﾟﾚｲ ×1").
inline QStringList gameWindows() {
    const QString ids = run("xdotool", {"search", "--onlyvisible", "--name", "^Vornhaze($| - | — )"});
    return ids.isEmpty() ? QStringList{} : ids.split('\n');
}

// The game's window once it shows, within ten seconds; empty if it never does.
inline QString waitForGameWindow() {
    for (int i = 0; i < 100 && gameWindows().isEmpty(); ++i) QThread::msleep(100);
    const QStringList w = gameWindows();
    return w.isEmpty() ? QString() : w.first();
}

// Chooses a menu item by the access keys of its menu and of itself.
inline void chooseMenu(const QString& window, const char* menuKey, const char* itemKey) {
    run("xdotool", {"windowfocus", "--sync", window});
    run("xdotool", {"key", "--clearmodifiers", QStringLiteral("alt+%1").arg(menuKey)});
    QThread::msleep(300);
    run("xdotool", {"key", itemKey});
}

}  // namespace vh::xsession
