// Assembles the program: every library's front door, in layer order.
#pragma once

namespace PipkinMain {

// Registers the parts of every library the app is built from, bottom layer first; main calls it
// before anything else.
void RegisterLibraries();

} // namespace PipkinMain
