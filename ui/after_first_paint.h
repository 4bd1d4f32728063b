#pragma once
// Runs a callback a moment after a widget is first painted: the program's
// modules load then, once the desktop has the window on screen, so that
// neither holds up the first frame.

#include <functional>

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace vh {

class AfterFirstPaint : public QObject {
public:
    // Runs then delayMs after view's first paint from now on, once.
    void watch(QWidget* view, int delayMs, std::function<void()> then);
    // Not to run after all (what it would do was done sooner).
    void cancel();
    bool watching() const { return !watched_.isNull(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> watched_;
    int delayMs_ = 0;
    std::function<void()> then_;
};

}  // namespace vh
