/*
 * Turns meshes into one OBJ text and composes a short app status for the log. MeshesToFile passes
 * a single running offset through NewMeshToString for each mesh, because OBJ face indices count
 * vertices through the whole file, starting at 1.
 */
#include "games/ghost_house/kit/ObjExporter.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/AtomicFile.h"
#include "engine/render/Mesh.h"

#include <cmath>
#include <locale>
#include <sstream>

namespace Wispen {

std::string ObjExporter::NewMeshToString(const engine::Mesh* mesh, int& triOffset) {
    if (!mesh) return {};
    std::ostringstream out;
    out.imbue(std::locale::classic());
    const auto& vertices = mesh->vertices();
    const auto& colours = mesh->colors32();
    auto colour = [&](size_t i) {
        if (i >= colours.size()) return engine::Vector3(0.0f);
        const engine::Color32 c = colours[i];
        return engine::Vector3(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f);
    };
    out << "g default\n";
    // The vertex's own z is not written; the length of its colour takes that place, and the normal
    // below carries the colour's direction. A colour of (0, 0.6, 0.8) gives z 1 and normal (0,
    // 0.6, 0.8). x is negated in both.
    for (size_t i = 0; i < vertices.size(); ++i)
        out << "v " << -vertices[i].x << " " << vertices[i].y << " " << glm::length(colour(i)) << "\n";
    for (size_t i = 0; i < colours.size(); ++i) {
        engine::Vector3 c = colour(i);
        const float len = glm::length(c);
        // Black has no direction, so it gets a zero normal instead of a division by zero.
        c = len > 0.00001f ? c / len : engine::Vector3(0.0f);
        out << "vn " << -c.x << " " << c.y << " " << c.z << "\n";
    }
    out << "s off\n"
        << "g " << mesh->name() << "\n";
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
        out << "usemtl VumoMat\nusemap VumoMat\n";
        const std::vector<int> tris = mesh->GetTriangles(s);
        for (size_t t = 0; t + 2 < tris.size(); t += 3) {
            // After a first mesh of 4 vertices, index 0 of the second is written as 5.
            const int a = tris[t] + triOffset + 1, b = tris[t + 1] + triOffset + 1, c = tris[t + 2] + triOffset + 1;
            out << "f " << a << "/" << a << "/" << a << " " << b << "/" << b << "/" << b << " " << c << "/" << c << "/"
                << c << "\n";
        }
    }
    // Grows only after the faces are written, since they need the count of the earlier meshes
    // alone.
    triOffset += static_cast<int>(vertices.size());
    return out.str();
}

bool ObjExporter::MeshesToFile(const std::vector<engine::Ref<engine::Mesh>>& meshes,
                               const std::filesystem::path& file) {
    int offset = 0;
    std::string text;
    for (auto& m : meshes) text += NewMeshToString(m.get(), offset);
    return static_cast<bool>(engine::AtomicFile::Write(file, text));
}

std::string LogHandler::GetAdditionalAppData() {
    // Guards against re-entry: if composing the text leads back here, the inner call returns empty
    // instead of recursing.
    if (isBuildingAdditionalAppDataString) return {};
    isBuildingAdditionalAppDataString = true;
    std::string text;
    try {
        text += "Current scene: " + engine::SceneManager::GetActiveScene().name() + "\n";
        std::ostringstream seconds;
        seconds.imbue(std::locale::classic());
        seconds << engine::Time::realtimeSinceStartup();
        text += "Time spent in app: " + seconds.str() + "\n\n";
    } catch (const std::exception& e) {
        text += std::string("Error while compiling additional data: ") + e.what();
    }
    isBuildingAdditionalAppDataString = false;
    return text;
}

} // namespace Wispen
