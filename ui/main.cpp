#include <cstdio>
#include <cstdlib>

#include <string>
#include <vector>

#include <QApplication>
#include <QRegularExpression>
#include <QStringList>

#include "ui/command_line.h"
#include "ui/form1.h"
#include "ui/sound_player.h"
#include "ui/termination.h"
#include "ui/version.h"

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

}  // namespace

int main(int argc, char** argv) {
    // Answered before Qt starts, so that they need no display.
    if (const auto answer = vh::answerCommandLine(std::vector<std::string>(argv + 1, argv + argc))) {
        std::fputs(answer->c_str(), stdout);
        return 0;
    }

    const QtMessageHandler previous = qInstallMessageHandler(platformFailureHandler);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    vh::SoundPlayer::quietAudioBackend();
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(vh::version::APP_ID));

    int status = 0;
    {
        vh::Form1 window;
        if (!window.Form_Load()) return 0;  // another instance runs
        vh::closeOnTerminationSignals(&window);
        window.show();
        status = app.exec();
    }
    // The window is gone and the settings are saved; a sound thread stuck on
    // a frozen audio server must not hold the end of the program.
    vh::SoundPlayer::endProcessIfOutputLetGo(status);
    return status;
}
