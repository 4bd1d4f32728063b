#pragma once
// What keeps the game from sounding is said on stderr once, in one line,
// the first time it matters; the game goes on in silence. The key names what
// is wrong (a file, its folder, the output), so a missing folder is one line,
// not six.

#include <string>

namespace vh {

// Prints "vornhaze: line" unless something with this key was said before.
// Safe from any thread.
void sayOnce(const std::string& key, const std::string& line);

}  // namespace vh
