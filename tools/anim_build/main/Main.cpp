// pipkin_anim_build: builds the rigged figures of content/Rigs into frame meshes and mesh animation
// assets at build time (see AnimationBuilder.h).
#include "tools/anim_build/AnimationBuilder.h"

#include <iostream>

// The front doors of the libraries the tool links, in layer order (written by the build:
// pipkin_register_linked_libraries in cmake/PipkinModule.cmake).
void PipkinRegisterLinkedLibraries();

int main(int argc, char** argv) {
    PipkinRegisterLinkedLibraries();
    return pipkin::anim::RunCommandLine(argc, argv, std::cout, std::cerr);
}
