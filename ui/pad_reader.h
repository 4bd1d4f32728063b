#pragma once
// The gamepads through SDL's game controllers: every pad SDL has a layout
// for, plugged in before or during the game, read as the pad module's
// PadPort. Tests and benchmarks may link it directly and plug in SDL's
// virtual pads.

#include <bitset>
#include <vector>

#include "ui/pad_port.h"

struct _SDL_GameController;

namespace vh {

class PadReader : public PadPort {
public:
    PadReader();
    ~PadReader() override;
    PadReader(const PadReader&) = delete;
    PadReader& operator=(const PadReader&) = delete;

    // False when SDL's game controllers could not start (said on stderr);
    // such a reader reads nothing.
    bool started() const { return started_; }
    // SDL's virtual pads have no device file. A test or a benchmark that
    // drives them may name a file that becomes readable whenever it changes
    // one, as a real pad's device file does; each pad plugged in from then
    // on wakes the window through its own copy of it.
    void wakeVirtualPadsBy(int file) { virtualWake_ = file; }

    std::vector<PadHappening> read() override;
    std::vector<int> wakeFiles() const override;
    bool steady() const override;

private:
    using Held = std::bitset<PAD_BUTTONS>;
    struct Pad {
        _SDL_GameController* controller;
        int id;             // SDL's instance id
        int file;           // our own reading end of its device, or -1
        Held buttons;       // held by its buttons
        Held axes;          // held by its left stick and triggers
    };

    void plug(int deviceIndex, std::vector<PadHappening>& out);
    void unplug(int id, std::vector<PadHappening>& out);
    Pad* padOf(int id);
    // Presses and releases of what all pads together now hold.
    void follow(std::vector<PadHappening>& out);

    bool started_ = false;
    int virtualWake_ = -1;
    std::vector<Pad> pads_;
    Held held_;
};

}  // namespace vh
