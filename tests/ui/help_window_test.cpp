// "How to play": its words in the game's language, its pictures the game's
// own at the window's zoom.

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

#include "render/picture_set.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/texts.h"
#include "ui/zoom.h"

namespace vh {
namespace {

TEST(HelpWindow, SpeaksTheGamesLanguageWithItsPicturesAtTheWindowsZoom) {
    const struct {
        const char* language;
        const char* links;  // a heading, as the player reads it
    } cases[] = {{"ja", "ﾘﾝｸ"}, {"en", "Links"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        MainWindow w;
        w.setLanguageForThisRun(QString::fromLatin1(c.language));
        ASSERT_TRUE(w.load());
        w.zoom().setForThisRun(2);
        EXPECT_EQ(w.helpAction()->shortcut(), QKeySequence(Qt::Key_F1));
        w.helpAction()->trigger();
        const HelpWindow* help = w.helpWindow();
        ASSERT_NE(help, nullptr);
        EXPECT_FALSE(help->isHidden());
        EXPECT_EQ(help->windowTitle(), text::shown(text::HELP_CAPTION));
        EXPECT_TRUE(help->browser()->toPlainText().contains(QString::fromUtf8(c.links)));
        EXPECT_TRUE(help->browser()->toPlainText().contains(text::shown(text::HELP_MORE))) << "the challenge and practice";
        // A link of five pieces, falling and rising in turn, every pixel a 2 x 2 block.
        const QImage link =
            help->browser()->document()->resource(QTextDocument::ImageResource, QUrl("help:link")).value<QImage>();
        ASSERT_EQ(link.size(), QSize(250, 30));
        int wrong = 0;
        for (int y = 0; y < link.height(); ++y)
            for (int x = 0; x < link.width(); ++x) {
                const Surface& piece = w.gameView().pictures((x / 50) % 2 == 0 ? 3 : 5);
                wrong += (link.pixel(x, y) & Surface::kRgbMask) != piece.pixel((x / 2) % 25, y / 2);
            }
        EXPECT_EQ(wrong, 0);
    }
}

// A game in play waits while its player reads.
TEST(HelpWindow, AGameInPlayPausesWhileItOpens) {
    MainWindow w;
    ASSERT_TRUE(w.load());
    w.action(Menu::Start)->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&w] { return w.game().state().phase == Phase::Playing; }, 10000));
    w.helpAction()->trigger();
    EXPECT_EQ(w.game().state().phase, Phase::Paused);
    w.helpAction()->trigger();
    EXPECT_EQ(w.game().state().phase, Phase::Paused) << "opened again, it leaves the pause as it is";
    w.action(Menu::Stop)->trigger();
}

}  // namespace
}  // namespace vh
