#include "ui/key_table.h"

#include <algorithm>

namespace vh {

namespace {

QKeySequence shifted(Qt::Key key) { return QKeySequence(Qt::SHIFT | key); }

// The keys a settings line names: one or more single keys, each known.
std::optional<QList<QKeySequence>> keysFrom(const std::string& line) {
    const QList<QKeySequence> keys = QKeySequence::listFromString(QString::fromStdString(line), QKeySequence::PortableText);
    if (keys.isEmpty()) return std::nullopt;
    for (const QKeySequence& k : keys)
        if (k.count() != 1 || k[0].key() == Qt::Key_unknown) return std::nullopt;
    return keys;
}

// When a command's keys act.
enum class Moment { Play, Watching, Always };
Moment momentOf(const Command& command) {
    if (std::holds_alternative<Action>(command)) return Moment::Play;
    if (std::holds_alternative<ReplayItem>(command)) return Moment::Watching;
    return Moment::Always;
}

}  // namespace

const std::vector<KeyBinding>& defaultKeys() {
    static const std::vector<KeyBinding> table = {
        // The board: the arrows, Space, Shift+Up and Shift+Down, Enter.
        {Action::MoveLeft, "left", {QKeySequence(Qt::Key_Left)}},
        {Action::MoveRight, "right", {QKeySequence(Qt::Key_Right)}},
        {Action::MoveUp, "up", {QKeySequence(Qt::Key_Up)}},
        {Action::MoveDown, "down", {QKeySequence(Qt::Key_Down)}},
        {Action::Swap, "swap", {QKeySequence(Qt::Key_Space)}},
        {Action::SwapFollowUp, "follow-up", {shifted(Qt::Key_Up)}},
        {Action::SwapFollowDown, "follow-down", {shifted(Qt::Key_Down)}},
        {Action::Hurry, "hurry", {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}},
        // The keys desktop games share.
        {Menu::Start, "start", {QKeySequence(Qt::Key_F2)}},
        {Menu::Pause, "pause", {QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)}},
        {Menu::Quit, "quit", {QKeySequence(Qt::CTRL | Qt::Key_Q)}},
        {DeskCommand::ZoomIn, "zoom-in", {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)}},
        {DeskCommand::ZoomOut, "zoom-out", {QKeySequence(QKeySequence::ZoomOut)}},
        {DeskCommand::FullScreen, "full-screen", {QKeySequence(Qt::Key_F11)}},
        {DeskCommand::Help, "help", {QKeySequence(QKeySequence::HelpContents)}},
        // While a replay is watched.
        {ReplayItem::Pause, "watch-pause", {QKeySequence(Qt::Key_Space)}},
        {ReplayItem::Normal, "watch-normal", {QKeySequence(Qt::Key_1)}},
        {ReplayItem::Double, "watch-double", {QKeySequence(Qt::Key_2)}},
        {ReplayItem::Quadruple, "watch-quadruple", {QKeySequence(Qt::Key_4)}},
        {ReplayItem::Step, "watch-step", {QKeySequence(Qt::Key_N)}},
        {ReplayItem::Back, "watch-back", {QKeySequence(Qt::Key_B)}},
        {ReplayItem::PlayOn, "watch-play-on", {QKeySequence(Qt::Key_C)}},
        {ReplayItem::Stop, "watch-stop", {QKeySequence(Qt::Key_Escape)}},
    };
    return table;
}

Bindings::Bindings(const std::map<std::string, std::string>& lines) : table_(defaultKeys()) {
    for (KeyBinding& b : table_)
        if (auto it = lines.find(b.name); it != lines.end()) {
            chosen_ = true;
            if (const auto keys = keysFrom(it->second)) b.keys = *keys;
        }
}

QList<QKeySequence> Bindings::keysOf(const Command& command) const {
    for (const KeyBinding& b : table_)
        if (b.command == command) return b.keys;
    return {};
}

std::optional<BoardAction> Bindings::boardActionOf(int qtKey, Qt::KeyboardModifiers modifiers) const {
    // The keypad's arrows and Enter are the same keys.
    modifiers &= ~Qt::KeypadModifier;
    auto find = [this, qtKey](Qt::KeyboardModifiers held) -> std::optional<Action> {
        const QKeySequence pressed(QKeyCombination(held, static_cast<Qt::Key>(qtKey)));
        for (const KeyBinding& b : table_)
            if (const Action* a = std::get_if<Action>(&b.command); a && b.keys.contains(pressed)) return *a;
        return std::nullopt;
    };
    const Held held = modifiers == Qt::ShiftModifier ? Held::FollowKey : Held::Nothing;
    if (const std::optional<Action> a = find(modifiers)) return BoardAction{*a, held};
    if (held != Held::FollowKey) return std::nullopt;
    const std::optional<Action> a = find(Qt::NoModifier);
    if (!a || !alikeWithFollowKey(*a)) return std::nullopt;
    return BoardAction{*a, Held::FollowKey};
}

std::optional<Command> Bindings::holder(const Command& command, const QKeySequence& key) const {
    const Moment mine = momentOf(command);
    for (const KeyBinding& b : table_) {
        if (b.command == command || !b.keys.contains(key)) continue;
        const Moment theirs = momentOf(b.command);
        if (mine == Moment::Always || theirs == Moment::Always || mine == theirs) return b.command;
    }
    return std::nullopt;
}

bool Bindings::bind(const Command& command, const QKeySequence& key) {
    if (holder(command, key)) return false;
    for (KeyBinding& b : table_)
        if (b.command == command) b.keys = {key};
    chosen_ = true;
    return true;
}

void Bindings::resetAll() {
    table_ = defaultKeys();
    chosen_ = true;  // the lines the file holds go back to the defaults too
}

std::map<std::string, std::string> Bindings::lines() const {
    std::map<std::string, std::string> lines;
    if (!chosen_) return lines;
    for (const KeyBinding& b : table_) lines[b.name] = textOf(b.keys).toStdString();
    return lines;
}

QString Bindings::textOf(const QList<QKeySequence>& keys) {
    return QKeySequence::listToString(keys, QKeySequence::PortableText);
}

}  // namespace vh
