#pragma once
// Where everything sits in the main window's client area, in pixels.

namespace vh::layout {

constexpr int CLIENT_W = 160;
constexpr int CLIENT_H = 242;

constexpr int FRAME_W = 129;  // Picture3
constexpr int FRAME_H = 154;
constexpr int FRAME_X = (CLIENT_W - FRAME_W) / 2;  // the odd pixel goes to the right
constexpr int FRAME_Y = 56;
constexpr int SCREEN_IN_FRAME = 2;  // Picture1(0) inside Picture3

constexpr int SCORE_PANEL_X = 68, SCORE_PANEL_Y = 8;    // Picture2(19), 77 x 16
constexpr int PIECES_PANEL_X = 101, PIECES_PANEL_Y = 32;  // Picture2(20), 44 x 16
constexpr int STRIP_X = FRAME_X + 2, STRIP_Y = 217;     // Picture2(21), 125 x 19
constexpr int RECORDS_X = FRAME_X, RECORDS_Y = 30;      // Picture2(36), 25 x 19

constexpr int SCORE_TITLE_X = 15, SCORE_TITLE_Y = 8;    // Picture2(31)
constexpr int PIECES_TITLE_X = 47, PIECES_TITLE_Y = 32;  // Picture2(32)

}  // namespace vh::layout
