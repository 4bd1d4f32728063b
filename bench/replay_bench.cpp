// Replays: going back ten seconds in a long game (the game replayed headless
// from its start to that moment), and the size of a replay per minute of play.
// The long game is the longest of forty played by a player that walks to a linking swap
// every 50 ms and hurries the rows on now and then.

#include <benchmark/benchmark.h>

#include "core/action.h"
#include "core/records.h"
#include "core/strip.h"
#include "core/virtual_platform.h"
#include "replay/player.h"
#include "replay/recorder.h"
#include "replay/replay_text.h"
#include "sim/headless_run.h"
#include "sim/linking_player.h"

namespace {

vh::replay::Replay playedGame(std::uint64_t seed) {
        vh::VirtualPlatform platform;
        vh::Game g(platform);
        g.profile().setSound(true);
        vh::replay::Recorder recorder(g);
        vh::replay::Replay out;
        recorder.onFinished = [&out](vh::replay::Replay&& r) { out = std::move(r); };
        g.rng.Seed(seed);
        g.windowOpened();
        g.stripPressed(vh::strip::MIDDLE.x + 1);
        std::uint32_t nextKey = 0, keys = 0;
        vh::sim::runUntil(
            g, [&] { return !g.inMainLoop(); }, 60u * 60u * 1000u,
            [&] {
                if (static_cast<std::int32_t>(g.now() - nextKey) < 0) return;
                nextKey = g.now() + 50;
                if (++keys % 400 == 0) g.act(vh::Action::Hurry);
                else vh::sim::playTowardALink(g);
            });
        recorder.finish();
        return out;
}

// The longest of forty games.
const vh::replay::Replay& longGame() {
    static const vh::replay::Replay longest = [] {
        vh::replay::Replay best;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            vh::replay::Replay r = playedGame(seed);
            if (r.lengthMs() > best.lengthMs()) best = std::move(r);
        }
        return best;
    }();
    return longest;
}

void BM_BackTenSeconds(benchmark::State& state) {
    const vh::replay::Replay& r = longGame();
    const std::uint32_t moment = r.lengthMs() > 10'000 ? r.lengthMs() - 10'000 : 0;
    for (auto _ : state) benchmark::DoNotOptimize(vh::replay::playHeadless(r, moment));
    const double minutes = r.lengthMs() / 60'000.0;
    state.counters["game_minutes"] = minutes;
    state.counters["events"] = static_cast<double>(r.events.size());
    state.counters["kb_per_minute"] = static_cast<double>(vh::replay::toText(r).size()) / 1024.0 / minutes;
}
BENCHMARK(BM_BackTenSeconds)->Unit(benchmark::kMillisecond);

// The fixed part: a fresh game up to the first event.
void BM_FreshGame(benchmark::State& state) {
    const vh::replay::Replay& r = longGame();
    for (auto _ : state) benchmark::DoNotOptimize(vh::replay::playHeadless(r, 0));
}
BENCHMARK(BM_FreshGame)->Unit(benchmark::kMillisecond);

void BM_ReadReplay(benchmark::State& state) {
    const std::string text = vh::replay::toText(longGame());
    for (auto _ : state) benchmark::DoNotOptimize(vh::replay::fromText(text));
}
BENCHMARK(BM_ReadReplay)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
