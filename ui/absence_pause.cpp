#include "ui/absence_pause.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

namespace vh {

AbsencePause::AbsencePause(QWidget& window, QAction& pause) : QObject(&window), window_(window), pause_(pause) {
    window.installEventFilter(this);
}

bool AbsencePause::eventFilter(QObject* watched, QEvent* e) {
    // A spontaneous hide comes from the desktop (minimised, or unmapped by
    // the window manager); the program's own hide on closing does not count.
    const bool gone = (e->type() == QEvent::WindowStateChange && window_.isMinimized()) ||
                      (e->type() == QEvent::Hide && e->spontaneous());
    if (watched == &window_ && gone && pause_.isEnabled() && !pause_.isChecked()) pause_.trigger();
    return false;
}

}  // namespace vh
