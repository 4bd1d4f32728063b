#include <cstdio>
#include <cstdlib>

#include <QApplication>

#include "ui/form1.h"
#include "ui/sound_player.h"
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
    const QtMessageHandler previous = qInstallMessageHandler(noDisplayHandler);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);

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
