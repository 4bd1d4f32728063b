#include "ui/sound_module.h"

#include <cstdio>
#include <filesystem>

#include <dlfcn.h>
#include <sys/stat.h>

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "ui/program_places.h"

namespace vh {

namespace {

struct Module {
    MakeSoundPlayer make = nullptr;
    ShutDownSound shutDown = nullptr;
};

// How long after the first paint the module loads.
constexpr int SETTLE_MS = 250;

bool isFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The module's entry points, loaded on the first call; null ones when it
// cannot be loaded, which is said once.
Module* loadedModule(bool load) {
    static Module module;
    static bool tried = false;
    if (tried || !load) return &module;
    tried = true;
    std::string why;
    const std::string dir = programFolder(why);
    if (dir.empty()) {
        std::fprintf(stderr, "vornhaze: the sound module cannot be found: %s; the game plays without sound\n", why.c_str());
        return &module;
    }
    const std::string beside = dir + "/" VORNHAZE_SOUND_MODULE;
    const std::string installed = dir + "/" VORNHAZE_SOUND_MODULE_FROM_PROGRAM "/" VORNHAZE_SOUND_MODULE;
    const std::string& path = isFile(beside) || !isFile(installed) ? beside : installed;
    if (!isFile(path)) {
        std::fprintf(stderr, "vornhaze: the sound module " VORNHAZE_SOUND_MODULE
                             " is neither beside the program nor in %s; the game plays without sound\n",
                     std::filesystem::path(dir + "/" VORNHAZE_SOUND_MODULE_FROM_PROGRAM).lexically_normal().c_str());
        return &module;
    }
    // Never unloaded: the players' threads and the audio library live in it.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle) {
        module.make = reinterpret_cast<MakeSoundPlayer>(::dlsym(handle, MAKE_SOUND_PLAYER));
        module.shutDown = reinterpret_cast<ShutDownSound>(::dlsym(handle, SHUT_DOWN_SOUND));
    }
    if (!module.make || !module.shutDown) {
        const char* error = ::dlerror();
        std::fprintf(stderr, "vornhaze: cannot load the sound module: %s; the game plays without sound\n",
                     error ? error : path.c_str());
        module = {};
    }
    return &module;
}

}  // namespace

SoundModule::SoundModule() = default;

SoundModule::~SoundModule() = default;

SoundPort* SoundModule::player() {
    if (!tried_) {
        tried_ = true;
        if (watched_) watched_->removeEventFilter(this);
        if (const Module* m = loadedModule(true); m->make) player_.reset(m->make());
    }
    return player_.get();
}

void SoundModule::play(const std::string& file, SoundAction action) {
    if (SoundPort* p = player()) p->play(file, action);
}

void SoundModule::loadOncePainted(QWidget* view) {
    if (tried_ || watched_) return;
    watched_ = view;
    view->installEventFilter(this);
}

bool SoundModule::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watched_ && event->type() == QEvent::Paint) {
        watched_->removeEventFilter(this);
        // Loading takes a few tens of milliseconds of processor, which the
        // desktop needs while it brings the new window up.
        QTimer::singleShot(SETTLE_MS, this, [this] { player(); });
    }
    return false;
}

bool SoundModule::shutDown(std::chrono::milliseconds deadline) {
    const Module* m = loadedModule(false);
    return !m->shutDown || m->shutDown(deadline.count());
}

}  // namespace vh
