#pragma once
// The program's modules (the sound player, the gamepads) hold SDL and its
// libraries, which would otherwise delay the first frame; each is loaded
// once the window is on screen. A module is looked for beside the program
// (the build folder, a portable copy), then where an install puts it
// relative to the program's folder; never along a path that the
// environment chooses.

namespace vh {

// The module's handle, never unloaded (its threads and SDL live in it), or
// null when it cannot be found or loaded, which is said in one line on
// stderr: "the <what> <file> ...; <withoutIt>".
void* loadProgramModule(const char* file, const char* what, const char* withoutIt);

// The entry point called name of a module, or null, which is said as above.
void* moduleEntry(void* module, const char* name, const char* what, const char* withoutIt);

}  // namespace vh
