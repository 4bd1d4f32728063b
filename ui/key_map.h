#pragma once
// Qt's keys and modifiers as the game's key codes and shift states.

#include <Qt>

namespace vh {

// The game's code of a Qt key: Enter, Space and the arrows as the game
// knows them, letters and digits as themselves, 0 for any other key.
int gameKeyCode(int qtKey);

// 0 none, 1 Shift, 2 Ctrl, 4 Alt, added up; 8 for the Meta key. The keypad
// flag that Qt sets on its arrows is not a shift state.
int gameShiftState(Qt::KeyboardModifiers modifiers);

}  // namespace vh
