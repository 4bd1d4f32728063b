/*
 * Finds, opens and looks into the program's modules, and says in one line on stderr why whenever
 * that fails. loadProgramModule gets the folder from programFolder and returns a dlopen handle;
 * moduleEntry then looks a name up in that handle.
 */
#include "ui/program_module.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include <dlfcn.h>
#include <sys/stat.h>

#include "ui/program_places.h"

namespace vh {

namespace {

bool isFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

void* loadProgramModule(const char* file, const char* what, const char* withoutIt) {
    std::string why;
    const std::string dir = programFolder(why);
    if (dir.empty()) {
        std::fprintf(stderr, "vornhaze: the %s cannot be found: %s; %s\n", what, why.c_str(), withoutIt);
        return nullptr;
    }
    const std::string beside = dir + "/" + file;
    const std::string installedDir = dir + "/" VORNHAZE_MODULES_FROM_PROGRAM;
    const std::string installed = installedDir + "/" + file;
    // The copy beside the program wins when it exists, and also when neither copy exists, so that
    // the check below fails on the path beside the program.
    const std::string& path = isFile(beside) || !isFile(installed) ? beside : installed;
    if (!isFile(path)) {
        std::fprintf(stderr, "vornhaze: the %s %s is neither beside the program nor in %s; %s\n", what, file,
                     std::filesystem::path(installedDir).lexically_normal().c_str(), withoutIt);
        return nullptr;
    }
    // RTLD_NOW resolves every symbol now, so a missing library fails here and not at a later call;
    // RTLD_LOCAL keeps the module's symbols out of later lookups.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = ::dlerror();
        std::fprintf(stderr, "vornhaze: cannot load the %s: %s; %s\n", what, error ? error : path.c_str(), withoutIt);
    }
    return handle;
}

void* moduleEntry(void* module, const char* name, const char* what, const char* withoutIt) {
    // A null module passes through without a second message, because loadProgramModule has already
    // said why.
    void* entry = module ? ::dlsym(module, name) : nullptr;
    if (module && !entry) {
        const char* error = ::dlerror();
        std::fprintf(stderr, "vornhaze: cannot load the %s: %s; %s\n", what, error ? error : name, withoutIt);
    }
    return entry;
}

}  // namespace vh
