#pragma once
// Every game played in the window is kept on the replay shelf once it is
// over: the recorder hands its replay over when the closing curtain has
// ended, and the file is written after that pass, so the game never waits
// for it. A game the window closes on is kept as stopped there. The game
// that took the record is kept as the record file too. A shelf that cannot
// be written is said once on stderr; the game plays on.

#include <memory>
#include <string>

#include <QObject>

#include "core/profile.h"
#include "replay/recorder.h"

namespace vh {

class Game;

class ReplayKeeper : public QObject {
    Q_OBJECT
public:
    // player is the player's profile, whose record a game kept may take.
    ReplayKeeper(Game& game, const Profile& player, QObject* parent);
    ~ReplayKeeper() override;

    replay::Recorder& recorder() { return *recorder_; }
    // The shelf, once the program's places are known: folder, or none and why.
    void open(const std::string& folder, const std::string& problem);
    // The window closes: a game under way or whose curtain is still closing
    // is kept now.
    void close();

    const std::string& folder() const { return folder_; }
    std::string lastGame() const;    // empty when none was kept
    std::string recordGame() const;  // empty when none was kept
    // As the shelf stood when it was opened or last written.
    bool hasLastGame() const { return hasLast_; }
    bool hasRecordGame() const { return hasRecord_; }

signals:
    // A replay was written: what can be watched may have changed.
    void kept();

private:
    void keep(const replay::Replay& replay);
    std::string recordText() const;

    const Profile& player_;
    std::unique_ptr<replay::Recorder> recorder_;
    std::string folder_;
    std::string said_;        // the last problem said
    std::string recordSeen_;  // the record as the last kept game left it
    std::string lastKept_;    // the file this window wrote last
    bool closing_ = false;
    bool hasLast_ = false, hasRecord_ = false;
    void look();
};

}  // namespace vh
