#pragma once
// What the window asks of the gamepads, which are read in a module of their
// own (vornhaze-pads.so), loaded once the window is on screen like the sound
// player's. SDL's game controllers give every pad it knows one layout; the
// d-pad and the left stick are one set of four directions, the triggers
// buttons of their own.

#include <cstdint>
#include <vector>

namespace vh {

enum class PadButton : std::uint8_t {
    Up, Down, Left, Right,  // the d-pad or the left stick
    A, B, X, Y,             // the face buttons, by their place: A below, B right, X left, Y above
    LeftShoulder, RightShoulder, LeftTrigger, RightTrigger,
    Back, Start, LeftStick, RightStick,  // the sticks pressed in
};
inline constexpr int PAD_BUTTONS = 16;

struct PadHappening {
    enum class Kind : std::uint8_t { Plugged, Unplugged, Pressed, Released };
    Kind kind;
    PadButton button = PadButton::A;  // of a press or a release

    bool operator==(const PadHappening&) const = default;
};

class PadPort {
public:
    virtual ~PadPort() = default;
    // What the pads did since the last call, in order. A button counts as
    // held while any pad holds it. A pad plugged in or pulled out is noticed
    // here too.
    virtual std::vector<PadHappening> read() = 0;
    // The files that become readable when an attached pad has something to
    // say; while steady() is true some pad has none (SDL's virtual pads),
    // and the pads must be read at a steady pace.
    virtual std::vector<int> wakeFiles() const = 0;
    virtual bool steady() const = 0;
};

// A new reader, owned by the caller; null when SDL's game controllers cannot start.
using MakePadReader = PadPort* (*)();
inline constexpr const char* MAKE_PAD_READER = "vornhaze_make_pad_reader";

}  // namespace vh
