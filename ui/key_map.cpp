#include "ui/key_map.h"

#include "core/keys.h"

namespace vh {

int gameKeyCode(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return key::ENTER;
        case Qt::Key_Space: return key::SPACE;
        case Qt::Key_Left: return key::LEFT;
        case Qt::Key_Up: return key::UP;
        case Qt::Key_Right: return key::RIGHT;
        case Qt::Key_Down: return key::DOWN;
        case Qt::Key_Shift: return 16;
        case Qt::Key_Control: return 17;
        case Qt::Key_Alt: return 18;
        default: break;
    }
    // Qt's codes of letters and digits are their upper-case characters, as
    // are the game's; punctuation shares numbers with the arrows, so it is
    // not passed through.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
    return 0;
}

int gameShiftState(Qt::KeyboardModifiers modifiers) {
    int state = 0;
    if (modifiers & Qt::ShiftModifier) state += 1;
    if (modifiers & Qt::ControlModifier) state += 2;
    if (modifiers & Qt::AltModifier) state += 4;
    if (modifiers & Qt::MetaModifier) state += 8;
    return state;
}

}  // namespace vh
