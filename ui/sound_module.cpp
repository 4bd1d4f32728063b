#include "ui/sound_module.h"


#include "ui/program_module.h"

namespace vh {

namespace {

struct Module {
    MakeSoundPlayer make = nullptr;
    ShutDownSound shutDown = nullptr;
};

// How long after the first paint the module loads.
constexpr int SETTLE_MS = 250;

// The module's entry points, loaded on the first call; null ones when it
// cannot be loaded, which is said once.
Module* loadedModule(bool load) {
    static Module module;
    static bool tried = false;
    if (tried || !load) return &module;
    tried = true;
    constexpr const char* what = "sound module";
    constexpr const char* without = "the game plays without sound";
    void* handle = loadProgramModule(VORNHAZE_SOUND_MODULE, what, without);
    module.make = reinterpret_cast<MakeSoundPlayer>(moduleEntry(handle, MAKE_SOUND_PLAYER, what, without));
    if (module.make) module.shutDown = reinterpret_cast<ShutDownSound>(moduleEntry(handle, SHUT_DOWN_SOUND, what, without));
    if (!module.shutDown) module = {};
    return &module;
}

}  // namespace

SoundModule::SoundModule() = default;

SoundModule::~SoundModule() = default;

SoundPort* SoundModule::player() {
    if (!tried_) {
        tried_ = true;
        firstPaint_.cancel();
        if (const Module* m = loadedModule(true); m->make) player_.reset(m->make());
    }
    return player_.get();
}

void SoundModule::play(const std::string& file, SoundAction action) {
    if (SoundPort* p = player()) p->play(file, action);
}

void SoundModule::loadOncePainted(QWidget* view) {
    if (tried_ || firstPaint_.watching()) return;
    // Loading takes a few tens of milliseconds of processor, which the
    // desktop needs while it brings the new window up.
    firstPaint_.watch(view, SETTLE_MS, [this] { player(); });
}

bool SoundModule::shutDown(std::chrono::milliseconds deadline) {
    const Module* m = loadedModule(false);
    return !m->shutDown || m->shutDown(deadline.count());
}

}  // namespace vh
