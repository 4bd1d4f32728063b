// The player's actions on the board: the cursor, the swap of its two cells,
// the hurry, and the two swap animations.

#include "core/game.h"

namespace vh {

void Game::act(Action action, Held held) {
    EntryScope entry(*this, Input{Input::Kind::Act, static_cast<int>(action), static_cast<int>(held)});
    switch (action) {
        case Action::Start:
            if (!inPlay()) startGame();  // during a closing curtain, a new game at once
            return;
        case Action::PauseOrResume:
            pauseOrResume();
            return;
        case Action::Stop:
            // Even during the opening curtain: a replay cut short there stops.
            if (phase != Phase::Idle && phase != Phase::Closing) endGame(EndCause::Stopped);
            return;
        case Action::SwitchPanels:
            recordsPressed();
            recordsReleased();
            return;
        default:
            break;
    }
    if (phase != Phase::Playing) return;
    const bool follows = action == Action::SwapFollowUp || action == Action::SwapFollowDown;
    // While a swap that follows runs, nothing given with the follow key held is taken.
    if ((follows || held == Held::FollowKey) && swap.carrying) return;
    if (!follows) {
        perform(action);
        return;
    }
    // The cursor in the top row cannot follow a cell up while a row rises.
    if (cursor.row == 1 && rise.active) return;
    swap.carryDown = action == Action::SwapFollowDown;
    swap.carrying = true;
    perform(Action::Swap);
    // A refused swap (another still animating) starts no carry, and the
    // carry flag must not stay set: the next plain swap would then move the
    // cursor after it, and moves and hurries with the follow key held would
    // be refused until then.
    if (!timers.on(T_CARRY)) swap.carrying = false;
}

void Game::perform(Action action) {
    auto moveSound = [this] { playShortSound(se::MOVE); };
    switch (action) {
        case Action::Hurry:
            if (rise.scrolling || (swap.row == 1 && swap.active)) return;
            if (link.clearTick != 0) link.clearTick = rules_.linkBlinkTicks;  // the link clears on its next tick
            // The row blink ends.
            if (timers.on(T_BLINK) && rise.blinkFrame < rules_.rowBlinkFrames) rise.blinkFrame = rules_.rowBlinkFrames;
            rise.count = rise.delay;  // the next rise starts now
            return;
        case Action::MoveLeft:
            if (cursor.col == 1) return;
            moveSound();
            cursor.col -= 1;
            break;
        case Action::MoveRight:
            if (cursor.col == COLS) return;
            moveSound();
            cursor.col += 1;
            break;
        case Action::MoveUp:
            if (cursor.row == 1) return;
            // From row 2 during a rise the cursor stays, but the frame is drawn.
            if (!(cursor.row == 2 && rise.active)) {
                moveSound();
                cursor.row -= 1;
            }
            break;
        case Action::MoveDown:
            if (cursor.row == ROWS - 1) return;
            // The cursor cannot cover the bottom row while a new row is built or slides in.
            if (cursor.row == ROWS - 2 && rise.buildLeft != 0) return;
            moveSound();
            cursor.row += 1;
            break;
        case Action::Swap:
        case Action::SwapFollowUp:
        case Action::SwapFollowDown:
            if (!swapCells()) return;
            tell(event::Swapped{swap.col, swap.row, swap.carrying});
            return;
        default:  // not on the board
            return;
    }
    tell(event::CursorMoved{cursor.col, cursor.row});
}

bool Game::swapCells() {
    const int r = cursor.row, c = cursor.col;

    if (link.cells(r, c) + link.cells(r + 1, c) != 0) {
        // A blinking link cell keeps its piece; what is swapped onto it
        // floats above it in floating until the clear.
        if (swap.frame != 0) return false;
        playShortSound(se::CHANGE);
        auto take = [&](int row) -> Code {
            if (link.cells(row, c) != CELL_NONE) {
                const Code v = floating(row, c) != CELL_NONE ? floating(row, c) : CELL_EMPTY;
                floating(row, c) = CELL_NONE;
                return v;
            }
            const Code v = board(row, c);
            board(row, c) = CELL_EMPTY;
            return v;
        };
        auto put = [&](int row, Code v) {
            if (link.cells(row, c) != CELL_NONE) {
                if (isPiece(v)) floating(row, c) = v;
                return;
            }
            board(row, c) = v;
        };
        swap.held(2) = take(r + 1);
        swap.held(1) = take(r);
        put(r, swap.held(2));
        put(r + 1, swap.held(1));
    } else {
        if (swap.active) return false;
        playShortSound(se::CHANGE);
        swap.held(1) = board(r, c);
        swap.held(2) = board(r + 1, c);
        board(r, c) = swap.held(2);
        board(r + 1, c) = swap.held(1);
    }

    // The cells hold their new values already; the animation only shows them moving.
    swap.active = true;
    if (r == ROWS - 1) rise.blinkMask(c) = false;  // the swapped bottom cell leaves the row blink
    swap.col = c;
    swap.row = r;
    arm(swap.carrying ? T_CARRY : T_SWAP);
    return true;
}

void Game::swapStep(int slot) {
    swap.frame += 1;
    tell(event::SwapMoved{swap.frame});
    if (swap.frame != 5) return;
    disarm(slot);
    swap.active = false;
    swap.frame = 0;
    link.cause = LinkCause::Swap;
    checkLinks();
    if (slot != T_CARRY) return;
    // The cursor follows the moved cell by the ordinary move rules.
    perform(swap.carryDown ? Action::MoveDown : Action::MoveUp);
    swap.carrying = false;
}

}  // namespace vh
