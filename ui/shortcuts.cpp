#include "ui/shortcuts.h"

#include <QAction>

namespace vh {

QList<QKeySequence> shortcutsOf(Menu item) {
    switch (item) {
        case Menu::Start: return {QKeySequence(Qt::Key_F2)};
        case Menu::Pause: return {QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)};
        case Menu::Quit: return {QKeySequence(Qt::CTRL | Qt::Key_Q)};
        default: return {};
    }
}

void addShortcuts(const std::map<Menu, QAction*>& actions) {
    for (const auto& [item, action] : actions)
        if (const QList<QKeySequence> keys = shortcutsOf(item); !keys.isEmpty()) action->setShortcuts(keys);
}

}  // namespace vh
