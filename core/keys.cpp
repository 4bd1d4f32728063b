// The keyboard: the cursor, the swap of its two cells, Enter's hurry, and the
// two swap animations.

#include "core/keys.h"
#include "core/game.h"

namespace vh {

void Game::keyDown(int code, int shift) {
    EntryScope entry(*this, Input{Input::Kind::Key, code, shift});
    if (PLAYING != 1 || ENDING == 1 || PAUSED == 1) return;
    if (shift == key::NO_SHIFT) {
        keyAction(code);
        return;
    }
    if (shift != key::SHIFT || CARRYING == 1) return;
    switch (code) {
        case key::ENTER:
        case key::LEFT:
        case key::RIGHT:
            keyAction(code);
            break;
        case key::UP:
        case key::DOWN:
            // The cursor in the top row cannot follow a cell up while a row rises.
            if (CUR_ROW == 1 && RISING == 1) return;
            CARRY_DOWN = code == key::DOWN ? 1 : 0;
            CARRYING = 1;
            keyAction(key::SPACE);
            // A refused swap (another still animating) starts no carry, and
            // the carry flag must not stay set: the next plain Space would
            // then move the cursor after its swap, and Shift+Left,
            // Shift+Right and Shift+Enter would be ignored until then.
            if (!TM_ON(T_CARRY)) CARRYING = 0;
            break;
        default: break;
    }
}

void Game::keyAction(int code) {
    auto moveSound = [this] { playShortSound(se::MOVE); };
    switch (code) {
        case key::ENTER:
            if (SCROLLING == 1 || (SWAP_ROW == 1 && SWAPPING == 1)) return;
            if (CLEAR_TICK != 0) CLEAR_TICK = CLEAR_TICKS;                   // the link clears on its next tick
            if (TM_ON(T_BLINK) && BLINK_FRAME <= 27) BLINK_FRAME = 28;  // the row blink ends
            RISE_COUNT = RISE_DELAY;                                          // the next rise starts now
            return;
        case key::LEFT:
            if (CUR_COL == 1) return;
            moveSound();
            CUR_COL -= 1;
            CUR_X -= CELL_W;
            break;
        case key::RIGHT:
            if (CUR_COL == COLS) return;
            moveSound();
            CUR_COL += 1;
            CUR_X += CELL_W;
            break;
        case key::UP:
            if (CUR_ROW == 1) return;
            // From row 2 during a rise the cursor stays, but the frame is drawn.
            if (!(CUR_ROW == 2 && RISING == 1)) {
                moveSound();
                CUR_ROW -= 1;
                CUR_Y -= CELL_H;
            }
            break;
        case key::DOWN:
            if (CUR_ROW == ROWS - 1) return;
            // The cursor cannot cover the bottom row while a new row is built or slides in.
            if (CUR_ROW == ROWS - 2 && BUILD_LEFT != 0) return;
            moveSound();
            if (CUR_ROW == 1) {
                // The top-row cursor did not scroll with the board; it joins it now.
                CUR_ROW = 2;
                CUR_Y = CUR_Y - SCROLL_Y + CELL_H;
            } else {
                CUR_ROW += 1;
                CUR_Y += CELL_H;
            }
            break;
        case key::SPACE:
            if (!swapCells()) return;
            break;
        default: break;
    }
    view_->frame(Frame::Move);
}

bool Game::swapCells() {
    const int r = CUR_ROW, c = CUR_COL, x = CUR_X;
    auto draw = [this, x](Code v, int y) { view_->cellLaid(x, y, v); };

    if (LINK(r, c) + LINK(r + 1, c) != 0) {
        // A blinking link cell keeps its piece; what is swapped onto it
        // floats above it in OVER until the clear.
        if (SWAP_FRAME_NO != 0) return false;
        playShortSound(se::CHANGE);
        // The cells' places on the background layer, which scrolls during a rise.
        const int upperY = cellY(r) - SCROLL_Y, lowerY = cellY(r + 1) - SCROLL_Y;
        auto take = [&](int row, int y) -> Code {
            if (LINK(row, c) != CELL_NONE) {
                const Code v = OVER(row, c) != CELL_NONE ? OVER(row, c) : CELL_EMPTY;
                OVER(row, c) = CELL_NONE;
                return v;
            }
            const Code v = BOARD(row, c);
            draw(CELL_EMPTY, y);
            BOARD(row, c) = CELL_EMPTY;
            return v;
        };
        auto put = [&](int row, int y, Code v) {
            if (LINK(row, c) != CELL_NONE) {
                if (isPiece(v)) OVER(row, c) = v;
                return;
            }
            BOARD(row, c) = v;
            draw(v, y);
        };
        SWAP_HOLD(2) = take(r + 1, lowerY);
        SWAP_HOLD(1) = take(r, upperY);
        put(r, upperY, SWAP_HOLD(2));
        put(r + 1, lowerY, SWAP_HOLD(1));
    } else {
        if (SWAPPING != 0) return false;
        playShortSound(se::CHANGE);
        // The cursor in row 1 does not scroll; the cells under it do.
        const int upperY = r == 1 ? CUR_Y - SCROLL_Y : CUR_Y;
        draw(BOARD(r + 1, c), upperY);
        draw(BOARD(r, c), upperY + CELL_H);
        SWAP_HOLD(1) = BOARD(r, c);
        SWAP_HOLD(2) = BOARD(r + 1, c);
        BOARD(r, c) = SWAP_HOLD(2);
        BOARD(r + 1, c) = SWAP_HOLD(1);
    }

    // The cells hold their new values already; the animation only shows them moving.
    SWAPPING = 1;
    if (r == ROWS - 1) BLINK_MASK(c) = 0;  // the swapped bottom cell leaves the row blink
    SWAP_X = CUR_X;
    SWAP_Y = CUR_Y;
    SWAP_COL = c;
    SWAP_ROW = r;
    arm(CARRYING == 0 ? T_SWAP : T_CARRY);
    return true;
}

void Game::swapStep(int slot) {
    SWAP_FRAME_NO += 1;
    view_->frame(Frame::Move);
    if (SWAP_FRAME_NO != 5) return;
    disarm(slot);
    SWAPPING = 0;
    SWAP_FRAME_NO = 0;
    CHECK_CAUSE = 0;
    checkLinks();
    if (slot != T_CARRY) return;
    // The cursor follows the moved cell by the ordinary arrow rules.
    keyAction(CARRY_DOWN == 0 ? key::UP : key::DOWN);
    CARRYING = 0;
}

}  // namespace vh
