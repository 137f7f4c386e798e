// pipkin_content_build: builds content/ into the package folder at build time (see ContentBuilder.h).
#include "tools/content_build/ContentBuilder.h"

#include <iostream>

// The front doors of the libraries the tool links, in layer order (written by the build:
// pipkin_register_linked_libraries in cmake/PipkinModule.cmake).
void PipkinRegisterLinkedLibraries();

int main(int argc, char** argv) {
    PipkinRegisterLinkedLibraries();
    return pipkin::content::RunCommandLine(argc, argv, std::cout, std::cerr);
}
