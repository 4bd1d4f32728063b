#pragma once
// Which tooltip a control shows; the front end turns it into its text.

namespace vh {

// The controls under the board that show a tooltip.
enum class Control { ScorePanel, PiecesPanel, Strip, Records };


enum class Tip {
    None,
    ThisScore,
    HighScore,
    ThisPieces,
    HighPieces,
    Quit,
    Stop,
    PauseOff,
    Pause,
    Resume,
    Start,
    Playing,
};

}  // namespace vh
