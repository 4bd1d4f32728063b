// The main loop's cost and timing with the rise chain running: the driver
// that sleeps until the next slot is due against a loop that spins on event
// processing and tick polling. Reports processor time per second of wall
// time and how late each firing ran after its due time.
//
//   loop_bench [seconds per driver, default 20]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <QApplication>
#include <QTimer>

#include "core/module1.h"
#include "core/virtual_platform.h"
#include "ui/main_loop_driver.h"

namespace {

using Clock = std::chrono::steady_clock;

// The tick counter is whole milliseconds of the same clock the lateness is
// measured on, so a slot's due time is known to the nanosecond.
class BenchPlatform : public vh::VirtualPlatform {
public:
    BenchPlatform() { keepRefreshes = false; }
    Clock::time_point start = Clock::now();
    long long nanos() const {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
    }
    std::uint32_t GetTickCount() override { return static_cast<std::uint32_t>(nanos() / 1'000'000); }
};

double processSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

struct Result {
    double wall = 0, cpu = 0;
    std::vector<double> lateMs;
    double percentile(double p) const {
        if (lateMs.empty()) return 0;
        std::vector<double> v = lateMs;
        const auto k = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
        std::nth_element(v.begin(), v.begin() + static_cast<long>(k), v.end());
        return v[k];
    }
    double load() const { return cpu / wall; }
};

// The rise chain with its intervals; each action hands over to the next
// slot and notes how late it ran.
class RiseChain {
public:
    RiseChain(vh::Module1& game, BenchPlatform& platform) : game_(game), platform_(platform) {
        using namespace vh;
        for (int s = 1; s <= SLOTS; ++s) game.TM_INT(s) = slotInterval(s);
        game.slotHook = [this](int s) { fire(s); };
    }

    void start(Result& result) {
        result_ = &result;
        for (int s = 1; s <= vh::SLOTS; ++s) game_.DISARM(s);
        arm(vh::T_RISE);
        game_.ENTER_MAIN();
    }

private:
    void arm(int s) {
        game_.ARM(s);
        due_[s] = game_.TM_LAST(s) + game_.TM_INT(s);
    }

    void fire(int s) {
        const long long now = platform_.nanos();
        result_->lateMs.push_back(static_cast<double>(now - static_cast<long long>(due_[s]) * 1'000'000) / 1e6);
        static constexpr int next[] = {0, vh::T_SCROLL, vh::T_BUILD, vh::T_SLIDE, vh::T_BLINK, vh::T_RISE};
        game_.DISARM(s);
        arm(next[s]);
    }

    vh::Module1& game_;
    BenchPlatform& platform_;
    Result* result_ = nullptr;
    std::uint32_t due_[vh::SLOTS + 1] = {};
};

template <class Run>
Result measure(RiseChain& chain, Run run) {
    Result r;
    chain.start(r);
    const double cpu0 = processSeconds();
    const auto wall0 = Clock::now();
    run();
    r.wall = std::chrono::duration<double>(Clock::now() - wall0).count();
    r.cpu = processSeconds() - cpu0;
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    BenchPlatform platform;
    vh::Module1 game(platform);
    RiseChain chain(game, platform);

    // The driver of the game: a pass when a slot falls due, sleep otherwise.
    vh::MainLoopDriver driver(game);
    const Result sleeping = measure(chain, [&] {
        driver.reschedule();
        QTimer::singleShot(seconds * 1000, &app, [&] {
            game.LEAVE_MAIN();
            driver.reschedule();
            app.quit();
        });
        app.exec();
    });

    // A loop that never sleeps: pending events, then a pass, again and again.
    const Result spinning = measure(chain, [&] {
        const auto end = Clock::now() + std::chrono::seconds(seconds);
        while (Clock::now() < end) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            game.MAIN_PASS();
        }
        game.LEAVE_MAIN();
    });

    std::printf("%d s per driver, rise chain 120/10/1/50/25 ms\n\n", seconds);
    std::printf("| driver | firings | CPU per wall second | late, median | late, 99th pct | late, max |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const auto& [name, r] : {std::pair{"sleeping (timer)", &sleeping}, std::pair{"spinning", &spinning}})
        std::printf("| %s | %zu | %.4f | %.3f ms | %.3f ms | %.3f ms |\n", name, r->lateMs.size(), r->load(),
                    r->percentile(0.5), r->percentile(0.99), r->percentile(1.0));
    std::printf("\nCPU ratio sleeping/spinning: %.4f\n", sleeping.load() / spinning.load());
    const bool ok = sleeping.load() < 0.02 && sleeping.percentile(0.99) < 2.0;
    std::printf("targets (under 0.02 of a core, 99th pct under 2 ms): %s\n", ok ? "met" : "MISSED");
    return 0;
}
