// The link's blink and clear, the points, the all-clear bonus, the pace, and
// the hold of the floating labels afterwards.

#include "core/module1.h"
#include "core/scoring.h"

namespace vh {

namespace {
constexpr int BONUS_X = 35;  // five digits, 55 pixels, centred in 125
constexpr int BONUS_Y = 67;
constexpr int LABEL_HOLD = 50;
constexpr int BONUS_HOLD = 100;
}  // namespace

void Module1::ADD_POINTS() {
    SHOW_RECORDS = 0;
    TOTAL_SCORE += POINTS;
    if (TOTAL_SCORE > SCORE_CAP - 1) {
        TOTAL_SCORE = SCORE_CAP;
        SCORE_CAPPED = 1;
    }
}

void Module1::T_CLEAR_ACTION() {
    COMPOSE();
    LINK_BLINK();
    if (BLINK_FRAME != 0) ROW_BLINK();
    DRAW_CURSOR();
    if (SWAPPING == 1) SWAP_FRAME();
    DRAW_OVERLAY();
    HOLD_LABELS = 0;
    FLOAT_PHASE = 0;
    DRAW_LABELS();
    DANGER_TINT();
    PRESENT();
    platform.show(Picture1(0));

    // Ticks 0 to 149 only blink; the tick that finds 150 clears.
    if (CLEAR_TICK != CLEAR_TICKS) {
        CLEAR_TICK += 1;
        return;
    }

    for (int c = 1; c <= COLS; ++c)
        for (int r = 1; r <= ROWS; ++r) {
            if (isPiece(LINK(r, c))) {
                BOARD(r, c) = CELL_EMPTY;
                LINK(r, c) = CELL_NONE;
            }
            // A piece that floated over the link drops into its cell.
            if (OVER(r, c) != CELL_NONE) {
                BOARD(r, c) = OVER(r, c);
                DROPPED(r, c) = OVER(r, c);
                OVER(r, c) = CELL_NONE;
            }
            BitBlt(Picture1(2), CELL_W * (c - 1), CELL_H * (r - 1), CELL_W, CELL_H, Picture2(BOARD(r, c)), 0, 0,
                   Rop::SRCCOPY);
        }
    COMPOSE();
    DRAW_CURSOR();
    if (SWAP_FRAME_NO != 0) SWAP_FRAME();
    TOP_LAYERS(0);

    ADD_POINTS();
    PANELS += LINKED;
    DRAW_PANEL();
    PLAY_SE(APP_DIR + se::COMPLETE, SoundAction::Stop);  // the jingle ends with the link
    if (SCORE_CAPPED == 1) {
        ENDING = 1;
        END_MODE = 0;
        END_GAME();
    }
    if (ENDING != 0) return;

    bool anyPiece = false;
    for (int r = 1; r <= ROWS; ++r)
        for (int c = 1; c <= COLS; ++c) anyPiece = anyPiece || isPiece(BOARD(r, c));
    if (anyPiece) {
        FLOAT_LENGTH = LABEL_HOLD;
    } else {
        POINTS = ALL_CLEAR_BONUS;
        POINTS_X = BONUS_X;
        POINTS_Y = BONUS_Y;
        ADD_POINTS();
        DRAW_PANEL();
        FLOAT_LENGTH = BONUS_HOLD;
        PLAY_SE(APP_DIR + se::BONUS, SoundAction::Play);
        if (SCORE_CAPPED == 1) {
            ENDING = 1;
            END_MODE = 0;
            END_GAME();
        }
    }
    if (ENDING != 0) return;

    CLEARS += 1;
    const Pace pace = nextPace({RISE_DELAY, RISE_COUNT}, CLEARS, PANELS, LINKED);
    RISE_DELAY = pace.delay;
    RISE_COUNT = pace.count;
    JINGLE_ON = 0;
    SHOWN_POINTS = 0;
    FLOAT_TICK = CLEAR_TICK;
    CLEAR_TICK = 0;
    LINK_PENDING = 0;
    HAND_OVER(T_CLEAR, T_POINTS);
    FLOAT_PHASE = 1;
    // Pieces that dropped in may have made a chain.
    CHECK_CAUSE = 2;
    CHECK_LINKS();
}

void Module1::T_POINTS_ACTION() {
    BASE_LAYERS();
    if (SWAPPING == 1) SWAP_FRAME();
    DRAW_OVERLAY();
    if (FLOAT_COUNT == FLOAT_LENGTH) {
        DISARM(T_POINTS);
        NEW_MAX = 0;
        FLOAT_PHASE = 0;
        FLOAT_COUNT = 0;
    } else {
        FLOAT_TICK += 1;
        FLOAT_COUNT += 1;
        // The labels keep rising.
        HOLD_LABELS = 0;
        DRAW_LABELS();
    }
    DANGER_TINT();
    PRESENT();
    platform.show(Picture1(0));
}

}  // namespace vh
