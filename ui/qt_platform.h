#pragma once
// The platform as Qt gives it: sound, the menus, showing surfaces, the
// panels' once-a-second timer and closing the window.

#include <map>
#include <string>

#include "core/platform.h"
#include "render/screen.h"
#include "ui/sound_module.h"

class QAction;
class QTimer;
class QWidget;

namespace vh {

class MainLoopDriver;
class SurfaceView;

class QtPlatform : public Platform, public Screen {
public:
    void addMenu(Menu item, QAction* action) { menus_[item] = action; }
    // The sound module loads once the first view added has been painted.
    void addView(const Surface& surface, SurfaceView* view);
    void setWindow(QWidget* window) { window_ = window; }
    void usePanelTimer(QTimer* timer) { panelTimer_ = timer; }
    // A synchronous sound holds the window's thread: no pass runs meanwhile.
    void setLoopDriver(MainLoopDriver* driver) { driver_ = driver; }

    // The folder that holds WAVE/, ending in '/'; empty when unknown.
    void setSoundFolder(std::string folder) { soundFolder_ = std::move(folder); }

    void playSound(const std::string& file, SoundAction action) override;
    void setMenuEnabled(Menu item, bool enabled) override;
    void setMenuChecked(Menu item, bool checked) override;
    bool menuChecked(Menu item) const override;
    void show(const Surface& surface) override;
    void setPanelTimer(bool on) override;
    void closeWindow() override;

private:
    std::map<Menu, QAction*> menus_;
    std::map<const Surface*, SurfaceView*> views_;
    QWidget* window_ = nullptr;
    QTimer* panelTimer_ = nullptr;
    MainLoopDriver* driver_ = nullptr;
    std::string soundFolder_;
    SoundModule sound_;
};

}  // namespace vh
