#pragma once
// The screen of every headless run that paints (tests, benchmarks, the
// fuzzer): a log of the surfaces shown. VirtualDesk is that screen together
// with the virtual platform, for a game and its painter in one object.

#include <cstddef>
#include <vector>

#include "core/virtual_platform.h"
#include "render/screen.h"

namespace vh {

class VirtualScreen : public Screen {
public:
    std::vector<const Surface*> shown;
    bool keepShown = true;  // long runs count them only
    std::size_t showCount = 0;

    void show(const Surface& s) override {
        ++showCount;
        if (keepShown) shown.push_back(&s);
    }
};

class VirtualDesk : public VirtualPlatform, public VirtualScreen {};

}  // namespace vh
