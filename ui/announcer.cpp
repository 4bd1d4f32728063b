/*
 * Turns game events into spoken notifications. A hidden 1-by-1 child widget gets the Notification
 * role through an accessibility factory, and each announcement hides it, renames it and shows it
 * again. Nothing is said for a replay, because happened asks silent first.
 */
#include "ui/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/texts.h"

namespace vh {

namespace {

class NotificationAccessible : public QAccessibleWidget {
public:
    explicit NotificationAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}
};

QAccessibleInterface* notificationInterface(const QString&, QObject* object) {
    if (auto* a = qobject_cast<Announcer*>(object)) return new NotificationAccessible(a);
    return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* window, std::function<bool()> silent) : QWidget(window), silent_(std::move(silent)) {
    // The static's initialiser runs only on the first construction, so the factory is installed
    // once per process however many announcers are made.
    static const bool installed = (QAccessible::installFactory(notificationInterface), true);
    (void)installed;
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

void Announcer::happened(const GameEvent& e) {
    if (silent_()) return;
    if (const auto* link = std::get_if<event::LinkFound>(&e)) {
        announce(text::shown(text::SAY_LINK).arg(link->pieces).arg(link->points));
    } else if (const auto* end = std::get_if<event::Ended>(&e); end && !end->stopped && !end->capped) {
        announce(text::shown(text::SAY_GAME_OVER).arg(end->score));
    }
}

void Announcer::announce(const QString& text) {
    // Shown anew with its words: the appearing notification is what is spoken.
    hide();
    setAccessibleName(text);
    show();
    lower();
}

}  // namespace vh
