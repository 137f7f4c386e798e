// How many triangles the ghost house's soft glows cost: every light picture of the generated
// ghost-house art (the rooms', the lamps' and the ghost's *_Light.svg) is read, tessellated and
// turned into a vertex-colour mesh with the content build's mesh settings, and its triangles
// counted. The counts do not depend on the machine or its load. Needs: vector, the generated
// ghost-house art.
// Usage: bench_ghost_glows [art folder]
// Prints one line per picture, the rooms', the lamps' and the ghost's sums, then glow_triangles=<total>.
#include "engine/testing/LinkedLibraries.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "vector/SceneTessellator.h"
#include "vector/SvgReader.h"
#include "vector/VertexColorMesh.h"

namespace fs = std::filesystem;
namespace VG = VumoVectorGraphics;
namespace VU = VumoVectorGraphics::VectorUtils;

namespace {

// The content build's defaults for a vector mesh.
VU::TessellationOptions MeshTessellation() {
    VU::TessellationOptions o;
    o.SetStepDistance(100.0f);
    o.SetMaxCordDeviation(0.5f);
    o.SetMaxTanAngleDeviation(0.1f);
    o.SetSamplingStepSize(0.01f);
    return o;
}

// Triangles of the picture's mesh; -1 when it cannot be read.
long Triangles(const fs::path& file) {
    std::string text;
    if (FILE* f = std::fopen(file.c_str(), "rb")) {
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
        std::fclose(f);
    }
    VG::SvgReadResult read = VG::SvgReader::ReadString(text, file.filename().string());
    if (!read.Ok()) return -1;
    const VU::GeometryList geoms =
        VU::TessellateScene(*read.Document->Scene, MeshTessellation(), &read.Document->NodeOpacities);
    glm::vec2 pivot(0);
    VU::VertexColorOptions colors;
    colors.ColorTolerance = 1.5f / 255.0f;
    auto mesh =
        VU::BuildVertexColorMesh(geoms, VG::Rect::zero(), 100.0f, VU::Alignment::BottomLeft, pivot, true, colors);
    return mesh ? static_cast<long>(mesh->triangles.size() / 3) : -1;
}

} // namespace

int main(int argc, char** argv) {
    PipkinRegisterLinkedLibraries();
    const fs::path art = argc > 1 ? fs::path(argv[1]) : fs::path(PIPKIN_GHOST_HOUSE_ART_DIR);
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(art, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".svg" && name.size() > 10 && name.ends_with("_Light.svg"))
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::fprintf(stderr, "bench_ghost_glows: no light pictures under %s\n", art.string().c_str());
        return 1;
    }
    long rooms = 0, objects = 0, ghost = 0;
    for (const fs::path& file : files) {
        const long n = Triangles(file);
        std::printf("%s triangles=%ld\n", file.filename().string().c_str(), n);
        if (n < 0) return 1;
        const std::string folder = file.parent_path().filename().string();
        (folder == "Rooms" ? rooms : folder == "Objects" ? objects : ghost) += n;
    }
    std::printf("room_glow_triangles=%ld lamp_glow_triangles=%ld ghost_glow_triangles=%ld\n", rooms, objects, ghost);
    std::printf("glow_triangles=%ld\n", rooms + objects + ghost);
    return 0;
}
