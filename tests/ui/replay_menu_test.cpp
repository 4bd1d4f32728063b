// The replay menu's items, enabled only while they can work and checked as
// the watching stands, in the window the player uses; and a file the menu
// cannot play is said in a small dialog, the window left idle.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QDir>
#include <QElapsedTimer>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "core/action.h"
#include "core/strip.h"
#include "render/virtual_screen.h"
#include "replay/recorder.h"
#include "replay/shelf.h"
#include "settings/settings.h"
#include "sim/headless_run.h"
#include "sim/linking_player.h"
#include "render/layout.h"
#include "session/session.h"
#include "replay/player.h"
#include "replay/replay_text.h"
#include "ui/accessible_controls.h"
#include "ui/board_note.h"
#include "ui/main_window.h"
#include "ui/picture_loader.h"
#include "ui/program_places.h"
#include "ui/replay_menu.h"
#include "ui/replay_watcher.h"
#include "ui/termination.h"
#include "ui/texts.h"
#include "ui/zoom.h"

namespace vh {
namespace {

using Item = ReplayItem;

// A game of a few seconds, stopped by its player or cut short by the window
// closing on it, as the recorder keeps it; with pausedAt, paused from the
// menu at that moment and stopped paused.
replay::Replay stoppedGame(bool cutShort = false, std::optional<std::uint32_t> pausedAt = {}) {
    VirtualPlatform platform;
    Game g(platform);
    g.rng.Seed(5);
    replay::Recorder recorder(g);
    std::optional<replay::Replay> kept;
    recorder.onFinished = [&kept](replay::Replay&& r) { kept = std::move(r); };
    g.windowOpened();
    g.menuCommand(Menu::Start);
    sim::runUntil(g, [&] { return g.now() >= 3000; }, 10000);
    g.act(Action::MoveRight);
    if (pausedAt) {
        sim::runUntil(g, [&] { return g.now() >= *pausedAt; }, 10000);
        g.menuCommand(Menu::Pause);
        g.clockTo(4000);  // nothing runs while paused: the player waits
    }
    sim::runUntil(g, [&] { return g.now() >= 4000; }, 10000);
    if (cutShort) {
        recorder.finish();
        return kept.value_or(replay::Replay{});
    }
    g.menuCommand(Menu::Stop);
    sim::runUntil(g, [&] { return kept.has_value(); }, 10000);
    return kept.value_or(replay::Replay{});
}

// The windows of these tests are a copy of the game beside the test program,
// which keeps its replays there; the tests take turns with that folder.
class ReplayMenuStates : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime_.isValid());
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toUtf8());
        ASSERT_FALSE(shelf().empty());
        std::filesystem::remove_all(shelf());
    }
    void TearDown() override { std::filesystem::remove_all(shelf()); }

    // The items enabled, and those checked.
    static std::pair<std::set<Item>, std::set<Item>> states(MainWindow& w) {
        std::pair<std::set<Item>, std::set<Item>> s;
        for (Item i : {Item::Record, Item::Last, Item::File, Item::Pause, Item::Normal, Item::Double, Item::Quadruple,
                       Item::Step, Item::Back, Item::PlayOn, Item::Stop}) {
            if (w.replayMenu().action(i)->isEnabled()) s.first.insert(i);
            if (w.replayMenu().action(i)->isChecked()) s.second.insert(i);
        }
        return s;
    }
    static std::string shelf() { return programPlaces().replayFolder; }

    QTemporaryDir runtime_;
};

TEST_F(ReplayMenuStates, EachItemIsEnabledOnlyWhileItCanWork) {
    const replay::Replay game = stoppedGame();
    ASSERT_TRUE(game.outcome) << "the recorded game ended";
    {
        MainWindow empty;
        ASSERT_TRUE(empty.load());
        EXPECT_EQ(states(empty).first, std::set<Item>{Item::File}) << "nothing kept yet";
    }
    ASSERT_TRUE(replay::saveReplay(shelf(), game, true, std::time(nullptr)).problem.empty());

    MainWindow w;
    ASSERT_TRUE(w.load());
    const std::set<Item> choices{Item::Record, Item::Last, Item::File};
    auto with = [](std::set<Item> a, std::initializer_list<Item> b) {
        a.insert(b);
        return a;
    };
    EXPECT_EQ(states(w), (std::pair{choices, std::set<Item>{Item::Normal}}));

    w.replayMenu().action(Item::Last)->trigger();  // watching from the start
    ASSERT_TRUE(w.watcher().watching());
    // Ten seconds back turns on as soon as the replay has moved a millisecond,
    // which a slow machine may already have done here.
    std::set<Item> enabled = states(w).first;
    enabled.erase(Item::Back);
    EXPECT_EQ(enabled, with(with(choices, {Item::Pause, Item::Stop}), {Item::Normal, Item::Double, Item::Quadruple}));

    w.replayMenu().action(Item::Quadruple)->trigger();
    w.replayMenu().action(Item::Pause)->trigger();
    EXPECT_EQ(states(w).second, (std::set<Item>{Item::Pause, Item::Quadruple}));
    EXPECT_TRUE(states(w).first.contains(Item::Step)) << "the player's inputs are ahead";
    EXPECT_FALSE(states(w).first.contains(Item::PlayOn)) << "the opening curtain is no game to play on";

    // Paused in the middle of play: every control.
    w.watchFromCommandLine(game, "a.vhr", 2500, false);
    EXPECT_EQ(states(w).first, with(with(choices, {Item::Pause, Item::Step, Item::Back, Item::PlayOn, Item::Stop}),
                                    {Item::Normal, Item::Double, Item::Quadruple}));
    EXPECT_EQ(states(w).second, (std::set<Item>{Item::Pause, Item::Normal}));
    w.replayMenu().action(Item::Pause)->trigger();
    EXPECT_FALSE(states(w).first.contains(Item::Step)) << "steps only while paused";
    EXPECT_FALSE(states(w).first.contains(Item::PlayOn)) << "plays on only while paused";
    w.replayMenu().action(Item::Pause)->trigger();

    // Played on: the player's own game, which no replay interrupts.
    w.replayMenu().action(Item::PlayOn)->trigger();
    EXPECT_FALSE(w.watcher().watching());
    EXPECT_EQ(states(w).first, std::set<Item>{});
    w.action(Menu::Stop)->trigger();
}

// The player's own game paused leaves the menu's pause checked; a watched
// game paused from the menu pauses all the same.
TEST_F(ReplayMenuStates, AWatchedPauseGoesByTheWatchedGameNotTheMenusCheckMark) {
    const replay::Replay game = stoppedGame(false, 3500);
    ASSERT_EQ(game.outcome->ending, replay::Ending::Stopped);
    MainWindow w;
    ASSERT_TRUE(w.load());
    w.action(Menu::Start)->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&w] { return w.game().state().phase == Phase::Playing; }, 10000));
    w.action(Menu::Pause)->trigger();
    ASSERT_TRUE(w.action(Menu::Pause)->isChecked());
    w.watchFromCommandLine(game, "a.vhr", 3700, false);
    EXPECT_EQ(w.game().state().phase, Phase::Paused) << "the watched game paused at 3.5 s";
}

// A replay is watched with its own records and sound switch; the player's
// stay as they were, but for a switch the player made meanwhile, which is
// the player's as the menu showed it.
TEST_F(ReplayMenuStates, AWatchedGamePlaysWithItsOwnRecordsAndThePlayersSwitchIsThePlayers) {
    replay::Replay game = stoppedGame();
    game.start.recordScore = 5000;
    game.start.sound = false;
    MainWindow w;
    ASSERT_TRUE(w.load());
    const long long record = recordNumber(w.game().profile().records(1));
    ASSERT_NE(record, 5000);
    const bool soundOn = w.game().profile().soundOn();
    w.watchFromCommandLine(game, "a.vhr", 2500, false);
    EXPECT_EQ(recordNumber(w.game().profile().records(1)), 5000) << "the replay's record";
    EXPECT_FALSE(w.action(Menu::Sound)->isChecked()) << "the replay's switch";
    // Switched on, and off again if that is where the player's was.
    for (const bool on : {true, false}) {
        w.action(Menu::Sound)->trigger();
        EXPECT_EQ(w.action(Menu::Sound)->isChecked(), on);
        if (on != soundOn) break;
    }
    w.replayMenu().action(Item::Stop)->trigger();
    ASSERT_FALSE(w.watcher().watching());
    EXPECT_EQ(recordNumber(w.game().profile().records(1)), record) << "the player's record again";
    EXPECT_EQ(w.game().profile().soundOn(), !soundOn) << "as the player left it";
    EXPECT_EQ(w.action(Menu::Sound)->isChecked(), !soundOn);
    w.action(Menu::Sound)->trigger();  // the settings file beside the tests as it was
}

// Paused at a moment, a step and ten seconds back show the frames the game
// itself draws at the moments they reach.
TEST_F(ReplayMenuStates, AStepAndTenSecondsBackShowTheFramesOfTheirMoments) {
    const replay::Replay game = stoppedGame();
    ASSERT_TRUE(game.outcome);
    // The board headless at a moment, and the moment of the next input after it.
    auto headless = [&game](std::uint32_t ms) {
        VirtualDesk platform;
        platform.keepShown = false;
        Session session(platform, platform);
        GameView& view = session.view;
        loadPictureSet(view.pictures);
        replay::Player player(session.game, game);
        player.playTo(ms);
        return std::pair{QImage(reinterpret_cast<const uchar*>(view.screen.bits()), view.screen.width(),
                                view.screen.height(), QImage::Format_RGB32).copy(),
                         player.nextInputMs()};
    };
    MainWindow w;
    w.zoom().setForThisRun(1);  // as --zoom 1: the client is the game's own pixels
    ASSERT_TRUE(w.load());
    auto board = [&w] {
        return w.grabClient().copy(layout::FRAME_X + 2, layout::FRAME_Y + 2, 125, 150).convertToFormat(QImage::Format_RGB32);
    };
    w.watchFromCommandLine(game, "a.vhr", 2500, false);
    const auto [at2500, next] = headless(2500);
    ASSERT_TRUE(next) << "the Right key and the stop are ahead";
    EXPECT_EQ(board(), at2500);
    w.replayMenu().action(Item::Step)->trigger();
    EXPECT_EQ(board(), headless(*next).first) << "at the next input, " << *next << " ms";
    EXPECT_NE(board(), at2500);
    w.replayMenu().action(Item::Back)->trigger();
    EXPECT_EQ(board(), headless(0).first) << "back to the start";
    EXPECT_TRUE(w.watcher().paused());
}

// A game played in the window and stopped is kept once its curtain has
// closed, and is then the last game; a shelf that cannot be made is said in
// one line and the window goes on.
TEST_F(ReplayMenuStates, AnEndedGameIsKeptAfterItsCurtainOrTheShelfsProblemIsSaid) {
    for (const bool writable : {true, false}) {
        SCOPED_TRACE(writable ? "writable" : "a file in the way");
        if (!writable) {
            std::filesystem::remove_all(shelf());
            QFile file(QString::fromStdString(shelf()));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));  // a file where the folder would be made
        }
        MainWindow w;
        ASSERT_TRUE(w.load());
        auto waitFor = [](const std::function<bool()>& done) {
            for (int i = 0; i < 500 && !done(); ++i) QTest::qWait(10);
            return done();
        };
        ::testing::internal::CaptureStderr();
        w.action(Menu::Start)->trigger();
        ASSERT_TRUE(waitFor([&w] { return w.action(Menu::Stop)->isEnabled(); })) << "the opening curtain ended";
        w.action(Menu::Stop)->trigger();
        ASSERT_TRUE(waitFor([&w] { return !w.game().inMainLoop(); })) << "the closing curtain ended";
        QTest::qWait(50);  // the replay is written after the curtain's last pass
        // The window may say other things meanwhile (its sound, once shown).
        const QStringList said = QString::fromStdString(::testing::internal::GetCapturedStderr()).split('\n');
        EXPECT_EQ(w.replayMenu().action(Item::Last)->isEnabled(), writable);
        EXPECT_EQ(QDir(QString::fromStdString(shelf())).entryList({"*.vhr"}, QDir::Files).size(), writable ? 1 : 0);
        EXPECT_EQ(said.filter("not kept").size(), writable ? 0 : 1) << said.join('|').toStdString();
        EXPECT_EQ(said.filter(QRegularExpression("^vornhaze: the game was not kept: .")).size(), writable ? 0 : 1);
    }
}

// A replay cut short ends in the middle of play: watched to its end, the game
// stops there as the stop button stops it, and is never left to run on as
// the player's.
TEST_F(ReplayMenuStates, AReplayCutShortStopsAtItsEndWhenWatched) {
    const replay::Replay cut = stoppedGame(true);
    ASSERT_TRUE(cut.outcome);
    ASSERT_EQ(cut.outcome->ending, replay::Ending::Stopped);
    MainWindow w;
    ASSERT_TRUE(w.load());
    w.watchFromCommandLine(cut, "cut.vhr", cut.lengthMs(), false);
    ASSERT_TRUE(w.game().inPlay()) << "at its last moment the game is in play";
    w.replayMenu().action(Item::Pause)->trigger();  // on from there: the end
    ASSERT_TRUE(QTest::qWaitFor([&w] { return !w.watcher().watching(); }, 5000));
    EXPECT_FALSE(w.game().inPlay());
    EXPECT_TRUE(QTest::qWaitFor([&w] { return !w.game().inMainLoop(); }, 5000)) << "the closing curtain ends";
    EXPECT_TRUE(replay::shelved(shelf()).empty()) << "the watched game is nobody's to keep";
}

// While a replay is watched the title says so and at what speed, and the
// strip's buttons are named for the watching and act on it, also when
// pressed from assistive technology; watching ended, all is the game's again.
TEST_F(ReplayMenuStates, WatchingIsSaidInTheTitleAndTheStripsNames) {
    const replay::Replay game = stoppedGame();
    const struct {
        const char* language;
        const char* atTwice;
        const char* paused;
        const char* stop;
    } cases[] = {
        {"ja", "Vornhaze - ﾘﾌﾟﾚｲ ×2", "Vornhaze - ﾘﾌﾟﾚｲ(一時停止中)", "ﾘﾌﾟﾚｲ中止"},
        {"en", "Vornhaze — replay ×2", "Vornhaze — replay, paused", "Stop watching"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        MainWindow w;
        w.setLanguageForThisRun(QString::fromLatin1(c.language));
        ASSERT_TRUE(w.load());
        AccessibleControls& a = w.accessibleControls();
        auto press = [&a](int i) {
            QAccessible::queryAccessibleInterface(a.stripButton(i))->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
        };
        w.watchFromCommandLine(game, "a.vhr", std::nullopt, false);
        w.replayMenu().action(Item::Double)->trigger();
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8(c.atTwice));
        EXPECT_EQ(a.stripButton(0)->accessibleName(), QString::fromUtf8(c.stop));
        press(2);  // a press from assistive technology is an animated click: it comes a moment later
        EXPECT_TRUE(QTest::qWaitFor([&w] { return w.watcher().paused(); }, 2000)) << "the pause button pauses the watching";
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8(c.paused));
        EXPECT_EQ(a.stripButton(2)->accessibleName(), text::shown(text::TIP_RESUME_WATCHING));
        press(0);
        EXPECT_TRUE(QTest::qWaitFor([&w] { return !w.watcher().watching(); }, 2000)) << "the stop button ends the watching";
        EXPECT_EQ(w.windowTitle(), "Vornhaze");
        EXPECT_EQ(a.stripButton(0)->accessibleName(), text::shown(text::TIP_QUIT));
    }
}

// The watching's own pause blinks the pause lamp, which a pause inside the
// watched game lights steadily; the game menu's pause and stop speak of the
// watching. A game handed over says on the board that it is the player's,
// and, handed over paused, how it goes on.
TEST_F(ReplayMenuStates, TheWatchingsPauseBlinksAndAGameHandedOverSaysWhose) {
    const replay::Replay game = stoppedGame();
    MainWindow w;
    ASSERT_TRUE(w.load());
    const Surface& stripPicture = w.gameView().pictures(pic::STRIP);
    auto lampLooks = [&](int ms) {
        std::set<std::vector<Colour>> looks;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            std::vector<Colour> lamp;
            for (int x = strip::RIGHT.x; x < stripPicture.width(); ++x)
                for (int y = 0; y < stripPicture.height(); ++y) lamp.push_back(stripPicture.pixel(x, y));
            looks.insert(lamp);
            QTest::qWait(50);
        }
        return looks.size();
    };
    auto note = [&w]() -> QString {
        const auto* n = w.findChild<BoardNote*>();
        return n && !n->isHidden() ? n->text() : QString();  // the window itself is not shown here
    };
    w.watchFromCommandLine(game, "a.vhr", 2500, false);
    ASSERT_TRUE(w.watcher().paused());
    EXPECT_EQ(lampLooks(3 * ReplayWatcher::BLINK_MS), 2u) << "the watching paused: the lamp blinks";
    EXPECT_EQ(w.action(Menu::Pause)->text(), text::shown(text::MENU_PAUSE_WATCHING));
    EXPECT_EQ(w.action(Menu::Stop)->text(), text::shown(text::MENU_STOP_WATCHING));
    w.replayMenu().action(Item::Pause)->trigger();
    // Within the game, which the player stops at four seconds.
    EXPECT_EQ(lampLooks(2 * ReplayWatcher::BLINK_MS), 1u) << "watched on: the game's steady lamp";
    EXPECT_EQ(note(), QString()) << "no note while watching";
    w.watchFromCommandLine(game, "a.vhr", 2500, false);

    w.replayMenu().action(Item::PlayOn)->trigger();
    ASSERT_FALSE(w.watcher().watching());
    EXPECT_EQ(note(), text::shown(text::NOTE_PLAYED_ON));
    EXPECT_EQ(w.action(Menu::Pause)->text(), text::shown(text::MENU_PAUSEG)) << "the game menu is the game's again";
    EXPECT_TRUE(QTest::qWaitFor([&] { return note().isEmpty(); }, 5000)) << "the note goes after a while";
    w.action(Menu::Stop)->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&w] { return !w.game().inMainLoop(); }, 10000));

    // From the command line, handed over paused: the board hides under the
    // pause label, and the note says how to go on until the game does.
    w.watchFromCommandLine(game, "a.vhr", 2500, true);
    ASSERT_EQ(w.game().state().phase, Phase::Paused);
    EXPECT_EQ(note(), text::shown(text::NOTE_PLAYED_ON_PAUSED));
    QTest::qWait(3000);
    EXPECT_EQ(note(), text::shown(text::NOTE_PLAYED_ON_PAUSED)) << "it stays while the game is paused";
    w.action(Menu::Pause)->trigger();  // what P does
    EXPECT_EQ(note(), text::shown(text::NOTE_PLAYED_ON));
    EXPECT_TRUE(QTest::qWaitFor([&] { return note().isEmpty(); }, 5000));
    w.action(Menu::Stop)->trigger();
}

// Plays in the window with the keys, making links where one swap or two make
// one and hurrying the rows meanwhile, until the record moves.
bool playUntilTheRecordMoves(MainWindow& w) {
    const Game& g = w.game();
    const long long before = recordNumber(g.profile().records(1));
    QElapsedTimer t;
    t.start();
    while (recordNumber(g.profile().records(1)) == before && t.elapsed() < 60000) {
        if (!g.inMainLoop()) w.action(Menu::Start)->trigger();  // lost before it: once more
        int col = 0, row = 0;
        if (g.state().phase != Phase::Playing || g.state().swap.active || g.state().link.pending || g.state().rise.active) {
            QTest::qWait(20);
        } else if (sim::findLinkingSwap(g.state().board, col, row)) {
            static const std::map<Action, Qt::Key> keys{
                {Action::MoveLeft, Qt::Key_Left}, {Action::MoveRight, Qt::Key_Right}, {Action::MoveUp, Qt::Key_Up},
                {Action::MoveDown, Qt::Key_Down}, {Action::Swap, Qt::Key_Space}};
            QTest::keyClick(&w, keys.at(sim::actionToward(g, col, row)));
            QTest::qWait(20);
        } else {
            QTest::keyClick(&w, Qt::Key_Return);
            QTest::qWait(200);
        }
    }
    return recordNumber(g.profile().records(1)) != before;
}

// A game that took the record and is then cut short, by Ctrl+Q or by a
// termination signal, is kept as stopped there, and as the record's game.
TEST_F(ReplayMenuStates, AGameCutShortAfterTakingTheRecordIsKeptAsTheRecordsGame) {
    const std::string ini = programPlaces().iniPath;
    for (const bool bySignal : {false, true}) {
        SCOPED_TRACE(bySignal ? "a termination signal" : "Ctrl+Q");
        std::filesystem::remove(ini);
        std::filesystem::remove_all(shelf());
        std::vector<std::string> earlier;
        {
            // The game's time four times as fast: what is tested is what is
            // kept, not how long the record takes to move.
            qputenv("VORNHAZE_CLOCK_RATE", "4");
            MainWindow w;
            qunsetenv("VORNHAZE_CLOCK_RATE");
            ASSERT_TRUE(w.load());
            w.action(Menu::Start)->trigger();
            ASSERT_TRUE(playUntilTheRecordMoves(w)) << "no link within a minute";
            earlier = replay::shelved(shelf());  // games lost before the record moved
            if (bySignal) {
                closeOnTerminationSignals(&w);
                ::raise(SIGTERM);
            } else {
                EXPECT_EQ(w.action(Menu::Quit)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
                w.action(Menu::Quit)->trigger();
            }
            ASSERT_TRUE(QTest::qWaitFor([&] { return replay::shelved(shelf()).size() > earlier.size(); }, 5000))
                << "nothing was kept";
        }
        const std::optional<std::string> record = settings::read(ini).value(settings::kRecordScore);
        ASSERT_TRUE(record);
        std::vector<std::string> kept = replay::shelved(shelf());
        std::erase_if(kept, [&](const std::string& f) { return std::ranges::count(earlier, f) > 0; });
        ASSERT_EQ(kept.size(), 1u);
        for (const std::string& file : {kept.front(), replay::recordPath(shelf())}) {
            const replay::ReadResult read = replay::readReplayFile(file);
            ASSERT_EQ(read.status, replay::ReadStatus::Ok) << file << ": " << read.problem;
            EXPECT_EQ(read.replay.outcome->ending, replay::Ending::Stopped) << file;
            EXPECT_EQ(std::to_string(read.replay.outcome->score), *record) << file;
            EXPECT_EQ(replay::playHeadless(read.replay).outcome, read.replay.outcome) << file;
        }
    }
    std::filesystem::remove(ini);
}

// In the game's language, the reason and Qt's own file chooser too.
TEST_F(ReplayMenuStates, AFileThatCannotBePlayedIsSaidInADialogAndTheWindowStaysIdle) {
    QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    const QString bad = files.filePath("bad.vhr");
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("vornhaze replay\ngarbage\n");
    f.close();

    const struct {
        const char* language;
        const char* said;
        const char* why;
        const char* cancel;  // the chooser's button
    } cases[] = {{"ja", "このﾘﾌﾟﾚｲは読めません。", "ﾘﾌﾟﾚｲのﾌｧｲﾙではありません", "キャンセル"},
                 {"en", "This replay cannot be read. ", "not a replay file", "Cancel"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        MainWindow w;
        w.setLanguageForThisRun(QString::fromLatin1(c.language));
        ASSERT_TRUE(w.load());
        QString said, cancel;
        // The chooser gets the file; the dialog after it is read and closed.
        // Both are answered from the event loop, never inside the timer's own
        // call: the chooser may still be listing its folder when it is answered
        // and then asks back in a box of its own, which the next tick closes
        // before the chooser is answered again.
        QTimer answer;
        answer.setInterval(20);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* chooser = qobject_cast<QFileDialog*>(modal)) {
                if (auto* buttons = chooser->findChild<QDialogButtonBox*>())
                    cancel = buttons->button(QDialogButtonBox::Cancel)->text();
                chooser->selectFile(bad);
                QMetaObject::invokeMethod(chooser, "accept", Qt::QueuedConnection);
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                said = box->text();
                QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
            }
        });
        answer.start();
        w.replayMenu().action(Item::File)->trigger();  // the chooser opens once the choice has returned
        EXPECT_TRUE(QTest::qWaitFor([&] { return !said.isEmpty(); }, 10000));
        answer.stop();
        EXPECT_EQ(said, QString::fromUtf8(c.said) + bad + ": " + QString::fromUtf8(c.why));
        EXPECT_EQ(cancel, QString::fromUtf8(c.cancel));
        EXPECT_FALSE(w.watcher().watching());
        EXPECT_FALSE(w.game().inMainLoop());
    }
}

}  // namespace
}  // namespace vh
