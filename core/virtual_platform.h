#pragma once
// The platform of every headless run (tests, benchmarks, the simulator): a
// clock that moves only when told, and logs of every sound call, menu change
// and refresh.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "core/platform.h"

namespace vh {

class VirtualPlatform : public Platform {
public:
    struct Sound {
        std::string path;
        unsigned flags;
        bool operator==(const Sound&) const = default;
    };

    std::uint32_t now = 0;
    std::vector<Sound> sounds;
    std::map<Menu, bool> enabled;
    std::map<Menu, bool> checked;
    std::vector<const Surface*> refreshed;
    bool keepRefreshes = true;  // long runs count them only
    std::size_t refreshCount = 0;
    bool timer1 = false;
    int unloads = 0;

    std::uint32_t GetTickCount() override { return now; }
    void sndPlaySoundA(const std::string& path, unsigned flags) override { sounds.push_back({path, flags}); }
    void setMenuEnabled(Menu item, bool on) override { enabled[item] = on; }
    void setMenuChecked(Menu item, bool on) override { checked[item] = on; }
    bool menuChecked(Menu item) const override {
        auto it = checked.find(item);
        return it != checked.end() && it->second;
    }
    void Refresh(const Surface& s) override {
        ++refreshCount;
        if (keepRefreshes) refreshed.push_back(&s);
    }
    void setTimer1(bool on) override { timer1 = on; }
    void Unload() override { ++unloads; }
};

}  // namespace vh
