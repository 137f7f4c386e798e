// The front doors of every library a test binary, benchmark, fuzz target or tool links, called in
// layer order, bottom first. The build writes the function for each such program
// (pipkin_register_linked_libraries in cmake/PipkinModule.cmake); the test main calls it before
// any test, a benchmark, fuzz target or tool first thing.
#pragma once

void PipkinRegisterLinkedLibraries();
