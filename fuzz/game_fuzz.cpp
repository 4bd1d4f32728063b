// The whole game driven by a byte stream: each byte is an input (an action,
// given with the follow key held or not, a click on the strip or the records button, a menu, the
// sound switch, the panel timer) or a step of the clock, with passes of the main loop
// as they fall due. Every invariant is checked after every pass and input.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/action.h"
#include "core/virtual_platform.h"
#include "sim/invariants.h"

namespace {

using namespace vh;

class Driver {
public:
    explicit Driver(std::uint64_t seed) {
        g.profile().setSound((seed & 1) != 0);
        platform.enabled = {{Menu::Start, true}, {Menu::Pause, false}, {Menu::Stop, false}};
        g.clockTo(static_cast<std::uint32_t>(seed >> 8));  // any tick count, the wrap included
        g.rng.Seed(seed);
        last = sim::lookAt(g);
        g.menuCommand(Menu::Start);
        check();
    }

    // Passes of the main loop as they fall due within ms of game time. An
    // input runs a few minutes of game time at most, so that each stays quick.
    void advance(std::uint32_t ms) {
        const std::uint32_t end = g.now() + ms;
        for (; passes < kPassBudget; ++passes) {
            const long long wait = g.msUntilDue();
            if (wait < 0 || static_cast<std::int32_t>(end - g.now()) < wait) break;
            g.clockTo(g.now() + static_cast<std::uint32_t>(wait));
            g.runPass();
            check();
        }
        g.clockTo(end);
    }

    void input(std::uint8_t op, std::uint8_t arg) {
        static constexpr Menu kMenus[] = {Menu::Game, Menu::Start, Menu::Pause, Menu::Stop,
                                          Menu::Options, Menu::Sound, Menu::About};
        switch (op) {
            case 0: g.act(ACTIONS[arg % std::size(ACTIONS)]); break;
            case 1: g.act(ACTIONS[arg % std::size(ACTIONS)], Held::FollowKey); break;
            case 2: g.act(ACTIONS[(arg >> 3) % std::size(ACTIONS)], (arg & 1) != 0 ? Held::FollowKey : Held::Nothing); break;
            case 3: {
                // Quit, the left zone while idle, closes the window: not driven here.
                const int x = arg % 125;
                if (x >= 25 || g.inPlay()) g.stripPressed(x);
                break;
            }
            case 4:
                g.recordsPressed();
                g.recordsReleased();
                break;
            case 5: {
                // Only what the menu bar lets the player choose.
                const Menu m = kMenus[arg % 7];
                const auto it = platform.enabled.find(m);
                if (it == platform.enabled.end() || it->second) g.menuCommand(m);
                break;
            }
            case 6: g.panelTick(); break;
            case 7: g.clockTo(g.now() + arg * 20u); return;  // a menu held open: the game stands still
            default: advance(arg * (op == 8 ? 1u : 10u)); return;
        }
        check();
    }

private:
    void check() {
        sim::Look now = sim::lookAt(g);
        const std::vector<std::string> broken = sim::brokenInvariants(last, now);
        if (!broken.empty()) {
            for (const std::string& b : broken) std::fprintf(stderr, "t=%u %s\n", g.now(), b.c_str());
            std::abort();
        }
        last = std::move(now);
    }

    static constexpr int kPassBudget = 8000;
    VirtualPlatform platform;
    Game g{platform};
    sim::Look last;
    int passes = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 8) return 0;
    std::uint64_t seed = 0;
    for (int i = 0; i < 8; ++i) seed = seed << 8 | data[i];
    Driver d(seed);
    for (std::size_t i = 8; i + 1 < size; i += 2) d.input(static_cast<std::uint8_t>(data[i] % 10), data[i + 1]);
    return 0;
}
