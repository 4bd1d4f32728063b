// The about box: its look and place, the jingle when it closes, and the
// game standing still while it is open.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/virtual_platform.h"
#include "render/virtual_screen.h"
#include "session/session.h"
#include "support/link_at_cursor.h"
#include "ui/main_window.h"
#include "ui/about_box.h"
#include "ui/main_loop_driver.h"
#include "ui/texts.h"

namespace vh {
namespace {


// The main window is moved and shown before the box is built on it, so the box has a frame to be
// centred over.
TEST(AboutBox, ShowsNameAndVersionInItsSizeCentredOverTheMainWindow) {
    MainWindow window;
    window.move(37, 81);
    window.show();
    AboutBox about([] {}, &window);
    about.show();
    EXPECT_EQ(about.windowTitle(), QString::fromUtf8(text::ABOUT_CAPTION));
    EXPECT_EQ(about.label()->text(), "Vornhaze v1.07");
    // Outside, frame included; the inside is smaller by the frame.
    EXPECT_EQ(about.frameGeometry().size(), QSize(185, 108));
    EXPECT_NE(about.frameGeometry().size(), about.size()) << "the test's platform draws a frame";
    // Equal minimum and maximum sizes mean the box cannot be resized.
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    // Masking with Qt::WindowType_Mask keeps only the window type, so hint flags set alongside it
    // do not change the comparison.
    EXPECT_EQ(about.windowFlags() & Qt::WindowType_Mask, Qt::Dialog) << "no taskbar entry of its own";
    EXPECT_FALSE(about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(about.okButton()->text(), "OK");
    EXPECT_EQ(about.focusWidget(), about.okButton());
    const QRect main = window.frameGeometry();
    // Centred across: a main frame 400 wide at x 37 and the box 185 wide give 37 + 107 + 92 = 236
    // for the centre's x.
    EXPECT_EQ(about.frameGeometry().center().x(), main.x() + (main.width() - about.frameGeometry().width()) / 2 +
                                                      about.frameGeometry().width() / 2);
    // Centred down by its top edge: a main frame 300 high at y 81 with the box 108 high puts the
    // top at 81 + 96 = 177.
    EXPECT_EQ(about.frameGeometry().y(), main.y() + (main.height() - about.frameGeometry().height()) / 2);
}

TEST(AboutBox, ClosingRestartsTheJingleOnlyForABlinkingLinkThatIsNotPaused) {
    const struct {
        int link, pause;
        bool soundOn, jingle;
    } cases[] = {{1, 0, true, true}, {1, 1, true, false}, {0, 0, true, false}, {1, 0, false, false}};
    // The three ways of closing: OK, Escape and the close box.
    const std::function<void(AboutBox&)> closers[] = {
        [](AboutBox& f) { QTest::mouseClick(f.okButton(), Qt::LeftButton); },
        [](AboutBox& f) { QTest::keyClick(&f, Qt::Key_Escape); },
        [](AboutBox& f) { f.close(); },
    };
    // Each of the four cases runs once with each of the three closers, twelve runs in all. Each
    // run gets a fresh desk and session, so no sound or state carries over between them.
    for (const auto& c : cases)
        for (const auto& close : closers) {
            VirtualDesk fake;
            Session session{fake, fake};
            session.profile.setSound(c.soundOn);
            Game& game = session.game;
            test::inPlay(game, fake);
            // The link is found first, because the swap only plays on in a running game. The pause
            // comes after it.
            if (c.link == 1) test::swapIntoALinkAtTheStart(game);
            if (c.pause == 1) game.menuCommand(Menu::Pause);
            ASSERT_EQ(game.state().link.pending, c.link == 1);
            ASSERT_EQ(game.state().phase, c.pause == 1 ? Phase::Paused : Phase::Playing);
            // The flag is read before the box opens, so the test can check afterwards that closing
            // left it as it was.
            const bool jingleOn = game.state().jingleOn;
            // The sounds heard so far are forgotten, so only what closing the box brings is
            // compared.
            fake.sounds.clear();
            AboutBox about([&game] { game.aboutBoxClosed(); }, nullptr);
            about.show();
            close(about);
            EXPECT_FALSE(about.isVisible());
            const std::vector<VirtualPlatform::Sound> jingle = {{"WAVE/COMPLETE.WAV", SoundAction::Play}};
            EXPECT_EQ(fake.sounds, c.jingle ? jingle : std::vector<VirtualPlatform::Sound>{});
            EXPECT_EQ(game.state().jingleOn, jingleOn) << "closing the box leaves the flag alone";
        }
}

// The box runs its own event loop once the menu choice has returned. A single-shot timer at 50 ms
// finds it among the top-level widgets, records whether the loop driver is suspended at that
// moment, and accepts it.
TEST(AboutBox, TheGameStandsStillWhileItIsOpen) {
    MainWindow window;
    window.show();
    bool heldStill = false, sawBox = false;
    QTimer::singleShot(50, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<AboutBox*>(w); box && box->isVisible()) {
                sawBox = true;
                heldStill = window.loopDriver().suspended();
                box->accept();
            }
    });
    window.action(Menu::About)->trigger();  // the box opens once the choice has returned
    EXPECT_TRUE(QTest::qWaitFor([&] { return sawBox; }, 5000));
    EXPECT_TRUE(heldStill);
    // Once the box has closed, the driver runs again.
    EXPECT_FALSE(window.loopDriver().suspended());
}

}  // namespace
}  // namespace vh
