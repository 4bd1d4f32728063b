/*
 * Builds the game and its view, then hands the game the session's profile.
 */
#include "session/session.h"

#include <utility>

namespace vh {

Session::Session(Platform& platform, Screen& screen, Surfaces surfaces)
    : game(platform), view(game, screen, std::move(surfaces)) {
    game.useProfile(profile);
}

}  // namespace vh
