#include "tools/art.h"

namespace vh::art {
void synthesiseSounds(const std::filesystem::path&) {}
}  // namespace vh::art
