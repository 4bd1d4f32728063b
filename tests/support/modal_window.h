#pragma once
// A modal window of the game's, opened by its menu item: it opens once the
// item's choice has returned and runs its own event loop, so what a test does
// inside it is done from a timer that runs inside that loop. The window is
// closed afterwards, unless what closed it already.

#include <functional>

#include <QAction>
#include <QDialog>
#include <QTest>
#include <QTimer>

namespace vh::test {

// shown: the window while it is open, else null.
template <class Window>
void insideModal(QAction* item, const std::function<Window*()>& shown, const std::function<void(Window&)>& what) {
    bool done = false;
    QTimer inside;
    inside.setInterval(10);
    QObject::connect(&inside, &QTimer::timeout, [&] {
        Window* w = shown();
        if (!w || done) return;
        inside.stop();
        done = true;
        what(*w);
        if (w->isVisible()) w->reject();
    });
    inside.start();
    item->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(done, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!shown(), 5000);
}

}  // namespace vh::test
