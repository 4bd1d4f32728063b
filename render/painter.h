#pragma once
// The painter: the presenter's drawing back end. It composes what the player
// sees from the game's state, which it only reads, when the presenter asks
// for a layer, a frame or a button. It owns every surface of the window; the
// panels, a layer above it, draw on theirs.

#include "core/game_state.h"
#include "core/rules.h"
#include "core/game_events.h"
#include "render/picture_set.h"
#include "render/screen.h"

namespace vh {

// The kinds of board frame. Each is composed of the same layers in the same
// order; a kind only decides whether the two blinks take part.
enum class Frame {
    Scroll,    // a rise scrolls the board: neither blink
    Slide,     // the new row slides in: the link's blink if one runs
    RowBlink,  // the new row blinks, and the link if one runs
    Blink,     // the link blinks, and the new row if it still does
    Cleared,   // the link has just cleared: neither blink
    Move,      // a key, a swap's frame: each blink that runs
    Hold,      // the labels' hold after a clear: as a move's
};

// The buttons of the control strip and the records button, by what they show.
enum class Button { StartUp, StartDown, StopUp, StopDown, PauseReady, PauseLit, PauseOff, RecordsUp, RecordsDown };

class Painter : public Surfaces {
public:
    // Draws the state shown, played by the rules given; both must outlive it.
    Painter(const GameState& shown, const Rules& rules, Screen& screen, Surfaces surfaces = Surfaces());

    // --- The background layer: the cells as they lie ------------------------
    // Every cell of the board laid anew.
    void boardLaid();
    // A swap's two cells, which hold their new values at once. A cell of a
    // blinking link keeps its piece, and what was swapped onto it floats.
    void swapLaid(int col, int row);
    // The layer moved up one scroll step, the incoming strip below it.
    void boardScrolled();
    // The next row is ready to slide in; it has slid one cell further; it
    // has landed in the bottom row.
    void rowBuilt();
    void rowSlid();
    void rowLanded();

    // --- The screen ------------------------------------------------------------
    // The one place that decides the layers of a board frame and their order.
    void frame(Frame kind);
    // The window before its first game.
    void idle();
    // A new game's empty board, behind the screen until the curtain opens.
    void freshBoard();
    // One strip of the opening or closing curtain; the end label of a lost
    // game once the closing curtain has passed.
    void curtainStep();
    void endLabel();
    // A lost game's board, inverted.
    void lostBoard();
    // The board hidden under the pause label, and shown again as it was.
    void boardHidden();
    void boardShownAgain();
    void button(Button b);

    // The layers of a board frame, each on the back screen (render/frame.cpp).
    void composeBackground();   // the background layer; blanks the running swap's cells
    void drawLinkBlink();       // linked cells empty on even clear ticks, AND-drawn with the sparkle on odd
    void drawRowBlink();        // the new bottom row by its blink frame
    void drawCursor();          // olive checks over the two cursor cells
    void drawSwapFrame();       // the running swap's frame, 1 to 5 (render/swap_frame.cpp)
    void drawFloatingPieces();  // the floating pieces lifted 3 pixels, in corner brackets
    void drawLabels();          // the floating labels of a link (render/labels.cpp)
    void tintDanger();          // inverts the frame while the board has a piece in row 1 or 2
    void present();             // back screen to screen
    // The cell in row r, column c as it lies, at its place on the background
    // layer, which scrolls during a rise.
    void cellLaid(int r, int c);
    // The empty cell in all 50 cells of a board-sized surface.
    void fillEmptyCells(Surface& surface);

    // One 11 x 16 glyph of digit d from a digit strip (red or blue), masked
    // with the digit mask; the decimal text of n from (x, y) to the right.
    void drawDigit(Surface& surface, int x, int y, int d, const Surface& strip);
    void drawNumber(Surface& surface, int x, int y, long long n, const Surface& strip);

    // Where the floating labels stand: placed when a link is found, at the
    // bonus's place when the board is cleared, risen after the frames of
    // the blink and of the hold (render/labels.cpp).
    struct LabelPlaces {
        int pointsX = 0, pointsY = 0, countX = 0, countY = 0;
    };
    LabelPlaces labelPlaces;
    // The labels placed, moved or kept by what happened to the link.
    void labelsHeard(const GameEvent& event);

protected:
    const GameState& shown_;
    const Rules& rules_;
    Screen& screen_;

private:
    void placeLabels(LinkCause cause);
    void riseLabels();
    // The labels as a window that has just opened has them.
    void forgetLabels();
    int placedPoints_ = 0;  // the points the labels were placed for
    int placedLinked_ = 0;  // and the link's length then, which the hold shows
    bool forgetPoints_ = false;
};

}  // namespace vh
