#pragma once
// The two questions a player or a packager may ask the program on its
// command line, answered before any window or display is needed.

#include <optional>
#include <string>
#include <vector>

namespace vh {

// What to print for --help / -h or --version / -v among the arguments (the
// program name left out), after which the program ends; nothing when the
// game should start. Other arguments go on to Qt, which has options of its
// own such as -platform.
std::optional<std::string> answerCommandLine(const std::vector<std::string>& args);

}  // namespace vh
