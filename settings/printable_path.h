#pragma once
// A path as it goes into a message of one line: a file name may hold any
// byte but '/' and NUL, and a newline or a terminal's escape sequence in it
// must neither split the line nor reach the terminal.

#include <string>
#include <string_view>

namespace vh {

// The path with each control character written as \xHH.
std::string printablePath(std::string_view path);

}  // namespace vh
