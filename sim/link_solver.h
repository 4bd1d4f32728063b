#pragma once
// The link solver of `vornhaze-sim --links`: boards in their text form, one
// a line, and for each the pieces of its link in the same form (every other
// cell empty), or "none".

#include <iosfwd>
#include <string>

#include "core/link_search.h"

namespace vh::sim {

// "none", or the linked pieces of rows 1 to 10.
std::string linkedPieces(const BoardCells& board);

// Answers every line of `in` on `out` and returns 0; stops at the first
// malformed line, names it on `err` and returns 1.
int solveLinks(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace vh::sim
