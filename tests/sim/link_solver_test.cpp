/*
 * Checks the link solver's line form: each input line is one whole board in text form, and each
 * gets one output line, either the board with its loose pieces blanked or "none". Boards are built
 * by board() and run through solve(), which feeds solveLinks string streams and gathers its
 * status, output and errors into an Answer for one comparison. A malformed line stops the run with
 * status 1: the lines before it are answered and a single error line names its line number and
 * reason. The board text itself must read back exactly as it was written.
 */
#include "sim/link_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>

#include "sim/board_text.h"

namespace vh::sim {
namespace {

// Ten rows, top first: the empty rows above, then the bottom rows given.
std::string board(const std::string& bottomRows, int given) {
    // The ROWS - given empty rows each end in a bar, and bottomRows carry their own bars. For
    // example, board("vvvvv", 1) is nine ".....|" then "vvvvv": 59 characters.
    std::string s;
    for (int r = 1; r <= ROWS - given; ++r) s += ".....|";
    return s + bottomRows;
}

// Lets one EXPECT_EQ compare the status and both streams; the << operator prints all three when it
// fails.
struct Answer {
    int status;
    std::string out, err;
    friend bool operator==(const Answer&, const Answer&) = default;
    friend std::ostream& operator<<(std::ostream& to, const Answer& r) {
        return to << "status " << r.status << ", out \"" << r.out << "\", err \"" << r.err << '"';
    }
};

Answer solve(const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = solveLinks(in, out, err);
    return {status, out.str(), err.str()};
}

TEST(BoardText, ReadsBackWhatItWrites) {
    const std::string text = board("./\\..|.\\/..|^v/\\.", 3);
    BoardCells b;
    // readBoard returns nullopt when it accepts the text. Row 0 never appears in the text and is
    // left empty.
    ASSERT_EQ(readBoard(text, b), std::nullopt);
    EXPECT_EQ(boardText(b), text);
    EXPECT_EQ(b(0, 1), CELL_EMPTY) << "row 0 is left empty";
}

TEST(LinkSolver, AnswersEachBoardWithItsLinkOrNone) {
    const struct {
        const char* name;
        std::string board, answer;
    } cases[] = {
        {"a row of dips", board("vvvvv", 1), board("vvvvv", 1)},
        {"loose pieces are not shown", board("v....|^^^^^", 2), board(".....|^^^^^", 2)},
        {"a loop touching the link is kept", board("./\\..|.\\/..|vvvvv", 3), board("./\\..|.\\/..|vvvvv", 3)},
        {"no edge to edge chain", board("vvvv.|\\v\\/\\", 2), "none"},
        {"the empty board", board(".....", 1), "none"},
    };
    // Each board is answered alone first, then all boards in one input, which must give the same
    // answers in the same order. An empty input gives status 0 and no output at all.
    std::string input, expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(solve(c.board + "\n"), (Answer{0, c.answer + "\n", ""}));
        input += c.board + "\n";
        expected += c.answer + "\n";
    }
    EXPECT_EQ(solve(input), (Answer{0, expected, ""})) << "one line out for each line in";
    EXPECT_EQ(solve(""), (Answer{0, "", ""}));
}

TEST(LinkSolver, StopsAtAMalformedLineAndNamesIt) {
    // A good line is 59 characters, so dropping its top row gives 53 and a trailing carriage
    // return gives 60. The separator case swaps the first bar for a comma and keeps 59, so it gets
    // past the length check to the separator check.
    const std::string good = board("vvvvv", 1);
    const struct {
        const char* name;
        std::string line, reason;
    } cases[] = {
        {"empty", "", "this line has 0"},
        {"nine rows", good.substr(6), "this line has 53"},
        {"a cell that is no piece", board("vvxvv", 1), "row 10, column 3: 'x' is not a cell"},
        {"another separator", ".....,....." + good.substr(11), "row 1 is followed by ','"},
        {"a line end left over", good + "\r", "this line has 60"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The bad line sits between two good ones, so the check covers both that the lines before
        // are answered and that the run stops.
        const Answer run = solve(good + "\n" + c.line + "\n" + good + "\n");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, good + "\n") << "the lines before are answered, none after";
        EXPECT_TRUE(run.err.starts_with("vornhaze-sim: line 2: ")) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

}  // namespace
}  // namespace vh::sim
