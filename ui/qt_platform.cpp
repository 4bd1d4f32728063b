#include "ui/qt_platform.h"

#include <optional>

#include <QAction>
#include <QTimer>
#include <QWidget>

#include "ui/main_loop_driver.h"
#include "ui/surface_view.h"

namespace vh {

void QtPlatform::addView(const Surface& surface, SurfaceView* view) {
    if (views_.empty()) sound_.loadOncePainted(view);
    views_[&surface] = view;
}

void QtPlatform::playSound(const std::string& file, SoundAction action) {
    // A sound played to its end holds the window's thread, so the game stands still.
    std::optional<MainLoopDriver::Suspension> still;
    if (action == SoundAction::PlayToEnd && driver_) still.emplace(*driver_);
    sound_.play(soundFolder_ + file, action);
}

void QtPlatform::setMenuEnabled(Menu item, bool enabled) {
    if (auto it = menus_.find(item); it != menus_.end()) it->second->setEnabled(enabled);
}

void QtPlatform::setMenuChecked(Menu item, bool checked) {
    if (auto it = menus_.find(item); it != menus_.end()) it->second->setChecked(checked);
}

bool QtPlatform::menuChecked(Menu item) const {
    auto it = menus_.find(item);
    return it != menus_.end() && it->second->isChecked();
}

void QtPlatform::show(const Surface& surface) {
    // At once, not at the next turn of the event loop: a blocking sound may
    // follow, and the player must see the picture meanwhile.
    if (auto it = views_.find(&surface); it != views_.end() && it->second->isVisible()) it->second->present();
}

void QtPlatform::setPanelTimer(bool on) {
    if (!panelTimer_) return;
    if (on)
        panelTimer_->start();
    else
        panelTimer_->stop();
}

void QtPlatform::closeWindow() {
    if (window_) window_->close();
}

}  // namespace vh
