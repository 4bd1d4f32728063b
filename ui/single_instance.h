#pragma once
// Only one copy of the game runs on a settings file at a time, whatever the
// environment it was started from: the lock is a hidden file beside the
// settings file it protects (beside the file a link leads to), held with
// flock(), which ends with the process that holds it, so a crash never
// leaves it stuck. A second copy ends at once, without a word, except when
// the lock is held from another host (a home folder shared between
// machines): then one line says which file, which host, and how to clear it.
// Where nothing can be written (a read-only folder) there is nothing to
// protect, and the game runs without the lock and without a word; any other
// failure lets the game run without the guard and says why.

#include <string>

namespace vh {

class SingleInstance {
public:
    explicit SingleInstance(const std::string& settingsPath);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Another copy holds the lock: this one ends at once.
    bool anotherRuns() const { return anotherRuns_; }
    // One line to say, without "vornhaze: "; empty when there is nothing to say.
    const std::string& problem() const { return problem_; }

    // The lock file of the settings file at settingsPath.
    static std::string lockPathOf(const std::string& settingsPath);

private:
    void lock(const std::string& path);

    int fd_ = -1;
    std::string path_;
    bool anotherRuns_ = false;
    std::string problem_;
};

}  // namespace vh
