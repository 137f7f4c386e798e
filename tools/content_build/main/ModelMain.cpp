// pipkin_model_build: runs the 3-D art's Blender scripts into mesh files (see BlenderArt.h).
// Usage: pipkin_model_build --art <folder> [--art <folder>...] --out <folder> --cache <folder>
// Prints a line per model with its times and, last, scripts_run=<count>.
#include "tools/content_build/BlenderArt.h"

#include <cstring>
#include <iostream>

void PipkinRegisterLinkedLibraries();

int main(int argc, char** argv) {
    PipkinRegisterLinkedLibraries();
    pipkin::content::BlenderArtOptions options;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--art")) options.artFolders.emplace_back(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--out")) options.outFolder = argv[i + 1];
        else if (!std::strcmp(argv[i], "--cache")) options.cacheFolder = argv[i + 1];
        else if (!std::strcmp(argv[i], "--blender")) options.blender = argv[i + 1];
        else {
            std::cerr << "pipkin_model_build: unknown option " << argv[i] << "\n";
            return 2;
        }
    }
    if (options.outFolder.empty() || options.cacheFolder.empty()) {
        std::cerr << "usage: pipkin_model_build --art <folder>... --out <folder> --cache <folder>\n";
        return 2;
    }
    pipkin::content::BlenderArtReport report;
    std::string error;
    if (!pipkin::content::BuildBlenderArt(options, report, error)) {
        std::cerr << "pipkin_model_build: " << error << "\n";
        return 1;
    }
    for (const auto& m : report.models)
        std::cout << "model " << m.name << ": " << (m.ranScript ? "script ran" : "cached") << " in " << m.scriptSeconds
                  << " s, converted in " << m.convertSeconds << " s\n";
    std::cout << "scripts_run=" << report.scriptsRun() << "\n";
    return 0;
}
