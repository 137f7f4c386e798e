// The vegetation's one way to its content: a text or a mesh of the game's scope by scoped path,
// null or empty when the scope has none or it does not load.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

#include <string>

namespace Feldra::Runtime::Nature::internal {

// The text of a scoped asset; empty (and false) when it is missing.
bool LoadScopedText(const std::string& scopedPath, std::string& text);
// A scoped mesh ("Models/pine.mesh"); null (and a log line) when it is missing.
engine::Ref<engine::Mesh> LoadScopedMesh(const std::string& scopedPath);

} // namespace Feldra::Runtime::Nature::internal
