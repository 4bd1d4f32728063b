// The keys in force: the defaults, the player's lines from the settings
// file, a key bound, a conflict refused, and everything back to the defaults.

#include <gtest/gtest.h>

#include "ui/key_table.h"

namespace vh {
namespace {

QKeySequence key(const char* text) { return QKeySequence(QString::fromLatin1(text), QKeySequence::PortableText); }

TEST(KeyBindings, ThePlayersLinesReplaceTheDefaultsAndADamagedLineLeavesTheDefault) {
    // Each pair maps a settings name to key text, with several keys split by "; ". The test
    // expects a line that fails to parse ("Nonsense+Key"), an empty line, or a two-key chord
    // ("Ctrl+X, Ctrl+Y") to leave that command's default, as a missing line ("right") does.
    const Bindings bindings({{"left", "A"}, {"hurry", "Return; Space"}, {"swap", "Nonsense+Key"}, {"start", ""},
                             {"up", "Ctrl+X, Ctrl+Y"}});
    EXPECT_EQ(bindings.keysOf(Action::MoveLeft), QList{key("A")});
    // "Return; Space" gives both keys, in the order written.
    EXPECT_EQ(bindings.keysOf(Action::Hurry), (QList{key("Return"), key("Space")}));
    EXPECT_EQ(bindings.keysOf(Action::Swap), QList{key("Space")}) << "a key no keyboard has";
    EXPECT_EQ(bindings.keysOf(Menu::Start), QList{key("F2")}) << "no key at all";
    EXPECT_EQ(bindings.keysOf(Action::MoveUp), QList{key("Up")}) << "a chord of two keys";
    EXPECT_EQ(bindings.keysOf(Action::MoveRight), QList{key("Right")}) << "no line";

    // A key bound to a move gives the move, with the follow key too; the old key gives nothing.
    ASSERT_TRUE(bindings.boardActionOf(Qt::Key_A, Qt::NoModifier));
    // The key read from the player's line is looked up like any default key, so A now gives the
    // left move.
    EXPECT_EQ(bindings.boardActionOf(Qt::Key_A, Qt::NoModifier)->action, Action::MoveLeft);
    // With Shift held, the same bound key is expected to report the follow-key hold rather than a
    // plain press.
    EXPECT_EQ(bindings.boardActionOf(Qt::Key_A, Qt::ShiftModifier)->held, Held::FollowKey);
    // The player's line replaces the default rather than adding to it, so Left gives no board
    // action.
    EXPECT_FALSE(bindings.boardActionOf(Qt::Key_Left, Qt::NoModifier));
}

TEST(KeyBindings, AKeyHeldAtTheSameMomentIsRefusedAndTheBoardAndTheWatchingShareKeys) {
    // A default-built Bindings holds the game's own keys, so Left, F2 and P are taken.
    Bindings bindings;
    // bind() returns false when the key is held by a command that acts at the same moment;
    // holder() names that command.
    EXPECT_FALSE(bindings.bind(Action::MoveRight, key("Left"))) << "the left move has it";
    EXPECT_EQ(bindings.holder(Action::MoveRight, key("Left")), Command{Action::MoveLeft});
    // F2 and P act in every moment, so neither a board action nor a replay item may take them.
    EXPECT_FALSE(bindings.bind(Action::Swap, key("F2"))) << "the start's key acts at every moment";
    EXPECT_FALSE(bindings.bind(ReplayItem::Step, key("P"))) << "and the pause's";
    // A replay item may share Left, because board actions and replay items never act at the same
    // moment.
    EXPECT_TRUE(bindings.bind(ReplayItem::Step, key("Left"))) << "the board's keys do nothing while a replay is watched";
    // Binding a command to a key it already holds is no conflict.
    EXPECT_TRUE(bindings.bind(Action::MoveLeft, key("Left"))) << "its own key again";
    EXPECT_EQ(bindings.keysOf(Menu::Start), QList{key("F2")}) << "a refused key changes nothing";
    EXPECT_FALSE(bindings.lines().empty()) << "a key bound is a choice the file keeps";
}

TEST(KeyBindings, TheFileKeepsEveryLineOnceTheKeysWereChosenAndTheDefaultsAfterAReset) {
    // With only defaults in force, the settings file gets nothing to write.
    EXPECT_TRUE(Bindings().lines().empty()) << "the game's own keys write no line";
    Bindings bindings;
    ASSERT_TRUE(bindings.bind(Action::Swap, key("X")));
    std::map<std::string, std::string> lines = bindings.lines();
    // Once one key is chosen, lines() writes one line for each entry in defaultKeys(), changed or
    // not.
    EXPECT_EQ(lines.size(), defaultKeys().size());
    EXPECT_EQ(lines.at("swap"), "X");
    // An unchanged command is written as its default keys joined with "; ".
    EXPECT_EQ(lines.at("hurry"), "Return; Enter");
    EXPECT_EQ(Bindings(lines).keysOf(Action::Swap), QList{key("X")}) << "read back as written";

    bindings.resetAll();
    lines = bindings.lines();
    // After resetAll() the lines are still written, but each holds its default text, and each
    // reads back as exactly the default keys.
    EXPECT_EQ(lines.at("swap"), "Space") << "the file's lines go back to the defaults too";
    for (const KeyBinding& b : defaultKeys()) EXPECT_EQ(Bindings(lines).keysOf(b.command), b.keys) << b.name;
}

TEST(KeyBindings, PadButtonsComeFromTheirOwnLinesAndAreBoundLikeKeys) {
    // The second map holds the pad lines, which are read apart from the key lines.
    const Bindings read({}, {{"swap", "y; x"}, {"hurry", "b; turbo"}, {"zoom-in", "right-stick"}, {"pause", ""}});
    EXPECT_EQ(read.buttonsOf(Action::Swap), (QList{PadButton::Y, PadButton::X}));
    // The unknown "turbo" is expected to leave B alone, not B plus anything.
    EXPECT_EQ(read.buttonsOf(Action::Hurry), QList{PadButton::B}) << "a button no pad has: the default";
    EXPECT_EQ(read.buttonsOf(DeskCommand::ZoomIn), QList{PadButton::RightStick});
    // Unlike an empty key line (see Menu::Start above), an empty pad line clears the command's
    // buttons.
    EXPECT_TRUE(read.buttonsOf(Menu::Pause).isEmpty()) << "an empty line is no button";
    EXPECT_EQ(read.buttonsOf(Action::MoveLeft), QList{PadButton::Left}) << "no line";
    EXPECT_EQ(read.keysOf(Action::Swap), QList{key("Space")}) << "the keys stay";

    Bindings bindings;
    // The second argument of commandOf() tells whether a replay is being watched. Example: Start
    // outside a replay gives Pause.
    EXPECT_EQ(bindings.commandOf(PadButton::Start, false), Command{Menu::Pause});
    EXPECT_FALSE(bindings.commandOf(PadButton::A, true)) << "the board's buttons do nothing while a replay is watched";
    EXPECT_FALSE(bindings.bind(Action::Hurry, PadButton::A)) << "the swap has it";
    EXPECT_EQ(bindings.holder(Action::Hurry, PadButton::A), Command{Action::Swap});
    // A is free while a replay is watched, so the replay step can take it, and commandOf(A, true)
    // then gives that step.
    EXPECT_TRUE(bindings.bind(ReplayItem::Step, PadButton::A)) << "at another moment";
    EXPECT_EQ(bindings.commandOf(PadButton::A, true), Command{ReplayItem::Step});
    ASSERT_TRUE(bindings.bind(Action::Hurry, PadButton::LeftTrigger));
    const std::map<std::string, std::string> lines = bindings.padLines();
    EXPECT_EQ(lines.at("hurry"), "left-trigger");
    // A command with no button is still written, as an empty line.
    EXPECT_EQ(lines.at("zoom-in"), "");
    // Every command's buttons must read back from padLines() unchanged.
    for (const KeyBinding& b : bindings.table())
        EXPECT_EQ(Bindings({}, lines).buttonsOf(b.command), b.buttons) << "read back as written: " << b.name;
    // textOf() joins button names with "; " and shows the up direction as an arrow.
    EXPECT_EQ(Bindings::textOf(QList{PadButton::LeftShoulder, PadButton::Up}), QString::fromUtf8("LB; ↑"));
}

}  // namespace
}  // namespace vh
