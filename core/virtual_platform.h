#pragma once
// The platform of every headless run (tests, benchmarks, the simulator):
// logs of every sound call and menu change.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "core/platform.h"

namespace vh {

class VirtualPlatform : public Platform {
public:
    struct Sound {
        std::string file;
        SoundAction action;
        bool operator==(const Sound&) const = default;
    };

    std::vector<Sound> sounds;
    std::map<Menu, bool> enabled;
    std::map<Menu, bool> checked;
    bool panelTimer = false;
    int windowCloses = 0;

    void playSound(const std::string& file, SoundAction action) override { sounds.push_back({file, action}); }
    void setMenuEnabled(Menu item, bool on) override { enabled[item] = on; }
    void setMenuChecked(Menu item, bool on) override { checked[item] = on; }
    bool menuChecked(Menu item) const override {
        auto it = checked.find(item);
        return it != checked.end() && it->second;
    }
    void setPanelTimer(bool on) override { panelTimer = on; }
    void closeWindow() override { ++windowCloses; }
};

}  // namespace vh
