// GltfModel: turns a binary glTF 2.0 file the art's Blender scripts export into the engine's mesh
// file (engine/render/MeshFile.h): the first skinned (else first) mesh with its primitives as
// sub-meshes, its skin as the skeleton (parents first), the animations as clips and the events
// the script left in the scene's extras ("pipkin_events": clip -> [{time, marker}]). Read with
// tinygltf; meshoptimizer orders the triangles for the vertex cache and the vertices for fetch,
// and simplifies the low-memory copy. Coordinates become the engine's (metres, Y up, left-handed
// with the model's front along +Z); see ToEngineSpace in the source.
#pragma once

#include "tools/content_build/Export.h"

#include "engine/render/MeshFile.h"

#include <filesystem>
#include <string>

namespace pipkin::content {

struct GltfModel {
    engine::MeshFileData full;
    // The same model with about a quarter of the triangles, for low-memory devices.
    engine::MeshFileData low;
};

// False, with a reason, for a file that is not a usable glTF model.
CONTENT_BUILD_API bool ConvertGltfModel(const std::filesystem::path& glb, GltfModel& out, std::string& error);

// A marker's text "name" or "name:argument" as an event (time left at zero).
CONTENT_BUILD_API engine::MeshFileEvent EventFromMarker(const std::string& marker);

} // namespace pipkin::content
