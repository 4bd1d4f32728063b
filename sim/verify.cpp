/*
 * Plays each replay file again headless and compares the outcome with the one the file recorded.
 * Each readable file gets one line on out, and each unreadable file gets one line on err; the exit
 * code sums up the worst case.
 */
#include "sim/verify.h"

#include "replay/player.h"
#include "replay/replay_text.h"
#include "settings/printable_path.h"

namespace vh::sim {

int verifyReplays(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) {
    bool differs = false, unreadable = false;
    for (const std::string& file : files) {
        const replay::ReadResult read = replay::readReplayFile(file);
        const std::string shown = printablePath(file);
        if (read.status != replay::ReadStatus::Ok) {
            err << "vornhaze-sim: " << shown << ": " << read.problem << "\n";
            unreadable = true;
            continue;
        }
        // Dereferencing is only reached once the read reported Ok, which is taken here to mean an
        // outcome is present.
        const replay::Outcome& recorded = *read.replay.outcome;
        const replay::Played played = replay::playHeadless(read.replay);
        out << shown << ": " << replay::describe(recorded);
        if (played.outcome == recorded) {
            out << " ok\n";
        } else {
            out << " differs: replayed " << (played.outcome ? replay::describe(*played.outcome) : "without an end")
                << "\n";
            differs = true;
        }
    }
    // Unreadable files outrank differing ones: one unreadable file and one differing file give 2,
    // not 1.
    return unreadable ? 2 : differs ? 1 : 0;
}

}  // namespace vh::sim
