#pragma once
// The game module: the game state, the window's surfaces and the picture set,
// and the procedures of the game. Each procedure is defined in the file of
// the subsystem that owns it.

#include <functional>
#include <string>

#include "core/game_state.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/sound.h"
#include "core/tooltip.h"
#include "render/picture_set.h"

namespace vh {

class Module1 : public GameState, public Surfaces {
public:
    explicit Module1(Platform& platform);
    ~Module1();
    Module1(const Module1&) = delete;
    Module1& operator=(const Module1&) = delete;

    Platform& platform;
    // The game's generator. The desktop seeds it from the clock; a headless
    // run seeds it itself, so a game replays from its seed and its inputs.
    GameRandom rng;

    // --- Sound (core/sound.cpp) ---------------------------------------------
    // Every sound of the game goes through here; nothing plays while the
    // sound switch is off.
    void PLAY_SE(const std::string& path, SoundAction action);

    // Click of menu SE: inverts its check mark, starts or stops the jingle of
    // a pending link, and mirrors the switch into SE_FLAG.
    void SE_CLICK();

    // --- Main loop and timer slots (core/main_loop.cpp) ---------------------
    // Arm: the slot runs TM_INT(s) after now. Disarm: it stops. Hand over:
    // disarm s and arm t.
    void ARM(int s);
    void DISARM(int s);
    void HAND_OVER(int s, int t);
    // MAIN runs from ENTER_MAIN (the last step of START_GAME) until a slot
    // action calls LEAVE_MAIN (the last step of the closing curtain) or
    // QUIT_LOOP is set. Between games no pass runs.
    void ENTER_MAIN();
    void LEAVE_MAIN();
    bool IN_MAIN() const { return inMain_; }
    // One pass: QUIT_LOOP, then slots 1 to 10 in order, each firing at most
    // once. False when the loop has ended and no further pass may run.
    bool MAIN_PASS();
    // The action of slot s. With slotHook set, the hook runs instead of the
    // game's own actions (tests and benchmarks watch the slots through it).
    void SLOT_ACTION(int s);
    std::function<void(int)> slotHook;
    // Milliseconds until the earliest armed slot is due: 0 when one is due
    // already, -1 when none is armed or MAIN does not run.
    long long MS_UNTIL_DUE();

private:
    bool inMain_ = false;  // MAIN runs

public:
    // --- Game life (core/game_life.cpp) ---------------------------------------
    // START_GAME resets the game, draws the fresh board off screen, arms the
    // opening curtain and enters MAIN; it returns at once and the game runs
    // on the passes of the main loop. A start during a closing curtain simply
    // restarts. END_GAME settles the records and arms the closing curtain.
    // PAUSE_SWITCH follows PAUSED after the caller has flipped it.
    void START_GAME();
    void END_GAME();
    void PAUSE_SWITCH();
    // The action of T_CURTAIN: one strip of the opening or closing curtain.
    void CURTAIN();
    // Picture2(p) through mask Picture2(m) into the strip's zone at x, w wide.
    void STRIP_DRAW(int p, int m, int x, int w);

    // --- Keys and swapping (core/keys.cpp) -------------------------------------
    // The window's key-down handler: key code and shift state (0 none, 1
    // Shift, anything else ignored).
    void KEY_DOWN(int KeyCode, int Shift);
    // Acts on KEY: Enter, the arrows, Space.
    void KEY_ACTION();
    // Space: exchanges the cursor's two cells (or floats a value over a
    // blinking link cell) and starts the animation; false when refused.
    bool SWAP();
    // The action of T_SWAP or T_CARRY (slot): one frame of the swap; after
    // the fifth, link detection, and for T_CARRY the cursor follows.
    void SWAP_STEP(int slot);

    // --- Link detection (core/links.cpp) --------------------------------------
    void CHECK_LINKS();
    // Runs of CHECK_LINKS so far: the simulator checks LINK against ENDS
    // right after each, before a rise moves LINK without ENDS.
    std::uint64_t linkSearches = 0;

    // --- Rising rows (core/rising.cpp) ----------------------------------------
    void T_RISE_ACTION();
    void T_SCROLL_ACTION();
    void T_BUILD_ACTION();
    void T_SLIDE_ACTION();
    void T_BLINK_ACTION();

    // --- Clearing, scoring and pace (core/clearing.cpp) ----------------------
    // POINTS onto TOTAL_SCORE, up to the cap.
    void ADD_POINTS();
    void T_CLEAR_ACTION();
    void T_POINTS_ACTION();

    // --- Controls and menus (core/controls.cpp) -------------------------------
    // Mouse on the control strip Picture2(21) and the records button
    // Picture2(36), and the menu Click handlers that need no window.
    void STRIP_MOUSE_DOWN(int x);
    void RECORDS_MOUSE_DOWN();
    void RECORDS_MOUSE_UP();
    void MENU_CLICK(Menu item);  // every item but VERSION's dialog, which the window opens
    // The tooltip of control Picture2(index) with the pointer at x.
    Tip TOOLTIP(int index, int x) const;

    // --- Board frames, swap frames (render/) ---------------------------------
    // Each frame is composed on the back screen Picture1(1) and then copied
    // to the screen Picture1(0). Frame steps (render/frame.cpp):
    void COMPOSE();       // background layer to back screen; blanks the swap's cells
    void LINK_BLINK();    // linked cells empty on even CLEAR_TICK, AND-drawn with the sparkle on odd
    void ROW_BLINK();     // the new bottom row by BLINK_FRAME
    void DRAW_CURSOR();   // olive checks over the two cursor cells
    void DRAW_OVERLAY();  // the OVER pieces lifted 3 pixels, in corner brackets
    void DANGER_TINT();   // inverts the frame while BOARD has a piece in row 1 or 2
    void PRESENT();       // back screen to screen
    // COMPOSE, LINK_BLINK if CLEAR_TICK <> 0, ROW_BLINK if BLINK_FRAME <> 0, DRAW_CURSOR.
    void BASE_LAYERS();
    // DRAW_OVERLAY, HOLD_LABELS = h, DRAW_LABELS, DANGER_TINT, PRESENT, refresh.
    void TOP_LAYERS(int h);
    // The swap animation's frame SWAP_FRAME_NO (1 to 5) on the back screen
    // (render/swap_frame.cpp).
    void SWAP_FRAME();
    // The empty cell in all 50 cells of a board-sized surface.
    void FILL_EMPTY_CELLS(Surface& surface);

    // --- Digits, labels and panels (score/) ---------------------------------
    // One 11 x 16 glyph of digit d from the red Picture2(16) or blue
    // Picture2(17) digits, masked with Picture2(18) (score/digits.cpp).
    void DRAW_DIGIT(Surface& surface, int x, int y, int d, const Surface& strip);
    // The decimal text of n from (x, y) to the right.
    void DRAW_NUMBER(Surface& surface, int x, int y, long long n, const Surface& strip);
    // Points and places of the floating labels for a found link, and their
    // drawing in a frame (score/labels.cpp).
    void PLACE_LABELS();
    void DRAW_LABELS();
    // Number n flush right in the panel Picture2(panel) (19 score, 20 pieces)
    // of p places, zeros to its left, over the window's image; both panels
    // by mode; the pieces panel's alternation on every tick of Timer1
    // (score/panel.cpp).
    void DRAW_PANEL_VALUE(int panel, int p, long long n, const Surface& strip);
    void DRAW_PANEL();
    void TIMER1_TIMER();
};

}  // namespace vh
