/*
 * Builds the replay menu's eleven items once, keeps each item's action and untranslated caption,
 * and turns every click into chosen(item). What the menu shows comes only from show, which enables
 * and checks the items from a ReplayMenuState the watcher computes; showTexts translates the kept
 * captions again. A click never sets a check mark by itself: the watcher answers chosen, and its
 * next state decides the mark.
 */
#include "ui/replay_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "ui/texts.h"

namespace vh {

ReplayMenu::ReplayMenu(QWidget& window) : QObject(&window) {
    menu_ = new QMenu(text::shown(text::MENU_REPLAY), &window);
    // The three speed items join this group, which Qt makes exclusive by default, so checking one
    // unchecks the others.
    speeds_ = new QActionGroup(this);
    auto add = [this, &window](ReplayItem item, const char* caption) {
        QAction* a = menu_->addAction(text::shown(caption));
        actions_[item] = a;
        // The caption is kept as its untranslated key so that showTexts can translate it again in
        // another language.
        captions_[item] = caption;
        // The keys (the window's) work with the menu closed, as long as the item is enabled.
        window.addAction(a);
        connect(a, &QAction::triggered, this, [this, a, item] {
            // A checkable item shows what the watcher decides, not the click.
            if (a->isCheckable() && !a->actionGroup()) a->setChecked(!a->isChecked());
            emit chosen(item);
        });
        return a;
    };
    add(ReplayItem::Record, text::MENU_REPLAY_RECORD);
    add(ReplayItem::Last, text::MENU_REPLAY_LAST);
    add(ReplayItem::File, text::MENU_REPLAY_FILE);
    menu_->addSeparator();
    add(ReplayItem::Pause, text::MENU_REPLAY_PAUSE)->setCheckable(true);
    for (auto [item, caption] : {std::pair{ReplayItem::Normal, text::MENU_REPLAY_NORMAL},
                                 {ReplayItem::Double, text::MENU_REPLAY_DOUBLE},
                                 {ReplayItem::Quadruple, text::MENU_REPLAY_QUADRUPLE}}) {
        QAction* a = add(item, caption);
        a->setCheckable(true);
        speeds_->addAction(a);
    }
    add(ReplayItem::Step, text::MENU_REPLAY_STEP);
    add(ReplayItem::Back, text::MENU_REPLAY_BACK);
    add(ReplayItem::PlayOn, text::MENU_REPLAY_PLAY_ON);
    menu_->addSeparator();
    add(ReplayItem::Stop, text::MENU_REPLAY_STOP);
    // With the default state nothing is watched and no game runs, so File is the only enabled
    // item, Pause is unchecked and Normal is checked for speed 1.
    show({});
}

void ReplayMenu::show(const ReplayMenuState& s) {
    // Step and PlayOn also need the watching to be paused.
    const bool watchingPaused = s.watching && s.paused;
    const std::pair<ReplayItem, bool> enabled[] = {
        {ReplayItem::Record, s.recordExists && !s.liveGame},
        {ReplayItem::Last, s.lastExists && !s.liveGame},
        {ReplayItem::File, !s.liveGame},
        {ReplayItem::Pause, s.watching},
        {ReplayItem::Normal, s.watching},
        {ReplayItem::Double, s.watching},
        {ReplayItem::Quadruple, s.watching},
        {ReplayItem::Step, watchingPaused && s.moreToCome},
        {ReplayItem::Back, s.watching && s.canGoBack},
        {ReplayItem::PlayOn, watchingPaused && s.canPlayOn},
        {ReplayItem::Stop, s.watching},
    };
    // at() throws for an item without an action; the constructor adds all eleven.
    for (auto [item, on] : enabled) actions_.at(item)->setEnabled(on);
    actions_.at(ReplayItem::Pause)->setChecked(watchingPaused);
    // A speed other than 1, 2 or 4 is not checked here.
    actions_.at(ReplayItem::Normal)->setChecked(s.speed == 1);
    actions_.at(ReplayItem::Double)->setChecked(s.speed == 2);
    actions_.at(ReplayItem::Quadruple)->setChecked(s.speed == 4);
}

void ReplayMenu::showTexts() {
    menu_->setTitle(text::shown(text::MENU_REPLAY));
    // Walks the kept captions, so only items added in the constructor are renamed.
    for (const auto& [item, caption] : captions_) actions_.at(item)->setText(text::shown(caption));
}

}  // namespace vh
