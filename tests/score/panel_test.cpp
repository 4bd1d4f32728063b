// The score and pieces panels: the digits flush right over the window's
// image, this game in blue, the records in red, the pieces panel's
// alternation, and the records taken over by a higher score.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/board_oracle.h"
#include "render/layout.h"

namespace vh::test {
namespace {

class PanelTest : public BoardTest {
protected:
    PanelTest() {
        // A window image in which every pixel differs, so the panels show
        // whether they took their background from their own place.
        for (int y = 0; y < view.windowImage.height(); ++y)
            for (int x = 0; x < view.windowImage.width(); ++x)
                view.windowImage.setPixel(x, y, static_cast<Colour>(0x400000 + 0x000100 * x + y));
        g.score.records(1).store("99999999");
        g.score.records(2).store("0");
        g.score.records(3).store("0");
    }

    // A panel reading text (all its places), digits from strip k.
    Surface panel(const std::string& text, int k) const {
        const bool score = text.size() == 7;
        const int px = score ? layout::SCORE_PANEL_X : layout::PIECES_PANEL_X;
        const int py = score ? layout::SCORE_PANEL_Y : layout::PIECES_PANEL_Y;
        Surface e = score ? Surface(77, 16) : Surface(44, 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < e.width(); ++x) e.setPixel(x, y, view.windowImage.pixel(px + x, py + y));
        number(e, text, 0, 0, k);
        return e;
    }

    ::testing::AssertionResult reads(const std::string& score, const std::string& pieces, int k) const {
        auto r = sameImage(view.pictures(pic::SCORE_PANEL), panel(score, k));
        if (!r) return r << " in the score panel, expected " << score;
        r = sameImage(view.pictures(pic::PIECES_PANEL), panel(pieces, k));
        if (!r) return r << " in the pieces panel, expected " << pieces;
        return r;
    }
};

TEST_F(PanelTest, ShowsThisGameInBlueTheRecordsInRedAndAlternatesThePiecesPanel) {
    const struct {
        const char* what;
        int showRecords, playing;
        int total, panels, gameMax;     // the running game
        int dispScore, dispPanels, dispMax;  // what the panels last took over
        const char* records[3];
        const char* score;
        std::vector<const char*> pieces;  // after showPanels, then on each tick of the panel timer
        int strip;
    } cases[] = {
        {"start of a game", 0, 0, 0, 0, 0, 0, 0, 0, {"99999999", "0", "0"}, "0000000", {"0000", "0000", "0000"}, 17},
        {"first link of 6", 0, 1, 1200, 6, 6, 0, 0, 0, {"99999999", "0", "0"}, "0001200", {"0006", "0006", "0006"}, 17},
        {"score at the cap", 0, 1, 9999900, 1234, 12, 0, 0, 0, {"99999999", "0", "0"}, "9999900",
         {"1234", "0012", "1234", "0012"}, 17},
        {"more pieces than places", 0, 1, 1200, 12345, 7, 0, 0, 0, {"99999999", "0", "0"}, "0001200",
         {"2345", "0007", "2345"}, 17},
        {"after a game", 0, 0, 0, 0, 0, 700, 20, 9, {"99999999", "0", "0"}, "0000700", {"0020", "0009", "0020"}, 17},
        {"records mode", 1, 1, 1200, 6, 6, 0, 0, 0, {"4500", "30", "12"}, "0004500", {"0030", "0012", "0030"}, 16},
        {"records mode, not a number", 1, 0, 0, 0, 0, 0, 0, 0, {"x", "30", "12"}, "0000000", {"0030", "0012"}, 16},
    };
    for (const auto& k : cases) {
        g.panels.showRecords = k.showRecords, g.phase = k.playing == 1 ? Phase::Playing : Phase::Idle;
        g.score.total = k.total, g.score.pieces = k.panels, g.score.longest = k.gameMax;
        g.panels.score = k.dispScore, g.panels.pieces = k.dispPanels, g.panels.longest = k.dispMax;
        for (int i = 1; i <= 3; ++i) g.score.records(i).store(k.records[i - 1]);
        g.panels.showingLongest = true;
        platform.panelTimer = false;
        platform.shown.clear();

        g.showPanels();
        EXPECT_TRUE(reads(k.score, k.pieces[0], k.strip)) << k.what;
        EXPECT_TRUE(platform.panelTimer) << k.what;
        EXPECT_FALSE(g.panels.showingLongest) << k.what;
        EXPECT_EQ(platform.shown, (std::vector<const Surface*>{&view.pictures(pic::SCORE_PANEL), &view.pictures(pic::PIECES_PANEL)})) << k.what;
        for (std::size_t t = 1; t < k.pieces.size(); ++t) {
            g.panelTick();
            EXPECT_TRUE(reads(k.score, k.pieces[t], k.strip)) << k.what << ", tick " << t;
            EXPECT_EQ(platform.shown.back(), &view.pictures(pic::PIECES_PANEL));
        }
    }
}

TEST_F(PanelTest, AHigherScoreDuringPlayTakesAllThreeRecords) {
    g.score.records(1).store("5000");
    g.score.records(2).store("40");
    g.score.records(3).store("9");
    g.phase = Phase::Playing;
    g.score.total = 5000, g.score.pieces = 35, g.score.longest = 7;
    g.showPanels();
    EXPECT_EQ(g.score.records(2).text(), "40        ") << "an equal score leaves the records";

    g.panels.showRecords = true;  // the panels were in records mode ...
    g.showPanels();
    EXPECT_EQ(g.score.records(2).text(), "40        ");
    g.panels.showRecords = false;  // ... before the clear returned them
    g.score.total = 5500, g.score.pieces = 41, g.score.longest = 11;
    g.showPanels();
    EXPECT_EQ(g.score.records(1).text(), "5500      ");
    EXPECT_EQ(g.score.records(2).text(), "41        ");
    EXPECT_EQ(g.score.records(3).text(), "11        ");
    EXPECT_TRUE(reads("0005500", "0041", 17));

    g.phase = Phase::Idle;  // between games nothing is taken over
    g.score.total = 0;
    g.panels.score = 9000;
    g.showPanels();
    EXPECT_EQ(g.score.records(1).text(), "5500      ");
    EXPECT_TRUE(reads("0009000", "0041", 17));
}

}  // namespace
}  // namespace vh::test
