/*
 * Checks the loaded main window at zoom 1. SetUp grabs the client once, and the pixel tests
 * compare that grab with pictures from the game view's PictureSet, or with its window image,
 * through masks. Other tests check the menus, the window's flags and places, the refusal of a
 * second window, and sharp drawing at a doubled pixel ratio. The runtime folder must be set and
 * the zoom chosen before load(), and the grab comes after it, because every pixel test reads
 * client_.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>

#include "render/layout.h"
#include "ui/main_window.h"
#include "ui/zoom.h"
#include "ui/replay_menu.h"
#include "ui/texts.h"

namespace vh {
namespace {

namespace L = layout;

// Each window gets a private runtime folder, so its single-instance lock
// meets only the windows of its own test.
class TheMainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime_.isValid());
        // Set before load(), so the lock that load() takes lies in this test's own folder.
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toUtf8());
        // At zoom 1 the client is 160 x 242, which IdleFrameHasItsOutlineRingAndCyanTicks checks;
        // every coordinate below assumes this size.
        window_.zoom().setForThisRun(1);  // as --zoom 1: the client is the game's own pixels
        ASSERT_TRUE(window_.load());
        // Taken once: whatever the window draws later is not seen by at().
        client_ = window_.grabClient();
        pictures_ = &window_.gameView().pictures;
    }

    // Drops the bits outside kRgbMask, so a grabbed pixel compares equal to Colour constants and
    // picture pixels.
    Colour at(int x, int y) const { return client_.pixel(x, y) & Surface::kRgbMask; }
    const Surface& pic(int k) const { return (*pictures_)(k); }

    // Where the mask is black, the client shows the picture placed at (x, y).
    void expectMaskedPicture(int k, int mask, int x, int y, int w, int h) const {
        // Only pixels where the mask is black are checked; the rest may show anything. ASSERT_EQ
        // returns from this helper at the first mismatch, not from the test.
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                if (pic(mask).pixel(i, j) == colour::Black) {
                    ASSERT_EQ(at(x + i, y + j), pic(k).pixel(i, j)) << "picture " << k << " at " << i << "," << j;
                }
    }

    // Declared before window_, so the folder exists while the window is built and outlives it.
    QTemporaryDir runtime_;
    vh::MainWindow window_;
    QImage client_;
    const PictureSet* pictures_ = nullptr;
};

TEST_F(TheMainWindow, IdleFrameHasItsOutlineRingAndCyanTicks) {
    // Points are relative to the frame's corner, W x H = 129 x 154. The tick at the left edge
    // covers rows 16 to 18, and row 19 turns back to dark grey, which marks its end.
    const int fx = L::FRAME_X, fy = L::FRAME_Y, W = 129, H = 154;
    ASSERT_EQ(client_.width(), 160);
    ASSERT_EQ(client_.height(), 242);
    const struct {
        int x, y;
        Colour c;
    } points[] = {
        {0, 0, colour::Black},          {W - 1, H - 1, colour::Black},     {64, 0, colour::Black},
        {1, 1, colour::DarkGrey},       {W - 2, 80, colour::DarkGrey},     {1, 15, colour::DarkGrey},
        {1, 16, colour::LightCyan},     {1, 18, colour::LightCyan},        {1, 19, colour::DarkGrey},
        {W - 2, 136, colour::LightCyan}, {W - 2, 138, colour::LightCyan},  {1, 139, colour::DarkGrey},
        {26, 1, colour::LightCyan},     {28, 1, colour::LightCyan},        {29, 1, colour::DarkGrey},
        {101, H - 2, colour::LightCyan}, {103, H - 2, colour::LightCyan},  {104, H - 2, colour::DarkGrey},
    };
    for (const auto& p : points) EXPECT_EQ(at(fx + p.x, fy + p.y), p.c) << p.x << "," << p.y;
}

// The board's inside starts two pixels in from the frame, past the black outline and the grey
// ring.
TEST_F(TheMainWindow, IdleBoardIsCoveredWithPlates) {
    const int sx = L::FRAME_X + 2, sy = L::FRAME_Y + 2;
    // Picture 13 repeats every 15 rows but not across the row: y = 17 is compared with its row 2,
    // and x runs from 0 to 124 unwrapped.
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 125; ++x) ASSERT_EQ(at(sx + x, sy + y), pic(13).pixel(x, y % 15)) << x << "," << y;
}

TEST_F(TheMainWindow, IdlePanelsReadZerosInBlueUnderTheirTitles) {
    // Digits are 11 pixels wide, side by side: seven in the score panel (the last at X + 66) and
    // four in the pieces panel.
    for (int i = 0; i < 7; ++i) expectMaskedPicture(17, 18, L::SCORE_PANEL_X + 11 * i, L::SCORE_PANEL_Y, 11, 16);
    for (int i = 0; i < 4; ++i) expectMaskedPicture(17, 18, L::PIECES_PANEL_X + 11 * i, L::PIECES_PANEL_Y, 11, 16);
    expectMaskedPicture(31, 33, L::SCORE_TITLE_X, L::SCORE_TITLE_Y, 50, 16);
    expectMaskedPicture(32, 33, L::PIECES_TITLE_X, L::PIECES_TITLE_Y, 50, 16);
    // Around the digits the panel shows the window under it.
    const Surface& window = window_.gameView().windowImage;
    // Column 10 is the digit mask's last column; where it is white, the client must show the
    // window image.
    for (int y = 0; y < 16; ++y)
        if (pic(18).pixel(10, y) == colour::White) {
            EXPECT_EQ(at(L::SCORE_PANEL_X + 10, L::SCORE_PANEL_Y + y), window.pixel(L::SCORE_PANEL_X + 10, L::SCORE_PANEL_Y + y));
        }
}

TEST_F(TheMainWindow, IdleStripShowsQuitAndStartUpAndPauseUnavailableAndTheCrown) {
    // The strip's three cells are 25, 75 and 25 pixels wide, 125 in all.
    expectMaskedPicture(25, 29, L::STRIP_X, L::STRIP_Y, 25, 19);
    expectMaskedPicture(22, 24, L::STRIP_X + 25, L::STRIP_Y, 75, 19);
    expectMaskedPicture(41, 29, L::STRIP_X + 100, L::STRIP_Y, 25, 19);
    expectMaskedPicture(34, 29, L::RECORDS_X, L::RECORDS_Y, 25, 19);
    const Surface& window = window_.gameView().windowImage;
    // The test relies on mask 29 letting the window through at its corner.
    EXPECT_EQ(at(L::STRIP_X, L::STRIP_Y), window.pixel(L::STRIP_X, L::STRIP_Y)) << "the corners let the window through";
}

TEST_F(TheMainWindow, MenusHaveTheirCaptionsFirstStatesAndTheDesktopsShortcuts) {
    const struct {
        Menu item;
        const char* caption;
        bool enabled, checkable, checked;
        // The order counts, because QList equality compares element by element.
        QList<QKeySequence> keys;  // the first is shown beside the item
    } menus[] = {
        {Menu::Game, text::MENU_GAME, true, false, false, {}},
        {Menu::Start, text::MENU_START, true, false, false, {QKeySequence(Qt::Key_F2)}},
        {Menu::Pause, text::MENU_PAUSEG, false, true, false, {QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)}},
        {Menu::Stop, text::MENU_STOPG, false, false, false, {}},
        {Menu::Quit, text::MENU_QUIT, true, false, false, {QKeySequence(Qt::CTRL | Qt::Key_Q)}},
        {Menu::Options, text::MENU_OPTION, true, false, false, {}},
        {Menu::Sound, text::MENU_SE, true, true, true, {}},  // no settings file: sound on
        {Menu::About, text::MENU_VERSION, true, false, false, {}},
    };
    for (const auto& m : menus) {
        const QAction* a = window_.action(m.item);
        EXPECT_EQ(a->text(), QString::fromUtf8(m.caption));
        EXPECT_EQ(a->isEnabled(), m.enabled) << m.caption;
        EXPECT_EQ(a->isCheckable(), m.checkable) << m.caption;
        EXPECT_EQ(a->isChecked(), m.checked) << m.caption;
        EXPECT_EQ(a->shortcuts(), m.keys) << m.caption;
    }
    // Indexes below are positions in this list; any item inserted into the menu shifts them.
    const QList<QAction*> game = window_.topMenu(Menu::Game)->actions();
    ASSERT_EQ(game.size(), 10) << "start, pause, stop, daily challenge, practice, ten best, statistics, replay, separator, quit";
    EXPECT_EQ(game[3], window_.dailyAction());
    EXPECT_EQ(game[3]->text(), QString::fromUtf8(text::MENU_DAILY));
    EXPECT_TRUE(game[3]->isEnabled()) << "as the start is";
    EXPECT_EQ(game[4], window_.practiceAction());
    EXPECT_EQ(game[4]->text(), QString::fromUtf8(text::MENU_PRACTICE));
    EXPECT_EQ(game[5], window_.bestAction());
    EXPECT_EQ(game[5]->text(), QString::fromUtf8(text::MENU_BEST));
    EXPECT_EQ(game[6], window_.statsAction());
    EXPECT_EQ(game[6]->text(), QString::fromUtf8(text::MENU_STATS));
    // Position 7 is the action that opens the replay submenu.
    EXPECT_EQ(game[7]->menu(), window_.replayMenu().menu());
    EXPECT_TRUE(game[8]->isSeparator());
    const QList<QAction*> options = window_.topMenu(Menu::Options)->actions();
    // Sound (0) and language (4) are counted here but not checked further.
    ASSERT_EQ(options.size(), 8) << "sound, zoom, full screen, keys, language, separator, how to play, version";
    EXPECT_EQ(options[1]->text(), QString::fromUtf8(text::MENU_ZOOM));
    EXPECT_EQ(options[2]->text(), QString::fromUtf8(text::MENU_FULL_SCREEN));
    EXPECT_TRUE(options[2]->isCheckable());
    EXPECT_FALSE(options[2]->isChecked());
    EXPECT_EQ(options[2]->shortcut(), QKeySequence(Qt::Key_F11));
    EXPECT_EQ(options[3], window_.keysAction());
    EXPECT_EQ(options[3]->text(), QString::fromUtf8(text::MENU_KEYS));
    EXPECT_TRUE(options[5]->isSeparator());
    EXPECT_EQ(options[6], window_.helpAction());
    EXPECT_EQ(options[6]->text(), QString::fromUtf8(text::MENU_HELP));
    EXPECT_EQ(options[6]->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST_F(TheMainWindow, WindowHasItsCaptionAndAFixedSizeWithoutMaximise) {
    EXPECT_EQ(window_.windowTitle(), "Vornhaze");
    // Equal minimum and maximum sizes mean a size that cannot be changed.
    EXPECT_EQ(window_.minimumSize(), window_.maximumSize());
    EXPECT_FALSE(window_.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window_.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window_.windowIcon().isNull());
    EXPECT_EQ(window_.game().state().quitLoop, 0);
    EXPECT_TRUE(QString::fromStdString(window_.places().appDir).endsWith('/'));
    EXPECT_TRUE(QString::fromStdString(window_.places().iniPath).endsWith("/Vornhaze.ini"));
}

// The fixture's window holds the lock in the same runtime folder, so this load() must fail.
TEST_F(TheMainWindow, ASecondWindowOfTheSameUserIsRefused) {
    vh::MainWindow second;
    EXPECT_FALSE(second.load());
}

// Rows are sampled every 7 (0, 7, …, 147), with every column of each.
TEST_F(TheMainWindow, TheBoardStaysSharpWhenEnlarged) {
    // At twice the pixel density every board pixel becomes a 2 x 2 block of its own colour.
    QImage large(160 * 2, 242 * 2, QImage::Format_RGB32);
    large.setDevicePixelRatio(2);
    window_.centralWidget()->render(&large);
    const int sx = L::FRAME_X + 2, sy = L::FRAME_Y + 2;
    for (int y = 0; y < 150; y += 7)
        for (int x = 0; x < 125; ++x) {
            // The grab's alpha was masked away in at(), so kOpaque is added back to compare with
            // the RGB32 render, whose pixels come back opaque.
            const QRgb want = at(sx + x, sy + y) | Surface::kOpaque;
            for (int d = 0; d < 4; ++d)
                ASSERT_EQ(large.pixel(2 * (sx + x) + d % 2, 2 * (sy + y) + d / 2), want) << x << "," << y;
        }
}

}  // namespace
}  // namespace vh
