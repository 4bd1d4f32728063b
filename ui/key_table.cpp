#include "ui/key_table.h"

namespace vh {

namespace {

QKeySequence shifted(Qt::Key key) { return QKeySequence(Qt::SHIFT | key); }

}  // namespace

const std::vector<KeyBinding>& keyTable() {
    static const std::vector<KeyBinding> table = {
        // The board: the arrows, Space, Shift+Up and Shift+Down, Enter.
        {Action::MoveLeft, {QKeySequence(Qt::Key_Left)}},
        {Action::MoveRight, {QKeySequence(Qt::Key_Right)}},
        {Action::MoveUp, {QKeySequence(Qt::Key_Up)}},
        {Action::MoveDown, {QKeySequence(Qt::Key_Down)}},
        {Action::Swap, {QKeySequence(Qt::Key_Space)}},
        {Action::SwapFollowUp, {shifted(Qt::Key_Up)}},
        {Action::SwapFollowDown, {shifted(Qt::Key_Down)}},
        {Action::Hurry, {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}},
        // The keys desktop games share.
        {Menu::Start, {QKeySequence(Qt::Key_F2)}},
        {Menu::Pause, {QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)}},
        {Menu::Quit, {QKeySequence(Qt::CTRL | Qt::Key_Q)}},
        {DeskCommand::ZoomIn, {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)}},
        {DeskCommand::ZoomOut, {QKeySequence(QKeySequence::ZoomOut)}},
        {DeskCommand::FullScreen, {QKeySequence(Qt::Key_F11)}},
        {DeskCommand::Help, {QKeySequence(QKeySequence::HelpContents)}},
        // While a replay is watched.
        {ReplayItem::Pause, {QKeySequence(Qt::Key_Space)}},
        {ReplayItem::Normal, {QKeySequence(Qt::Key_1)}},
        {ReplayItem::Double, {QKeySequence(Qt::Key_2)}},
        {ReplayItem::Quadruple, {QKeySequence(Qt::Key_4)}},
        {ReplayItem::Step, {QKeySequence(Qt::Key_N)}},
        {ReplayItem::Back, {QKeySequence(Qt::Key_B)}},
        {ReplayItem::PlayOn, {QKeySequence(Qt::Key_C)}},
        {ReplayItem::Stop, {QKeySequence(Qt::Key_Escape)}},
    };
    return table;
}

QList<QKeySequence> keysOf(const Command& command) {
    for (const KeyBinding& b : keyTable())
        if (b.command == command) return b.keys;
    return {};
}

std::optional<BoardAction> boardActionOf(int qtKey, Qt::KeyboardModifiers modifiers) {
    // The keypad's arrows and Enter are the same keys.
    modifiers &= ~Qt::KeypadModifier;
    auto find = [qtKey](Qt::KeyboardModifiers held) -> std::optional<Action> {
        const QKeySequence pressed(QKeyCombination(held, static_cast<Qt::Key>(qtKey)));
        for (const KeyBinding& b : keyTable())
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

}  // namespace vh
