// Never builds: the rules reaching up into the painter's layout. The test
// `layers_hold` checks that it fails for that reason.
#include "core/game.h"
#include "render/layout.h"
