#pragma once
// Every key the window answers, in one table: the game's actions on the
// board, the menu commands, the zoom, the help and the watching's controls.
// Menu items show their first key; a menu command's keys, like the item,
// do nothing while the item is disabled (the watching's only work while a
// replay is watched, when Space and plain letters and digits are free).

#include <optional>
#include <variant>
#include <vector>

#include <QKeySequence>
#include <QList>

#include "core/action.h"
#include "core/platform.h"
#include "ui/replay_menu.h"

namespace vh {

// The window's own commands that are not menu items.
enum class DeskCommand : std::uint8_t { ZoomIn, ZoomOut, FullScreen, Help };

using Command = std::variant<Action, Menu, ReplayItem, DeskCommand>;

struct KeyBinding {
    Command command;
    QList<QKeySequence> keys;
};

// The keys of every command that has any.
const std::vector<KeyBinding>& keyTable();
QList<QKeySequence> keysOf(const Command& command);

struct BoardAction {
    Action action;
    Held held;
};

// The action a key pressed on the board gives, if any. A key of a sideways
// move or of the hurry pressed with Shift (the follow key) held gives its
// action held; with Ctrl, Alt or Meta a key gives none.
std::optional<BoardAction> boardActionOf(int qtKey, Qt::KeyboardModifiers modifiers);

}  // namespace vh
