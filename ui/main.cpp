#include <cstdio>
#include <cstdlib>

#include <chrono>
#include <string>
#include <vector>

#include <QApplication>
#include <QRegularExpression>
#include <QStringList>

#include "ui/command_line.h"
#include "ui/main_window.h"
#include "ui/replay_request.h"
#include "ui/sound_module.h"
#include "ui/termination.h"
#include "ui/version.h"
#include "ui/zoom.h"

namespace {

// What the platform plugins said while the application was being made.
QStringList platformSays;

// Qt ends the program with a core dump when no platform plugin starts; say
// so in one line instead, naming the platform that failed and keeping Qt's
// own reason, and leave with an error status.
void platformFailureHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        // Other warnings of this moment say the same thing less clearly.
        if (context.category && QByteArray(context.category).startsWith("qt.qpa"))
            platformSays << message.simplified();
        return;
    }
    QStringList names;
    static const QRegularExpression pluginName(QStringLiteral("platform plugin \"([^\"]*)\""));
    for (const QString& said : platformSays)
        for (const auto& m : pluginName.globalMatch(said))
            if (!names.contains(m.captured(1))) names << m.captured(1);
    if (names.isEmpty()) names << QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM"));
    QStringList reasons = platformSays;
    if (reasons.isEmpty()) reasons << message.section('\n', 0, 0);
    if (names.contains(QStringLiteral("xcb")) && qEnvironmentVariableIsEmpty("DISPLAY"))
        reasons << QStringLiteral("DISPLAY is not set");
    std::fprintf(stderr, "vornhaze: cannot open a window: the platform \"%s\" failed: %s\n",
                 qPrintable(names.join(QStringLiteral("\", \""))), qPrintable(reasons.join(QStringLiteral("; "))));
    std::_Exit(2);
}

// Wayland's client library finds its compositor through XDG_RUNTIME_DIR;
// without it, it says so on stderr in a line of its own before Qt reports
// the failed platform. That case is told apart first, in the one line.
bool waylandHasNoRuntimeFolder(const std::vector<std::string>& forQt) {
    std::string platform = qgetenv("QT_QPA_PLATFORM").toStdString();
    for (std::size_t i = 0; i + 1 < forQt.size(); ++i)
        if (forQt[i] == "-platform" || forQt[i] == "--platform") platform = forQt[i + 1];
    // A list with a fallback ("wayland;xcb") goes on to the next platform.
    if (!platform.starts_with("wayland") || platform.find(';') != std::string::npos) return false;
    return qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && !qgetenv("WAYLAND_DISPLAY").startsWith('/');
}

}  // namespace

int main(int argc, char** argv) {
    // Answered before Qt starts, so that they need no display.
    const vh::CommandLine line = vh::readCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.outcome) {
    case vh::CommandLine::Outcome::Answer:
        std::fputs(line.text.c_str(), stdout);
        return 0;
    case vh::CommandLine::Outcome::Refuse:
        std::fputs(line.text.c_str(), stderr);
        return 2;
    case vh::CommandLine::Outcome::Play:
        break;
    }
    if (line.has("--daily") && line.has("--replay")) {
        std::fputs("vornhaze: --daily and --replay cannot be given together; see vornhaze --help\n", stderr);
        return 2;
    }
    // A replay that cannot be watched is refused before anything opens.
    const vh::ReplayAsked replay = vh::replayAsked(line);
    if (!replay.refusal.empty()) {
        std::fputs(replay.refusal.c_str(), stderr);
        return 2;
    }
    // Qt sees its own options alone; they live as long as the application.
    std::vector<std::string> qtArgs{argv[0]};
    qtArgs.insert(qtArgs.end(), line.forQt.begin(), line.forQt.end());
    std::vector<char*> qtArgv;
    for (std::string& a : qtArgs) qtArgv.push_back(a.data());
    qtArgv.push_back(nullptr);
    int qtArgc = static_cast<int>(qtArgs.size());

    if (waylandHasNoRuntimeFolder(line.forQt)) {
        std::fputs("vornhaze: cannot open a window: the platform \"wayland\" failed: XDG_RUNTIME_DIR is not set\n", stderr);
        return 2;
    }
    const QtMessageHandler previous = qInstallMessageHandler(platformFailureHandler);
    QApplication app(qtArgc, qtArgv.data());
    qInstallMessageHandler(previous);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(vh::version::APP_ID));

    int status = 0;
    {
        vh::MainWindow window;
        if (const auto zoom = line.value("--zoom")) window.zoom().setForThisRun(vh::ZoomController::factorOf(*zoom));
        if (const auto language = line.value("--lang")) window.setLanguageForThisRun(QString::fromStdString(*language));
        if (!window.load()) return 0;  // another instance runs
        if (const auto& r = replay.request) window.watchFromCommandLine(r->replay, r->file, r->at, r->playOn);
        if (const auto daily = line.value("--daily")) window.startDaily(vh::dayNamed(*daily));
        vh::closeOnTerminationSignals(&window);
        vh::closeOnExit(&window);
        window.show();
        status = app.exec();
    }
    // The window is gone and the settings are saved; a sound thread stuck on
    // a frozen audio server must not hold the end of the program.
    if (!vh::SoundModule::shutDown(std::chrono::milliseconds(200))) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
