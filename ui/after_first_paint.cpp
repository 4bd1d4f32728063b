/*
 * Holds one pending callback per widget: watch sets an event filter, the first Paint removes it
 * and starts a single-shot timer, and the timer runs the callback at most once.
 */
#include "ui/after_first_paint.h"

#include <utility>

#include <QEvent>
#include <QTimer>

namespace vh {

void AfterFirstPaint::watch(QWidget* view, int delayMs, std::function<void()> then) {
    cancel();
    watched_ = view;
    delayMs_ = delayMs;
    then_ = std::move(then);
    view->installEventFilter(this);
}

void AfterFirstPaint::cancel() {
    if (watched_) watched_->removeEventFilter(this);
    watched_ = nullptr;
    then_ = nullptr;
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watched_ && event->type() == QEvent::Paint) {
        watched_->removeEventFilter(this);
        watched_ = nullptr;
        QTimer::singleShot(delayMs_, this, [this] {
            // Emptied before it runs, so a cancel() after the paint leaves the timer nothing to
            // do.
            if (then_) std::exchange(then_, nullptr)();
        });
    }
    return false;
}

}  // namespace vh
