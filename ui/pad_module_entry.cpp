// The entry point of the pad module; nothing else of it is visible to the
// program that loads it.
#include <type_traits>

#include "ui/pad_reader.h"

extern "C" {

[[gnu::visibility("default")]] vh::PadPort* vornhaze_make_pad_reader() {
    auto* reader = new vh::PadReader;
    if (reader->started()) return reader;
    delete reader;
    return nullptr;
}

}  // extern "C"

// The loader calls it through this type.
static_assert(std::is_same_v<decltype(&vornhaze_make_pad_reader), vh::MakePadReader>);
