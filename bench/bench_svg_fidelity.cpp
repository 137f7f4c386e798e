// How often our vector art looks as librsvg draws it: every SVG in a folder of fixtures (made by
// bench/svg_fidelity/make_fixtures.py at build time) is read, tessellated, turned into a
// vertex-colour mesh and drawn headless by the engine, as the content build's meshes are, and
// compared with rsvg-convert's picture of the same file (vector/tests/SvgRenderCompare.h). A file
// matches when, after a 3x3 blur of both pictures, at most 1 % of its pixels have a colour channel
// off by more than 16 of 255; a file we cannot read or draw does not match.
// Needs: vector, engine (render), pipkin_testing (PNG reading), rsvg-convert.
// Usage: bench_svg_fidelity [fixture folder] [--save <folder>]  (--save writes ours|rsvg of each miss)
// Prints one line per miss, then svg_match_share=<share of matching files> on the last line.
#include "engine/testing/LinkedLibraries.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Window.h"
#include "vector/SvgReader.h"
#include "vector/tests/SvgRenderCompare.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    PipkinRegisterLinkedLibraries();
    fs::path folder = PIPKIN_SVG_FIDELITY_FIXTURES;
    fs::path save;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--save" && i + 1 < argc) save = argv[++i];
        else folder = arg;
    }
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().extension() == ".svg") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::fprintf(stderr, "bench_svg_fidelity: no SVG fixtures in %s\n", folder.string().c_str());
        return 1;
    }
    if (!save.empty()) fs::create_directories(save);

    engine::WindowSettings settings;
    settings.width = 64;
    settings.height = 64;
    settings.headless = true;
    std::string error;
    if (!engine::Window::Create(settings, &error)) {
        std::fprintf(stderr, "bench_svg_fidelity: no headless GL context: %s\n", error.c_str());
        return 1;
    }

    int matched = 0;
    for (const fs::path& file : files) {
        const std::string name = file.stem().string();
        auto read = VumoVectorGraphics::SvgReader::ReadFile(file);
        if (!read.Ok()) {
            std::printf("miss %-28s unreadable: %s\n", name.c_str(), read.Error.c_str());
            continue;
        }
        const auto& doc = *read.Document;
        const int width = static_cast<int>(doc.Width), height = static_cast<int>(doc.Height);
        vectortest::Image reference, ours;
        if (!vectortest::RsvgReference(file, width, height, reference, error)) {
            std::printf("miss %-28s no reference: %s\n", name.c_str(), error.c_str());
            continue;
        }
        if (!vectortest::DrawAsMesh(doc, ours, error)) {
            std::printf("miss %-28s not drawn: %s\n", name.c_str(), error.c_str());
            continue;
        }
        const vectortest::Difference d = vectortest::MeasureBlurred(ours, reference, 16);
        if (d.sharePixelsOff <= 0.01) {
            ++matched;
            continue;
        }
        std::printf("miss %-28s %5.2f %% of pixels off, mean difference %.2f\n", name.c_str(), d.sharePixelsOff * 100,
                    d.meanDifference);
        if (!save.empty()) engine::testing::SavePng(save / (name + ".png"), vectortest::SideBySide(ours, reference));
    }
    std::printf("files=%zu matched=%d\n", files.size(), matched);
    std::printf("svg_match_share=%.3f\n", static_cast<double>(matched) / static_cast<double>(files.size()));
    engine::Window::Destroy();
    return 0;
}
