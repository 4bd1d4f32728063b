#pragma once
// What the player does to the board: the game's actions. Which key or
// button gives which is the front end's business; the rules know no key.

#include <cstdint>
#include <optional>
#include <string_view>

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
};

inline constexpr Action ACTIONS[] = {Action::MoveLeft, Action::MoveRight,    Action::MoveUp,         Action::MoveDown,
                                     Action::Swap,     Action::SwapFollowUp, Action::SwapFollowDown, Action::Hurry};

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

// The action's name in replays and traces: "left", "follow-up", "hurry"...
std::string_view nameOf(Action action);
std::optional<Action> actionNamed(std::string_view name);

}  // namespace vh
