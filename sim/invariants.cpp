#include "sim/invariants.h"

#include <array>
#include <sstream>

#include "core/scoring.h"

namespace vh::sim {
namespace {

class Report {
public:
    explicit Report(std::vector<std::string>& out) : out_(out) {}
    // Records the first breach of each rule only, so one fault is one line.
    template <class... Parts>
    void operator()(const char* rule, const Parts&... parts) {
        for (const std::string& line : out_)
            if (line.starts_with(rule)) return;
        std::ostringstream s;
        s << rule << ":";
        ((s << ' ' << parts), ...);
        out_.push_back(s.str());
    }

private:
    std::vector<std::string>& out_;
};

bool isCell(Code v) { return v == CELL_EMPTY || isPiece(v); }
bool isPieceOrNone(Code v) { return v == CELL_NONE || isPiece(v); }

struct Cell {
    int r, c;
};
Cell at(int r, int c) { return {r, c}; }
std::ostream& operator<<(std::ostream& s, Cell cell) { return s << '(' << cell.r << ',' << cell.c << ')'; }

void checkCodes(const GameState& s, Report& broken) {
    for (int c = 1; c <= COLS; ++c) {
        for (int r = 0; r <= ROWS; ++r)
            if (!isCell(s.BOARD(r, c))) broken("codes in range", "BOARD", at(r, c), "=", s.BOARD(r, c));
        for (int r = 1; r <= ROWS; ++r) {
            if (!isPieceOrNone(s.LINK(r, c))) broken("codes in range", "LINK", at(r, c), "=", s.LINK(r, c));
            if (!isPieceOrNone(s.OVER(r, c))) broken("codes in range", "OVER", at(r, c), "=", s.OVER(r, c));
            if (!isPieceOrNone(s.DROPPED(r, c))) broken("codes in range", "DROPPED", at(r, c), "=", s.DROPPED(r, c));
        }
        if (s.NEXT_ROW(c) != CELL_NONE && !isCell(s.NEXT_ROW(c)))
            broken("codes in range", "NEXT_ROW", c, "=", s.NEXT_ROW(c));
    }
    // Row 0 holds a piece only for the instant before the game is lost.
    if (s.PLAYING == 1)
        for (int c = 1; c <= COLS; ++c)
            if (isPiece(s.BOARD(0, c))) broken("row 0 empty while playing", "column", c);
}

void checkCursor(const GameState& s, Report& broken) {
    if (s.CUR_COL < 1 || s.CUR_COL > COLS || s.CUR_ROW < 1 || s.CUR_ROW > ROWS - 1) {
        broken("cursor inside the board", "row", s.CUR_ROW, "column", s.CUR_COL);
        return;
    }
    // The top-row cursor does not scroll; below it, it moves with the board.
    const int y = s.CUR_ROW == 1 ? 0 : (s.CUR_ROW - 1) * CELL_H - s.SCROLL_Y;
    if (s.CUR_X != (s.CUR_COL - 1) * CELL_W || s.CUR_Y != y)
        broken("cursor inside the board", "at", s.CUR_X, s.CUR_Y, "for row", s.CUR_ROW, "column", s.CUR_COL,
               "scroll", s.SCROLL_Y);
}

void checkLink(const Look& before, const Look& now, Report& broken) {
    const GameState& s = now.state;
    // A lost game leaves the link where it was while the board moved up.
    if (s.PLAYING != 1) return;
    int linked = 0;
    for (int r = 1; r <= ROWS; ++r)
        for (int c = 1; c <= COLS; ++c) {
            if (s.LINK(r, c) == CELL_NONE) continue;
            ++linked;
            if (s.LINK(r, c) != s.BOARD(r, c))
                broken("LINK only on pieces of BOARD", at(r, c), "LINK", s.LINK(r, c), "BOARD", s.BOARD(r, c));
        }
    if (s.LINK_PENDING == 0 && linked != 0) broken("LINK only on pieces of BOARD", linked, "linked, none pending");

    // Right after a search, before any rise has moved LINK without ENDS.
    if (now.linkSearches != before.linkSearches) {
        for (int r = 1; r <= ROWS; ++r)
            for (int c = 1; c <= COLS; ++c) {
                const bool inLink = s.LINK(r, c) != CELL_NONE;
                if ((s.ENDS(1, r, c) != 0) != inLink || (s.ENDS(2, r, c) != 0) != inLink)
                    broken("ENDS exactly where LINK is", at(r, c), "LINK", s.LINK(r, c), "ENDS", s.ENDS(1, r, c),
                           s.ENDS(2, r, c));
            }
        if (s.LINKED != linked) broken("ENDS exactly where LINK is", "LINKED", s.LINKED, "but", linked, "in LINK");
    }
}

void checkOver(const Look& before, const Look& now, Report& broken) {
    const GameState& s = now.state;
    if (s.PLAYING != 1) return;
    for (int r = 1; r <= ROWS; ++r)
        for (int c = 1; c <= COLS; ++c) {
            if (s.OVER(r, c) == CELL_NONE) continue;
            // A rise later moves LINK from under it, by design; when it is
            // put there, it floats over a linked cell.
            if (s.OVER(r, c) != before.state.OVER(r, c) && s.LINK(r, c) == CELL_NONE)
                broken("OVER only over linked cells", at(r, c), "OVER", s.OVER(r, c));
            if (s.LINK_PENDING == 0) broken("OVER only over linked cells", at(r, c), "floats with no link pending");
        }
}

// The game's score and pieces after this step: while it plays, its own
// fields; in the step that ended it, what the panels took over at the end.
struct Tally {
    bool known;
    long long score, panels;
};

Tally tally(const Look& look, bool endedNow) {
    const GameState& s = look.state;
    if (s.PLAYING == 1) return {true, s.TOTAL_SCORE, s.PANELS};
    if (endedNow) return {true, s.DISP_SCORE, s.DISP_PANELS};
    return {false, 0, 0};
}

void checkScore(const Look& before, const Look& now, Report& broken) {
    const GameState& s = now.state;
    for (long long v : {static_cast<long long>(s.TOTAL_SCORE), static_cast<long long>(s.DISP_SCORE)})
        if (v < 0 || v > SCORE_CAP || v % 100 != 0) broken("score within the cap and a sum of points", "score", v);
    if (before.state.PLAYING != 1) return;
    const Tally was = tally(before, false);
    const Tally is = tally(now, s.PLAYING == 0);
    if (!is.known) return;
    const long long gained = is.score - was.score, cleared = is.panels - was.panels;
    if (gained == 0 && cleared == 0) return;
    // One clear a step: the link's points, perhaps the all-clear bonus, or the cap.
    const long long points = cleared >= 5 ? linkPoints(static_cast<std::int32_t>(cleared)) : -1;
    const bool sum = points > 0 && (gained == points || gained == points + ALL_CLEAR_BONUS);
    const bool capped = is.score == SCORE_CAP && cleared >= 5 && gained > 0 && gained <= points + ALL_CLEAR_BONUS;
    if (!sum && !capped)
        broken("score within the cap and a sum of points", "score", was.score, "to", is.score, "with", cleared,
               "pieces cleared");
}

void checkRecords(const Look& before, const Look& now, Report& broken) {
    const Records& was = before.state.RECORD;
    const Records& is = now.state.RECORD;
    if (recordNumber(is(1)) < recordNumber(was(1)))
        broken("records from one game", "high score fell from", recordNumber(was(1)), "to", recordNumber(is(1)));
    bool changed = false;
    for (int i = 1; i <= 3; ++i) changed = changed || is(i).chars != was(i).chars;
    if (!changed) return;
    // All three are replaced together, from what the panels show of the game.
    const GameState& s = now.state;
    if (recordNumber(is(1)) != s.DISP_SCORE || recordNumber(is(2)) != s.DISP_PANELS || recordNumber(is(3)) != s.DISP_MAX)
        broken("records from one game", "records", recordNumber(is(1)), recordNumber(is(2)), recordNumber(is(3)),
               "but the game", s.DISP_SCORE, s.DISP_PANELS, s.DISP_MAX);
}

void checkSlots(const Look& now, Report& broken) {
    const GameState& s = now.state;
    std::array<bool, SLOTS + 1> on{};
    std::ostringstream list;
    for (int t = 1; t <= SLOTS; ++t) {
        on[t] = s.TM_ON(t);
        if (on[t]) list << ' ' << t;
    }
    const std::string armed = list.str();
    auto only = [&](const char* phase, std::initializer_list<int> allowed) {
        for (int t = 1; t <= SLOTS; ++t) {
            bool ok = false;
            for (int a : allowed) ok = ok || a == t;
            if (on[t] != ok) broken("slots of the phase", phase, "armed:", armed.empty() ? " none" : armed);
        }
    };
    if (!now.inMain) return only("no game running", {});
    if (s.PLAYING == 0) return only("curtain", {T_CURTAIN});
    if (s.PAUSED == 1) return only("paused", {});

    int rise = 0;
    for (int t = T_RISE; t <= T_BLINK; ++t) rise += on[t] ? 1 : 0;
    if (rise != 1 || on[T_CURTAIN]) broken("slots of the phase", "playing, armed:", armed);
    const bool building = s.BUILD_LEFT >= 1 && s.BUILD_LEFT <= COLS;
    const bool phaseOk = (on[T_RISE] && s.RISING == 0 && s.BUILD_LEFT == 0 && s.SCROLL_Y == 0) ||
                         (on[T_SCROLL] && s.RISING == 1 && s.BUILD_LEFT == 0) ||
                         ((on[T_BUILD] || on[T_SLIDE]) && s.RISING == 1 && building) ||
                         (on[T_BLINK] && s.RISING == 0 && s.BUILD_LEFT == 0);
    if (rise == 1 && !phaseOk)
        broken("slots of the phase", "rise slots", armed, "with RISING", s.RISING, "BUILD_LEFT", s.BUILD_LEFT,
               "SCROLL_Y", s.SCROLL_Y);
    // A swap onto a blinking link before the first frame of a plain swap is
    // drawn arms T_CARRY beside T_SWAP; T_CARRY then plays its frames on
    // after T_SWAP has ended the swap. So T_CARRY may outlive SWAPPING.
    if ((s.SWAPPING == 1 && !on[T_SWAP] && !on[T_CARRY]) || (on[T_SWAP] && s.SWAPPING != 1))
        broken("slots of the phase", "SWAPPING", s.SWAPPING, "armed:", armed);
    if (on[T_CARRY] && s.CARRYING != 1) broken("slots of the phase", "T_CARRY without CARRYING, armed:", armed);
    if (on[T_CLEAR] != (s.LINK_PENDING == 1))
        broken("slots of the phase", "LINK_PENDING", s.LINK_PENDING, "armed:", armed);
    if (on[T_CLEAR] && on[T_POINTS]) broken("slots of the phase", "clear and labels together, armed:", armed);
}

}  // namespace

Look lookAt(const Game& g) { return {static_cast<const GameState&>(g), g.inMainLoop(), g.linkSearches}; }

std::vector<std::string> brokenInvariants(const Look& before, const Look& now) {
    std::vector<std::string> out;
    Report broken(out);
    checkCodes(now.state, broken);
    checkCursor(now.state, broken);
    checkLink(before, now, broken);
    checkOver(before, now, broken);
    checkScore(before, now, broken);
    checkRecords(before, now, broken);
    checkSlots(now, broken);
    return out;
}

}  // namespace vh::sim
