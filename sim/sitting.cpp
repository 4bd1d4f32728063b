/*
 * Plays one sitting of a seeded random player against the game on a virtual clock. Runner seeds
 * the player's dice and the game's own generator from gameSeed, sets up sound, records and a rise
 * count by dice, then loops, moving the clock to whichever comes first: the game's next armed
 * slot, the panels' Timer1 tick or the player's next action. After every pass or input it checks
 * the invariants against the previous look, follows plays as they start and end, and optionally
 * traces. Each replay the recorder finishes is written, read back and replayed headless before it
 * is kept.
 */
#include "sim/sitting.h"

#include <algorithm>
#include <limits>

#include "replay/key_codes.h"
#include "core/random.h"
#include "core/records.h"
#include "core/strip.h"
#include "core/virtual_platform.h"
#include "render/board_place.h"
#include "replay/player.h"
#include "replay/recorder.h"
#include "replay/replay_text.h"
#include "sim/board_text.h"
#include "sim/invariants.h"
#include "sim/linking_player.h"

namespace vh::sim {
namespace {

namespace key = replay::key;

constexpr int kMaxPlays = 3;
// fault keeps at most five lines a sitting.
constexpr std::size_t kMaxBroken = 5;
// A play the player has neither lost nor stopped in an hour of game time is
// stopped; a sitting that runs on for this many passes is itself a fault.
constexpr std::uint32_t kPlayLimitMs = 60u * 60u * 1000u;
constexpr std::uint64_t kPassLimit = 20'000'000;
constexpr std::uint32_t kTimer1Ms = 1000;

// Mixes all 64 bits of x; gameSeed applies it twice.
std::uint64_t splitmix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// Compares rows 0 to ROWS, so a difference in row 0 counts too.
bool sameBoard(const BoardCells& a, const BoardCells& b) {
    for (int r = 0; r <= ROWS; ++r)
        for (int c = 1; c <= COLS; ++c)
            if (a(r, c) != b(r, c)) return false;
    return true;
}

class Runner {
public:
    // All setup draws come from dice_ in a fixed order; moving or adding a draw changes every game
    // of every seed. The player's dice differ from the game's generator, so the two draw separate
    // streams.
    Runner(std::uint64_t seed, std::uint64_t number, std::FILE* trace)
        : dice_(gameSeed(seed, number) ^ 0x5EED), trace_(trace) {
        // Any tick count, so that some sittings run across its wrap.
        g_.clockTo(dice_.Next());
        g_.profile().setSound(chance(80));
        platform_.enabled[Menu::Start] = true;
        platform_.enabled[Menu::Pause] = false;
        platform_.enabled[Menu::Stop] = false;
        g_.rng.Seed(gameSeed(seed, number));
        // Records of an earlier game, and the rise count it left behind.
        if (chance(50)) storeRecords(g_.profile().records, 500LL * pick(40), pick(80), 5 + pick(8));
        else storeRecords(g_.profile().records, 0, 0, 0);
        // A rise count of 0 to 40, as left by an earlier game.
        g_.reopen(Carryover{.riseCount = pick(41)});
        skill_ = 1 + pick(5);
        // verifyReplay compares with the game's board when the recorder finishes, so it runs
        // before the replay is stored.
        recorder_.onFinished = [this](replay::Replay&& r) {
            verifyReplay(r);
            out_.replays.push_back(std::move(r));
        };
    }

    Sitting run() {
        last_ = lookAt(g_);
        start(chance(50));
        nextAct_ = g_.now() + gap();
        while (g_.inMainLoop()) {
            if (out_.passes > kPassLimit) {
                fault("the sitting never ended");
                break;
            }
            // Unsigned subtraction keeps the hour limit correct across a tick wrap.
            if (g_.inPlay() && g_.now() - playStart_ > kPlayLimitMs) stop();
            followTimer1();
            // Paused, nothing is armed and only the player moves the game on.
            long long wait = g_.msUntilDue();
            if (wait < 0 && g_.state().phase == Phase::Paused) wait = std::numeric_limits<std::uint32_t>::max();
            if (wait < 0) {
                fault("the main loop runs with no slot armed");
                break;
            }
            // Unsigned differences stay right across the wrap: with now at 0xFFFFFFF0 and nextAct_
            // at 5, untilAct is 21.
            const std::uint32_t untilAct = nextAct_ - g_.now();
            const std::uint32_t untilTimer =
                timer1On_ ? nextTimer1_ - g_.now() : std::numeric_limits<std::uint32_t>::max();
            // On ties a pass comes first, then Timer1, then the player; while paused no pass runs,
            // so the wait set above only defers to them.
            if (wait <= untilAct && wait <= untilTimer && g_.state().phase != Phase::Paused) {
                g_.clockTo(g_.now() + static_cast<std::uint32_t>(wait));
                g_.runPass();
                ++out_.passes;
                check("pass");
            } else if (untilTimer <= untilAct) {
                g_.clockTo(nextTimer1_);
                // The next tick counts from the scheduled one, not from now, so ticks do not
                // drift.
                nextTimer1_ += kTimer1Ms;
                input("Timer1", [&] { g_.panelTick(); });
            } else {
                g_.clockTo(nextAct_);
                act();
                nextAct_ = g_.now() + gap();
            }
        }
        // Finishes any play still under way, so its replay is verified and kept too.
        recorder_.finish();
        return std::move(out_);
    }

private:
    VirtualPlatform platform_;
    Game g_{platform_};
    // Every play is recorded, written, read back and replayed headless: it
    // must end the same way on the same board.
    replay::Recorder recorder_{g_};
    GameRandom dice_;
    std::FILE* trace_;
    Sitting out_;
    // The look after the last pass or input, the "before" of the next check.
    Look last_;
    Play play_;
    std::uint32_t playStart_ = 0;
    std::uint32_t nextAct_ = 0, nextTimer1_ = 0;
    bool timer1On_ = false;
    int skill_ = 0;  // of five actions, how many look for a link first
    // Plan cache: findLinkingSwap runs again only when the board differs from planBoard_.
    BoardCells planBoard_{};
    bool planFound_ = false;
    int planCol_ = 0, planRow_ = 0;

    // A draw from 0 to n - 1; n must be positive.
    int pick(int n) { return static_cast<int>(dice_.Next() % static_cast<std::uint32_t>(n)); }
    bool chance(int percent) { return pick(100) < percent; }
    // Moments between the player's actions: mostly quick, sometimes a pause.
    std::uint32_t gap() { return chance(90) ? 15 + pick(300) : 300 + pick(3000); }

    bool enabled(Menu m) { return platform_.enabled[m]; }

    // When the panel timer turns on, its first tick is a second away; while it stays on the
    // schedule runs on.
    void followTimer1() {
        if (platform_.panelTimer && !timer1On_) nextTimer1_ = g_.now() + kTimer1Ms;
        timer1On_ = platform_.panelTimer;
    }

    // Every input is traced, applied, counted and then checked against the previous look.
    template <class F>
    void input(const char* what, F&& f) {
        if (trace_) std::fprintf(trace_, "%10u input %s\n", g_.now(), what);
        f();
        ++out_.inputs;
        check(what);
    }

    // Codes LEFT to DOWN are named in the order Left, Up, Right, Down, so LEFT + 2 prints "Right".
    void key(int code, int shift) {
        static const char* names[] = {"Enter", "Space", "Left", "Up", "Right", "Down"};
        const char* name = code == key::ENTER   ? names[0]
                           : code == key::SPACE ? names[1]
                           : code >= key::LEFT && code <= key::DOWN ? names[2 + code - key::LEFT]
                                                                    : "other key";
        char what[64];
        std::snprintf(what, sizeof what, "key %s shift %d", name, shift);
        input(what, [&] {
            // A code and shift with no action still counts as an input and is checked.
            if (const std::optional<replay::KeyAction> a = replay::keyAction(code, shift)) g_.act(a->action, a->held);
        });
    }

    // Clicks that do not fit the moment are made too; the game ignores them.
    void start(bool byMenu) {
        // Asked by menu while Start is disabled, nothing is done and no input is counted.
        if (byMenu && enabled(Menu::Start)) input("menu START", [&] { g_.menuCommand(Menu::Start); });
        else if (!byMenu) input("strip start", [&] { g_.stripPressed(strip::MIDDLE.x + pick(strip::MIDDLE.w)); });
    }

    void stop() {
        // The strip stop is pressed only in play.
        if (chance(50) && enabled(Menu::Stop)) input("menu STOPG", [&] { g_.menuCommand(Menu::Stop); });
        else if (g_.inPlay()) input("strip stop", [&] { g_.stripPressed(strip::LEFT.x + pick(strip::LEFT.w)); });
    }

    void pause() {
        if (chance(50) && enabled(Menu::Pause)) input("menu PAUSEG", [&] { g_.menuCommand(Menu::Pause); });
        else input("strip pause", [&] { g_.stripPressed(strip::RIGHT.x + pick(strip::RIGHT.w)); });
    }

    void records() {
        input("records down", [&] { g_.recordsPressed(); });
        input("records up", [&] { g_.recordsReleased(); });
    }

    // A top-level menu opened and held: the game stands still meanwhile,
    // then an item may be chosen.
    void holdMenu() {
        const Menu top = chance(50) ? Menu::Game : Menu::Options;
        input(top == Menu::Game ? "menu GAME opened" : "menu OPTION opened", [&] { g_.menuCommand(top); });
        // The clock moves on with no pass, so the game stands still while the menu is held.
        g_.clockTo(g_.now() + static_cast<std::uint32_t>(pick(3000)));
        switch (pick(6)) {
            case 0: start(true); break;
            case 1: if (enabled(Menu::Pause)) pause(); break;
            case 2: if (chance(20) && enabled(Menu::Stop)) stop(); break;
            case 3: input("menu SE", [&] { g_.switchSound(); }); break;
            case 4:
                // The about box: modal, the game waits until it is closed.
                input("menu VERSION", [&] { g_.menuCommand(Menu::About); });
                g_.clockTo(g_.now() + static_cast<std::uint32_t>(pick(5000)));
                break;
            default: break;  // closed without a choice
        }
    }

    // The key toward a swap that makes a link, when the player sees one.
    bool plannedKey(int& code) {
        const GameState& s = g_.state();
        if (s.swap.active || s.link.pending || s.rise.active) return false;
        if (!sameBoard(planBoard_, s.board)) {
            planBoard_ = s.board;
            planFound_ = findLinkingSwap(s.board, planCol_, planRow_);
        }
        if (!planFound_) return false;
        // Pressed as the key that gives the move.
        code = replay::keyOf(actionToward(g_, planCol_, planRow_), Held::Nothing)->code;
        return true;
    }

    // Rolls 0..999 when not playing: paused, 20% pause again, then records, sound, a rare stop and
    // arrow keys, 60% nothing.
    void act() {
        if (g_.state().phase == Phase::Playing) return actPlaying();
        const int roll = pick(1000);
        if (g_.inPlay()) {  // paused
            if (roll < 200) pause();
            else if (roll < 250) records();
            else if (roll < 300) input("menu SE", [&] { g_.menuCommand(Menu::Sound); });
            else if (roll < 303) stop();
            else if (roll < 400) key(key::LEFT + pick(4), key::NO_SHIFT);
            return;
        }
        // Behind a curtain.
        if (roll < 20 && static_cast<int>(out_.plays.size()) < kMaxPlays) {
            if (g_.state().curtain.closing && g_.state().curtain.rows != 0) ++out_.restarts;
            start(chance(70));
        } else if (roll < 70) records();
        else if (roll < 90) input("menu SE", [&] { g_.menuCommand(Menu::Sound); });
        else if (roll < 170) key(pick(2) ? key::SPACE : key::LEFT + pick(4), pick(2));
        else if (roll < 190) input("strip pause", [&] { g_.stripPressed(strip::RIGHT.x); });
        else if (roll < 200) holdMenu();
    }

    void actPlaying() {
        int code = 0;
        // With skill 3, pick(5) < 3 holds 60% of the time and the planned key is pressed when one
        // exists.
        if (pick(5) < skill_ && plannedKey(code)) return key(code, key::NO_SHIFT);
        const int roll = pick(1000);
        if (roll < 400) key(key::LEFT + pick(4), key::NO_SHIFT);
        else if (roll < 540) key(key::SPACE, key::NO_SHIFT);
        else if (roll < 620) key(pick(2) ? key::UP : key::DOWN, key::SHIFT);
        else if (roll < 640) key(key::ENTER, key::NO_SHIFT);
        else if (roll < 660) key(pick(3) == 0 ? key::ENTER : pick(2) ? key::LEFT : key::RIGHT, key::SHIFT);
        else if (roll < 675) key(pick(2) ? key::SPACE : key::LEFT + pick(4), 2 + pick(5));
        else if (roll < 690) key(pick(2) ? 65 : 0, pick(2));
        else if (roll < 720) records();
        else if (roll < 735) input("menu SE", [&] { g_.menuCommand(Menu::Sound); });
        else if (roll < 760) pause();
        else if (roll < 775) holdMenu();
        else if (roll < 776) {
            // A stop in one roll of 1000, then only one time in five.
            if (chance(20)) stop();
        } else if (roll < 790) start(chance(50));
    }

    // The replay must survive text and back unchanged, then replay headless to the same outcome
    // and the board the live game shows now.
    void verifyReplay(const replay::Replay& recorded) {
        const replay::ReadResult read = replay::fromText(replay::toText(recorded));
        if (read.status != replay::ReadStatus::Ok) return fault("the replay does not read back: " + read.problem);
        if (!(read.replay == recorded)) return fault("the replay reads back different");
        const replay::Played played = replay::playHeadless(read.replay);
        if (played.outcome != recorded.outcome)
            return fault("the replay ends " + (played.outcome ? replay::describe(*played.outcome) : "unfinished") +
                         ", the game " + replay::describe(*recorded.outcome));
        if (!sameBoard(played.board, g_.state().board)) fault("the replay ends on another board");
    }

    void fault(const std::string& what) {
        // Each line carries the virtual time of the fault.
        if (out_.broken.size() < kMaxBroken) out_.broken.push_back("t=" + std::to_string(g_.now()) + " " + what);
    }

    // notePlay and tracePass both read last_, so it is replaced only after them.
    void check(const char* after) {
        Look now = lookAt(g_);
        for (const std::string& rule : brokenInvariants(last_, now)) fault(std::string("after ") + after + ": " + rule);
        notePlay(now.state);
        if (trace_) tracePass(after, now);
        last_ = std::move(now);
    }

    // Follows the play under way and records it when it ends.
    void notePlay(const GameState& s) {
        const GameState& was = last_.state;
        if (s.inPlay() && !was.inPlay()) {
            play_ = Play{};
            playStart_ = g_.now();
        }
        if (s.inPlay()) play_.fastestDelay = std::min(play_.fastestDelay, static_cast<int>(s.rise.delay));
        if (!s.inPlay() && was.inPlay()) {
            play_.score = s.panels.score;
            play_.pieces = s.panels.pieces;
            play_.longest = s.panels.longest;
            play_.ending = replay::endingOf(s);
            out_.plays.push_back(play_);
        }
    }

    void tracePass(const char* after, const Look& now) {
        const GameState& s = now.state;
        // Pass lines only after passes; a board line after any step that changed the board.
        if (std::string(after) == "pass") {
            std::string armed;
            for (int t = 1; t <= SLOTS; ++t)
                if (s.timers.on(t)) armed += std::to_string(t) + (t < SLOTS ? " " : "");
            std::fprintf(trace_,
                         "%10u pass armed[%s] cursor %d,%d rise %d/%d scroll %d build %d link %d clear %d "
                         "score %d pieces %d\n",
                         g_.now(), armed.c_str(), s.cursor.row, s.cursor.col, s.rise.count, s.rise.delay,
                         scrollY(s), s.rise.buildLeft, s.link.pending ? 1 : 0, s.link.clearTick, s.score.total,
                         s.score.pieces);
        }
        if (!sameBoard(s.board, last_.state.board)) {
            std::fprintf(trace_, "%10u board %s\n", g_.now(), boardText(s.board, 0).c_str());
        }
    }
};

}  // namespace

// Each game number of a run gets its own seed, the same for the same seed and number.
std::uint64_t gameSeed(std::uint64_t seed, std::uint64_t number) { return splitmix(splitmix(seed) ^ number); }

Sitting playSitting(std::uint64_t seed, std::uint64_t number, std::FILE* trace) {
    return Runner(seed, number, trace).run();
}

}  // namespace vh::sim
