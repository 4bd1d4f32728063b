// A whole game with nothing but the game's own libraries (rules, painter,
// panels): no window, no pictures, no sound, a virtual clock. Start, the curtain, cursor keys, swaps, a link
// made and cleared, a stop and the closing curtain. Exits 0 when every step
// happened.

#include <cstdio>
#include <cstdlib>

#include "render/virtual_screen.h"
#include "session/session.h"
#include "sim/headless_run.h"
#include "sim/linking_player.h"

namespace {

int failures = 0;

void check(bool ok, const char* what) {
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what);
    if (!ok) ++failures;
}

}  // namespace

int main() {
    using namespace vh;
    using namespace vh::sim;
    VirtualDesk platform;
    platform.keepShown = false;
    Session session(platform, platform);
    session.profile.setSound(true);
    Game& g = session.game;
    g.clockTo(1);
    g.rng.Seed(7);

    g.menuCommand(Menu::Start);
    check(g.inMainLoop() && !g.inPlay(), "the game starts behind its curtain");
    check(runUntil(g, [&] { return g.inPlay(); }, 2000), "the curtain opens");

    g.act(Action::MoveLeft);
    g.act(Action::MoveDown);
    check(g.state().cursor.col == 2 && g.state().cursor.row == 6, "the arrows move the cursor");
    g.act(Action::Swap);
    check(g.state().swap.active, "Space starts a swap");
    check(runUntil(g, [&] { return !g.state().swap.active; }, 1000), "the swap plays its frames");
    g.act(Action::SwapFollowUp, Held::FollowKey);
    check(runUntil(g, [&] { return !g.state().swap.carrying; }, 1000) && g.state().cursor.row == 5,
          "Shift+Up swaps and the cursor follows");

    check(runUntil(g, [&] { return g.state().score.total > 0; }, 20 * 60 * 1000, [&] { playTowardALink(g); }),
          "a link is made, blinks and scores");
    check(g.state().score.pieces >= 5, "its pieces are counted");

    g.menuCommand(Menu::Stop);
    check(g.state().phase == Phase::Closing, "the player stops the game");
    check(runUntil(g, [&] { return !g.inMainLoop(); }, 2000), "the closing curtain ends the game");
    check(g.profile().records(1).number() >= 500, "the score is the new record");
    std::printf("%zu frames and %zu sounds\n", platform.showCount, platform.sounds.size());
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
