#include "ui/pad_reader.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

#include <SDL.h>

namespace vh {

namespace {

// A stick or a trigger counts as pressed beyond half its way and as let go
// under a quarter, so that a stick resting near the middle does not flicker.
constexpr int PRESS_AT = 16384;
constexpr int LET_GO_AT = 8192;

std::size_t bit(PadButton b) { return static_cast<std::size_t>(b); }

bool buttonOf(Uint8 sdl, PadButton& b) {
    switch (sdl) {
        case SDL_CONTROLLER_BUTTON_A: b = PadButton::A; return true;
        case SDL_CONTROLLER_BUTTON_B: b = PadButton::B; return true;
        case SDL_CONTROLLER_BUTTON_X: b = PadButton::X; return true;
        case SDL_CONTROLLER_BUTTON_Y: b = PadButton::Y; return true;
        case SDL_CONTROLLER_BUTTON_BACK: b = PadButton::Back; return true;
        case SDL_CONTROLLER_BUTTON_START: b = PadButton::Start; return true;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: b = PadButton::LeftStick; return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: b = PadButton::RightStick; return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: b = PadButton::LeftShoulder; return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: b = PadButton::RightShoulder; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: b = PadButton::Up; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: b = PadButton::Down; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: b = PadButton::Left; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: b = PadButton::Right; return true;
        default: return false;  // the guide button is the desktop's
    }
}

// One side of an axis: held past PRESS_AT, let go under LET_GO_AT.
void side(std::bitset<PAD_BUTTONS>& held, PadButton b, int value) {
    if (value >= PRESS_AT) held.set(bit(b));
    else if (value < LET_GO_AT) held.reset(bit(b));
}

}  // namespace

PadReader::PadReader() {
    // The program has its own handlers for the signals that end it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started_) std::fprintf(stderr, "vornhaze: gamepads cannot be read: %s\n", SDL_GetError());
}

PadReader::~PadReader() {
    for (const Pad& p : pads_) {
        if (p.file >= 0) ::close(p.file);
        SDL_GameControllerClose(p.controller);
    }
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::vector<PadHappening> PadReader::read() {
    std::vector<PadHappening> out;
    if (!started_) return out;
    // Our own ends only wake us: SDL reads the same events from its own.
    for (Pad& p : pads_) {
        if (p.file < 0) continue;
        char drained[1024];
        ssize_t n;
        while ((n = ::read(p.file, drained, sizeof drained)) > 0) {}
        if (n < 0 && errno != EAGAIN && errno != EINTR) {
            // Pulled out, most likely: SDL says so at its next look; until
            // then the pad is read at the steady pace.
            ::close(p.file);
            p.file = -1;
        }
    }
    SDL_PumpEvents();
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
        switch (e.type) {
            case SDL_CONTROLLERDEVICEADDED: plug(e.cdevice.which, out); break;
            case SDL_CONTROLLERDEVICEREMOVED: unplug(e.cdevice.which, out); break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP: {
                PadButton b;
                if (Pad* p = padOf(e.cbutton.which); p && buttonOf(e.cbutton.button, b))
                    p->buttons.set(bit(b), e.cbutton.state == SDL_PRESSED);
                break;
            }
            case SDL_CONTROLLERAXISMOTION: {
                Pad* p = padOf(e.caxis.which);
                if (!p) break;
                const int v = e.caxis.value;
                switch (e.caxis.axis) {
                    case SDL_CONTROLLER_AXIS_LEFTX: side(p->axes, PadButton::Left, -v); side(p->axes, PadButton::Right, v); break;
                    case SDL_CONTROLLER_AXIS_LEFTY: side(p->axes, PadButton::Up, -v); side(p->axes, PadButton::Down, v); break;
                    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: side(p->axes, PadButton::LeftTrigger, v); break;
                    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: side(p->axes, PadButton::RightTrigger, v); break;
                    default: break;
                }
                break;
            }
            default: break;
        }
        // After every event, so that a press and its release read together both count.
        follow(out);
    }
    return out;
}

void PadReader::plug(int deviceIndex, std::vector<PadHappening>& out) {
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) return;
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    if (padOf(id)) {  // told twice: at the start and by a look before it
        SDL_GameControllerClose(c);
        return;
    }
    const char* path = SDL_GameControllerPath(c);
    const int file = path                ? ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC)
                     : virtualWake_ >= 0 ? ::fcntl(virtualWake_, F_DUPFD_CLOEXEC, 0)
                                         : -1;
    pads_.push_back({c, id, file, {}, {}});
    out.push_back({PadHappening::Kind::Plugged});
}

void PadReader::unplug(int id, std::vector<PadHappening>& out) {
    for (auto it = pads_.begin(); it != pads_.end(); ++it)
        if (it->id == id) {
            if (it->file >= 0) ::close(it->file);
            SDL_GameControllerClose(it->controller);
            pads_.erase(it);
            out.push_back({PadHappening::Kind::Unplugged});
            return;
        }
}

PadReader::Pad* PadReader::padOf(int id) {
    for (Pad& p : pads_)
        if (p.id == id) return &p;
    return nullptr;
}

void PadReader::follow(std::vector<PadHappening>& out) {
    Held now;
    for (const Pad& p : pads_) now |= p.buttons | p.axes;
    for (std::size_t i = 0; i < now.size(); ++i)
        if (now[i] != held_[i])
            out.push_back({now[i] ? PadHappening::Kind::Pressed : PadHappening::Kind::Released, static_cast<PadButton>(i)});
    held_ = now;
}

std::vector<int> PadReader::wakeFiles() const {
    std::vector<int> files;
    for (const Pad& p : pads_)
        if (p.file >= 0) files.push_back(p.file);
    return files;
}

bool PadReader::steady() const {
    for (const Pad& p : pads_)
        if (p.file < 0) return true;
    return false;
}

}  // namespace vh
