#pragma once
// The keys the game answers, by their platform key codes, and the shift
// states of the key-down handler.

namespace vh::key {

constexpr int ENTER = 13;
constexpr int SPACE = 32;
constexpr int LEFT = 37;
constexpr int UP = 38;
constexpr int RIGHT = 39;
constexpr int DOWN = 40;

constexpr int NO_SHIFT = 0;
constexpr int SHIFT = 1;  // any other state (Ctrl, Alt, combinations) is ignored

}  // namespace vh::key
