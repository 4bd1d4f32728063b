#pragma once
// Games played headless with a recorder attached: the clock moves to the
// next due slot, the next scripted input or the next second of the pieces
// panel's timer, whichever comes first, until the main loop has ended.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "core/game.h"
#include "core/action.h"
#include "core/records.h"
#include "core/strip.h"
#include "core/virtual_platform.h"
#include "replay/recorder.h"

namespace vh::test {

// An input at a moment after the first one.
struct Step {
    std::uint32_t ms;
    std::function<void(Game&)> act;
};

inline Step act(std::uint32_t ms, Action action, Held held = Held::Nothing) {
    return {ms, [action, held](Game& g) { g.act(action, held); }};
}
inline Step strip(std::uint32_t ms, const strip::Zone& zone) {
    return {ms, [x = zone.x + 1](Game& g) { g.stripPressed(x); }};
}
inline Step menu(std::uint32_t ms, Menu item) {
    return {ms, [item](Game& g) { g.menuCommand(item); }};
}

// Takes the actions in turn, one every `every` ms, from `from` to `to`.
inline std::vector<Step> acts(std::uint32_t from, std::uint32_t to, std::uint32_t every, std::vector<Action> actions) {
    std::vector<Step> out;
    std::size_t i = 0;
    for (std::uint32_t ms = from; ms < to; ms += every) out.push_back(act(ms, actions[i++ % actions.size()]));
    return out;
}

struct RecordedGames {
    std::vector<replay::Replay> replays;
    std::vector<decltype(GameState::board)> boards;  // the live board as each replay ended
};

// Plays the steps (sorted by time) on a fresh game of that sort that starts
// at `start` with the strip's start button.
inline RecordedGames playRecorded(VirtualPlatform& platform, std::uint64_t seed, std::vector<Step> steps,
                                  std::uint32_t start = 4'000'000'000u, const GameKind& kind = {}) {
    Game g(platform);
    replay::Recorder recorder(g);
    RecordedGames out;
    recorder.onFinished = [&](replay::Replay&& r) {
        out.replays.push_back(std::move(r));
        out.boards.push_back(g.state().board);
    };
    g.profile().setSound(true);
    g.rng.Seed(seed);
    storeRecords(g.profile().records, 2000, 10, 6);
    g.windowOpened();
    g.clockTo(start);
    g.setKind(kind);
    g.stripPressed(strip::MIDDLE.x + 1);

    std::size_t next = 0;
    bool panelOn = false;
    std::uint32_t panelNext = 0;
    constexpr std::uint32_t NEVER = std::numeric_limits<std::uint32_t>::max();
    while (g.inMainLoop() || next < steps.size()) {
        if (platform.panelTimer && !panelOn) panelNext = g.now() + 1000;
        panelOn = platform.panelTimer;
        const long long due = g.msUntilDue();
        const std::uint32_t untilSlot = due < 0 ? NEVER : static_cast<std::uint32_t>(due);
        auto until = [&](std::uint32_t at) { return at - g.now(); };
        const std::uint32_t untilStep = next < steps.size() ? until(start + steps[next].ms) : NEVER;
        const std::uint32_t untilPanel = panelOn ? until(panelNext) : NEVER;
        if (untilSlot == NEVER && untilStep == NEVER) break;
        if (untilSlot <= untilStep && untilSlot <= untilPanel) {
            g.clockTo(g.now() + untilSlot);
            g.runPass();
        } else if (untilPanel <= untilStep) {
            g.clockTo(g.now() + untilPanel);
            panelNext += 1000;
            g.panelTick();
        } else {
            g.clockTo(g.now() + untilStep);
            steps[next++].act(g);
        }
    }
    recorder.finish();
    return out;
}

}  // namespace vh::test
