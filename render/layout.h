#pragma once
// Where everything sits in the main window's client area, in pixels.

namespace vh::layout {

constexpr int CLIENT_W = 160;
constexpr int CLIENT_H = 242;

constexpr int FRAME_W = 129;  // the ring round the screen
constexpr int FRAME_H = 154;
constexpr int FRAME_X = (CLIENT_W - FRAME_W) / 2;  // the odd pixel goes to the right
constexpr int FRAME_Y = 56;
constexpr int SCREEN_IN_FRAME = 2;  // screen inside the ring

constexpr int SCORE_PANEL_X = 68, SCORE_PANEL_Y = 8;    // pictures(pic::SCORE_PANEL), 77 x 16
constexpr int PIECES_PANEL_X = 101, PIECES_PANEL_Y = 32;  // pictures(pic::PIECES_PANEL), 44 x 16
constexpr int STRIP_X = FRAME_X + 2, STRIP_Y = 217;     // pictures(pic::STRIP), 125 x 19
constexpr int RECORDS_X = FRAME_X, RECORDS_Y = 30;      // pictures(pic::RECORDS), 25 x 19

constexpr int SCORE_TITLE_X = 15, SCORE_TITLE_Y = 8;    // pictures(pic::SCORE_TITLE)
constexpr int PIECES_TITLE_X = 47, PIECES_TITLE_Y = 32;  // pictures(pic::PIECES_TITLE)

}  // namespace vh::layout
