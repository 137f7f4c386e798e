// Developer tools of the ghost house: the mesh exporter (Wavefront OBJ text of frame meshes, for
// looking at them in a modelling tool; only the developer overlay's ghost-house page calls it,
// WispenDevUI, which writes into the app's data folder under a name made from the animation's)
// and the log hook's extra lines for crash reports.
#pragma once

#include "games/ghost_house/Export.h"

#include "engine/core/Ref.h"

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class Mesh;
}

namespace Wispen {

struct GAMES_GHOST_HOUSE_API ObjExporter {
    // Numbers are written with '.' whatever the device's language; a vertex without a colour of
    // its own counts as black. Empty for a missing mesh; triOffset grows by the vertex count.
    static std::string NewMeshToString(const engine::Mesh* mesh, int& triOffset);
    // Writes the meshes as one file (replaced atomically); false when it could not be written.
    static bool MeshesToFile(const std::vector<engine::Ref<engine::Mesh>>& meshes, const std::filesystem::path& file);
};

struct GAMES_GHOST_HOUSE_API LogHandler {
    static inline bool isInited = false;
    static void Init() { isInited = true; }
    // "Current scene: <name>\nTime spent in app: <seconds>\n\n"; empty while a call is composing.
    static std::string GetAdditionalAppData();

private:
    static inline bool isBuildingAdditionalAppDataString = false;
};

} // namespace Wispen
