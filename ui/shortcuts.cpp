/*
 * Maps each main-menu item and each watching control to the keys it answers to, and puts the main
 * menu's keys on their actions; an item with no case gets an empty list.
 */
#include "ui/shortcuts.h"

#include <QAction>

namespace vh {

QList<QKeySequence> shortcutsOf(Menu item) {
    switch (item) {
        case Menu::Start: return {QKeySequence(Qt::Key_F2)};
        // Two keys for one item: setShortcuts makes the first, P, the one shown beside it.
        case Menu::Pause: return {QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)};
        case Menu::Quit: return {QKeySequence(Qt::CTRL | Qt::Key_Q)};
        default: return {};
    }
}

QList<QKeySequence> shortcutsOf(ReplayItem item) {
    switch (item) {
        case ReplayItem::Pause: return {QKeySequence(Qt::Key_Space)};
        case ReplayItem::Normal: return {QKeySequence(Qt::Key_1)};
        case ReplayItem::Double: return {QKeySequence(Qt::Key_2)};
        case ReplayItem::Quadruple: return {QKeySequence(Qt::Key_4)};
        case ReplayItem::Step: return {QKeySequence(Qt::Key_N)};
        case ReplayItem::Back: return {QKeySequence(Qt::Key_B)};
        case ReplayItem::PlayOn: return {QKeySequence(Qt::Key_C)};
        case ReplayItem::Stop: return {QKeySequence(Qt::Key_Escape)};
        default: return {};
    }
}

void addShortcuts(const std::map<Menu, QAction*>& actions) {
    // An item with no keys is skipped, so any shortcuts already on its action stay as they were.
    for (const auto& [item, action] : actions)
        if (const QList<QKeySequence> keys = shortcutsOf(item); !keys.isEmpty()) action->setShortcuts(keys);
}

}  // namespace vh
