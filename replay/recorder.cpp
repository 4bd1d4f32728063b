#include "replay/recorder.h"

#include "core/game.h"
#include "replay/player.h"

namespace vh::replay {

Recorder::Recorder(Game& game) : game_(game) { game_.observer = this; }

Recorder::~Recorder() {
    if (game_.observer == this) game_.observer = nullptr;
}

void Recorder::setEnabled(bool on) {
    enabled_ = on;
    if (!on) current_.reset();
}

void Recorder::finish() {
    if (!current_) return;
    std::optional<Replay> done = std::move(current_);
    current_.reset();
    if (!done->outcome) done->outcome = cutShort(game_);
    if (done->outcome && onFinished) onFinished(std::move(*done));
}

void Recorder::playOn(const Replay& from, std::size_t eventsApplied, const std::string& file, std::uint32_t ms) {
    Replay r;
    r.start = from.start;
    r.events.assign(from.events.begin(),
                    from.events.begin() + static_cast<std::ptrdiff_t>(std::min(eventsApplied, from.events.size())));
    r.continuedFrom = ContinuedFrom{file, ms};
    current_ = std::move(r);
}

void Recorder::entering(Game& game, const Input& input) {
    // The game's clock stands still until the input is over: this is the
    // tick a replay hands it.
    pending_ = Event{game.now(), input};
    pendingTaken_ = false;
    inEntry_ = true;
}

void Recorder::left(Game& game, bool acted) {
    inEntry_ = false;
    if (!current_) return;
    if (!pendingTaken_ && acted) current_->events.push_back(pending_);
    pendingTaken_ = true;
    if (!current_->outcome) current_->outcome = outcomeOf(game);
    // The closing curtain is over: nothing more belongs to this game.
    if (current_->outcome && !game.inMainLoop()) finish();
}

void Recorder::gameStarting(Game& game) {
    finish();
    if (!enabled_) return;
    Replay r;
    r.start.generator = game.rng.state();
    r.start.rules = game.nextRules();
    r.start.kind = game.nextKind();
    const Profile& profile = game.profile();
    r.start.recordScore = recordNumber(profile.records(1));
    r.start.recordPieces = recordNumber(profile.records(2));
    r.start.recordLongest = recordNumber(profile.records(3));
    r.start.carried = game.carryover();
    r.start.sound = profile.soundOn();
    // A start from outside any input (a test calling it directly) is kept
    // as the menu's start, which does the same.
    r.events.push_back(inEntry_ ? pending_ : Event{game.now(), Input{Input::Kind::Menu, static_cast<int>(Menu::Start)}});
    pendingTaken_ = true;
    current_ = std::move(r);
}

}  // namespace vh::replay
