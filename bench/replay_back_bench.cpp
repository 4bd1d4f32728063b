// Ten seconds back in a long replay, as the window does it: the game is put
// back to the replay's start and played again unseen up to that moment. The
// long game is played headless by a player that walks to linking swaps, up to
// ten minutes of play; its replay's size per minute is reported beside.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "core/virtual_platform.h"
#include "replay/player.h"
#include "replay/recorder.h"
#include "replay/replay_text.h"
#include "sim/headless_run.h"
#include "sim/linking_player.h"
#include "ui/picture_loader.h"

namespace vh {
namespace {

const replay::Replay& longGame() {
    static const replay::Replay game = [] {
        VirtualPlatform platform;
        platform.keepShown = false;
        auto g = std::make_unique<Game>(platform);
        g->rng.Seed(7);
        replay::Recorder recorder(*g);
        std::optional<replay::Replay> kept;
        recorder.onFinished = [&kept](replay::Replay&& r) { kept = std::move(r); };
        g->windowOpened();
        g->menuCommand(Menu::Start);
        std::uint32_t nextKey = 0;
        sim::runUntil(*g, platform, [&] { return kept.has_value() || platform.now >= 600000; }, 700000, [&] {
            if (platform.now < nextKey) return;
            nextKey = platform.now + 60;
            sim::playTowardALink(*g);
        });
        if (!kept) {
            g->menuCommand(Menu::Stop);
            sim::runUntil(*g, platform, [&] { return kept.has_value(); }, 10000);
        }
        return kept.value_or(replay::Replay{});
    }();
    return game;
}

void backTenSeconds(benchmark::State& state) {
    const replay::Replay& game = longGame();
    VirtualPlatform platform;
    platform.keepShown = false;
    auto g = std::make_unique<Game>(platform);
    loadPictureSet(g->pictures);
    const std::uint32_t target = game.lengthMs() > 10000 ? game.lengthMs() - 10000 : 0;
    for (auto _ : state) {
        replay::Player player(*g, game, [&platform](std::uint32_t tick) { platform.now = tick; });
        player.playTo(target);
        benchmark::DoNotOptimize(g->TOTAL_SCORE);
    }
    const double minutes = game.lengthMs() / 60000.0;
    state.counters["game_minutes"] = minutes;
    state.counters["events"] = static_cast<double>(game.events.size());
    state.counters["file_kB_per_minute"] = static_cast<double>(replay::toText(game).size()) / 1000.0 / minutes;
    state.counters["score"] = game.outcome ? static_cast<double>(game.outcome->score) : 0;
}
BENCHMARK(backTenSeconds)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vh

BENCHMARK_MAIN();
