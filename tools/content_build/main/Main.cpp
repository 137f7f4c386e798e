// pipkin_content_build: builds content/ into the package folder at build time (see ContentBuilder.h).
#include "tools/content_build/ContentBuilder.h"

#include <iostream>

int main(int argc, char** argv) { return pipkin::content::RunCommandLine(argc, argv, std::cout, std::cerr); }
