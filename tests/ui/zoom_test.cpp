// The window at every zoom: every pixel of the game a square block, the mouse
// and the tooltips in the game's own pixels, the menu's factors; the screen's
// own choice; the names assistive technology reads; and a minimised game.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include "render/layout.h"
#include "render/picture_set.h"
#include "ui/accessible_controls.h"
#include "ui/main_window.h"
#include "ui/surface_view.h"
#include "ui/texts.h"
#include "ui/zoom.h"

namespace vh {
namespace {

namespace L = layout;

// The cases sit in pairs one line apart at each step, 760/761, 1123/1124 and 1486/1487, so an
// off-by-one in the two-thirds bound shows at once; 2160 and 4320 lines both give 4, so the factor
// never grows past four however tall the screen.
TEST(AutomaticZoom, IsTheLargestWhoseWindowFitsInTwoThirdsOfTheScreensHeight) {
    const struct {
        int height, menuBar, factor;
    } cases[] = {
        {300, 23, 1},  {600, 23, 1},  {760, 23, 1},  {761, 23, 2},  {768, 23, 2},  {1080, 23, 2},
        {1123, 23, 2}, {1124, 23, 3}, {1440, 23, 3}, {1486, 23, 3}, {1487, 23, 4}, {2160, 23, 4}, {4320, 23, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZoomController::automaticFactor(c.height, c.menuBar), c.factor) << c.height;
}

// No factor whose window, frame and all, would not fit the screen's free area.
TEST(AutomaticZoom, NoFactorIsUsedWhoseWindowDoesNotFitTheFreeArea) {
    // The frame counts against the free area: 1366x768 gives 3 bare but 2 with a 40-line frame.
    // Width can limit too, as 480x2000 stops at 3, and a 100x100 area, where nothing fits, still
    // gets 1.
    const struct {
        QSize area, frame;
        int factor;
    } cases[] = {
        {{1366, 768}, {10, 40}, 2}, {{1366, 768}, {0, 0}, 3},  {{1366, 740}, {0, 0}, 2},
        {{1920, 1040}, {10, 40}, 4}, {{1920, 1000}, {10, 40}, 3}, {{480, 2000}, {0, 0}, 3},
        {{100, 100}, {0, 0}, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZoomController::largestFitting(c.area, c.frame, 23), c.factor)
            << c.area.width() << "x" << c.area.height() << " frame " << c.frame.height();
}

// Each test gets a fresh window over its own runtime directory, loaded, shown and exposed before
// the test body runs, so grabs and pointer events reach a mapped window.
class Zoomed : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime_.isValid());
        // The QTemporaryDir is removed with the fixture, so nothing left in this directory reaches
        // the next test.
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toUtf8());
        // The window saves a chosen zoom at once: each test starts without one.
        QFile::remove(QCoreApplication::applicationDirPath() + "/Vornhaze.ini");
        // The show and exposure wait below need a loaded window, so a failed load ends the test
        // here.
        ASSERT_TRUE(window.load());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Maps a picture index to the view that draws it; the helpers below send their events to that
    // view.
    SurfaceView* view(int index) { return window.view(window.gameView().pictures(index)); }
    // The tooltip after the pointer moves to (x, y) of the control's widget.
    QString tipAt(int index, QPoint p) {
        // The event carries widget coordinates plus the matching global point, and sendEvent
        // delivers it at once, so the tooltip read on the next line already reflects this move.
        QMouseEvent move(QEvent::MouseMove, p, view(index)->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view(index), &move);
        return view(index)->toolTip();
    }
    // Factors are 1-based: item n is the menu's action n-1, in order 1x to 4x.
    QAction* factorItem(int n) { return window.zoom().menu()->actions().at(n - 1); }
    static QString tip(const char* t) { return QString::fromUtf8(t); }

    QTemporaryDir runtime_;
    MainWindow window;
};

// The 1x grab is the reference: at factor n, screen pixel (x, y) must equal reference pixel (x/n,
// y/n). At 3x, (7, 4) is checked against (2, 1). Ending on 1 checks that shrinking back is exact
// too.
TEST_F(Zoomed, EveryPixelBecomesASharpBlockAndTheWindowGrows) {
    // 800 lines falls between 761 and 1123, where the automatic factor is 2.
    ASSERT_EQ(window.zoom().factor(), 2) << "the largest in two thirds of the test platform's 800 lines";
    factorItem(1)->trigger();
    const QImage one = window.grabClient();
    ASSERT_EQ(one.size(), QSize(L::CLIENT_W, L::CLIENT_H));
    for (int n : {2, 3, 1}) {
        factorItem(n)->trigger();
        EXPECT_EQ(window.zoom().factor(), n);
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(factorItem(k)->isChecked(), k == n) << "only the factor in effect is checked";
        const QImage big = window.grabClient();
        ASSERT_EQ(big.size(), QSize(L::CLIENT_W * n, L::CLIENT_H * n));
        // The central widget must take exactly the grabbed size, with no margin around the blocks.
        EXPECT_EQ(window.centralWidget()->size(), big.size());
        int wrong = 0;
        for (int y = 0; y < big.height(); ++y)
            for (int x = 0; x < big.width(); ++x) wrong += big.pixel(x, y) != one.pixel(x / n, y / n);
        EXPECT_EQ(wrong, 0) << "at " << n << " times";
    }
}

// Starting from 2, three steps in stop at 3, and factor 4 is greyed out because it does not fit
// 800 lines; five steps out from 3 stop at 1.
TEST_F(Zoomed, TheMenuOffersTheFourFactorsInTheOptionsMenu) {
    QMenu* zoom = window.zoom().menu();
    EXPECT_TRUE(window.topMenu(Menu::Options)->actions().contains(zoom->menuAction()));
    EXPECT_EQ(zoom->title(), tip(text::MENU_ZOOM));
    ASSERT_EQ(zoom->actions().size(), 4);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(factorItem(n)->text(), tip(text::MENU_ZOOM_FACTORS[n - 1]));
    // On the test platform's 800 lines, 3 is the largest factor that fits.
    for (int i = 0; i < 3; ++i) window.zoom().zoomInAction()->trigger();
    EXPECT_EQ(window.zoom().factor(), 3) << "Ctrl+Plus stops at the largest that fits";
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(factorItem(n)->isEnabled(), n <= 3) << n;
    for (int i = 0; i < 5; ++i) window.zoom().zoomOutAction()->trigger();
    EXPECT_EQ(window.zoom().factor(), 1) << "1 is the smallest";
    EXPECT_TRUE(factorItem(1)->isChecked());
}

// Choosing the factor in force (its ticked item, or a step past either end)
// leaves the window and its picture exactly as they were.
TEST_F(Zoomed, ChoosingTheFactorInForceChangesNothing) {
    // At 1 a further step out and at 3 a further step in are both past an end, so they join the
    // re-ticked item as choices that must change nothing.
    for (int n : {1, 3}) {
        factorItem(n)->trigger();
        // The short waits let pending resize and paint events settle, so the before and after
        // snapshots compare settled windows.
        QTest::qWait(50);
        const QRect window0 = window.geometry(), picture0 = window.centralWidget()->geometry();
        const QImage shot0 = window.grab().toImage();
        factorItem(n)->trigger();
        (n == 1 ? window.zoom().zoomOutAction() : window.zoom().zoomInAction())->trigger();
        QTest::qWait(50);
        EXPECT_EQ(window.geometry(), window0) << n;
        EXPECT_EQ(window.centralWidget()->geometry(), picture0) << n;
        EXPECT_EQ(window.grab().toImage(), shot0) << n;
        EXPECT_TRUE(factorItem(n)->isChecked());
    }
}

// At 3x the quit zone still covers game pixel 24 (screen 74), start runs from game pixel 25 to 99
// (screen 75 to 299), and pause starts at game pixel 100 (screen 300).
TEST_F(Zoomed, AtThreeTimesTheMouseAndTheTooltipsFindTheirZones) {
    factorItem(3)->trigger();
    EXPECT_EQ(tipAt(pic::STRIP, {24 * 3 + 2, 30}), tip(text::TIP_QUIT));
    EXPECT_EQ(tipAt(pic::STRIP, {25 * 3, 30}), tip(text::TIP_START));
    EXPECT_EQ(tipAt(pic::STRIP, {100 * 3 - 1, 30}), tip(text::TIP_START));
    EXPECT_EQ(tipAt(pic::STRIP, {100 * 3, 30}), tip(text::TIP_PAUSE_OFF));
    EXPECT_EQ(tipAt(pic::RECORDS, {70, 50}), tip(text::TIP_HIGH_SCORE));
    // A press on the start button, which at 1x would be the quit button's place.
    QTest::mouseClick(view(pic::STRIP), Qt::LeftButton, Qt::NoModifier, QPoint(30 * 3, 9 * 3));
    // A started game disables Start at once; Pause is enabled only later, which is why the next
    // line waits for it.
    EXPECT_FALSE(window.action(Menu::Start)->isEnabled()) << "a game started";
    EXPECT_TRUE(window.isVisible());
    ASSERT_TRUE(QTest::qWaitFor([this] { return window.action(Menu::Pause)->isEnabled(); }, 5000));
    // During a game the same strip zones give different tooltips: game pixel 3 reads stop and game
    // pixel 60 reads playing.
    EXPECT_EQ(tipAt(pic::STRIP, {10, 30}), tip(text::TIP_STOP));
    EXPECT_EQ(tipAt(pic::STRIP, {60 * 3, 30}), tip(text::TIP_PLAYING));
}

// At 2x the accessible names and descriptions must follow the tooltip texts, both before a game
// and after a click on the records panel swaps which score it shows.
TEST_F(Zoomed, TheButtonsSayWhatTheyDoToAssistiveTechnologyInTheTooltipsWords) {
    factorItem(2)->trigger();
    AccessibleControls& a = window.accessibleControls();
    auto names = [&a] {
        return QStringList{a.stripButton(0)->accessibleName(), a.stripButton(1)->accessibleName(),
                           a.stripButton(2)->accessibleName(), a.recordsButton()->accessibleName(),
                           a.recordsButton()->accessibleDescription()};
    };
    EXPECT_EQ(names(), (QStringList{tip(text::TIP_QUIT), tip(text::TIP_START), tip(text::TIP_PAUSE_OFF),
                                    tip(text::TIP_HIGH_SCORE), tip(text::TIP_THIS_SCORE)}));
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(a.stripButton(i));
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::Button);
        EXPECT_EQ(face->text(QAccessible::Name), names()[i]);
        EXPECT_EQ(face->text(QAccessible::Description), names()[i]);
    }
    // The zones at twice the size, over the strip's three buttons.
    EXPECT_EQ(a.stripButton(2)->geometry(), QRect(200, 0, 50, 38));

    // Screen (100, 20) at 2x is game pixel (50, 10), inside the start zone.
    QTest::mouseClick(view(pic::STRIP), Qt::LeftButton, Qt::NoModifier, QPoint(100, 20));
    ASSERT_TRUE(QTest::qWaitFor([this] { return window.action(Menu::Pause)->isEnabled(); }, 5000));
    QTest::mouseClick(view(pic::RECORDS), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(names(), (QStringList{tip(text::TIP_STOP), tip(text::TIP_PLAYING), tip(text::TIP_PAUSE),
                                    tip(text::TIP_THIS_SCORE), tip(text::TIP_HIGH_SCORE)}));
    EXPECT_EQ(view(pic::SCORE_PANEL)->accessibleName(), tip(text::TIP_HIGH_SCORE));
    // Pressed from assistive technology, the pause button pauses.
    QAccessible::queryAccessibleInterface(a.stripButton(2))->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    // The press reaches the game through the event loop, so the test waits for Pause to become
    // checked rather than reading it at once.
    EXPECT_TRUE(QTest::qWaitFor([this] { return window.action(Menu::Pause)->isChecked(); }, 2000));
    EXPECT_EQ(a.stripButton(2)->accessibleName(), tip(text::TIP_RESUME));
}

// Minimising pauses only a running game, and restoring never resumes it: a second minimise of a
// paused game leaves it paused rather than toggling.
TEST_F(Zoomed, AMinimisedGamePausesAndStaysPausedWhenItComesBack) {
    window.showMinimized();  // idle: nothing to pause
    window.showNormal();
    EXPECT_FALSE(window.action(Menu::Pause)->isChecked());
    window.action(Menu::Start)->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return window.action(Menu::Pause)->isEnabled(); }, 5000));
    window.showMinimized();
    EXPECT_TRUE(window.action(Menu::Pause)->isChecked());
    window.showNormal();
    // The wait gives any resume the restore might queue time to happen before the check.
    QTest::qWait(100);
    EXPECT_TRUE(window.action(Menu::Pause)->isChecked()) << "it waits for the player";
    window.showMinimized();  // paused already: it stays paused
    EXPECT_TRUE(window.action(Menu::Pause)->isChecked());
}

}  // namespace
}  // namespace vh
