#include <cstdio>
#include <cstdlib>

#include <string>
#include <vector>

#include <QApplication>

#include "ui/command_line.h"
#include "ui/form1.h"
#include "ui/termination.h"

namespace {

// Qt ends the program with a core dump when it finds no display; say so in
// one line instead and leave with an error status.
void noDisplayHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        const QByteArray display = qgetenv("DISPLAY");
        std::fprintf(stderr, "vornhaze: cannot open a window: no display could be reached (%s%s)\n",
                     display.isEmpty() ? "DISPLAY is not set" : "DISPLAY=", display.constData());
        std::_Exit(2);
    }
    (void)message;  // the platform's own warnings say the same thing less clearly
}

}  // namespace

int main(int argc, char** argv) {
    // Answered before Qt starts, so that they need no display.
    if (const auto answer = vh::answerCommandLine(std::vector<std::string>(argv + 1, argv + argc))) {
        std::fputs(answer->c_str(), stdout);
        return 0;
    }

    const QtMessageHandler previous = qInstallMessageHandler(noDisplayHandler);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("vornhaze"));

    vh::Form1 window;
    if (!window.Form_Load()) return 0;  // another instance runs
    vh::closeOnTerminationSignals(&window);
    window.show();
    return app.exec();
}
