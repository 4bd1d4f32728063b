// The life of one game: the start with its opening curtain, the pause, the
// end with its records and its closing curtain.

#include <string>

#include "core/game.h"

namespace vh {

void Game::attach(View* view) { view_ = view ? view : &noView_; }

void Game::windowOpened() {
    view_->idle();
    TOTAL_SCORE = PANELS = POINTS = LINKED = GAME_MAX = 0;
    platform.setMenuEnabled(Menu::Pause, false);
    platform.setMenuEnabled(Menu::Stop, false);
    QUIT_LOOP = 0;
}

void Game::windowClosing() {
    playEffect(APP_DIR, SoundAction::Stop);
    QUIT_LOOP = 1;
}

void Game::startGame() {
    if (observer) observer->gameStarting(*this);
    playEffect(APP_DIR + se::CLICK, SoundAction::Play);

    CUR_X = 50;
    CUR_Y = 60;
    CUR_COL = 3;
    CUR_ROW = 5;

    view_->button(Button::StartDown);
    // A start that cuts short the closing curtain of a stop skips the step
    // that releases the stop button; release it here, or it would stay held
    // down through the whole new game. The curtain still being armed is what
    // counts: after its tenth step CURTAIN_Y is already 0 while the last
    // step, the one that releases the button, is still to come.
    if (CURTAIN_CLOSE == 1 && TM_ON(T_CURTAIN) && END_MODE == EndMode::Stopped)
        view_->button(Button::StopUp);

    // The fresh board is drawn off screen only; the old image stays on the
    // screen until the curtain passes over it.
    view_->freshBoard();

    platform.setMenuEnabled(Menu::Start, false);

    for (int r = 0; r <= ROWS; ++r)
        for (int c = 1; c <= COLS; ++c) BOARD(r, c) = CELL_EMPTY;
    OVER.fill(CELL_NONE);
    // A game stopped or lost while its link blinked leaves that link behind;
    // kept, it would make the new game's empty cells act as linked ones, and
    // a piece swapped onto one would float there instead of moving.
    LINK.fill(CELL_NONE);
    ENDS.fill(0);
    EMPTY_RUN.fill(0);

    // TOTAL_SCORE, PANELS, POINTS, LINKED and GAME_MAX are zero already, from
    // the Load handler or the last endGame. RISE_COUNT carries over from the
    // last game on purpose: a game that ended just before a rise makes the
    // next game's first rise come early.
    RISE_DELAY = 40;
    CLEAR_TICKS = 150;
    CLEARS = 0;
    SCORE_CAPPED = 0;
    DISP_PANELS = 0;
    DISP_MAX = 0;
    DISP_SCORE = 0;
    RISING = 0;
    SCROLL_Y = 0;
    BUILD_LEFT = 0;
    SCROLLING = 0;
    SWAPPING = 0;
    SWAP_FRAME_NO = 0;
    CLEAR_TICK = 0;
    LINK_PENDING = 0;
    CARRYING = 0;
    END_MODE = EndMode::None;
    JINGLE_ON = 0;
    SHOW_RECORDS = 0;

    showPanels();

    CURTAIN_CLOSE = 0;
    CURTAIN_Y = 15;

    for (int s = 1; s <= SLOTS; ++s) TM_INT(s) = slotInterval(s);

    // Switched on alone: TM_LAST is old, so the first strip comes on the
    // first pass. During a closing curtain this turns it into an opening one.
    TM_ON(T_CURTAIN) = true;

    // The game runs on the passes of the main loop from here on.
    enterMainLoop();
}

void Game::curtainStep() {
    if (CURTAIN_CLOSE == 0) {
        // Opening: the fresh board is revealed top to bottom, one row a step.
        view_->curtainStep();
        if (CURTAIN_Y == BOARD_H) {
            CURTAIN_Y = 0;
            handOver(T_CURTAIN, T_RISE);
            platform.setMenuEnabled(Menu::Pause, true);
            platform.setMenuEnabled(Menu::Stop, true);
            ENDING = 0;
            PLAYING = 1;
            view_->button(Button::PauseReady);
        } else {
            CURTAIN_Y += CELL_H;
        }
        return;
    }

    // Closing: bottom to top, eleven steps; the first strip lies below the
    // board and shows nothing.
    playEffect(APP_DIR + se::GAMEOVER, SoundAction::Play);
    view_->curtainStep();
    if (CURTAIN_Y != 0) {
        CURTAIN_Y -= CELL_H;
        return;
    }

    if (END_MODE == EndMode::Lost) {
        view_->endLabel();
    } else {
        playEffect(APP_DIR + se::CLICK, SoundAction::Play);
        view_->button(Button::StopUp);
    }
    disarm(T_CURTAIN);
    leaveMainLoop();
}

void Game::endGame(EndCause cause) {
    ENDING = 1;
    END_MODE = cause == EndCause::Stopped ? EndMode::Stopped : EndMode::Lost;

    // The capping clear has just drawn the panels itself.
    if (SCORE_CAPPED == 0) {
        SHOW_RECORDS = 0;
        showPanels();  // PLAYING is still 1: the last take-over of the game's values
    }

    settleRecords(RecordsMoment::End);

    TOTAL_SCORE = 0;
    PANELS = 0;
    POINTS = 0;
    LINKED = 0;
    GAME_MAX = 0;

    playEffect(APP_DIR + se::CLICK, SoundAction::Play);

    view_->button(Button::StartUp);
    view_->button(Button::PauseOff);
    if (END_MODE == EndMode::Stopped) view_->button(Button::StopDown);

    if (END_MODE == EndMode::Lost) {
        // A lost game shows its board inverted, without cursor or overlay.
        view_->lostBoard();
    } else if (PAUSED == 1) {
        // Stopped while paused: the board as it was when the pause began.
        view_->boardShownAgain();
    }

    platform.setMenuEnabled(Menu::Start, true);
    platform.setMenuEnabled(Menu::Pause, false);
    platform.setMenuChecked(Menu::Pause, false);
    platform.setMenuEnabled(Menu::Stop, false);

    for (int s = 1; s < T_CURTAIN; ++s) disarm(s);  // all but the curtain

    LINK_PENDING = 0;
    PLAYING = 0;
    PAUSED = 0;
    FLOAT_PHASE = 0;
    FLOAT_COUNT = 0;

    CURTAIN_CLOSE = 1;
    CURTAIN_Y = BOARD_H;
    TM_ON(T_CURTAIN) = true;  // TM_LAST is old: the first step comes on the next examination
}

void Game::applyPause() {
    playEffect(APP_DIR + se::CLICK, SoundAction::Play);
    if (PAUSED == 1) {
        for (int s = 1; s <= SLOTS; ++s) {
            SAVED_ON(s) = TM_ON(s);
            disarm(s);
        }
        // The board is hidden under empty cells and the label while paused.
        view_->boardHidden();
        view_->button(Button::PauseLit);
        platform.setMenuChecked(Menu::Pause, true);
        return;
    }

    // The pause click cut the link's jingle; it starts again from the top.
    if (LINK_PENDING == 1) playJingle();
    view_->boardShownAgain();
    view_->button(Button::PauseReady);
    platform.setMenuChecked(Menu::Pause, false);
    // TM_LAST is left alone: a slot whose time passed during the pause fires
    // on the first pass after it.
    for (int s = 1; s <= SLOTS; ++s) TM_ON(s) = SAVED_ON(s);
}

}  // namespace vh
