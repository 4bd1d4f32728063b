#pragma once
// Every key the window answers, in one table: the game's actions on the
// board, the menu commands, the zoom, the full screen, the help and the
// watching's controls, each under the name its line in the settings file
// has. The player may give any command other keys; the defaults are the
// game's own. Menu items show their first key; a menu command's keys, like
// the item, do nothing while the item is disabled (the watching's only work
// while a replay is watched, when Space and plain letters and digits are
// free).

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <QKeySequence>
#include <QList>

#include "core/action.h"
#include "core/platform.h"
#include "ui/pad_port.h"
#include "ui/replay_menu.h"

namespace vh {

// The window's own commands that are not menu items.
enum class DeskCommand : std::uint8_t { ZoomIn, ZoomOut, FullScreen, Help, Hint };

using Command = std::variant<Action, Menu, ReplayItem, DeskCommand>;

struct KeyBinding {
    Command command;
    const char* name;  // its lines in the settings file
    QList<QKeySequence> keys;
    QList<PadButton> buttons = {};  // a gamepad's
};

// The keys and pad buttons every command has until the player gives it others.
const std::vector<KeyBinding>& defaultKeys();

struct BoardAction {
    Action action;
    Held held;
};

class Bindings {
public:
    // The defaults, each replaced by the player's line for its command,
    // named as in the table, where that line reads as keys (or pad buttons,
    // none included); a damaged line leaves its command the defaults.
    explicit Bindings(const std::map<std::string, std::string>& lines = {},
                      const std::map<std::string, std::string>& padLines = {});

    const std::vector<KeyBinding>& table() const { return table_; }
    QList<QKeySequence> keysOf(const Command& command) const;
    QList<PadButton> buttonsOf(const Command& command) const;

    // The action a key pressed on the board gives, if any. A key of a
    // sideways move or of the hurry pressed with Shift (the follow key)
    // held gives its action held; with Ctrl, Alt or Meta a key gives none,
    // unless it was bound with them.
    std::optional<BoardAction> boardActionOf(int qtKey, Qt::KeyboardModifiers modifiers) const;

    // The other command that has key at a moment when command's keys act
    // too, if any: the board's and the watching's keys act at different
    // moments, the desktop's at every moment.
    std::optional<Command> holder(const Command& command, const QKeySequence& key) const;
    std::optional<Command> holder(const Command& command, PadButton button) const;
    // key becomes command's only key; refused while another command holds it.
    bool bind(const Command& command, const QKeySequence& key);
    bool bind(const Command& command, PadButton button);
    void resetAll();

    // The command a pad's button gives at this moment, if any.
    std::optional<Command> commandOf(PadButton button, bool watching) const;

    // Every command's keys, and pad buttons, as the settings file keeps
    // them, once the player has chosen (or the file had lines); none before.
    std::map<std::string, std::string> lines() const;
    std::map<std::string, std::string> padLines() const;

    static QString textOf(const QList<QKeySequence>& keys);
    // As the keys window shows them: "A", "LB", "↑".
    static QString textOf(const QList<PadButton>& buttons);

private:
    template <typename Press>
    std::optional<Command> holderOf(QList<Press> KeyBinding::*presses, const Command& command, const Press& press) const;
    template <typename Press>
    bool bindTo(QList<Press> KeyBinding::*presses, const Command& command, const Press& press);

    std::vector<KeyBinding> table_;
    bool chosen_ = false;
};

}  // namespace vh
