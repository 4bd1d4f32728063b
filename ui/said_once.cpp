/*
 * Writes each key's line to stderr only the first time that key comes, under a lock shared by
 * callers.
 */
#include "ui/said_once.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace vh {

void sayOnce(const std::string& key, const std::string& line) {
    static std::mutex mutex;
    static std::set<std::string> said;
    const std::lock_guard<std::mutex> hold(mutex);
    if (!said.insert(key).second) return;
    std::fprintf(stderr, "vornhaze: %s\n", line.c_str());
}

}  // namespace vh
