#include "ui/pads.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QStyleHints>

#include "ui/program_module.h"

namespace vh {

namespace {

// After the sound module's load, so that the two do not share the moment
// the desktop brings the window up.
constexpr int PADS_AFTER_PAINT_MS = 500;
constexpr int PAD_LOOK_MS = 1000;
constexpr int PAD_STEADY_MS = 16;
// The desktop says how fast a held key repeats, not how soon it starts.
constexpr int PAD_REPEAT_DELAY_MS = 500;

}  // namespace

Pads::Pads(QObject* parent) : QObject(parent) {
    look_.setInterval(PAD_LOOK_MS);
    steady_.setInterval(PAD_STEADY_MS);
    for (QTimer* t : {&look_, &steady_}) {
        t->setTimerType(Qt::CoarseTimer);
        connect(t, &QTimer::timeout, this, &Pads::read);
    }
    repeat_.setTimerType(Qt::PreciseTimer);
    connect(&repeat_, &QTimer::timeout, this, [this] {
        repeat_.setInterval(1000 / std::max(1, QGuiApplication::styleHints()->keyboardAutoRepeatRate()));
        emit pressed(repeating_);
    });
}

Pads::~Pads() = default;

void Pads::loadOncePainted(QWidget* view) {
    if (tried_ || firstPaint_.watching()) return;
    firstPaint_.watch(view, PADS_AFTER_PAINT_MS, [this] { load(); });
}

void Pads::load() {
    if (tried_) return;
    tried_ = true;
    constexpr const char* what = "pad module";
    constexpr const char* without = "gamepads do nothing";
    static void* module = loadProgramModule(VORNHAZE_PAD_MODULE, what, without);
    static auto make = reinterpret_cast<MakePadReader>(moduleEntry(module, MAKE_PAD_READER, what, without));
    if (make) use(std::unique_ptr<PadPort>(make()));
}

void Pads::use(std::unique_ptr<PadPort> reader) {
    tried_ = true;
    firstPaint_.cancel();
    reader_ = std::move(reader);
    if (!reader_) return;
    look_.start();
    read();  // the pads plugged in already
}

void Pads::read() {
    for (const PadHappening& h : reader_->read()) {
        switch (h.kind) {
            case PadHappening::Kind::Plugged: ++attached_; break;
            case PadHappening::Kind::Unplugged:
                --attached_;
                emit unplugged();
                break;
            case PadHappening::Kind::Pressed:
                // Like a key: the last one pressed repeats.
                repeat_.stop();
                if (repeats_ && repeats_(h.button)) {
                    repeating_ = h.button;
                    repeat_.start(PAD_REPEAT_DELAY_MS);
                }
                emit pressed(h.button);
                break;
            case PadHappening::Kind::Released:
                if (repeat_.isActive() && repeating_ == h.button) repeat_.stop();
                break;
        }
    }
    follow();
}

void Pads::follow() {
    std::vector<int> files = reader_->wakeFiles();
    if (files != files_) {
        // read() may run inside one of them: let them go once it has returned.
        for (auto& n : notifiers_) {
            n->setEnabled(false);
            n.release()->deleteLater();
        }
        notifiers_.clear();
        for (int f : files) {
            auto n = std::make_unique<QSocketNotifier>(f, QSocketNotifier::Read);
            connect(n.get(), &QSocketNotifier::activated, this, &Pads::read);
            notifiers_.push_back(std::move(n));
        }
        files_ = std::move(files);
    }
    if (reader_->steady() != steady_.isActive()) reader_->steady() ? steady_.start() : steady_.stop();
}

}  // namespace vh
