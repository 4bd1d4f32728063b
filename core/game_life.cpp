// The life of one game: the start with its opening curtain, the pause, the
// end with its records and its closing curtain.

#include <string>
#include <utility>

#include "core/game.h"
#include "core/scoring.h"

namespace vh {

void Game::windowOpened() {
    score.total = score.pieces = score.points = link.length = score.longest = 0;
    platform.setMenuEnabled(Menu::Pause, false);
    platform.setMenuEnabled(Menu::Stop, false);
    quitLoop = false;
    tell(event::Opened{});
}

void Game::reopen(const Carryover& left) {
    static_cast<GameState&>(*this) = GameState{};
    timeSlotsByRules();
    leaveMainLoop();
    windowOpened();
    takeOver(left);
}

void Game::takeOver(const Carryover& left) {
    rise.count = left.riseCount;
    timers.last(T_CURTAIN) = left.curtainLast;
    rise.blinkFrame = left.blinkFrame;
}

void Game::windowClosing() {
    playEffect("", SoundAction::Stop);
    quitLoop = true;
}

void Game::startGame() {
    if (observer) observer->gameStarting(*this);
    kind_ = std::exchange(nextKind_, GameKind{});
    if (kind_.daily) {
        // The day's challenge: the same start for everyone who plays that day.
        rng.setState(dailyGenerator(*kind_.daily));
        takeOver(Carryover{});
    }
    playEffect(se::CLICK, SoundAction::Play);

    cursor.col = 3;
    cursor.row = 5;

    platform.setMenuEnabled(Menu::Start, false);

    for (int r = 0; r <= ROWS; ++r)
        for (int c = 1; c <= COLS; ++c) board(r, c) = CELL_EMPTY;
    floating.fill(CELL_NONE);
    // A game stopped or lost while its link blinked leaves that link behind;
    // kept, it would make the new game's empty cells act as linked ones, and
    // a piece swapped onto one would float there instead of moving.
    link.cells.fill(CELL_NONE);
    link.ends.fill(0);
    rise.emptyRun.fill(0);

    // The score, its pieces and points, the link's length and the longest
    // link are zero already, from the window opening or the last endGame.
    // rise.count carries over from the last game on purpose: a game that
    // ended just before a rise makes the next game's first rise come early.
    rules_ = nextRules_;
    rise.delay = rules_.slowestPace();
    score.clears = 0;
    score.capped = false;
    panels.pieces = 0;
    panels.longest = 0;
    panels.score = 0;
    rise.active = false;
    rise.scrolled = 0;
    rise.buildLeft = 0;
    rise.scrolling = false;
    swap.active = false;
    swap.frame = 0;
    link.clearTick = 0;
    link.pending = false;
    swap.carrying = false;
    endMode = EndMode::None;
    jingleOn = false;
    panels.showRecords = false;

    showPanels();

    curtain.closing = false;
    curtain.rows = 1;

    timeSlotsByRules();

    // Switched on alone: timers.last is old, so the first strip comes on the
    // first pass. During a closing curtain this turns it into an opening one.
    switchOn(T_CURTAIN);
    phase = Phase::Opening;

    // The game runs on the passes of the main loop from here on.
    enterMainLoop();
    tell(event::Started{});
}

void Game::curtainStep() {
    if (!curtain.closing) {
        // Opening: the fresh board is revealed top to bottom, one row a step.
        tell(event::CurtainMoved{});
        if (curtain.rows == ROWS) {
            curtain.rows = 0;
            handOver(T_CURTAIN, T_RISE);
            platform.setMenuEnabled(Menu::Pause, true);
            platform.setMenuEnabled(Menu::Stop, true);
            phase = Phase::Playing;
            tell(event::InPlay{});
        } else {
            curtain.rows += 1;
        }
        return;
    }

    // Closing: bottom to top, eleven steps; the first strip lies below the
    // board and shows nothing.
    playEffect(se::GAMEOVER, SoundAction::Play);
    tell(event::CurtainMoved{});
    if (curtain.rows != 0) {
        curtain.rows -= 1;
        return;
    }

    if (endMode == EndMode::Stopped) playEffect(se::CLICK, SoundAction::Play);
    disarm(T_CURTAIN);
    phase = Phase::Idle;
    leaveMainLoop();
    tell(event::Closed{});
}

void Game::endGame(EndCause cause) {
    endMode = cause == EndCause::Stopped ? EndMode::Stopped : EndMode::Lost;

    // The capping clear has just drawn the panels itself.
    if (!score.capped) {
        panels.showRecords = false;
        showPanels();  // still in play: the last take-over of the game's values
    }
    phase = Phase::Closing;

    settleRecords(RecordsMoment::End);
    tell(event::Ended{endMode == EndMode::Stopped, score.capped, score.total, score.pieces, score.longest});

    score.total = 0;
    score.pieces = 0;
    score.points = 0;
    link.length = 0;
    score.longest = 0;

    playEffect(se::CLICK, SoundAction::Play);

    platform.setMenuEnabled(Menu::Start, true);
    platform.setMenuEnabled(Menu::Pause, false);
    platform.setMenuChecked(Menu::Pause, false);
    platform.setMenuEnabled(Menu::Stop, false);

    for (int s = 1; s < T_CURTAIN; ++s) disarm(s);  // all but the curtain

    link.pending = false;
    labels.phase = LabelPhase::Blink;
    labels.count = 0;

    curtain.closing = true;
    curtain.rows = ROWS;
    switchOn(T_CURTAIN);  // timers.last is old: the first step comes on the next examination
}

void Game::applyPause() {
    playEffect(se::CLICK, SoundAction::Play);
    if (phase == Phase::Paused) {
        for (int s = 1; s <= SLOTS; ++s) {
            timers.saved(s) = timers.on(s);
            disarm(s);
        }
        platform.setMenuChecked(Menu::Pause, true);
        tell(event::Paused{});
        return;
    }

    // The pause click cut the link's jingle; it starts again from the top.
    if (link.pending) playJingle();
    platform.setMenuChecked(Menu::Pause, false);
    // timers.last is left alone: a slot whose time passed during the pause fires
    // on the first pass after it.
    for (int s = 1; s <= SLOTS; ++s) timers.on(s) = timers.saved(s);
    tell(event::Resumed{});
}

}  // namespace vh
