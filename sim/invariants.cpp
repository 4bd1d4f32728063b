/*
 * Checks two looks at a game, the one before a step and the one now, against rules on cell codes,
 * the cursor, the link and its ends, floating pieces, score, records and armed timer slots.
 * brokenInvariants runs the checks in turn on one Report, which turns each breach into a text line
 * and keeps only the first line of each rule. Checks that compare two moments use the before look
 * only for what one step changed, such as a new link search, a newly placed floating piece or the
 * score gained. The link and floating checks stand down once play has ended.
 */
#include "sim/invariants.h"

#include <array>
#include <sstream>

#include "core/scoring.h"

namespace vh::sim {
namespace {

// Holds a reference to the caller's vector, so it must not outlive it. Each breach goes through
// operator(), which writes the rule, a colon, then each part after a space; broken("cursor inside
// the board", "row", 0, "column", 3) gives "cursor inside the board: row 0 column 3".
class Report {
public:
    explicit Report(std::vector<std::string>& out) : out_(out) {}
    // Records the first breach of each rule only, so one fault is one line.
    template <class... Parts>
    void operator()(const char* rule, const Parts&... parts) {
        // A line already starting with this rule means it was reported earlier into the same
        // vector, so loops that meet one fault in many cells add a single line.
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

// Board cells hold the empty code or a piece, while the link, floating and dropped grids mark "no
// piece" with CELL_NONE, hence the two tests.
bool isCell(Code v) { return v == CELL_EMPTY || isPiece(v); }
bool isPieceOrNone(Code v) { return v == CELL_NONE || isPiece(v); }

struct Cell {
    int r, c;
};
Cell at(int r, int c) { return {r, c}; }
std::ostream& operator<<(std::ostream& s, Cell cell) { return s << '(' << cell.r << ',' << cell.c << ')'; }

void checkCodes(const GameState& s, Report& broken) {
    // Board codes are checked from row 0, the other grids from row 1; NEXT_ROW may also be
    // CELL_NONE.
    for (int c = 1; c <= COLS; ++c) {
        for (int r = 0; r <= ROWS; ++r)
            if (!isCell(s.board(r, c))) broken("codes in range", "board", at(r, c), "=", s.board(r, c));
        for (int r = 1; r <= ROWS; ++r) {
            if (!isPieceOrNone(s.link.cells(r, c))) broken("codes in range", "link", at(r, c), "=", s.link.cells(r, c));
            if (!isPieceOrNone(s.floating(r, c))) broken("codes in range", "floating", at(r, c), "=", s.floating(r, c));
            if (!isPieceOrNone(s.link.dropped(r, c)))
                broken("codes in range", "dropped", at(r, c), "=", s.link.dropped(r, c));
        }
        if (s.rise.nextRow(c) != CELL_NONE && !isCell(s.rise.nextRow(c)))
            broken("codes in range", "NEXT_ROW", c, "=", s.rise.nextRow(c));
    }
    // Row 0 holds a piece only for the instant before the game is lost.
    if (s.inPlay())
        for (int c = 1; c <= COLS; ++c)
            if (isPiece(s.board(0, c))) broken("row 0 empty while playing", "column", c);
}

void checkCursor(const GameState& s, Report& broken) {
    // The cursor names the upper of the two cells it swaps, so its row runs only to ROWS - 1.
    if (s.cursor.col < 1 || s.cursor.col > COLS || s.cursor.row < 1 || s.cursor.row > ROWS - 1) {
        broken("cursor inside the board", "row", s.cursor.row, "column", s.cursor.col);
        return;
    }
}

void checkLink(const Look& before, const Look& now, Report& broken) {
    const GameState& s = now.state;
    // A lost game leaves the link where it was while the board moved up.
    if (!s.inPlay()) return;
    // Counts linked cells; each must hold the same piece as the board cell under it, and with no
    // clear pending there must be none at all.
    int linked = 0;
    for (int r = 1; r <= ROWS; ++r)
        for (int c = 1; c <= COLS; ++c) {
            if (s.link.cells(r, c) == CELL_NONE) continue;
            ++linked;
            if (s.link.cells(r, c) != s.board(r, c))
                broken("link only on pieces of the board", at(r, c), "link", s.link.cells(r, c), "board", s.board(r, c));
        }
    if (!s.link.pending && linked != 0) broken("link only on pieces of the board", linked, "linked, none pending");

    // Right after a search, before any rise has moved link.cells without link.ends.
    if (now.linkSearches != before.linkSearches) {
        for (int r = 1; r <= ROWS; ++r)
            for (int c = 1; c <= COLS; ++c) {
                const bool inLink = s.link.cells(r, c) != CELL_NONE;
                if ((s.link.ends(1, r, c) != 0) != inLink || (s.link.ends(2, r, c) != 0) != inLink)
                    broken("ends exactly where the link is", at(r, c), "link", s.link.cells(r, c), "ends",
                           s.link.ends(1, r, c), s.link.ends(2, r, c));
            }
        // The length must match the cells counted above, e.g. a six-piece link has exactly six
        // linked cells.
        if (s.link.length != linked)
            broken("ends exactly where the link is", "link length", s.link.length, "but", linked, "in the link");
    }
}

void checkFloating(const Look& before, const Look& now, Report& broken) {
    const GameState& s = now.state;
    if (!s.inPlay()) return;
    for (int r = 1; r <= ROWS; ++r)
        for (int c = 1; c <= COLS; ++c) {
            if (s.floating(r, c) == CELL_NONE) continue;
            // A rise later moves link.cells from under it, by design; when it is
            // put there, it floats over a linked cell.
            if (s.floating(r, c) != before.state.floating(r, c) && s.link.cells(r, c) == CELL_NONE)
                broken("floating pieces only over linked cells", at(r, c), "floating", s.floating(r, c));
            // Any floating piece, new or old, needs a clear pending.
            if (!s.link.pending)
                broken("floating pieces only over linked cells", at(r, c), "floats with no link pending");
        }
}

// The game's score and pieces after this step: while it plays, its own
// fields; in the step that ended it, what the panels took over at the end.
struct Tally {
    // known is false when the game was already over before this step, so there is nothing to
    // compare.
    bool known;
    long long score, panels;
};

Tally tally(const Look& look, bool endedNow) {
    const GameState& s = look.state;
    if (s.inPlay()) return {true, s.score.total, s.score.pieces};
    if (endedNow) return {true, s.panels.score, s.panels.pieces};
    return {false, 0, 0};
}

void checkScore(const Look& before, const Look& now, Report& broken) {
    const GameState& s = now.state;
    const Rules& rules = now.rules;
    // Both the live and the panel score must lie in 0..scoreCap and be whole multiples of
    // pointUnit.
    for (long long v : {static_cast<long long>(s.score.total), static_cast<long long>(s.panels.score)})
        if (v < 0 || v > rules.scoreCap || v % rules.pointUnit != 0) broken("score within the cap and a sum of points", "score", v);
    // Gains are judged only from a step that began in play, so the earlier tally is always known.
    if (!before.state.inPlay()) return;
    const Tally was = tally(before, false);
    const Tally is = tally(now, !s.inPlay());
    if (!is.known) return;
    const long long gained = is.score - was.score, cleared = is.panels - was.panels;
    // A step with no gain and no clear is fine; any other step must match one clear.
    if (gained == 0 && cleared == 0) return;
    // One clear a step: the link's points, perhaps the all-clear bonus, or the cap.
    const long long points = cleared >= 5 ? rules.linkPoints(static_cast<std::int32_t>(cleared)) : -1;
    const bool sum = points > 0 && (gained == points || gained == points + rules.allClearBonus);
    const bool capped =
        is.score == rules.scoreCap && cleared >= 5 && gained > 0 && gained <= points + rules.allClearBonus;
    if (!sum && !capped)
        broken("score within the cap and a sum of points", "score", was.score, "to", is.score, "with", cleared,
               "pieces cleared");
}

void checkRecords(const Look& before, const Look& now, Report& broken) {
    const Records& was = before.profile.records;
    const Records& is = now.profile.records;
    // The first record never falls; when any character of the three changes, all three must equal
    // the panels' score, pieces and longest.
    if (recordNumber(is(1)) < recordNumber(was(1)))
        broken("records from one game", "high score fell from", recordNumber(was(1)), "to", recordNumber(is(1)));
    bool changed = false;
    for (int i = 1; i <= 3; ++i) changed = changed || is(i).chars != was(i).chars;
    if (!changed) return;
    // All three are replaced together, from what the panels show of the game.
    const GameState& s = now.state;
    if (recordNumber(is(1)) != s.panels.score || recordNumber(is(2)) != s.panels.pieces ||
        recordNumber(is(3)) != s.panels.longest)
        broken("records from one game", "records", recordNumber(is(1)), recordNumber(is(2)), recordNumber(is(3)),
               "but the game", s.panels.score, s.panels.pieces, s.panels.longest);
}

void checkSlots(const Look& now, Report& broken) {
    const GameState& s = now.state;
    // Indexed 1..SLOTS with index 0 unused; armed lists the armed slots for report lines.
    std::array<bool, SLOTS + 1> on{};
    std::ostringstream list;
    for (int t = 1; t <= SLOTS; ++t) {
        on[t] = s.timers.on(t);
        if (on[t]) list << ' ' << t;
    }
    const std::string armed = list.str();
    // Reports when any slot's armed state differs from its membership in allowed; Report reduces
    // that to one line however many slots differ.
    auto only = [&](const char* phase, std::initializer_list<int> allowed) {
        for (int t = 1; t <= SLOTS; ++t) {
            bool ok = false;
            for (int a : allowed) ok = ok || a == t;
            if (on[t] != ok) broken("slots of the phase", phase, "armed:", armed.empty() ? " none" : armed);
        }
    };
    // Outside the main loop nothing may be armed, behind the curtain only T_CURTAIN, while paused
    // nothing; each returns early.
    if (!now.inMain) return only("no game running", {});
    if (!s.inPlay()) return only("curtain", {T_CURTAIN});
    if (s.phase == Phase::Paused) return only("paused", {});

    int rise = 0;
    // Slots T_RISE through T_BLINK are counted together: exactly one is armed while playing, and
    // never T_CURTAIN.
    for (int t = T_RISE; t <= T_BLINK; ++t) rise += on[t] ? 1 : 0;
    if (rise != 1 || on[T_CURTAIN]) broken("slots of the phase", "playing, armed:", armed);
    const bool building = s.rise.buildLeft >= 1 && s.rise.buildLeft <= COLS;
    // Each rise slot pairs with its own rise state: T_RISE idle with nothing scrolled, T_SCROLL
    // active with nothing left to build, T_BUILD or T_SLIDE active while buildLeft is a column
    // 1..COLS, T_BLINK idle.
    const bool phaseOk = (on[T_RISE] && !s.rise.active && s.rise.buildLeft == 0 && s.rise.scrolled == 0) ||
                         (on[T_SCROLL] && s.rise.active && s.rise.buildLeft == 0) ||
                         ((on[T_BUILD] || on[T_SLIDE]) && s.rise.active && building) ||
                         (on[T_BLINK] && !s.rise.active && s.rise.buildLeft == 0);
    if (rise == 1 && !phaseOk)
        broken("slots of the phase", "rise slots", armed, "with rise.active", s.rise.active, "rise.buildLeft",
               s.rise.buildLeft, "rise.scrolled", s.rise.scrolled);
    // A swap onto a blinking link before the first frame of a plain swap is
    // drawn arms T_CARRY beside T_SWAP; T_CARRY then plays its frames on
    // after T_SWAP has ended the swap. So T_CARRY may outlive swap.active.
    if ((s.swap.active && !on[T_SWAP] && !on[T_CARRY]) || (on[T_SWAP] && !s.swap.active))
        broken("slots of the phase", "SWAPPING", s.swap.active, "armed:", armed);
    if (on[T_CARRY] && !s.swap.carrying) broken("slots of the phase", "T_CARRY without CARRYING, armed:", armed);
    // T_CLEAR is armed exactly while a clear is pending, and never together with T_POINTS.
    if (on[T_CLEAR] != (s.link.pending))
        broken("slots of the phase", "link.pending", s.link.pending, "armed:", armed);
    if (on[T_CLEAR] && on[T_POINTS]) broken("slots of the phase", "clear and labels together, armed:", armed);
}

}  // namespace

// The Look's fields are values, so the state, rules and profile are held as they were at this
// moment.
Look lookAt(const Game& g) {
    return {g.state(), g.rules(), g.profile(), g.inMainLoop(), g.linkSearches()};
}

std::vector<std::string> brokenInvariants(const Look& before, const Look& now) {
    std::vector<std::string> out;
    Report broken(out);
    checkCodes(now.state, broken);
    checkCursor(now.state, broken);
    checkLink(before, now, broken);
    checkFloating(before, now, broken);
    checkScore(before, now, broken);
    checkRecords(before, now, broken);
    checkSlots(now, broken);
    return out;
}

}  // namespace vh::sim
