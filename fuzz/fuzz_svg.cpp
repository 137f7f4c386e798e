// Fuzz target: the SVG reader (vector/SvgReader) and the tessellation the content build runs on
// what it reads, with the content build's options. The reader never throws; tessellation may
// refuse a scene only with std::invalid_argument, which the content build reports as an error.
#include "FuzzSupport.h"

#include "vector/GeometryBuilder.h"
#include "vector/SceneTessellator.h"
#include "vector/SvgReader.h"
#include "vector/VectorLog.h"

#include <stdexcept>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    VumoVectorGraphics::VectorLog::SetHandler([](VumoVectorGraphics::LogLevel, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace VG = VumoVectorGraphics;
    namespace VU = VumoVectorGraphics::VectorUtils;
    VG::SvgReadResult read = VG::SvgReader::ReadString(pipkin::fuzz::Bytes(data, size), "fuzz.svg");
    if (!read.Ok()) {
        if (read.Error.empty()) pipkin::fuzz::Fail("a refused SVG gives no reason");
        return 0;
    }
    // The content build refuses art reaching this far; tessellation leaves such shapes out.
    VU::FindCoordinatesOutOfRange(*read.Document->Scene);
    VU::TessellationOptions options;
    options.SetStepDistance(100.0f);
    options.SetMaxCordDeviation(0.5f);
    options.SetMaxTanAngleDeviation(0.1f);
    options.SetSamplingStepSize(0.01f);
    try {
        VU::GeometryList geoms = VU::TessellateScene(*read.Document->Scene, options, &read.Document->NodeOpacities);
        VU::FlattenGeometry(geoms);
        for (const auto& g : geoms) {
            if (!g) continue;
            const auto vertices = g->Vertices().size();
            for (auto index : g->Indices())
                if (static_cast<std::size_t>(index) >= vertices) pipkin::fuzz::Fail("an index past the vertices");
        }
    } catch (const std::invalid_argument&) {}
    return 0;
}
