#include "replay/key_codes.h"

namespace vh::replay {

std::optional<KeyAction> keyAction(int code, int shift) {
    if (shift == key::NO_SHIFT) {
        switch (code) {
            case key::ENTER: return KeyAction{Action::Hurry, Held::Nothing};
            case key::SPACE: return KeyAction{Action::Swap, Held::Nothing};
            case key::LEFT: return KeyAction{Action::MoveLeft, Held::Nothing};
            case key::UP: return KeyAction{Action::MoveUp, Held::Nothing};
            case key::RIGHT: return KeyAction{Action::MoveRight, Held::Nothing};
            case key::DOWN: return KeyAction{Action::MoveDown, Held::Nothing};
            default: return std::nullopt;
        }
    }
    if (shift != key::SHIFT) return std::nullopt;
    // With Shift, Up and Down swap and follow; Enter, Left and Right act as
    // without it, but not while a swap that follows runs.
    switch (code) {
        case key::ENTER: return KeyAction{Action::Hurry, Held::FollowKey};
        case key::LEFT: return KeyAction{Action::MoveLeft, Held::FollowKey};
        case key::RIGHT: return KeyAction{Action::MoveRight, Held::FollowKey};
        case key::UP: return KeyAction{Action::SwapFollowUp, Held::FollowKey};
        case key::DOWN: return KeyAction{Action::SwapFollowDown, Held::FollowKey};
        default: return std::nullopt;
    }
}

}  // namespace vh::replay
