#include "ui/replay_keeper.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

#include <QMetaObject>

#include "core/game.h"
#include "replay/shelf.h"

namespace vh {

ReplayKeeper::ReplayKeeper(Game& game, const Profile& player, QObject* parent)
    : QObject(parent), player_(player), recorder_(std::make_unique<replay::Recorder>(game)) {
    recorder_->onFinished = [this](replay::Replay&& r) {
        if (closing_) {
            keep(r);
            return;
        }
        // After the pass or the handler that ended it: the game goes on at once.
        auto finished = std::make_shared<replay::Replay>(std::move(r));
        QMetaObject::invokeMethod(this, [this, finished] { keep(*finished); }, Qt::QueuedConnection);
    };
}

ReplayKeeper::~ReplayKeeper() = default;

void ReplayKeeper::open(const std::string& folder, const std::string& problem) {
    folder_ = folder;
    if (folder_.empty() && !problem.empty()) {
        said_ = problem;
        std::fprintf(stderr, "vornhaze: games are not kept: %s\n", problem.c_str());
    }
    recordSeen_ = recordText();
    look();
}

void ReplayKeeper::look() {
    hasLast_ = !lastGame().empty();
    hasRecord_ = !recordGame().empty();
}

void ReplayKeeper::close() {
    closing_ = true;
    recorder_->finish();
}

std::string ReplayKeeper::recordText() const {
    return player_.records(1).text() + "/" + player_.records(2).text() + "/" + player_.records(3).text();
}

void ReplayKeeper::keep(const replay::Replay& replay) {
    // The record moved since the last game kept: this game took it. A game
    // played on from another's moment never takes it.
    const std::string record = recordText();
    const bool holdsRecord = record != recordSeen_ && !replay.continuedFrom;
    recordSeen_ = record;
    if (folder_.empty()) return;
    const replay::Saved saved = replay::saveReplay(folder_, replay, holdsRecord, std::time(nullptr));
    if (!saved.problem.empty() && saved.problem != said_) std::fprintf(stderr, "vornhaze: %s\n", saved.problem.c_str());
    said_ = saved.problem;
    if (!saved.path.empty()) lastKept_ = saved.path;
    look();
    emit kept();
}

std::string ReplayKeeper::lastGame() const {
    if (folder_.empty()) return {};
    // The shelf's newest may be another copy's game, or one dated ahead.
    std::error_code error;
    if (!lastKept_.empty() && std::filesystem::is_regular_file(lastKept_, error)) return lastKept_;
    const std::vector<std::string> games = replay::shelved(folder_);
    return games.empty() ? std::string() : games.front();
}

std::string ReplayKeeper::recordGame() const {
    if (folder_.empty()) return {};
    std::error_code error;
    const std::string path = replay::recordPath(folder_);
    return std::filesystem::is_regular_file(path, error) ? path : std::string();
}

}  // namespace vh
