#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "replay/replay_text.h"
#include "ui/replay_request.h"

namespace vh {
namespace {

// A replay asked for on the command line: watched, or refused in one line
// naming the file or the moment.
TEST(ReplayRequest, IsReadBeforeAnythingOpensOrRefusedInOneLine) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    replay::Replay game;
    game.events = {{100, {}}, {4100, {}}};  // four seconds long
    game.outcome = replay::Outcome{};
    auto write = [&dir](const char* name, const std::string& text) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(text.data(), static_cast<qint64>(text.size()));
        return dir.filePath(name).toStdString();
    };
    const std::string good = write("good.vhr", replay::toText(game));
    replay::Replay other = game;
    other.version = "0.0.1";
    const std::string old = write("old.vhr", replay::toText(other));
    const std::string garbage = write("garbage.vhr", "\x01\x02 not a replay");
    const std::string missing = dir.filePath("missing.vhr").toStdString();
    const std::string folder = dir.path().toStdString();

    struct Case {
        std::vector<std::string> args;
        const char* refusal;  // the start of the line, nullptr when watched
        std::optional<std::uint32_t> at;
    };
    const Case cases[] = {
        {{}, nullptr, {}},
        {{"--replay", good}, nullptr, {}},
        {{"--replay", good, "--at", "2.5"}, nullptr, 2500},
        {{"--replay", good, "--at", "4"}, nullptr, 4000},
        {{"--replay", good, "--at", "4.001"}, "vornhaze: --at 4.001 is past the end of ", {}},
        {{"--replay", missing}, "vornhaze: cannot watch ", {}},
        {{"--replay", garbage}, "vornhaze: cannot watch ", {}},
        {{"--replay", old}, "vornhaze: cannot watch ", {}},
        {{"--replay", folder}, "vornhaze: cannot watch ", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.empty() ? "(none)" : c.args[1] + (c.args.size() > 2 ? " " + c.args[3] : ""));
        const CommandLine line = readCommandLine(c.args);
        ASSERT_EQ(line.outcome, CommandLine::Outcome::Play) << line.text;
        const ReplayAsked asked = replayAsked(line);
        if (c.refusal) {
            EXPECT_EQ(asked.refusal.rfind(c.refusal, 0), 0u) << asked.refusal;
            EXPECT_EQ(std::count(asked.refusal.begin(), asked.refusal.end(), '\n'), 1) << asked.refusal;
            EXPECT_FALSE(asked.request);
            continue;
        }
        EXPECT_EQ(asked.refusal, "");
        EXPECT_EQ(asked.request.has_value(), !c.args.empty());
        if (asked.request) {
            EXPECT_EQ(asked.request->at, c.at);
        }
    }
}

}  // namespace
}  // namespace vh
