#pragma once
// What the player does: the game's actions, on the board and on the game as
// a whole. Which key, button or menu item gives which is the front end's
// business; the rules know no key.

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/platform.h"

namespace vh {

enum class Action : std::uint8_t {
    MoveLeft,
    MoveRight,
    MoveUp,
    MoveDown,
    Swap,            // the cursor's two cells change places
    SwapFollowUp,    // a swap, and the cursor follows the moved cell up
    SwapFollowDown,  // ... or down
    Hurry,           // the next row rises now, and a blink or clear under way ends
    // The game as a whole.
    Start,          // a new game; refused while one is played
    PauseOrResume,  // a game in play pauses, a paused one goes on
    Stop,           // the game under way ends as stopped
    SwitchPanels,   // the panels show the records, or this game's values again
};

inline constexpr Action ACTIONS[] = {Action::MoveLeft,     Action::MoveRight, Action::MoveUp,        Action::MoveDown,
                                     Action::Swap,         Action::SwapFollowUp, Action::SwapFollowDown, Action::Hurry,
                                     Action::Start,        Action::PauseOrResume, Action::Stop,       Action::SwitchPanels};

// How an action was given. On a keyboard the swaps that follow are given
// with the follow key (Shift) held; a move or a hurry given with it held
// too waits for no carry: it is refused while a swap that follows runs.
enum class Held : std::uint8_t { Nothing, FollowKey };

// The actions a key gives alike with the follow key held, but for that
// refusal: the sideways moves and the hurry. (Up and down with it held are
// the swaps that follow.)
constexpr bool alikeWithFollowKey(Action a) {
    return a == Action::MoveLeft || a == Action::MoveRight || a == Action::Hurry;
}

// The cursor's four moves, which a held key or button repeats.
constexpr bool isMove(Action a) {
    return a == Action::MoveLeft || a == Action::MoveRight || a == Action::MoveUp || a == Action::MoveDown;
}

// The action a menu item gives (start, pause, stop), if it gives one.
constexpr std::optional<Action> actionOf(Menu item) {
    switch (item) {
        case Menu::Start: return Action::Start;
        case Menu::Pause: return Action::PauseOrResume;
        case Menu::Stop: return Action::Stop;
        default: return std::nullopt;
    }
}

// The action's name in replays and traces: "left", "follow-up", "hurry"...
std::string_view nameOf(Action action);
std::optional<Action> actionNamed(std::string_view name);

}  // namespace vh
