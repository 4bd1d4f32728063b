#pragma once
// Only one Vornhaze runs at a time for a user. The lock lives in the user's
// own runtime folder, which no other user can write, and the system releases
// it when the holder dies, so a crash never leaves it stuck.

#include <memory>

class QLockFile;

namespace vh {

class SingleInstance {
public:
    SingleInstance();
    ~SingleInstance();
    // False when another instance holds the lock.
    bool acquired() const { return acquired_; }

private:
    std::unique_ptr<QLockFile> lock_;
    bool acquired_ = false;
};

}  // namespace vh
