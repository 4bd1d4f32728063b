#pragma once
// The keys that desktop games share, each on the menu item it stands for:
// shown beside the item, and, like the item, doing nothing while the item is
// disabled. The game's own keys (arrows, Space, Shift+Up/Down, Enter) are
// not among them and keep their meaning.

#include <map>

#include <QKeySequence>
#include <QList>

#include "core/platform.h"
#include "ui/replay_menu.h"

class QAction;

namespace vh {

// Which keys each item answers to, the first shown in the menu.
QList<QKeySequence> shortcutsOf(Menu item);

// The watching controls' keys: the player's own keys do not act on a game
// being watched, so Space and plain letters and digits are free then; each
// works only while its item is enabled, that is while watching.
QList<QKeySequence> shortcutsOf(ReplayItem item);

// Puts the keys on the menu's actions.
void addShortcuts(const std::map<Menu, QAction*>& actions);

}  // namespace vh
