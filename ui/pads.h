#pragma once
// The gamepads, as the window sees them: presses of the buttons of one
// layout, from the pad module (vornhaze-pads.so), loaded a moment after the
// window has first been painted. Nothing is read while no pad is attached
// but a look for a new one once a second; an attached pad wakes the window
// through its device file, and only a pad without one (SDL's virtual pads)
// is read at a steady pace. A held direction repeats like a held arrow key.

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include <QObject>
#include <QTimer>

#include "ui/after_first_paint.h"
#include "ui/pad_port.h"

class QSocketNotifier;
class QWidget;

namespace vh {

class Pads : public QObject {
    Q_OBJECT
public:
    explicit Pads(QObject* parent = nullptr);
    ~Pads() override;

    void loadOncePainted(QWidget* view);
    // A reader of the caller's instead of the module's: tests and benchmarks
    // that link it directly.
    void use(std::unique_ptr<PadPort> reader);
    // How often to look for a pad plugged in; a second unless told.
    void lookEvery(std::chrono::milliseconds interval) { look_.setInterval(interval); }
    // Which buttons repeat while held.
    void setRepeating(std::function<bool(PadButton)> repeats) { repeats_ = std::move(repeats); }

    int attached() const { return attached_; }

signals:
    // A press, and each repeat of a held button that repeats.
    void pressed(vh::PadButton button);
    // A pad was pulled out.
    void unplugged();

private:
    void load();
    void read();
    // Wakes on the files the reader names now, and reads at the steady pace when it asks.
    void follow();

    std::unique_ptr<PadPort> reader_;
    bool tried_ = false;
    AfterFirstPaint firstPaint_;
    std::function<bool(PadButton)> repeats_;
    QTimer look_;     // for a pad plugged in
    QTimer steady_;   // for pads without a file to wake on
    QTimer repeat_;   // a held direction's repeats
    PadButton repeating_ = PadButton::A;
    std::vector<int> files_;
    std::vector<std::unique_ptr<QSocketNotifier>> notifiers_;
    int attached_ = 0;
};

}  // namespace vh
