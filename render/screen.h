#pragma once
// Where the painter's surfaces reach the player. The Qt front end shows each
// surface in its view; headless runs keep a log (VirtualScreen).

namespace vh {

class Surface;

class Screen {
public:
    virtual ~Screen() = default;
    // Shows the surface's image on screen at once, if the surface is shown.
    virtual void show(const Surface& surface) = 0;
};

}  // namespace vh
