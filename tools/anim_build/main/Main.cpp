// pipkin_anim_build: builds the rigged figures of content/Rigs into frame meshes and mesh animation
// assets at build time (see AnimationBuilder.h).
#include "tools/anim_build/AnimationBuilder.h"

#include <iostream>

int main(int argc, char** argv) { return pipkin::anim::RunCommandLine(argc, argv, std::cout, std::cerr); }
