// The main loop's cost and timing while a game runs, with its real slot
// actions and frames and a player pressing a key twice a second: the driver
// that sleeps until the next slot is due against a loop that spins on event
// processing and tick polling. Reports processor time per second of wall
// time and how late each firing ran after its due time.
//
//   loop_bench [seconds per driver, default 20]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ctime>
#include <string>
#include <vector>

#include <QApplication>
#include <QTimer>

#include "core/action.h"
#include "core/game.h"
#include "render/virtual_screen.h"
#include "session/session.h"
#include "ui/live_clock.h"
#include "ui/main_loop_driver.h"
#include "ui/picture_loader.h"

namespace {

using Clock = std::chrono::steady_clock;

// The game's clock is the window's, started with the clock the lateness is
// measured on (both monotonic), so a slot's due time is known to within
// microseconds.
class BenchPlatform : public vh::VirtualDesk {
public:
    BenchPlatform() { keepShown = false; }
    Clock::time_point start = Clock::now();
    vh::LiveClock clock;
    long long nanos() const {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
    }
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

// A game from its start, watched as the replay recorder watches it: every
// slot a pass fires notes how late the pass came after that slot's due
// time, its last firing and interval as they stood before the pass; the
// player moves the cursor to and fro twice a second and hurries the rows
// with Enter every third second.
class RunningGame : public vh::GameObserver {
public:
    explicit RunningGame(BenchPlatform& platform) : platform_(platform), session_(platform, platform) {
        vh::loadPictureSet(session_.view.pictures);
        session_.game.rng.Seed(1);
        session_.game.observer = this;
        QObject::connect(&keys_, &QTimer::timeout, [this] {
            using vh::Action;
            static constexpr Action presses[] = {Action::MoveLeft, Action::MoveRight, Action::MoveLeft,
                                                 Action::MoveRight, Action::MoveLeft, Action::Hurry};
            session_.game.clockTo(platform_.clock.now());
            session_.game.act(presses[presses_++ % 6]);
            if (reschedule_) reschedule_();
        });
    }

    vh::Game& game() { return session_.game; }
    void start(Result& result, std::function<void()> reschedule) {
        result_ = &result;
        reschedule_ = std::move(reschedule);
        session_.game.clockTo(platform_.clock.now());
        session_.game.act(vh::Action::Start);
        keys_.start(500);
    }
    void stop() {
        keys_.stop();
        session_.game.windowClosing();  // no pass runs again
    }

    void entering(vh::Game& game, const vh::Input& input) override {
        inPass_ = input.kind == vh::Input::Kind::Pass;
        passNanos_ = platform_.nanos();
        before_ = game.state().timers;
    }
    void left(vh::Game& game, bool) override {
        if (!inPass_ || !result_) return;
        // A slot fired in this pass: it was on, and its last firing is now the pass's tick.
        const vh::Timers& after = game.state().timers;
        for (int s = 1; s <= vh::SLOTS; ++s) {
            if (!before_.on(s) || after.last(s) == before_.last(s) || after.last(s) != game.now()) continue;
            const double due = static_cast<double>(before_.last(s) + before_.interval(s));
            result_->lateMs.push_back(static_cast<double>(passNanos_) / 1e6 - due);
        }
    }
    void gameStarting(vh::Game&) override {}

private:
    BenchPlatform& platform_;
    vh::Session session_;
    QTimer keys_;
    int presses_ = 0;
    Result* result_ = nullptr;
    std::function<void()> reschedule_;
    bool inPass_ = false;
    long long passNanos_ = 0;
    vh::Timers before_;  // the slots as a pass found them
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    auto measure = [](auto run) {
        Result r;
        const double cpu0 = processSeconds();
        const auto wall0 = Clock::now();
        run(r);
        r.wall = std::chrono::duration<double>(Clock::now() - wall0).count();
        r.cpu = processSeconds() - cpu0;
        return r;
    };

    // The game's driver: a pass when a slot falls due, sleep otherwise.
    const Result sleeping = measure([&](Result& r) {
        BenchPlatform platform;
        RunningGame running(platform);
        vh::MainLoopDriver driver(running.game(), platform.clock);
        running.start(r, [&] { driver.reschedule(); });
        driver.reschedule();
        QTimer::singleShot(seconds * 1000, &app, [&] {
            running.stop();
            driver.reschedule();
            app.quit();
        });
        app.exec();
    });

    // A loop that never sleeps: pending events, then a pass, again and again.
    const Result spinning = measure([&](Result& r) {
        BenchPlatform platform;
        RunningGame running(platform);
        running.start(r, {});
        const auto end = Clock::now() + std::chrono::seconds(seconds);
        while (Clock::now() < end) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            running.game().clockTo(platform.clock.now());
            running.game().runPass();
        }
        running.stop();
    });

    std::printf("%d s per driver, a game running with a key pressed twice a second\n\n", seconds);
    std::printf("| driver | firings | CPU per wall second | late, median | late, 99th pct | late, max |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const auto& [name, r] : {std::pair{"sleeping (the game's)", &sleeping}, std::pair{"spinning", &spinning}})
        std::printf("| %s | %zu | %.4f | %.3f ms | %.3f ms | %.3f ms |\n", name, r->lateMs.size(), r->load(),
                    r->percentile(0.5), r->percentile(0.99), r->percentile(1.0));
    std::printf("\nCPU ratio sleeping/spinning: %.4f\n", sleeping.load() / spinning.load());
    const bool ok = sleeping.load() < 0.02 && sleeping.percentile(0.99) < 2.0;
    std::printf("targets (under 0.02 of a core, 99th pct under 2 ms): %s\n", ok ? "met" : "MISSED");
    return 0;
}
