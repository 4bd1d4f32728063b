// The replay reader: any bytes are read without a crash or a hang; a replay
// it takes is written back to the same text's meaning, and a short one
// plays headless to its end, whatever its inputs.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "replay/player.h"
#include "replay/replay_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const vh::replay::ReadResult read = vh::replay::fromText(text);
    if (read.status != vh::replay::ReadStatus::Ok) {
        if (read.problem.empty()) std::abort();
        return 0;
    }
    const vh::replay::ReadResult again = vh::replay::fromText(vh::replay::toText(read.replay));
    if (again.status != vh::replay::ReadStatus::Ok || !(again.replay == read.replay)) std::abort();
    // Long ones cost time, not coverage.
    if (read.replay.events.size() <= 400 && read.replay.lengthMs() <= 600'000) vh::replay::playHeadless(read.replay);
    return 0;
}
