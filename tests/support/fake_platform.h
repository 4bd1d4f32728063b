#pragma once
// A platform for tests: a clock that moves only when told, a fixed random
// sequence, and logs of every sound call, menu change and refresh.

#include <map>
#include <string>
#include <vector>

#include "core/platform.h"

namespace vh::test {

class FakePlatform : public Platform {
public:
    struct Sound {
        std::string path;
        unsigned flags;
        bool operator==(const Sound&) const = default;
    };

    std::uint32_t now = 0;
    std::vector<double> randoms;  // handed out in turn, then 0.0
    std::size_t nextRandom = 0;
    int reseeds = 0;
    std::vector<Sound> sounds;
    std::map<Menu, bool> enabled;
    std::map<Menu, bool> checked;
    std::vector<const Surface*> refreshed;
    bool timer1 = false;
    int unloads = 0;

    std::uint32_t GetTickCount() override { return now; }
    double Rnd() override { return nextRandom < randoms.size() ? randoms[nextRandom++] : 0.0; }
    void Randomize() override { ++reseeds; }
    void sndPlaySoundA(const std::string& path, unsigned flags) override { sounds.push_back({path, flags}); }
    void setMenuEnabled(Menu item, bool on) override { enabled[item] = on; }
    void setMenuChecked(Menu item, bool on) override { checked[item] = on; }
    bool menuChecked(Menu item) const override {
        auto it = checked.find(item);
        return it != checked.end() && it->second;
    }
    void Refresh(const Surface& s) override { refreshed.push_back(&s); }
    void setTimer1(bool on) override { timer1 = on; }
    void Unload() override { ++unloads; }
};

}  // namespace vh::test
