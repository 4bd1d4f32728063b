// Digit glyphs and numbers, and the points and count labels that float over
// the board while a link blinks and during the hold after its clear: where
// they stand, from what the game tells, and how they rise.

#include "core/decimal.h"
#include "render/label_places.h"
#include "render/painter.h"

namespace vh {

using namespace pic;

namespace {
constexpr int COUNT_BELOW_POINTS = 16;
constexpr int NEW_ROW_Y = 120;  // a new row's labels: right above the bottom row
constexpr int BONUS_X = 35;     // five digits, 55 pixels, centred in 125
constexpr int BONUS_Y = 67;
}  // namespace

void Painter::drawDigit(Surface& surface, int x, int y, int d, const Surface& strip) {
    drawMasked(surface, x, y, GLYPH_W, GLYPH_H, strip, pictures(DIGIT_MASK), GLYPH_W * d, 0);
}

void Painter::drawNumber(Surface& surface, int x, int y, long long n, const Surface& strip) {
    const std::string text = decimalText(n);
    for (std::size_t k = 0; k < text.size(); ++k)
        drawDigit(surface, x + GLYPH_W * static_cast<int>(k), y, text[k] - '0', strip);
}

void Painter::labelsHeard(const GameEvent& e) {
    if (const auto* found = std::get_if<event::LinkFound>(&e)) {
        placeLabels(found->cause);
    } else if (std::holds_alternative<event::LinkCleared>(e)) {
        forgetPoints_ = true;  // the next link is placed anew, whatever its points
    } else if (std::holds_alternative<event::AllCleared>(e)) {
        labelPlaces.pointsX = BONUS_X;
        labelPlaces.pointsY = BONUS_Y;
    } else if (const auto* end = std::get_if<event::Ended>(&e); end && end->capped) {
        forgetPoints_ = false;  // the clear that reached the cap ended the game: its points stay placed
    }
}

void Painter::placeLabels(LinkCause cause) {
    const GameState& g = shown_;
    if (forgetPoints_) {
        placedPoints_ = 0;
        forgetPoints_ = false;
    }
    const int pointsDigits = digitCount(g.score.points);
    // While a link blinks on, its labels keep their places unless the points change.
    if (g.score.points != placedPoints_) {
        LabelCell at;
        bool rowRule = true;
        switch (cause) {
            case LinkCause::Swap: at = {g.cursor.col, g.cursor.row}; break;  // the cursor's upper cell
            case LinkCause::NewRow:                                          // its first linked cell
                at.col = firstLinkedColumnOfBottomRow(g.link.cells);
                labelPlaces.pointsY = NEW_ROW_Y;
                rowRule = false;
                break;
            case LinkCause::Chain: at = lastDroppedMatch(g.link.cells, g.link.dropped); break;
        }
        labelPlaces.pointsX = pointsXForColumn(at.col, pointsDigits, labelPlaces.pointsX);
        if (rowRule) labelPlaces.pointsY = pointsYForRow(at.row, labelPlaces.pointsY);
    }
    labelPlaces.countX = countXUnder(labelPlaces.pointsX, pointsDigits, digitCount(g.link.length));
    labelPlaces.countY = labelPlaces.pointsY + COUNT_BELOW_POINTS;
    placedPoints_ = g.score.points;
    placedLinked_ = g.link.length;
}

void Painter::riseLabels() {
    // They rise on the ticks their own counter makes a multiple of five: the
    // blink's while the link blinks, the hold's after its clear.
    const GameState& g = shown_;
    int tick = 0;
    if (g.labels.phase == LabelPhase::Blink) {
        if (g.link.clearTick == 0) return;
        tick = g.link.clearTick;
    } else {
        tick = g.labels.tick;
    }
    if (tick % 5 == 0) {
        labelPlaces.pointsY -= 1;
        labelPlaces.countY -= 1;
    }
}

void Painter::forgetLabels() {
    labelPlaces = LabelPlaces{};
    placedPoints_ = placedLinked_ = 0;
    forgetPoints_ = false;
}

void Painter::drawLabels() {
    const GameState& g = shown_;
    long long count = 0;
    bool withCount = true;
    if (g.labels.phase == LabelPhase::Blink) {  // the link blinks
        if (g.link.clearTick == 0) return;
        count = g.link.length;
    } else {  // the hold after the clear; the bonus stands alone
        count = placedLinked_;
        withCount = g.score.points != rules_.allClearBonus;
    }
    drawNumber(backScreen, labelPlaces.pointsX, labelPlaces.pointsY, g.score.points, pictures(RED_DIGITS));
    if (withCount)
        drawNumber(backScreen, labelPlaces.countX, labelPlaces.countY, count,
                   pictures(g.score.newLongest ? RED_DIGITS : BLUE_DIGITS));
}

}  // namespace vh
