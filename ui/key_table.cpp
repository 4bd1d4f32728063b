/*
 * Builds the table of key and pad-button bindings and answers what a press means. Bindings starts
 * from a copy of defaultKeys(), overlays any settings lines whose names match, and answers lookups
 * by scanning table_ in order. Conflicts are judged by moment: board Actions act in play,
 * ReplayItems while watching, and Menu and DeskCommand entries at every moment. lines() and
 * padLines() write the table back in the same text forms the constructor reads, but only once
 * chosen_ is set.
 */
#include "ui/key_table.h"

#include <algorithm>
#include <array>

namespace vh {

namespace {

QKeySequence shifted(Qt::Key key) { return QKeySequence(Qt::SHIFT | key); }

// The keys a settings line names: one or more single keys, each known.
std::optional<QList<QKeySequence>> keysFrom(const std::string& line) {
    // The whole line is rejected if any entry is a multi-key sequence or an unknown key, so one
    // bad entry leaves the command with its defaults. An empty line gives an empty list, which is
    // also rejected.
    const QList<QKeySequence> keys = QKeySequence::listFromString(QString::fromStdString(line), QKeySequence::PortableText);
    if (keys.isEmpty()) return std::nullopt;
    for (const QKeySequence& k : keys)
        if (k.count() != 1 || k[0].key() == Qt::Key_unknown) return std::nullopt;
    return keys;
}

// A pad's buttons as the settings file names them, in PadButton's order.
constexpr std::array<const char*, PAD_BUTTONS> PAD_NAMES = {
    "up", "down", "left", "right", "a", "b", "x", "y", "left-shoulder", "right-shoulder",
    "left-trigger", "right-trigger", "back", "start", "left-stick", "right-stick"};
// And as pads print them.
constexpr std::array<const char*, PAD_BUTTONS> PAD_SHOWN = {
    "↑", "↓", "←", "→", "A", "B", "X", "Y", "LB", "RB", "LT", "RT", "Back", "Start", "L3", "R3"};
constexpr char PAD_SEPARATOR[] = "; ";

// The pad buttons a settings line names, none included.
std::optional<QList<PadButton>> buttonsFrom(const std::string& line) {
    QList<PadButton> buttons;
    // SkipEmptyParts makes an empty line a valid empty list, so a command can be left with no
    // buttons. A single unknown name rejects the whole line. A name's index in PAD_NAMES is its
    // PadButton value.
    for (const QString& name : QString::fromStdString(line).split(';', Qt::SkipEmptyParts)) {
        const auto at = std::find(PAD_NAMES.begin(), PAD_NAMES.end(), name.trimmed().toStdString());
        if (at == PAD_NAMES.end()) return std::nullopt;
        buttons.append(static_cast<PadButton>(at - PAD_NAMES.begin()));
    }
    return buttons;
}

// When a command's keys act.
enum class Moment { Play, Watching, Always };
// Decides which bindings can clash: a Play key and a Watching key may share a press, as Swap and
// ReplayItem::Pause share Space.
Moment momentOf(const Command& command) {
    if (std::holds_alternative<Action>(command)) return Moment::Play;
    if (std::holds_alternative<ReplayItem>(command)) return Moment::Watching;
    return Moment::Always;
}

}  // namespace

const std::vector<KeyBinding>& defaultKeys() {
    static const std::vector<KeyBinding> table = {
        // The board: the arrows, Space, Shift+Up and Shift+Down, Enter; on a
        // pad the d-pad or the left stick, the lower face button, the
        // shoulders, the right face button.
        {Action::MoveLeft, "left", {QKeySequence(Qt::Key_Left)}, {PadButton::Left}},
        {Action::MoveRight, "right", {QKeySequence(Qt::Key_Right)}, {PadButton::Right}},
        {Action::MoveUp, "up", {QKeySequence(Qt::Key_Up)}, {PadButton::Up}},
        {Action::MoveDown, "down", {QKeySequence(Qt::Key_Down)}, {PadButton::Down}},
        {Action::Swap, "swap", {QKeySequence(Qt::Key_Space)}, {PadButton::A}},
        {Action::SwapFollowUp, "follow-up", {shifted(Qt::Key_Up)}, {PadButton::LeftShoulder}},
        {Action::SwapFollowDown, "follow-down", {shifted(Qt::Key_Down)}, {PadButton::RightShoulder}},
        {Action::Hurry, "hurry", {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}, {PadButton::B}},
        // The keys desktop games share; a pad's Start pauses, its Back starts.
        {Menu::Start, "start", {QKeySequence(Qt::Key_F2)}, {PadButton::Back}},
        {Menu::Pause, "pause", {QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)}, {PadButton::Start}},
        {Menu::Quit, "quit", {QKeySequence(Qt::CTRL | Qt::Key_Q)}},
        {DeskCommand::ZoomIn, "zoom-in", {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)}},
        {DeskCommand::ZoomOut, "zoom-out", {QKeySequence(QKeySequence::ZoomOut)}},
        {DeskCommand::FullScreen, "full-screen", {QKeySequence(Qt::Key_F11)}},
        {DeskCommand::Help, "help", {QKeySequence(QKeySequence::HelpContents)}},
        {DeskCommand::Hint, "hint", {QKeySequence(Qt::Key_H)}},  // in a practice game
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

Bindings::Bindings(const std::map<std::string, std::string>& lines, const std::map<std::string, std::string>& padLines)
    : table_(defaultKeys()) {
    // chosen_ is set by any line with a known name, even one that fails to parse, so the next save
    // rewrites it with the defaults. Lines with names outside the table are ignored.
    for (KeyBinding& b : table_) {
        if (auto it = lines.find(b.name); it != lines.end()) {
            chosen_ = true;
            if (const auto keys = keysFrom(it->second)) b.keys = *keys;
        }
        if (auto it = padLines.find(b.name); it != padLines.end()) {
            chosen_ = true;
            if (const auto buttons = buttonsFrom(it->second)) b.buttons = *buttons;
        }
    }
}

// Each command appears once in the table, so the first match is its only binding. A command not in
// the table gets an empty list.
QList<QKeySequence> Bindings::keysOf(const Command& command) const {
    for (const KeyBinding& b : table_)
        if (b.command == command) return b.keys;
    return {};
}

QList<PadButton> Bindings::buttonsOf(const Command& command) const {
    for (const KeyBinding& b : table_)
        if (b.command == command) return b.buttons;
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
    // Only Shift on its own is the follow key. Shift+Up first finds SwapFollowUp, bound to
    // Shift+Up itself. Shift+Left has no binding of its own, so it falls back to plain Left,
    // giving MoveLeft held if alikeWithFollowKey accepts it. Ctrl+Left finds nothing and stops
    // here.
    const Held held = modifiers == Qt::ShiftModifier ? Held::FollowKey : Held::Nothing;
    if (const std::optional<Action> a = find(modifiers)) return BoardAction{*a, held};
    if (held != Held::FollowKey) return std::nullopt;
    const std::optional<Action> a = find(Qt::NoModifier);
    if (!a || !alikeWithFollowKey(*a)) return std::nullopt;
    return BoardAction{*a, Held::FollowKey};
}

template <typename Press>
std::optional<Command> Bindings::holderOf(QList<Press> KeyBinding::*presses, const Command& command,
                                          const Press& press) const {
    const Moment mine = momentOf(command);
    for (const KeyBinding& b : table_) {
        // The queried command's own keys are skipped, and the first other binding whose moment
        // overlaps wins. For example, holder(Swap, Space) passes over ReplayItem::Pause because
        // their moments differ. holder(Swap, F2) returns Menu::Start, because Start acts always.
        if (b.command == command || !(b.*presses).contains(press)) continue;
        const Moment theirs = momentOf(b.command);
        if (mine == Moment::Always || theirs == Moment::Always || mine == theirs) return b.command;
    }
    return std::nullopt;
}

template <typename Press>
bool Bindings::bindTo(QList<Press> KeyBinding::*presses, const Command& command, const Press& press) {
    // The new press replaces the whole list, so a command with two defaults, such as Hurry with
    // Return and Enter, is left with just one.
    if (holderOf(presses, command, press)) return false;
    for (KeyBinding& b : table_)
        if (b.command == command) b.*presses = {press};
    chosen_ = true;
    return true;
}

std::optional<Command> Bindings::holder(const Command& command, const QKeySequence& key) const {
    return holderOf(&KeyBinding::keys, command, key);
}

std::optional<Command> Bindings::holder(const Command& command, PadButton button) const {
    return holderOf(&KeyBinding::buttons, command, button);
}

bool Bindings::bind(const Command& command, const QKeySequence& key) { return bindTo(&KeyBinding::keys, command, key); }

bool Bindings::bind(const Command& command, PadButton button) { return bindTo(&KeyBinding::buttons, command, button); }

// Table order decides between bindings, and Always commands answer in both moments. With the
// defaults, Back gives Menu::Start whether or not a replay is watched.
std::optional<Command> Bindings::commandOf(PadButton button, bool watching) const {
    const Moment now = watching ? Moment::Watching : Moment::Play;
    for (const KeyBinding& b : table_)
        if (b.buttons.contains(button) && (momentOf(b.command) == now || momentOf(b.command) == Moment::Always))
            return b.command;
    return std::nullopt;
}

void Bindings::resetAll() {
    table_ = defaultKeys();
    // With chosen_ set, the next save overwrites the file's lines with the defaults instead of
    // leaving the old ones.
    chosen_ = true;  // the lines the file holds go back to the defaults too
}

std::map<std::string, std::string> Bindings::lines() const {
    std::map<std::string, std::string> lines;
    // Until the player chooses or the file had lines, nothing is written, so a settings file gains
    // no key lines.
    if (!chosen_) return lines;
    for (const KeyBinding& b : table_) lines[b.name] = textOf(b.keys).toStdString();
    return lines;
}

std::map<std::string, std::string> Bindings::padLines() const {
    std::map<std::string, std::string> lines;
    if (!chosen_) return lines;
    for (const KeyBinding& b : table_) {
        std::string& line = lines[b.name];
        // Names are joined with "; ", which buttonsFrom splits back on ';' and trims. A command
        // with no buttons is written as an empty line, which reads back as no buttons.
        for (PadButton button : b.buttons) line += (line.empty() ? "" : PAD_SEPARATOR) + std::string(PAD_NAMES[static_cast<std::size_t>(button)]);
    }
    return lines;
}

QString Bindings::textOf(const QList<PadButton>& buttons) {
    QStringList shown;
    for (PadButton b : buttons) shown.append(QString::fromUtf8(PAD_SHOWN[static_cast<std::size_t>(b)]));
    return shown.join(QString::fromLatin1(PAD_SEPARATOR));
}

QString Bindings::textOf(const QList<QKeySequence>& keys) {
    // PortableText matches the form keysFrom parses, so a saved line reads back as the same keys.
    return QKeySequence::listToString(keys, QKeySequence::PortableText);
}

}  // namespace vh
