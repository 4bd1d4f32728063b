/*
 * Shows every binding of its own copy of Bindings as a table row (command name, keys, pad buttons)
 * and rebinds one row at a time. A click on a row sets picked_ through pick(). The next key
 * (keyPressEvent) or pad button (padPressed) then goes to take(). take() asks the copy's holder()
 * whether another command already has that press, and either reports the clash or binds the press
 * and emits changed(). Callers read the result back through bindings(). Every change of picked_ is
 * followed by showKeys(), which rebuilds all cells so the picked row reads as waiting for a press.
 */
#include "ui/keys_window.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/row_table.h"
#include "ui/texts.h"

namespace vh {

namespace {

// A menu item's caption without its access key: "ｽﾀｰﾄ(&S)" and "&Start" as "ｽﾀｰﾄ" and "Start".
QString plain(const char* caption) {
    QString s = text::shown(caption);
    // The parenthesised access key goes before the lone '&' is removed: removing '&' first would
    // leave "(S)", which this pattern no longer matches.
    s.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    // Every "..." in the caption is removed, wherever it stands.
    s.remove(QStringLiteral("..."));
    s.remove('&');
    return s.trimmed();
}

// Only the board actions listed here have a caption of their own; any other Action gives an empty
// string, which plain() turns into an empty name.
const char* captionOf(Action a) {
    switch (a) {
        case Action::MoveLeft: return text::KEYS_LEFT;
        case Action::MoveRight: return text::KEYS_RIGHT;
        case Action::MoveUp: return text::KEYS_UP;
        case Action::MoveDown: return text::KEYS_DOWN;
        case Action::Swap: return text::KEYS_SWAP;
        case Action::SwapFollowUp: return text::KEYS_FOLLOW_UP;
        case Action::SwapFollowDown: return text::KEYS_FOLLOW_DOWN;
        case Action::Hurry: return text::KEYS_HURRY;
        default: return "";  // the game's as a whole have their keys on their menu items
    }
}

const char* captionOf(Menu item) {
    switch (item) {
        case Menu::Start: return text::MENU_START;
        case Menu::Pause: return text::MENU_PAUSEG;
        case Menu::Stop: return text::MENU_STOPG;
        case Menu::Quit: return text::MENU_QUIT;
        default: return "";
    }
}

// The switch has no default; a value it does not list falls through to the empty string after it.
const char* captionOf(DeskCommand command) {
    switch (command) {
        case DeskCommand::ZoomIn: return text::KEYS_ZOOM_IN;
        case DeskCommand::ZoomOut: return text::KEYS_ZOOM_OUT;
        case DeskCommand::FullScreen: return text::MENU_FULL_SCREEN;
        case DeskCommand::Help: return text::MENU_HELP;
        case DeskCommand::Hint: return text::KEYS_HINT;
    }
    return "";
}

const char* captionOf(ReplayItem item) {
    switch (item) {
        case ReplayItem::Pause: return text::MENU_REPLAY_PAUSE;
        case ReplayItem::Normal: return text::MENU_REPLAY_NORMAL;
        case ReplayItem::Double: return text::MENU_REPLAY_DOUBLE;
        case ReplayItem::Quadruple: return text::MENU_REPLAY_QUADRUPLE;
        case ReplayItem::Step: return text::MENU_REPLAY_STEP;
        case ReplayItem::Back: return text::MENU_REPLAY_BACK;
        case ReplayItem::PlayOn: return text::MENU_REPLAY_PLAY_ON;
        case ReplayItem::Stop: return text::MENU_REPLAY_STOP;
        default: return "";
    }
}

}  // namespace

// A replay item's name is the KEYS_WATCHING text with its plain caption filled in. Every other
// alternative goes to its own captionOf overload through std::visit, whose generic lambda must
// still compile for ReplayItem.
QString KeysWindow::nameOf(const Command& command) {
    if (const ReplayItem* item = std::get_if<ReplayItem>(&command))
        return text::shown(text::KEYS_WATCHING).arg(plain(captionOf(*item)));
    return std::visit([](auto c) { return plain(captionOf(c)); }, command);
}

KeysWindow::KeysWindow(const Bindings& bindings, QWidget* parent) : QDialog(parent), bindings_(bindings) {
    // One row per binding, in the order of bindings_.table(); showKeys, rowOf and take all index
    // rows by that same order, so rows and table entries must stay aligned.
    table_ = rowTable(static_cast<int>(bindings_.table().size()), 3, this);
    // The window takes the keys, the table only the pick.
    table_->setFocusPolicy(Qt::NoFocus);
    said_ = new QLabel(this);
    said_->setWordWrap(true);
    reset_ = new QPushButton(this);
    close_ = new QPushButton(this);
    // Neither button becomes the default when focused, so Enter, passed on to QDialog when no row
    // is picked, presses neither.
    reset_->setAutoDefault(false);
    close_->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(reset_);
    buttons->addStretch();
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(said_);
    layout->addLayout(buttons);
    // The column is ignored: a click anywhere on a row picks that row.
    connect(table_, &QTableWidget::cellClicked, this, [this](int row, int) { pick(row); });
    connect(reset_, &QPushButton::clicked, this, [this] {
        bindings_.resetAll();
        // Any pending pick is dropped before the redraw, so no row is left showing the press
        // prompt after the reset.
        picked_.reset();
        showKeys();
        said_->setText(text::shown(text::KEYS_HOW));
        emit changed();
    });
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    showTexts();
    resize(520, 560);
}

void KeysWindow::showTexts() {
    setWindowTitle(text::shown(text::KEYS_CAPTION));
    table_->setHorizontalHeaderLabels(
        {text::shown(text::KEYS_COMMAND), text::shown(text::KEYS_KEYS), text::shown(text::KEYS_PAD)});
    reset_->setText(text::shown(text::KEYS_RESET));
    close_->setText(text::shown(text::CLOSE));
    said_->setText(text::shown(text::KEYS_HOW));
    // showTexts also runs on every LanguageChange, so a change of language in the middle of a pick
    // cancels it, and the names are redrawn in the new language.
    picked_.reset();
    showKeys();
}

void KeysWindow::showKeys() {
    const std::vector<KeyBinding>& table = bindings_.table();
    for (int row = 0; row < static_cast<int>(table.size()); ++row) {
        table_->setItem(row, 0, new QTableWidgetItem(nameOf(table[row].command)));
        // The picked row shows the prompt instead of its keys and an empty pad column; comparing
        // the optional with row is false whenever nothing is picked.
        const QString keys = picked_ == row ? text::shown(text::KEYS_PRESS)
                                            : QKeySequence::listToString(table[row].keys, QKeySequence::NativeText);
        table_->setItem(row, 1, new QTableWidgetItem(keys));
        table_->setItem(row, 2, new QTableWidgetItem(picked_ == row ? QString() : Bindings::textOf(table[row].buttons)));
    }
    // Only the name and key columns are fitted to their contents after each redraw; the pad column
    // keeps its width.
    table_->resizeColumnToContents(0);
    table_->resizeColumnToContents(1);
}

// Linear search in table order, so the first matching entry wins; -1 when the command has no row.
int KeysWindow::rowOf(const Command& command) const {
    const std::vector<KeyBinding>& table = bindings_.table();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].command == command) return static_cast<int>(i);
    return -1;
}

void KeysWindow::pick(int row) {
    picked_ = row;
    said_->setText(text::shown(text::KEYS_PRESS));
    showKeys();
    table_->selectRow(row);
    // Focus goes to the dialog itself, since the table takes none, so the next key press arrives
    // in keyPressEvent.
    setFocus();
}

void KeysWindow::keyPressEvent(QKeyEvent* e) {
    if (!picked_) {
        QDialog::keyPressEvent(e);  // Esc closes, as in any dialog
        return;
    }
    const int key = e->key();
    // A modifier alone is half a key: wait for the rest.
    if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
        key == Qt::Key_AltGr || key == Qt::Key_unknown)
        return;
    // Esc cancels the pick rather than closing the window, so Esc itself can never be bound here.
    if (key == Qt::Key_Escape) {
        picked_.reset();
        said_->setText(text::shown(text::KEYS_HOW));
        showKeys();
        return;
    }
    // The keypad flag is dropped, so a digit on the numeric keypad is stored like the same digit
    // elsewhere: keypad 8 binds as plain 8.
    const QKeySequence pressed(QKeyCombination(e->modifiers() & ~Qt::KeypadModifier, static_cast<Qt::Key>(key)));
    take(pressed, pressed.toString(QKeySequence::NativeText));
}

void KeysWindow::padPressed(PadButton button) {
    // Pad presses are ignored unless a row is picked; the text reported for a clash comes from the
    // same textOf used for the pad column.
    if (picked_) take(button, Bindings::textOf(QList{button}));
}

template <typename Press>
void KeysWindow::take(const Press& press, const QString& shown) {
    // picked_ must hold a value here; both callers check it before calling.
    const Command command = bindings_.table()[static_cast<std::size_t>(*picked_)].command;
    // Cleared before either outcome, so a refused press also ends the pick, and the player must
    // click the row again.
    picked_.reset();
    // When another command already has this press, nothing is bound and changed() is not emitted.
    if (const std::optional<Command> other = bindings_.holder(command, press)) {
        said_->setText(text::shown(text::KEYS_TAKEN).arg(shown, nameOf(*other)));
        showKeys();
        return;
    }
    bindings_.bind(command, press);
    said_->setText(text::shown(text::KEYS_HOW));
    showKeys();
    emit changed();
}

void KeysWindow::changeEvent(QEvent* e) {
    // The texts are redrawn before the event is passed on to QDialog.
    if (e->type() == QEvent::LanguageChange) showTexts();
    QDialog::changeEvent(e);
}

}  // namespace vh
