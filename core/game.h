#pragma once
// The game: the state of play and the procedures of the rules. Each
// procedure is defined in the file of the subsystem that owns it. The game
// draws nothing: it tells its listeners what happened, and a presenter
// draws that.

#include <functional>
#include <vector>
#include <string>

#include "core/action.h"
#include "core/game_events.h"
#include "core/game_kind.h"
#include "core/game_observer.h"
#include "core/game_state.h"
#include "core/platform.h"
#include "core/profile.h"
#include "core/random.h"
#include "core/rules.h"
#include "core/slots.h"
#include "core/sound.h"
#include "core/tooltip.h"

namespace vh {

enum class EndCause { Lost, Stopped };

class Game : private GameState {
public:
    explicit Game(Platform& platform);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The state of play, for reading: the rules alone change it.
    const GameState& state() const { return *this; }
    using GameState::inPlay;
    // The game's generator. The desktop seeds it from the clock; a headless
    // run seeds it itself, so a game replays from its seed and its inputs.
    GameRandom rng;
    // Told of every input and every pass before it acts and after (the
    // replay recorder); none by default.
    GameObserver* observer = nullptr;

    // --- Sound (core/sound.cpp) ---------------------------------------------
    // The about box has closed (every way of closing it).
    void aboutBoxClosed();

    // Click of menu SE: switches the profile's sound, shows it on the menu's
    // check mark, and starts or stops the jingle of a pending link.
    void switchSound();

    // --- Events out ----------------------------------------------------------------
    // Listeners hear every event from here on, in the order they came; each
    // must stay until it is taken off.
    void listen(GameListener& listener) { listeners_.push_back(&listener); }
    void unlisten(GameListener& listener) { std::erase(listeners_, &listener); }

    // --- The player's things ------------------------------------------------------
    // The records and the sound switch the game reads and settles: its own
    // (empty, sound off) until it is given one, which must outlive its use.
    // Giving one shows its sound switch on the menu.
    Profile& profile() { return *profile_; }
    const Profile& profile() const { return *profile_; }
    void useProfile(Profile& profile);

    // --- The rules' numbers ------------------------------------------------------
    // Those of the game under way; setRules gives the next game started others.
    const Rules& rules() const { return rules_; }
    void setRules(const Rules& rules) { nextRules_ = rules; }
    const Rules& nextRules() const { return nextRules_; }

    // --- The sort of game ----------------------------------------------------
    // Of the game under way; setKind makes the next start, and that start
    // alone, begin a game of this sort (the day's challenge, practice).
    const GameKind& kind() const { return kind_; }
    void setKind(const GameKind& kind) { nextKind_ = kind; }
    const GameKind& nextKind() const { return nextKind_; }

    // --- The game's clock ----------------------------------------------------
    // Milliseconds, wrapping after 2^32; only differences count. It moves
    // only when the game's driver hands it a new reading (the window from
    // the wall clock, a replay from its events, the simulator and the tests
    // by hand), and it stands still through every entry point.
    void clockTo(std::uint32_t ms) { now_ = ms; }
    std::uint32_t now() const { return now_; }

    // --- Main loop and timer slots (core/main_loop.cpp, core/slots.h) --------
    // MAIN runs from the start of a game until the last step of its closing
    // curtain, or until the window closes. Between games no pass runs.
    bool inMainLoop() const { return inMain_; }
    // One pass: the window's closing, then the slots due (core/slots.h).
    // False when the loop has ended and no further pass may run.
    bool runPass();
    // The action of slot s now, as a pass would fire it: the rules' tests
    // step a swap, a blink or a rise frame by frame through it.
    void fireSlot(int s);
    // Milliseconds until the earliest armed slot is due: 0 when one is due
    // already, -1 when none is armed or MAIN does not run.
    long long msUntilDue();

private:
    friend class EntryScope;
    Platform& platform;
    bool inMain_ = false;  // MAIN runs
    Slots slots_{timers};
    // The slots as the rules' steps use them: arm, disarm, and from one to another.
    void arm(int s);
    void disarm(int s);
    void switchOn(int s) { slots_.switchOn(s); }
    void enterMainLoop();
    void leaveMainLoop();
    std::uint32_t now_ = 0;
    Rules rules_;
    Rules nextRules_;
    GameKind kind_;
    GameKind nextKind_;
    // What a game takes over from the games before it, set anew.
    void takeOver(const Carryover& left);
    Profile ownProfile_;
    Profile* profile_ = &ownProfile_;
    std::vector<GameListener*> listeners_;
    // Tells every listener what just happened.
    void tell(const GameEvent& event) {
        for (GameListener* l : listeners_) l->happened(event);
    }

    int entryDepth_ = 0;   // entry points under way, one within another

public:
    // --- Game life (core/game_life.cpp) ---------------------------------------
    // What the next game started takes over from the games before it.
    Carryover carryover() const { return {rise.count, timers.last(T_CURTAIN), rise.blinkFrame}; }
    // Back to a window that has just opened, no game played, no pass to run,
    // with what an earlier game left behind (a replay's start).
    void reopen(const Carryover& left);
    // The window has opened: the idle look, no score, pause and stop
    // unavailable. It has closed: the sound stops and no pass runs again.
    void windowOpened();
    void windowClosing();

    // A game goes on from the board given, row 0 included, which the screen
    // lays anew: positions set up by hand (the tests' and the benchmarks').
    // The recorder is not told: such a game does not replay.
    void layBoard(const BoardCells& cells) {
        board = cells;
        tell(event::BoardLaid{});
    }

    // --- The player's actions and swapping (core/keys.cpp) --------------------
    // The player's action: on the board, refused but while a game is played;
    // on the game as a whole (start, pause, stop, the panels), by its own rule.
    void act(Action action, Held held = Held::Nothing);

    // --- Link detection (core/links.cpp) --------------------------------------
    // The search with its effects, as a swap's last frame, a new row's last
    // blink and a clear run it; public for its benchmark.
    void checkLinks();
    // Runs of checkLinks so far: the simulator checks link.cells against link.ends
    // right after each, before a rise moves link.cells without link.ends.
    std::uint64_t linkSearches() const { return linkSearches_; }

    // --- Controls and menus (core/controls.cpp) -------------------------------
    // Mouse on the control strip and the records button, and the menu
    // commands that need no window.
    void stripPressed(int x);
    void recordsPressed();
    void recordsReleased();
    void menuCommand(Menu item);  // every item but VERSION's dialog, which the window opens
    // The tooltip of a control with the pointer at x.
    Tip tooltip(Control control, int x) const;

    // --- Panels (core/panels.cpp) --------------------------------------------
    // The pieces panel's alternation on every tick of the panel timer.
    void panelTick();

private:
    // --- Steps of the rules that only the rules take --------------------------
    void handOver(int s, int t);  // disarms s and arms t
    std::uint64_t linkSearches_ = 0;
    // The actions of the rise's slots (core/rising.cpp).
    void riseTick();
    void scrollStep();
    void buildStep();
    void slideStep();
    void rowBlinkStep();
    // The link's blink and clear, and the labels' hold after it (core/clearing.cpp).
    void clearStep();
    void labelHoldStep();
    // The panels take over this game's values (or show the records) and are shown.
    void showPanels();
    // Every sound of the game goes through here: a file of se::, or "" to
    // stop whatever plays; nothing plays while the sound switch is off.
    void playEffect(const char* file, SoundAction action);
    // A sound file of se:: that gives way to the link's jingle: it stays
    // silent while the jingle sounds.
    void playShortSound(const char* file);
    // The link's jingle from its start, and its end. Every start and stop of
    // the jingle goes through these, but the sound switch's own stop.
    void playJingle();
    void stopJingle();
    // startGame resets the game, arms the opening curtain, enters MAIN and
    // tells Started (on which the fresh board is drawn off screen); it
    // returns at once and the game runs on the passes of the main loop. A
    // start during a closing curtain simply restarts. Every end of a game
    // comes to endGame: lost (a piece over the top, the score capped) or
    // stopped by the player; it settles the records and arms the closing
    // curtain. applyPause follows the phase after pauseOrResume has flipped
    // it between playing and paused.
    void startGame();
    void endGame(EndCause cause);
    void applyPause();
    // The action of T_CURTAIN: one strip of the opening or closing curtain.
    void curtainStep();
    // Does one action: a move, a swap or the hurry.
    void perform(Action action);
    // The swap: exchanges the cursor's two cells (or floats a value over a
    // blinking link cell) and starts the animation; false when refused.
    bool swapCells();
    // The action of T_SWAP or T_CARRY (slot): one frame of the swap; after
    // the fifth, link detection, and for T_CARRY the cursor follows.
    void swapStep(int slot);
    // score.points onto score.total, up to the cap.
    void addPoints();
    // The strip's pause button and the menu's pause: a game in play pauses,
    // a paused one goes on.
    void pauseOrResume();
    // The records follow this game's score, pieces and longest link.
    enum class RecordsMoment { Play, End };
    void settleRecords(RecordsMoment moment);
    // Each slot's interval, from the rules of the game under way.
    void timeSlotsByRules();
};

// Marks an entry point from its start to its end, so the observer hears of
// the outermost one only.
class EntryScope {
public:
    EntryScope(Game& game, const Input& input) : game_(game), outer_(game.entryDepth_++ == 0) {
        if (outer_ && game_.observer) game_.observer->entering(game_, input);
    }
    ~EntryScope() {
        --game_.entryDepth_;
        if (outer_ && game_.observer) game_.observer->left(game_, acted);
    }
    EntryScope(const EntryScope&) = delete;
    EntryScope& operator=(const EntryScope&) = delete;
    bool acted = true;  // false for a pass that fired no slot

private:
    Game& game_;
    bool outer_;
};

}  // namespace vh
