#include "ui/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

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

Announcer::Announcer(QWidget* window) : QWidget(window) {
    static const bool installed = (QAccessible::installFactory(notificationInterface), true);
    (void)installed;
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

void Announcer::announce(const QString& text) {
    // Shown anew with its words: the appearing notification is what is spoken.
    hide();
    setAccessibleName(text);
    show();
    lower();
}

}  // namespace vh
