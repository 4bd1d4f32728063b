#pragma once
// The painter: composes what the player sees from the game's state, which it
// only reads, as the game tells it what to show (its View) and what happened
// (its events). It owns every surface of the window; the panels, a layer
// above it, draw on theirs when the game tells them to.

#include "core/game_state.h"
#include "core/rules.h"
#include "core/game_events.h"
#include "core/view.h"
#include "render/picture_set.h"
#include "render/screen.h"

namespace vh {

class Painter : public View, public GameListener, public Surfaces {
public:
    // Draws the state shown, played by the rules given; both must outlive it.
    Painter(const GameState& shown, const Rules& rules, Screen& screen, Surfaces surfaces = Surfaces());

    // A swap's two cells laid anew on the background layer; the floating
    // labels placed.
    void happened(const GameEvent& event) override;

    void boardLaid() override;
    void boardScrolled() override;
    void rowBuilt() override;
    void rowSlid() override;
    void rowLanded() override;
    // The one place that decides the layers of a board frame and their order.
    void frame(Frame kind) override;
    void idle() override;
    void freshBoard() override;
    void curtainStep() override;
    void endLabel() override;
    void lostBoard() override;
    void boardHidden() override;
    void boardShownAgain() override;
    void button(Button b) override;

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

protected:
    const GameState& shown_;
    const Rules& rules_;
    Screen& screen_;

private:
    void labelsHeard(const GameEvent& event);
    void placeLabels(LinkCause cause);
    void riseLabels();
    // The labels as a window that has just opened has them.
    void forgetLabels();
    int placedPoints_ = 0;  // the points the labels were placed for
    int placedLinked_ = 0;  // and the link's length then, which the hold shows
    bool forgetPoints_ = false;
};

}  // namespace vh
