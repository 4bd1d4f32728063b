#pragma once
// What the rules ask of whoever shows the game. The rules call these at the
// moments a player would see a change and never draw themselves; the painter
// reads the game's state to draw what each call names.

#include "core/game_state.h"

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

class View {
public:
    virtual ~View() = default;

    // --- The background layer: the cells as they lie ----------------------
    // Every cell of the board laid anew.
    virtual void boardLaid() = 0;
    // The layer moved up one scroll step, the incoming strip below it.
    virtual void boardScrolled() = 0;
    // The next row is ready to slide in; it has slid one cell further; it
    // has landed in the bottom row.
    virtual void rowBuilt() = 0;
    virtual void rowSlid() = 0;
    virtual void rowLanded() = 0;

    // --- The screen ----------------------------------------------------------
    virtual void frame(Frame kind) = 0;
    // The window before its first game.
    virtual void idle() = 0;
    // A new game's empty board, behind the screen until the curtain opens.
    virtual void freshBoard() = 0;
    // One strip of the opening or closing curtain; the end label of a lost
    // game once the closing curtain has passed.
    virtual void curtainStep() = 0;
    virtual void endLabel() = 0;
    // A lost game's board, inverted.
    virtual void lostBoard() = 0;
    // The board hidden under the pause label, and shown again as it was.
    virtual void boardHidden() = 0;
    virtual void boardShownAgain() = 0;
    virtual void button(Button b) = 0;

    // --- The panels ----------------------------------------------------------
    // Both panels in the mode the game shows; the pieces panel's half of its
    // alternation.
    virtual void panels() = 0;
    virtual void piecesPanelAlternated() = 0;
};

// A view that shows nothing, for headless runs.
class NoView final : public View {
public:
    void boardLaid() override {}
    void boardScrolled() override {}
    void rowBuilt() override {}
    void rowSlid() override {}
    void rowLanded() override {}
    void frame(Frame) override {}
    void idle() override {}
    void freshBoard() override {}
    void curtainStep() override {}
    void endLabel() override {}
    void lostBoard() override {}
    void boardHidden() override {}
    void boardShownAgain() override {}
    void button(Button) override {}
    void panels() override {}
    void piecesPanelAlternated() override {}
};

}  // namespace vh
