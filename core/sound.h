#pragma once
// The sound files, relative to the program folder.

namespace vh::se {

inline constexpr const char* CLICK = "WAVE/CLICK.WAV";
inline constexpr const char* MOVE = "WAVE/MOVE.WAV";
inline constexpr const char* CHANGE = "WAVE/CHANGE.WAV";
inline constexpr const char* COMPLETE = "WAVE/COMPLETE.WAV";
inline constexpr const char* BONUS = "WAVE/BONUS.WAV";
inline constexpr const char* GAMEOVER = "WAVE/GAMEOVER.WAV";

}  // namespace vh::se
