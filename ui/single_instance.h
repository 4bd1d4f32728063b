#pragma once
// Only one Vornhaze runs at a time for a user. The lock lives in a folder
// that only the user can write (the runtime folder, else the home folder),
// and a lock whose holder died is taken over, so a crash never leaves it
// stuck. Only a lock held by a live copy of the game means another copy
// runs; when the lock cannot be made for any other reason, the game runs
// without the guard and says why.

#include <memory>

#include <QString>

class QLockFile;

namespace vh {

class SingleInstance {
public:
    // The lock in the user's own private folder.
    SingleInstance();
    // The lock in folder, which must be private to the user.
    explicit SingleInstance(const QString& folder);
    ~SingleInstance();

    // A live copy of the game holds the lock: this one ends at once.
    bool anotherRuns() const { return anotherRuns_; }
    // Why there is no guard, in one line; empty when this copy holds the
    // lock or another copy runs.
    const QString& problem() const { return problem_; }

private:
    void lockIn(const QString& folder);
    bool heldByLiveCopy() const;

    std::unique_ptr<QLockFile> lock_;
    bool anotherRuns_ = false;
    QString problem_;
};

}  // namespace vh
