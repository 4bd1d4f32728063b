#pragma once
// The link rules done literally, cell scan by cell scan, apart from the
// game's findLinks: the reference the tests, the fuzzer and the benchmark
// check findLinks against. The game never runs it.

#include "core/link_search.h"

namespace vh {

using CornerList = Array<Code, 1, 50>;

// What findLinks gives, through workEnds, queue and visited as its scratch.
int findLinksLiteral(const BoardCells& board, BoardGrid<Code>& work, BoardGrid<Code>& link, EndsGrid<Code>& ends,
                     EndsGrid<Code>& workEnds, CornerList& queue, CornerList& visited);

}  // namespace vh
