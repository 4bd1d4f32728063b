#pragma once
// Which tooltip a control shows; the front end turns it into its text.

namespace vh {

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
