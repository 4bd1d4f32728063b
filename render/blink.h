#pragma once
// The timing of the two blink effects, as functions of their tick counters.

#include "render/picture_set.h"

namespace vh {

// The column of the link blink's sparkle. It sweeps from column 1 to 5 once
// every 50 ticks, one column per 10 ticks; the first stretch is 0 to 10.
constexpr int sweepColumn(int clearTick) { return clearTick <= 0 ? 1 : (clearTick - 1) % 50 / 10 + 1; }

// The sparkle picture: large on ticks ending in 0 to 5, small on 6 to 9.
constexpr int sparklePicture(int clearTick) { return clearTick % 10 <= 5 ? pic::LARGE_SPARKLE : pic::SMALL_SPARKLE; }

// What the new-row blink draws in row 10 on one of its frames.
enum class RowBlink {
    Off,      // the blinking cells show empty
    On,       // the whole row as board holds it
    Nothing,  // the row as the background layer holds it
};

// Off for two frames and on for two, from frame 0 to 26.
constexpr RowBlink rowBlink(int blinkFrame) {
    if (blinkFrame < 0 || blinkFrame > 26) return RowBlink::Nothing;
    return blinkFrame % 4 < 2 ? RowBlink::Off : RowBlink::On;
}

}  // namespace vh
