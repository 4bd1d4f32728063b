/*
 * Turns each Action into the short name replays and traces use, and turns a name back into its
 * Action by searching ACTIONS for the action whose name matches.
 */
#include "core/action.h"

namespace vh {

std::string_view nameOf(Action action) {
    switch (action) {
        case Action::MoveLeft: return "left";
        case Action::MoveRight: return "right";
        case Action::MoveUp: return "up";
        case Action::MoveDown: return "down";
        case Action::Swap: return "swap";
        case Action::SwapFollowUp: return "follow-up";
        case Action::SwapFollowDown: return "follow-down";
        case Action::Hurry: return "hurry";
        case Action::Start: return "start";
        case Action::PauseOrResume: return "pause";
        case Action::Stop: return "stop";
        case Action::SwitchPanels: return "panels";
    }
    // Reached only for a value outside the enumerators, such as an integer cast to Action.
    return "?";
}

std::optional<Action> actionNamed(std::string_view name) {
    // A linear search over the twelve ACTIONS; an unknown name, "?" included, gives nullopt.
    for (Action a : ACTIONS)
        if (nameOf(a) == name) return a;
    return std::nullopt;
}

}  // namespace vh
