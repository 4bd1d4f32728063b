// The program in a real window on an X server (the test runs under xvfb-run):
// what the player sees after start, a second start, and closing by the menu.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QToolTip>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/link_search.h"
#include "pulse_server.h"
#include "render/layout.h"
#include "settings/ini_text.h"
#include "sim/linking_player.h"
#include "support/game_copy.h"
#include "support/x_session.h"
#include "ui/texts.h"
#include "ui/picture_loader.h"

namespace vh {
namespace {

namespace L = layout;

using xsession::run;

class RealWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "run me under xvfb-run";
        ASSERT_TRUE(dir_.isValid());
        // A folder of its own for the program, so its settings file is this test's.
        ASSERT_TRUE(gamecopy::place(dir_.path(), VORNHAZE_PROGRAM));
        QDir(dir_.path()).mkpath("game/WAVE");
        env_ = gamecopy::environment(dir_.path());
        loadPictureSet(pictures_);
    }
    void TearDown() override {
        if (game_.state() != QProcess::NotRunning) {
            game_.kill();
            game_.waitForFinished();
        }
    }

    QString path(const QString& name) const { return QDir(dir_.path()).filePath(name); }

    void startGame(QProcess& p) {
        p.setProcessEnvironment(env_);
        p.start(path("game/vornhaze"), {});
        ASSERT_TRUE(p.waitForStarted());
    }
    static QStringList windows() { return xsession::gameWindows(); }
    static QString waitForWindow() { return xsession::waitForGameWindow(); }
    // Where the client area begins on the screen.
    static QPoint clientOrigin(const QString& window) { return xsession::clientOrigin(window); }
    // The client area in a screenshot of the whole screen.
    QImage shootClient(const QString& window) {
        QThread::msleep(300);  // let the last paint reach the server
        return shootNow(window);
    }
    // At once, for what lasts a moment only.
    QImage shootNow(const QString& window) {
        const QString shot = path("shot.png");
        run("import", {"-window", "root", shot});
        const QPoint o = clientOrigin(window);
        return QImage(shot).copy(o.x(), o.y(), L::CLIENT_W, L::CLIENT_H);
    }
    void clickRecords(const QString& window) {
        const QPoint o = clientOrigin(window);
        run("xdotool", {"mousemove", QString::number(o.x() + L::RECORDS_X + 12), QString::number(o.y() + L::RECORDS_Y + 9),
                        "click", "1"});
    }
    // The score panel shows number in the digits of the given picture.
    bool scoreReads(const QImage& client, long long number, int digits) const {
        const QString text = QString::number(number).rightJustified(7, '0');
        for (int i = 0; i < 7; ++i) {
            const int g = text[i].digitValue() * pic::GLYPH_W;
            for (int y = 0; y < pic::GLYPH_H; ++y)
                for (int x = 0; x < pic::GLYPH_W; ++x)
                    if (pictures_(pic::DIGIT_MASK).pixel(g + x, y) == colour::Black &&
                        (client.pixel(L::SCORE_PANEL_X + pic::GLYPH_W * i + x, L::SCORE_PANEL_Y + y) & Surface::kRgbMask) !=
                            pictures_(digits).pixel(g + x, y))
                        return false;
        }
        return true;
    }
    // The fresh board of a new game: empty cells, the cursor on rows 5 and 6 of column 3.
    Colour freshBoard(int x, int y) const {
        const Colour cell = pictures_(CELL_EMPTY).pixel(x % 25, y % 15);
        if (x >= 50 && x < 75 && y >= 60 && y < 90) return cell & pictures_(pic::CURSOR).pixel(x - 50, y - 60);
        return cell;
    }
    // Whether row r (1 to 10) of the board shows what expected(x, y) says.
    static bool rowShows(const QImage& client, int r, const std::function<Colour(int, int)>& expected) {
        for (int y = (r - 1) * 15; y < r * 15; ++y)
            for (int x = 0; x < 125; ++x)
                if ((client.pixel(L::FRAME_X + 2 + x, L::FRAME_Y + 2 + y) & Surface::kRgbMask) != expected(x, y)) return false;
        return true;
    }
    // Cell (r, c) shows the picture, straight or with the whole frame inverted.
    static bool cellShows(const QImage& client, int r, int c, const Surface& picture) {
        for (const Colour flip : {Colour{0}, Colour{0xFFFFFF}}) {
            bool same = true;
            for (int y = 0; y < 15 && same; ++y)
                for (int x = 0; x < 25 && same; ++x)
                    same = ((client.pixel(L::FRAME_X + 2 + (c - 1) * 25 + x, L::FRAME_Y + 2 + (r - 1) * 15 + y) &
                             Surface::kRgbMask) ^ flip) == picture.pixel(x, y);
            if (same) return true;
        }
        return false;
    }
    void clickStrip(const QString& window, int x) {
        const QPoint o = clientOrigin(window);
        run("xdotool", {"mousemove", QString::number(o.x() + L::STRIP_X + x), QString::number(o.y() + L::STRIP_Y + 9),
                        "click", "1"});
    }
    // How many pixels of the board differ from what expected(x, y) says.
    static int boardMismatches(const QImage& client, const std::function<Colour(int, int)>& expected) {
        int wrong = 0;
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 125; ++x)
                wrong += (client.pixel(L::FRAME_X + 2 + x, L::FRAME_Y + 2 + y) & Surface::kRgbMask) != expected(x, y);
        return wrong;
    }
    // The same once the board has come to show it, or the mismatches of the
    // last look when ms have passed: a curtain takes its own time, which a
    // loaded machine stretches.
    int boardMismatchesWithin(const QString& window, const std::function<Colour(int, int)>& expected, int ms) {
        QElapsedTimer t;
        t.start();
        int wrong = 0;
        do {
            wrong = boardMismatches(shootNow(window), expected);
        } while (wrong != 0 && t.elapsed() < ms);
        return wrong;
    }

    // The board as the screen shows it: every cell's code and the cursor, or
    // nothing while a frame is in motion or labels float over it.
    struct ScreenBoard {
        BoardCells cells;
        int col = 0, row = 0;
    };
    std::optional<ScreenBoard> readBoard(const QImage& client) const {
        ScreenBoard b;
        b.cells.fill(CELL_EMPTY);
        int tinted = 0;
        for (int r = 1; r <= ROWS; ++r)
            for (int c = 1; c <= COLS; ++c) {
                bool found = false;
                // Plain, or under the cursor's upper or lower half; the
                // whole frame is inverted while a piece is in the top rows.
                // A swap's last frame lays the line flat on an empty cell,
                // without the picture's border, and stays until the next frame.
                for (int half = -1; half <= 1 && !found; ++half)
                    for (Code v : {CELL_EMPTY, PIECE_BACK, PIECE_SLASH, PIECE_PEAK, PIECE_DIP})
                        for (int look = 0; look < 4 && !found; ++look) {
                            const bool flat = look >= 2;
                            const Colour flip = look % 2 == 1 ? 0xFFFFFF : 0;
                            bool same = true;
                            for (int y = 0; y < 15 && same; ++y)
                                for (int x = 0; x < 25 && same; ++x) {
                                    const bool line = x >= 1 && x <= 23 && y >= 1 && y <= 13 &&
                                                      pictures_(v + 1).pixel(x, y) == colour::Black;
                                    Colour want = pictures_(flat && !line ? CELL_EMPTY : v).pixel(x, y);
                                    if (half >= 0) want &= pictures_(0).pixel(x, y + 15 * half);
                                    const QRgb got = client.pixel(L::FRAME_X + 2 + (c - 1) * 25 + x,
                                                                  L::FRAME_Y + 2 + (r - 1) * 15 + y);
                                    same = ((got & Surface::kRgbMask) ^ flip) == want;
                                }
                            if (!same) continue;
                            found = true;
                            b.cells(r, c) = v;
                            // The cursor's halves may look alike over a cell; its
                            // upper cell is the first tinted one.
                            if (half >= 0 && tinted++ == 0) {
                                b.col = c;
                                b.row = r;
                            }
                        }
                if (!found) return std::nullopt;
            }
        if (tinted != 2 || b.row == ROWS) return std::nullopt;
        return b;
    }
    // The client shows the last strip of a lost game's curtain.
    bool showsGameOver(const QImage& client) const {
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 125; ++x)
                if ((client.pixel(L::FRAME_X + 2 + x, L::FRAME_Y + 2 + 135 + y) & Surface::kRgbMask) !=
                    pictures_(pic::GAME_OVER_STRIP).pixel(x, y))
                    return false;
        return true;
    }
    void keys(const QStringList& names) {
        QStringList args{"key", "--delay", "60"};
        args << names;
        run("xdotool", args);
    }

    // The window's place and size on the screen.
    static QRect geometry(const QString& window) {
        QRect r;
        for (const QString& line : run("xdotool", {"getwindowgeometry", "--shell", window}).split('\n')) {
            const auto kv = line.split('=');
            if (kv.size() != 2) continue;
            if (kv[0] == "X") r.moveLeft(kv[1].toInt());
            if (kv[0] == "Y") r.moveTop(kv[1].toInt());
            if (kv[0] == "WIDTH") r.setWidth(kv[1].toInt());
            if (kv[0] == "HEIGHT") r.setHeight(kv[1].toInt());
        }
        return r;
    }
    QImage shootScreen(const QRect& area) {
        const QString shot = path("shot.png");
        run("import", {"-window", "root", shot});
        return QImage(shot).copy(area).convertToFormat(QImage::Format_RGB32);
    }
    // The menu bar above the client area.
    QImage shootMenuBar(const QString& window) {
        QThread::msleep(300);
        const QRect w = geometry(window);
        return shootScreen({w.x(), w.y(), w.width(), w.height() - L::CLIENT_H});
    }
    // The tooltip the game shows after the pointer rests on the strip at x.
    QImage tooltipOverStrip(const QString& window, int x) {
        run("xdotool", {"windowfocus", "--sync", window});  // Qt shows tips in the active window only
        const QPoint o = clientOrigin(window);
        for (int step : {0, 2}) {
            run("xdotool", {"mousemove", QString::number(o.x() + L::STRIP_X + x + step), QString::number(o.y() + L::STRIP_Y + 9)});
            QThread::msleep(100);
        }
        for (int i = 0; i < 40; ++i) {
            QThread::msleep(100);
            const QString ids = run("xdotool", {"search", "--onlyvisible", "--classname", "vornhaze"});
            for (const QString& id : ids.split('\n'))
                if (!id.isEmpty() && id != window) {
                    QThread::msleep(200);  // let it paint
                    return shootScreen(geometry(id));
                }
        }
        return {};
    }

    // What Qt draws on this display, in the game's style and fonts, for a
    // tooltip or a menu bar of the game's width with the given texts: the
    // look of the texts the game should show.
    static QApplication& ownApplication() {
        static int argc = 1;
        static char name[] = "window_tests";
        static char* argv[] = {name, nullptr};
        static QApplication* app = new QApplication(argc, argv);
        return *app;
    }
    static void settle(int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            QApplication::processEvents();
            QThread::msleep(10);
        }
    }
    QImage tooltipAsQtDraws(const char* text) {
        ownApplication();
        QToolTip::showText(QPoint(20, 500), QString::fromUtf8(text));
        settle(400);
        QImage shot;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible()) shot = shootScreen(w->geometry());
        QToolTip::hideText();
        settle(100);
        return shot;
    }
    QImage menuBarAsQtDraws(const char* game, const char* option, int height) {
        ownApplication();
        QMainWindow w;
        w.menuBar()->addMenu(QString::fromUtf8(game));
        w.menuBar()->addMenu(QString::fromUtf8(option));
        w.menuBar()->setFixedHeight(height);
        w.setFixedSize(L::CLIENT_W, L::CLIENT_H + height);
        w.move(0, 0);
        w.show();
        settle(400);
        return shootScreen({w.geometry().x(), w.geometry().y(), L::CLIENT_W, w.menuBar()->height()});
    }

    QTemporaryDir dir_;
    QProcessEnvironment env_;
    QProcess game_;
    PictureSet pictures_;
};

TEST_F(RealWindow, ShowsTheIdleLookRefusesASecondStartAndSavesOnClose) {
    startGame(game_);
    const QString window = waitForWindow();
    ASSERT_FALSE(window.isEmpty()) << "no window appeared; the program said: "
                                    << (game_.waitForFinished(100), game_.readAllStandardError().toStdString());

    const QImage client = shootClient(window);
    auto at = [&client](int x, int y) { return client.pixel(x, y) & Surface::kRgbMask; };
    const int fx = L::FRAME_X, fy = L::FRAME_Y;
    EXPECT_EQ(at(fx, fy), colour::Black);
    EXPECT_EQ(at(fx + 1, fy + 16), colour::LightCyan);
    EXPECT_EQ(at(fx + 26, fy + 1), colour::LightCyan);
    int plates = 0, digits = 0, strip = 0;
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 125; ++x) plates += at(fx + 2 + x, fy + 2 + y) == pictures_(13).pixel(x, y % 15);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 77; ++x)
            if (pictures_(18).pixel(x % 11, y) == colour::Black)
                digits += at(L::SCORE_PANEL_X + x, L::SCORE_PANEL_Y + y) == pictures_(17).pixel(x % 11, y) ? 1 : -1000;
    for (int y = 0; y < 19; ++y)
        for (int x = 0; x < 75; ++x)
            if (pictures_(24).pixel(x, y) == colour::Black)
                strip += at(L::STRIP_X + 25 + x, L::STRIP_Y + y) == pictures_(22).pixel(x, y) ? 1 : -1000;
    EXPECT_EQ(plates, 125 * 150) << "the board is covered with plates";
    EXPECT_GT(digits, 0) << "the score panel reads 0000000 in blue";
    EXPECT_GT(strip, 0) << "the start button is up";

    // A second start ends at once, shows nothing and writes nothing.
    QProcess second;
    startGame(second);
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(windows().size(), 1);
    EXPECT_FALSE(QFile::exists(path("game/Vornhaze.ini")));

    // Game menu by its access key, then quit by its own.
    xsession::chooseMenu(window, "g", "x");
    ASSERT_TRUE(game_.waitForFinished(10000)) << "the window did not close";
    EXPECT_EQ(game_.exitCode(), 0);
    QFile ini(path("game/Vornhaze.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), "[STATUS]\nSE=1\n[RECORD]\nSCORE=0\nPANEL=0\nCLEAR_MAX=0\n");
    EXPECT_FALSE(QFile::exists(path("config"))) << "a copy with WAVE/ beside it keeps its settings there";
}

// The strip's three zones, then the menus by their access keys, with the
// sounds heard at an audio server of the test's own; the sound switch is
// saved on closing.
TEST_F(RealWindow, PlaysThroughTheStripAndTheMenusAndIsHeard) {
    test::PulseServer server;
    ASSERT_TRUE(server.up()) << "no private PulseAudio server could be started";
    for (const QString& wav : QDir(VORNHAZE_WAVE_DIR).entryList({"*.WAV"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(QDir(VORNHAZE_WAVE_DIR).filePath(wav), path("game/WAVE/" + wav)));
    env_.insert("PULSE_SERVER", server.address());
    using Clock = test::MonitorRecording::Clock;
    const Clock::time_point began = Clock::now();
    // Whether a sound is heard at the server from the moment given, waiting
    // at most the time given.
    auto heardSince = [&server](Clock::time_point from, int ms) {
        QElapsedTimer t;
        t.start();
        do {
            if (server.heard().loudSince(from)) return true;
            QThread::msleep(30);
        } while (t.elapsed() < ms);
        return false;
    };

    startGame(game_);
    const QString window = waitForWindow();
    ASSERT_FALSE(window.isEmpty()) << "no window appeared";
    const Surface& empty = pictures_(1);

    Clock::time_point before = Clock::now();
    clickStrip(window, 50);  // start
    EXPECT_TRUE(heardSince(before, 3000)) << "the start's click never reached the audio server";
    EXPECT_EQ(boardMismatchesWithin(window, [&](int x, int y) { return freshBoard(x, y); }, 5000), 0)
        << "the empty board with the cursor after the curtain";

    clickStrip(window, 110);  // pause
    EXPECT_EQ(boardMismatches(shootClient(window),
                              [&](int x, int y) {
                                  const bool label = x >= 38 && x < 88 && y >= 68 && y < 83 &&
                                                     pictures_(40).pixel(x - 38, y - 68) == colour::Black;
                                  return label ? pictures_(39).pixel(x - 38, y - 68) : empty.pixel(x % 25, y % 15);
                              }),
              0)
        << "empty cells and the pause label";

    clickStrip(window, 5);  // stop
    EXPECT_EQ(boardMismatchesWithin(window, [&](int x, int y) { return pictures_(13).pixel(x, y % 15); }, 5000), 0)
        << "plates over the board after a stop";

    // Sound off: opening the menu stops the sound, and nothing plays again.
    xsession::chooseMenu(window, "o", "s");
    QThread::msleep(200);
    EXPECT_FALSE(heardSince(Clock::now(), 500)) << "opening a menu stops the sound";
    before = Clock::now();
    xsession::chooseMenu(window, "g", "s");  // start, silently
    EXPECT_FALSE(heardSince(before, 800)) << "a sound with the sound switched off";
    EXPECT_EQ(boardMismatchesWithin(window, [&](int x, int y) { return freshBoard(x, y); }, 5000), 0)
        << "the menu started a game";
    before = Clock::now();
    xsession::chooseMenu(window, "g", "q");  // stop
    EXPECT_EQ(boardMismatchesWithin(window, [&](int x, int y) { return pictures_(13).pixel(x, y % 15); }, 5000), 0)
        << "the menu stopped the game";
    EXPECT_FALSE(heardSince(before, 100)) << "the closing curtain was heard with the sound switched off";

    xsession::chooseMenu(window, "g", "x");
    ASSERT_TRUE(game_.waitForFinished(10000)) << "the window did not close";
    QFile ini(path("game/Vornhaze.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), "[STATUS]\nSE=0 \n[RECORD]\nSCORE=0\nPANEL=0\nCLEAR_MAX=0\n");

    EXPECT_GT(server.heard().peak(began, Clock::now()), 2000) << "the audio server's output stayed silent";
}

// A scripted player: it looks at the records, starts by the menu, reads the
// board off the screen, walks the cursor with the arrows, swaps with Space and
// Shift+Up/Down, pauses by the menu, hurries the rows with Enter, and makes a
// link, watched as it blinks and clears; then it lets the rows win. A game
// lost before that is played again, a few times at most. The new record is
// shown in red and reaches the settings file.
TEST_F(RealWindow, AScriptedPlayerMakesALinkLosesAndTheRecordIsSaved) {
    {
        QFile ini(path("game/Vornhaze.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[STATUS]\nSE=1\n[RECORD]\nSCORE=100\nPANEL=1\nCLEAR_MAX=1\n");
    }
    startGame(game_);
    const QString window = waitForWindow();
    ASSERT_FALSE(window.isEmpty()) << "no window appeared";
    run("xdotool", {"windowfocus", "--sync", window});
    const QImage idle = shootClient(window);
    EXPECT_TRUE(scoreReads(idle, 0, pic::BLUE_DIGITS)) << "this game's score, 0, in blue";
    clickRecords(window);
    EXPECT_TRUE(scoreReads(shootClient(window), 100, pic::RED_DIGITS)) << "the records button shows the high score in red";
    clickRecords(window);
    EXPECT_TRUE(scoreReads(shootClient(window), 0, pic::BLUE_DIGITS)) << "and back";
    auto scored = [&](const QImage& client) {
        return client.copy(L::SCORE_PANEL_X, L::SCORE_PANEL_Y, 77, 16) !=
               idle.copy(L::SCORE_PANEL_X, L::SCORE_PANEL_Y, 77, 16);
    };

    auto walkTo = [](const ScreenBoard& b, int col, int row) {
        QStringList walk;
        for (int c = b.col; c < col; ++c) walk << "Right";
        for (int c = b.col; c > col; --c) walk << "Left";
        for (int r = b.row; r < row; ++r) walk << "Down";
        for (int r = b.row; r > row; --r) walk << "Up";
        return walk;
    };
    auto boardNow = [&]() -> std::optional<ScreenBoard> {
        for (int i = 0; i < 10; ++i)
            if (auto b = readBoard(shootClient(window))) return b;
        return std::nullopt;
    };

    // Start by the menu; the curtain half way down shows the fresh board
    // above it and the plates still below.
    xsession::chooseMenu(window, "g", "s");
    QThread::msleep(150);
    {
        const QImage curtain = shootNow(window);
        int revealed = 0;
        while (revealed < ROWS && rowShows(curtain, revealed + 1, [&](int x, int y) { return freshBoard(x, y); }))
            ++revealed;
        std::printf("opening curtain shot with %d of 10 rows revealed\n", revealed);
        EXPECT_GE(revealed, 1) << "the curtain opens from the top";
        EXPECT_LT(revealed, ROWS) << "the curtain had already passed";
        for (int r = revealed + 1; r <= ROWS; ++r)
            EXPECT_TRUE(rowShows(curtain, r, [&](int x, int y) { return pictures_(pic::PLATE_STRIP).pixel(x, y % 15); }))
                << "row " << r << " is still covered";
    }
    auto fresh = boardNow();  // the plates are no cells: no board until the curtain has gone
    ASSERT_TRUE(fresh);
    EXPECT_EQ((std::pair{fresh->col, fresh->row}), (std::pair{3, 5})) << "the cursor starts in column 3, row 5";
    keys({"Right", "Down"});
    auto moved = boardNow();
    ASSERT_TRUE(moved);
    EXPECT_EQ((std::pair{moved->col, moved->row}), (std::pair{4, 6})) << "the arrows move the cursor";

    // Enter hurries the first row in: the board scrolls up over the incoming
    // strip, and the row slides in over it from the right.
    keys({"Return"});
    bool incoming = false;
    for (QElapsedTimer t; !incoming && (!t.isValid() || t.elapsed() < 2000);) {
        if (!t.isValid()) t.start();
        incoming = cellShows(shootNow(window), ROWS, 1, pictures_(pic::INCOMING_STRIP));
    }
    EXPECT_TRUE(incoming) << "the incoming strip was never seen under the rising board";
    QThread::msleep(1200);
    auto risen = boardNow();
    ASSERT_TRUE(risen);
    int col = 0;
    for (int c = COLS; c >= 1; --c)
        if (isPiece(risen->cells(10, c))) col = c;
    ASSERT_NE(col, 0) << "a new row has at least one piece";
    const Code piece = risen->cells(10, col);
    keys(walkTo(*risen, col, 9) << "space");
    QThread::msleep(400);  // the swap's five frames
    auto swapped = boardNow();
    ASSERT_TRUE(swapped);
    EXPECT_EQ((std::pair{swapped->col, swapped->row}), (std::pair{col, 9})) << "the cursor walked there";
    EXPECT_EQ(swapped->cells(9, col), piece) << "the piece went up";
    EXPECT_EQ(swapped->cells(10, col), CELL_EMPTY);

    // Shift+Up swaps and the cursor goes up with the piece; Shift+Down swaps
    // and the cursor goes down. The next rise may come meanwhile and lift
    // everything one row.
    auto shows = [&](const std::optional<ScreenBoard>& b, int pieceRow, int emptyRow, int cursorRow) {
        for (int lift : {0, 1})
            if (b && b->cells(pieceRow - lift, col) == piece && b->cells(emptyRow - lift, col) == CELL_EMPTY &&
                b->row == cursorRow - lift && b->col == col)
                return true;
        return false;
    };
    keys({"Up", "shift+Up"});
    QThread::msleep(500);
    auto carriedUp = boardNow();
    EXPECT_TRUE(shows(carriedUp, 8, 9, 7)) << "Shift+Up: the piece goes up and the cursor with it";
    ASSERT_TRUE(carriedUp);
    int cursorRow = carriedUp->row;
    keys({"shift+Down"});
    QThread::msleep(500);
    auto carriedDown = boardNow();
    EXPECT_TRUE(shows(carriedDown, cursorRow, cursorRow + 1, cursorRow + 1)) << "Shift+Down: the swap, then the cursor goes down";
    ASSERT_TRUE(carriedDown);
    cursorRow = carriedDown->row;

    // Pause and resume by the menu: the label over empty cells, then the board again.
    xsession::chooseMenu(window, "g", "p");
    EXPECT_EQ(boardMismatches(shootClient(window),
                              [&](int x, int y) {
                                  const bool label = x >= 38 && x < 88 && y >= 68 && y < 83 &&
                                                     pictures_(pic::PAUSE_LABEL_MASK).pixel(x - 38, y - 68) == colour::Black;
                                  return label ? pictures_(pic::PAUSE_LABEL).pixel(x - 38, y - 68)
                                               : pictures_(CELL_EMPTY).pixel(x % 25, y % 15);
                              }),
              0)
        << "empty cells and the pause label";
    xsession::chooseMenu(window, "g", "p");
    EXPECT_TRUE(shows(boardNow(), cursorRow - 1, cursorRow, cursorRow)) << "the board comes back";

    bool linked = false, blinked = false, cleared = false;
    for (int game = 0; game < 3 && !cleared; ++game) {
        if (game > 0) {
            clickStrip(window, 50);
            QThread::msleep(1300);
        }
        for (int turn = 0; turn < 400; ++turn) {
            const QImage client = shootClient(window);
            if (showsGameOver(client)) break;
            if (scored(client)) linked = true;
            const auto board = readBoard(client);
            if (!board) continue;
            int row = 0;
            if (cleared || !sim::findLinkingSwap(board->cells, col, row)) {
                keys({"Return"});
                continue;
            }
            BoardCells after = board->cells;
            std::swap(after(row, col), after(row + 1, col));
            BoardGrid<Code> work, link;
            EndsGrid<Code> ends;
            const bool links = findLinks(after, work, link, ends) > 0;
            keys(walkTo(*board, col, row) << "space");
            if (!links) {
                QThread::msleep(400);
                continue;
            }
            // The link blinks: its cells go empty and come back, for a few
            // seconds; then they are cleared.
            std::vector<std::pair<int, int>> cells;
            for (int r = 1; r <= ROWS; ++r)
                for (int c = 1; c <= COLS; ++c)
                    if (isPiece(link(r, c)) && !(c == col && (r == row || r == row + 1))) cells.emplace_back(r, c);
            std::set<std::pair<int, int>> wentEmpty, cameBack;
            // Looked at until a cell is seen back: on a loaded machine the
            // shots come seldom and may miss a whole blink.
            for (QElapsedTimer t; cameBack.empty() && (!t.isValid() || t.elapsed() < 4000);) {
                if (!t.isValid()) t.start();
                const QImage shot = shootNow(window);
                for (auto [r, c] : cells) {
                    if (cellShows(shot, r, c, pictures_(CELL_EMPTY))) wentEmpty.insert({r, c});
                    else if (wentEmpty.count({r, c}) && cellShows(shot, r, c, pictures_(after(r, c)))) cameBack.insert({r, c});
                }
            }
            std::printf("a link of %zu cells away from the cursor: %zu seen blinking off, %zu back on\n", cells.size(),
                        wentEmpty.size(), cameBack.size());
            if (!cameBack.empty()) blinked = true;
            for (QElapsedTimer t; !cleared && (!t.isValid() || t.elapsed() < 10000);) {
                if (!t.isValid()) t.start();
                const auto b = readBoard(shootClient(window));
                if (!b) continue;
                // A rise may have come since, lifting the cleared cells one row.
                for (int lift : {0, 1}) {
                    bool allEmpty = true;
                    for (auto [r, c] : cells) allEmpty = allEmpty && r - lift >= 1 && b->cells(r - lift, c) == CELL_EMPTY;
                    cleared = cleared || allEmpty;
                }
            }
            EXPECT_TRUE(blinked) << "the link's cells never blinked";
            EXPECT_TRUE(cleared) << "the link was never cleared";
            if (!blinked || !cleared) return;
        }
        ASSERT_TRUE(showsGameOver(shootClient(window))) << "the game did not end";
    }
    ASSERT_TRUE(cleared) << "three games without a link";
    EXPECT_TRUE(linked || scored(shootClient(window))) << "the link scored";

    // The new record, in red, and in the settings file.
    clickRecords(window);
    const QImage records = shootClient(window);
    run("xdotool", {"key", "--clearmodifiers", "alt+g"});
    QThread::msleep(300);
    run("xdotool", {"key", "x"});
    ASSERT_TRUE(game_.waitForFinished(10000)) << "the window did not close";
    QFile ini(path("game/Vornhaze.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const std::string text = ini.readAll().toStdString();
    const long long record = std::stoll(ini::lookup(text, "RECORD", "SCORE").value_or("0"));
    EXPECT_GT(record, 100) << text;
    EXPECT_TRUE(scoreReads(records, record, pic::RED_DIGITS)) << "the records button shows the new record " << record;
    EXPECT_TRUE(ini::lookup(text, "RECORD", "CLEAR_MAX")) << text;
}

// English chosen in the menu during a game: the menu bar and the tooltips
// read in English at once, the game goes on, and the window keeps its size
// and its client area, so the English menu bar is one line like the Japanese.
TEST_F(RealWindow, SpeaksEnglishAtOnceWhenChosenDuringAGameInAWindowOfTheSameSize) {
    startGame(game_);
    const QString window = waitForWindow();
    ASSERT_FALSE(window.isEmpty()) << "no window appeared";
    const QRect japaneseWindow = geometry(window);
    const int barHeight = japaneseWindow.height() - L::CLIENT_H;
    EXPECT_EQ(shootMenuBar(window), menuBarAsQtDraws(text::MENU_GAME, text::MENU_OPTION, barHeight));
    const QImage startTip = tooltipOverStrip(window, 50);
    EXPECT_EQ(startTip, tooltipAsQtDraws(text::TIP_START));
    EXPECT_NE(startTip, tooltipAsQtDraws("Start"));

    clickStrip(window, 50);  // start
    std::optional<ScreenBoard> before;
    for (QElapsedTimer t; !before && (!t.isValid() || t.elapsed() < 5000);) {  // the opening curtain
        if (!t.isValid()) t.start();
        before = readBoard(shootNow(window));
    }
    ASSERT_TRUE(before) << "the game runs";
    // Options, its language submenu by its access key, then the second language.
    run("xdotool", {"windowfocus", "--sync", window});
    run("xdotool", {"key", "--clearmodifiers", "alt+o"});
    QThread::msleep(300);
    keys({"l", "Down", "Return"});

    EXPECT_EQ(shootMenuBar(window), menuBarAsQtDraws("&Game", "&Options", barHeight));
    EXPECT_EQ(geometry(window), japaneseWindow);
    keys({"Right"});
    const auto after = readBoard(shootClient(window));
    ASSERT_TRUE(after) << "the game still runs";
    EXPECT_EQ(after->col, before->col + 1) << "and takes the keys";
    EXPECT_EQ(tooltipOverStrip(window, 50), tooltipAsQtDraws("Playing"));

    // The English access keys: Game, Stop game.
    xsession::chooseMenu(window, "g", "t");
    EXPECT_EQ(boardMismatchesWithin(window, [&](int x, int y) { return pictures_(pic::PLATE_STRIP).pixel(x, y % 15); },
                                    5000),
              0)
        << "the game stopped by its English menu item";
    xsession::chooseMenu(window, "g", "q");
    ASSERT_TRUE(game_.waitForFinished(10000)) << "the window did not close by its English Quit";
    EXPECT_EQ(game_.exitCode(), 0);
}

// The language chosen in the menu is remembered on a line of its own and
// holds at the next start; --lang holds for its run alone; the window is as
// large in either.
TEST_F(RealWindow, RemembersTheChosenLanguageAndTakesTheCommandLinesForOneRun) {
    QFile ini(path("game/Vornhaze.ini"));
    auto settings = [&ini] {
        ini.open(QIODevice::ReadOnly);
        const QByteArray text = ini.readAll();
        ini.close();
        return text;
    };
    // Starts with the given arguments, says what the menu bar shows, then quits
    // by the Quit item of the language the menu bar speaks.
    auto start = [&](const QStringList& args) {
        game_.setProcessEnvironment(env_);
        game_.start(path("game/vornhaze"), args);
        EXPECT_TRUE(game_.waitForStarted());
        return waitForWindow();
    };
    auto quit = [&](const QString& window, const char* key) {
        xsession::chooseMenu(window, "g", key);
        ASSERT_TRUE(game_.waitForFinished(10000)) << "the window did not close";
    };

    QString window = start({"--lang", "en"});
    ASSERT_FALSE(window.isEmpty());
    const QRect english = geometry(window);
    const int barHeight = english.height() - L::CLIENT_H;
    EXPECT_EQ(shootMenuBar(window), menuBarAsQtDraws("&Game", "&Options", barHeight));
    quit(window, "q");
    EXPECT_EQ(settings(), "[STATUS]\nSE=1\n[RECORD]\nSCORE=0\nPANEL=0\nCLEAR_MAX=0\n") << "--lang is not remembered";

    window = start({});
    EXPECT_EQ(geometry(window).size(), english.size());
    EXPECT_EQ(shootMenuBar(window), menuBarAsQtDraws(text::MENU_GAME, text::MENU_OPTION, barHeight));
    run("xdotool", {"windowfocus", "--sync", window});
    run("xdotool", {"key", "--clearmodifiers", "alt+o"});
    QThread::msleep(300);
    keys({"l", "Down", "Return"});
    quit(window, "q");
    EXPECT_EQ(settings(), "[STATUS]\nSE=1\nLANG=en\n[RECORD]\nSCORE=0\nPANEL=0\nCLEAR_MAX=0\n");

    window = start({});
    EXPECT_EQ(shootMenuBar(window), menuBarAsQtDraws("&Game", "&Options", barHeight)) << "remembered";
    quit(window, "q");
    window = start({"--lang=ja"});
    EXPECT_EQ(shootMenuBar(window), menuBarAsQtDraws(text::MENU_GAME, text::MENU_OPTION, barHeight)) << "for this run";
    quit(window, "x");
    EXPECT_TRUE(settings().contains("\nLANG=en\n")) << "the remembered choice stays";
}

// A language the program does not carry: one line that names the ones it
// does, status 2, no window, and the settings file untouched.
// Keys the player chose in the settings file: A moves left and Left no
// longer does; F5 starts (the menu item's key) and F2 no longer does; the
// lines, a damaged one too, outlive the run.
TEST_F(RealWindow, ChosenKeysActInPlaceOfTheirDefaultsAndADamagedLineIsTheDefault) {
    const QByteArray saved = "[STATUS]\nSE=0\n[KEYS]\nleft=A\nstart=F5\nswap=Nonsense+Key\n";
    {
        QFile ini(path("game/Vornhaze.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(saved);
    }
    startGame(game_);
    const QString window = waitForWindow();
    ASSERT_FALSE(window.isEmpty()) << "no window appeared";
    run("xdotool", {"windowfocus", "--sync", window});
    keys({"F2"});
    QThread::msleep(1500);
    EXPECT_FALSE(readBoard(shootNow(window))) << "F2 started a game";
    keys({"F5"});
    std::optional<ScreenBoard> board;
    for (QElapsedTimer t; !board && (!t.isValid() || t.elapsed() < 5000);) {  // the opening curtain
        if (!t.isValid()) t.start();
        board = readBoard(shootNow(window));
    }
    ASSERT_TRUE(board) << "F5 did not start a game";
    ASSERT_EQ(board->col, 3);
    keys({"Left"});
    auto now = readBoard(shootClient(window));
    ASSERT_TRUE(now);
    EXPECT_EQ(now->col, 3) << "Left still moves the cursor";
    keys({"a"});
    now = readBoard(shootClient(window));
    ASSERT_TRUE(now);
    EXPECT_EQ(now->col, 2) << "A moves the cursor left";
    xsession::chooseMenu(window, "g", "x");
    ASSERT_TRUE(game_.waitForFinished(10000)) << "the window did not close";
    QFile ini(path("game/Vornhaze.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains("[KEYS]\nleft=A\nstart=F5\nswap=Nonsense+Key\n"));
}

TEST_F(RealWindow, RefusesALanguageItDoesNotCarryAndTouchesNothing) {
    const QByteArray saved = "[STATUS]\nSE=0\nLANG=en\n[RECORD]\nSCORE=120\nPANEL=9\nCLEAR_MAX=6\n";
    {
        QFile ini(path("game/Vornhaze.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(saved);
    }
    const QStringList before = QDir(path("game")).entryList(QDir::AllEntries | QDir::Hidden);
    for (const QStringList& args : {QStringList{"--lang", "de"}, QStringList{"--lang"}, QStringList{"--lang=EN"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        QProcess p;
        p.setProcessEnvironment(env_);
        p.start(path("game/vornhaze"), args);
        ASSERT_TRUE(p.waitForFinished(10000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 2);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
        EXPECT_TRUE(err.startsWith("vornhaze: --lang ")) << err.toStdString();
        EXPECT_TRUE(err.contains("ja or en")) << err.toStdString();
        EXPECT_TRUE(windows().isEmpty());
    }
    QFile ini(path("game/Vornhaze.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), saved);
    EXPECT_EQ(QDir(path("game")).entryList(QDir::AllEntries | QDir::Hidden), before);
    EXPECT_TRUE(QDir(path("run")).isEmpty()) << "no lock was taken";
}

// Without a font that can show Japanese, a player who chose no language
// reads English and is told why in one line; a chosen Japanese holds.
TEST_F(RealWindow, WithoutAFontForJapaneseSpeaksEnglishUnlessJapaneseWasChosenAndSaysWhy) {
    // A font configuration that knows Latin fonts alone.
    QFile conf(path("fonts.conf"));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
               "  <dir>/usr/share/fonts/truetype/dejavu</dir>\n  <cachedir>" + path("fontcache").toUtf8() +
               "</cachedir>\n</fontconfig>\n");
    conf.close();
    env_.insert("FONTCONFIG_FILE", path("fonts.conf"));
    const struct {
        QStringList args;
        bool english;
        const char* said;
    } cases[] = {
        {{}, true, "vornhaze: no installed font can show Japanese; the Debian package fonts-noto-cjk brings one; "
                   "until a language is chosen, the game speaks English\n"},
        {{"--lang", "ja"}, false, "vornhaze: no installed font can show Japanese; the Debian package fonts-noto-cjk brings one\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        game_.setProcessEnvironment(env_);
        game_.start(path("game/vornhaze"), c.args);
        ASSERT_TRUE(game_.waitForStarted());
        const QString window = waitForWindow();
        ASSERT_FALSE(window.isEmpty());
        // Quit by the access key of the language expected: Q is English's
        // (Japanese has Q on the stop item, unavailable at idle), X Japanese's.
        xsession::chooseMenu(window, "g", c.english ? "q" : "x");
        ASSERT_TRUE(game_.waitForFinished(10000)) << "the window did not close: not in the language expected";
        EXPECT_EQ(game_.readAllStandardError().toStdString(), c.said);
    }
}

// A frozen audio server (stopped with SIGSTOP): the audio library waits on it
// for half a minute or more, but only on the sound thread. The window goes
// on, and SIGTERM still closes and saves at once.
TEST_F(RealWindow, AFrozenAudioServerNeitherHoldsTheWindowNorTheEnd) {
    test::PulseServer server;
    ASSERT_TRUE(server.up()) << "no private PulseAudio server could be started";
    for (const QString& wav : QDir(VORNHAZE_WAVE_DIR).entryList({"*.WAV"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(QDir(VORNHAZE_WAVE_DIR).filePath(wav), path("game/WAVE/" + wav)));
    server.freeze();
    env_.insert("PULSE_SERVER", server.address());
    startGame(game_);
    const QString window = waitForWindow();
    ASSERT_FALSE(window.isEmpty()) << "no window appeared";

    clickStrip(window, 50);  // start, with its click
    EXPECT_EQ(boardMismatchesWithin(window, [&](int x, int y) { return freshBoard(x, y); }, 5000), 0)
        << "the curtain stood still: the window waited on the audio server";

    QElapsedTimer clock;
    clock.start();
    game_.terminate();  // SIGTERM
    ASSERT_TRUE(game_.waitForFinished(60000));
    const qint64 ms = clock.elapsed();
    std::printf("SIGTERM to exit with a frozen audio server: %lld ms\n", static_cast<long long>(ms));
    RecordProperty("sigterm_to_exit_ms", static_cast<int>(ms));
    // The figure itself is printed; the bound only tells a wait on the
    // server (half a minute) from none, with room for a loaded machine.
    EXPECT_LT(ms, 5000) << "the end waited on the audio server";
    EXPECT_EQ(game_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game_.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(path("game/Vornhaze.ini"))) << "the settings were saved";
}

TEST_F(RealWindow, WhenTheSystemAsksItToEndItClosesAndSaves) {
    startGame(game_);
    ASSERT_FALSE(waitForWindow().isEmpty());
    game_.terminate();  // SIGTERM, as at shutdown
    ASSERT_TRUE(game_.waitForFinished(10000));
    EXPECT_EQ(game_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game_.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(path("game/Vornhaze.ini")));
}

// A platform that cannot start: one line that names it and keeps Qt's own
// reason, and an error status, never a crash.
TEST(NoWindow, SaysWhichPlatformFailedAndWhyInOneLine) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> env;  // a null value removes the variable
        const char* platform;
        const char* reason;
    } const cases[] = {
        {"no display", {{"DISPLAY", nullptr}}, "xcb", "DISPLAY is not set"},
        {"an unreachable display", {{"DISPLAY", ":93"}}, "xcb", "could not connect to display :93"},
        // The display of this test is reachable; the platform asked for is not.
        {"a platform that does not exist", {{"QT_QPA_PLATFORM", "bogus"}}, "bogus",
         "Could not find the Qt platform plugin \"bogus\""},
        {"wayland without a server", {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "no-such-display"}},
         "wayland", ""},
        // Wayland's client library would say this in a line of its own.
        {"wayland without its runtime folder", {{"QT_QPA_PLATFORM", "wayland"}, {"XDG_RUNTIME_DIR", nullptr}},
         "wayland", "XDG_RUNTIME_DIR is not set"},
    };
    // A runtime folder, as a desktop session has: without one Qt's wayland
    // platform says so in a line of its own before it fails.
    const QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        for (const auto& [var, value] : c.env) {
            if (value)
                env.insert(var, value);
            else
                env.remove(var);
        }
        p.setProcessEnvironment(env);
        p.start(VORNHAZE_PROGRAM, {});
        ASSERT_TRUE(p.waitForFinished(10000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "no crash";
        EXPECT_NE(p.exitCode(), 0);
        const QString err = QString::fromUtf8(p.readAllStandardError()).trimmed();
        EXPECT_EQ(err.count('\n'), 0) << err.toStdString();
        EXPECT_TRUE(err.startsWith(QString("vornhaze: cannot open a window: the platform \"%1\" failed: ").arg(c.platform)))
            << err.toStdString();
        EXPECT_TRUE(err.contains(c.reason)) << err.toStdString();
    }
}

}  // namespace
}  // namespace vh
