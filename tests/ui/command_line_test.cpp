#include <gtest/gtest.h>

#include "ui/command_line.h"

namespace vh {
namespace {

TEST(CommandLine, AnswersVersionAndHelpAndLetsEverythingElseStartTheGame) {
    struct Case {
        std::vector<std::string> args;
        const char* startsWith;  // nullptr: the game starts
    };
    const Case cases[] = {
        {{}, nullptr},
        {{"--version"}, "vornhaze 1.0.7\n"},
        {{"-v"}, "vornhaze 1.0.7\n"},
        {{"--help"}, "Usage: vornhaze"},
        {{"-h"}, "Usage: vornhaze"},
        {{"--version", "--help"}, "Usage: vornhaze"},
        // Qt's own options go on to Qt.
        {{"-platform", "offscreen"}, nullptr},
        {{"--versions"}, nullptr},
    };
    for (const Case& c : cases) {
        const auto answer = answerCommandLine(c.args);
        SCOPED_TRACE(c.args.empty() ? "(none)" : c.args.front());
        if (!c.startsWith) {
            EXPECT_FALSE(answer.has_value());
            continue;
        }
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->rfind(c.startsWith, 0), 0u) << *answer;
    }
}

}  // namespace
}  // namespace vh
