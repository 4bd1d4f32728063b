#pragma once
// vornhaze-sim --verify: each replay file played again headless, its outcome
// compared with the one it recorded.

#include <ostream>
#include <string>
#include <vector>

namespace vh::sim {

// One line a file on out ("FILE: <outcome> ok", or what differs); one line
// on err for each file that cannot be read. Returns 0 when every outcome
// agrees, 1 when one differs, 2 when a file is missing, unreadable or
// malformed.
int verifyReplays(const std::vector<std::string>& files, std::ostream& out, std::ostream& err);

}  // namespace vh::sim
