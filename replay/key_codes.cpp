/*
 * Maps platform key codes and shift states to the player's actions and back. keyAction decides
 * each key with a fixed switch. With Shift, Up and Down become the follow-key swaps, and other
 * keys give their plain action held with the follow key when alikeWithFollowKey allows it. keyOf
 * finds a key by trying every code and shift through keyAction.
 */
#include "replay/key_codes.h"

namespace vh::replay {

std::optional<KeyAction> keyAction(int code, int shift) {
    if (shift == key::SHIFT) {
        if (code == key::UP) return KeyAction{Action::SwapFollowUp, Held::FollowKey};
        if (code == key::DOWN) return KeyAction{Action::SwapFollowDown, Held::FollowKey};
        const std::optional<KeyAction> plain = keyAction(code, key::NO_SHIFT);
        if (!plain || !alikeWithFollowKey(plain->action)) return std::nullopt;
        return KeyAction{plain->action, Held::FollowKey};
    }
    if (shift != key::NO_SHIFT) return std::nullopt;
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

std::optional<KeyPress> keyOf(Action action, Held held) {
    // Tries the plain state before Shift for each code, so when two keys give the same action and
    // held state, the first in this order is returned.
    for (int code : {key::ENTER, key::SPACE, key::LEFT, key::UP, key::RIGHT, key::DOWN})
        for (int shift : {key::NO_SHIFT, key::SHIFT})
            if (const std::optional<KeyAction> a = keyAction(code, shift); a && a->action == action && a->held == held)
                return KeyPress{code, shift};
    return std::nullopt;
}

}  // namespace vh::replay
