#pragma once
// The keyboard by its platform key codes and shift states, as the first
// replays kept the player's keys and as the simulator's player presses
// them: Enter, Space, the arrows, and Shift.

#include <optional>

#include "core/action.h"

namespace vh::replay {

namespace key {
constexpr int ENTER = 13;
constexpr int SPACE = 32;
constexpr int LEFT = 37;
constexpr int UP = 38;
constexpr int RIGHT = 39;
constexpr int DOWN = 40;

constexpr int NO_SHIFT = 0;
constexpr int SHIFT = 1;  // any other state (Ctrl, Alt, combinations) gives nothing
}  // namespace key

struct KeyAction {
    Action action;
    Held held;
};

// The action a key gives; none for a key that does nothing.
std::optional<KeyAction> keyAction(int code, int shift);

// The key that gives an action so; none when no key does.
struct KeyPress {
    int code, shift;
};
std::optional<KeyPress> keyOf(Action action, Held held);

}  // namespace vh::replay
