#pragma once
// A game whose window is minimised or hidden pauses, as its pause button
// would; when the window comes back it stays paused until the player resumes.

#include <QObject>

class QAction;
class QWidget;

namespace vh {

class AbsencePause : public QObject {
    Q_OBJECT
public:
    // pause: the menu item that pauses and resumes; it is chosen only while
    // it is enabled and not checked, so a game that cannot pause, or is
    // paused already, is left as it is.
    AbsencePause(QWidget& window, QAction& pause);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget& window_;
    QAction& pause_;
};

}  // namespace vh
