// The score and pieces panels: the digits flush right over the window's
// image, this game in blue, the records in red, the pieces panel's
// alternation, and the records taken over by a higher score. The scores
// come from links played at the cursor; the records mode from the records
// button.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/board_oracle.h"
#include "render/layout.h"
#include "support/in_play.h"
#include "support/link_at_cursor.h"

namespace vh::test {
namespace {

class PanelTest : public BoardTest {
protected:
    static constexpr int RED = 16, BLUE = 17;

    PanelTest() {
        // A window image in which every pixel differs, so the panels show
        // whether they took their background from their own place.
        for (int y = 0; y < view.windowImage.height(); ++y)
            for (int x = 0; x < view.windowImage.width(); ++x)
                view.windowImage.setPixel(x, y, static_cast<Colour>(0x400000 + 0x000100 * x + y));
    }

    // The records as the settings file brought them from earlier games.
    void recordsLoaded(const std::vector<const char*>& records) {
        for (int i = 1; i <= 3; ++i) g.profile().records(i).store(records[static_cast<std::size_t>(i - 1)]);
    }

    // A link of `linked` pieces made at the cursor and played to its clear;
    // its loose diagonal stays, so no all-clear bonus comes with it.
    void scoreALink(int linked) {
        setBoard(g, LinkAtCursor(g.state().cursor.col, g.state().cursor.row, linked).rows());
        paintBackground();
        ASSERT_TRUE(swapIntoALink(g));
        ASSERT_EQ(g.state().link.length, linked);
        ASSERT_TRUE(playedToItsClear(g));
    }

    // Stopped from the menu, the closing curtain run to its end: idle.
    void stoppedAndIdle() {
        g.menuCommand(Menu::Stop);
        ASSERT_TRUE(sim::runUntil(g, [this] { return !g.inMainLoop(); }, 10000));
        ASSERT_EQ(g.state().phase, Phase::Idle);
    }

    // The records button pressed: both panels drawn anew, the score panel
    // first, with the pieces panel's alternation starting afresh.
    void pressRecords() {
        platform.shown.clear();
        platform.panelTimer = false;
        g.recordsPressed();
        g.recordsReleased();
        std::vector<const Surface*> panels;
        for (const Surface* s : platform.shown)
            if (s == &view.pictures(pic::SCORE_PANEL) || s == &view.pictures(pic::PIECES_PANEL)) panels.push_back(s);
        EXPECT_EQ(panels,
                  (std::vector<const Surface*>{&view.pictures(pic::SCORE_PANEL), &view.pictures(pic::PIECES_PANEL)}));
        EXPECT_TRUE(platform.panelTimer);
        EXPECT_FALSE(g.state().panels.showingLongest);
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

    // The panels read score and pieces[0]; on each tick of the panel timer
    // the pieces panel reads the next of pieces.
    void readsAndAlternates(const std::string& score, const std::vector<const char*>& pieces, int k,
                            const std::string& what) {
        EXPECT_TRUE(reads(score, pieces[0], k)) << what;
        for (std::size_t t = 1; t < pieces.size(); ++t) {
            platform.shown.clear();
            g.panelTick();
            EXPECT_TRUE(reads(score, pieces[t], k)) << what << ", tick " << t;
            EXPECT_EQ(platform.shown, std::vector<const Surface*>{&view.pictures(pic::PIECES_PANEL)}) << what;
        }
    }
};

// A number flush right in its panel's places, zeros to its left, over the
// window's image at the panel's place.
TEST_F(PanelTest, DrawsANumberFlushRightOverZerosInItsPlaces) {
    const struct {
        int panel, places;
        long long n;
        int strip;
        const char* text;
    } cases[] = {
        {pic::SCORE_PANEL, 7, 0, BLUE, "0000000"},
        {pic::SCORE_PANEL, 7, 1200, BLUE, "0001200"},
        {pic::SCORE_PANEL, 7, 9999900, RED, "9999900"},  // the cap fills every place
        {pic::PIECES_PANEL, 4, 1234, BLUE, "1234"},
        {pic::PIECES_PANEL, 4, 12345, RED, "2345"},  // more pieces than places: the last four
        {pic::PIECES_PANEL, 4, 7, RED, "0007"},
    };
    for (const auto& k : cases) {
        platform.shown.clear();
        view.drawPanelValue(k.panel, k.places, k.n, view.pictures(k.strip));
        EXPECT_TRUE(sameImage(view.pictures(k.panel), panel(k.text, k.strip))) << k.n;
        EXPECT_EQ(platform.shown, std::vector<const Surface*>{&view.pictures(k.panel)}) << k.n;
    }
}

TEST_F(PanelTest, ShowThisGameInBlueAndAlternateThePiecesCleared) {
    recordsLoaded({"4500", "30", "12"});
    inPlay(g, platform);
    readsAndAlternates("0000000", {"0000", "0000", "0000"}, BLUE, "start of a game");

    scoreALink(6);
    scoreALink(5);
    readsAndAlternates("0001700", {"0011", "0006", "0011", "0006"}, BLUE, "two links, the longest of six");
    pressRecords();
    pressRecords();
    readsAndAlternates("0001700", {"0011", "0006", "0011"}, BLUE, "back from the records");

    stoppedAndIdle();
    pressRecords();
    pressRecords();
    readsAndAlternates("0001700", {"0011", "0006", "0011"}, BLUE, "after the game");
}

struct RecordsCase {
    const char* what;
    std::vector<const char*> records;
    bool playing;
    const char* score;
    std::vector<const char*> pieces;
};

void PrintTo(const RecordsCase& k, std::ostream* os) { *os << k.what; }

class RecordsMode : public PanelTest, public ::testing::WithParamInterface<RecordsCase> {};

TEST_P(RecordsMode, ShowsTheRecordsInRed) {
    const RecordsCase& k = GetParam();
    recordsLoaded(k.records);
    if (k.playing) {
        inPlay(g, platform);
        scoreALink(6);
    }
    pressRecords();
    readsAndAlternates(k.score, k.pieces, RED, k.what);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordsMode,
    ::testing::Values(RecordsCase{"during play", {"4500", "30", "12"}, true, "0004500", {"0030", "0012", "0030"}},
                      RecordsCase{"not a number", {"x", "30", "12"}, false, "0000000", {"0030", "0012"}}));

TEST_F(PanelTest, AHigherScoreDuringPlayTakesAllThreeRecords) {
    recordsLoaded({"1700", "40", "9"});
    inPlay(g, platform);
    scoreALink(6);
    scoreALink(5);
    ASSERT_EQ(g.state().score.total, 1700);
    EXPECT_EQ(g.profile().records(2).text(), "40        ") << "an equal score leaves the records";

    pressRecords();  // the panels are in records mode ...
    EXPECT_EQ(g.profile().records(2).text(), "40        ");
    EXPECT_TRUE(reads("0001700", "0040", RED));
    scoreALink(5);  // ... until the clear returns them
    EXPECT_EQ(g.profile().records(1).text(), "2200      ");
    EXPECT_EQ(g.profile().records(2).text(), "16        ");
    EXPECT_EQ(g.profile().records(3).text(), "6         ");
    EXPECT_TRUE(reads("0002200", "0016", BLUE));

    stoppedAndIdle();  // between games nothing is taken over
    pressRecords();
    pressRecords();
    EXPECT_EQ(g.profile().records(1).text(), "2200      ");
    EXPECT_TRUE(reads("0002200", "0016", BLUE));
}

}  // namespace
}  // namespace vh::test
