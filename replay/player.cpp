#include "replay/player.h"

#include "core/records.h"
#include "core/virtual_platform.h"

namespace vh::replay {

std::optional<Outcome> outcomeOf(const Game& g) {
    // From the end of a game, through its closing curtain, until another
    // one starts: the end mode is set by the end and cleared by the start.
    const GameState& s = g.state();
    if (s.endMode == EndMode::None) return std::nullopt;
    return Outcome{s.panels.score, s.panels.pieces, s.panels.longest, endingOf(s)};
}

std::optional<Outcome> cutShort(const Game& g) {
    const GameState& s = g.state();
    if (!g.inMainLoop() || s.endMode != EndMode::None) return std::nullopt;
    // As a stop would end it: the panels take the game's values last.
    return Outcome{s.score.total, s.score.pieces, s.score.longest, Ending::Stopped};
}

Player::Player(Game& game, const Replay& replay) : game_(game), replay_(replay) {
    if (!replay_.events.empty()) game_.clockTo(replay_.events.front().tick);
    game_.reopen(replay_.start.carried);

    const Start& s = replay_.start;
    game_.rng.setState(s.generator);
    game_.setRules(s.rules);
    game_.setKind(s.kind);
    // Into the profile the game has: the watcher gives it one of the replay's own.
    Profile& profile = game_.profile();
    storeRecords(profile.records, s.recordScore, s.recordPieces, s.recordLongest);
    profile.setSound(s.sound);
    game_.useProfile(profile);
}

void Player::apply(const Event& e) {
    game_.clockTo(e.tick);
    const Input& in = e.input;
    switch (in.kind) {
        case Input::Kind::Pass: game_.runPass(); break;
        case Input::Kind::Act: game_.act(static_cast<Action>(in.a), static_cast<Held>(in.b)); break;
        case Input::Kind::Strip: game_.stripPressed(in.a); break;
        case Input::Kind::RecordsDown: game_.recordsPressed(); break;
        case Input::Kind::RecordsUp: game_.recordsReleased(); break;
        case Input::Kind::Menu: game_.menuCommand(static_cast<Menu>(in.a)); break;
        case Input::Kind::SoundSwitch: game_.switchSound(); break;
        case Input::Kind::PanelTick: game_.panelTick(); break;
        case Input::Kind::AboutClosed: game_.aboutBoxClosed(); break;
    }
}

void Player::playTo(std::uint32_t ms) {
    if (replay_.events.empty()) return;
    const std::uint32_t first = replay_.events.front().tick;
    while (next_ < replay_.events.size() && replay_.events[next_].tick - first <= ms) apply(replay_.events[next_++]);
    if (ms > ms_) ms_ = ms;
    game_.clockTo(first + ms_);
}

void Player::playToEnd() { playTo(lengthMs()); }

std::optional<std::uint32_t> Player::nextMs() const {
    if (finished()) return std::nullopt;
    return replay_.events[next_].tick - replay_.events.front().tick;
}

std::optional<std::uint32_t> Player::nextInputMs() const {
    for (std::size_t i = next_; i < replay_.events.size(); ++i)
        if (replay_.events[i].input.kind != Input::Kind::Pass) return replay_.events[i].tick - replay_.events.front().tick;
    return std::nullopt;
}

std::optional<std::uint32_t> firstMomentInPlay(const Replay& replay, std::uint32_t from) {
    VirtualPlatform platform;
    Game game(platform);
    Player player(game, replay);
    auto handable = [&game] { return game.inMainLoop() && game.inPlay() && !outcomeOf(game); };
    player.playTo(from);
    if (handable()) return from;
    // The game changes only at its events: the first after which it is in play.
    while (const std::optional<std::uint32_t> next = player.nextMs()) {
        player.playTo(*next);
        if (outcomeOf(game)) return std::nullopt;
        if (handable()) return *next;
    }
    return std::nullopt;
}

Played playHeadless(const Replay& replay, std::optional<std::uint32_t> ms) {
    VirtualPlatform platform;
    Game game(platform);
    Player player(game, replay);
    if (ms) player.playTo(*ms);
    else player.playToEnd();
    Played out;
    out.outcome = outcomeOf(game);
    if (!ms && !out.outcome) out.outcome = cutShort(game);
    out.board = game.state().board;
    out.finished = player.finished();
    return out;
}

}  // namespace vh::replay
