// Colour splitting, painter's-order combination and cutting of coloured meshes.
#include "vector/ColoredMeshUtil.h"

#include <cstdio>
#include <unordered_map>

#include "vector/MeshData.h"
#include "vector/Triangulator.h"
#include "vector/VumoClipper.h"

namespace VumoPolygon::Meshes::ColoredMeshUtil {

using VumoVectorGraphics::Color32;

namespace {

// Packs the four channels into one integer, red in the top byte and alpha in the lowest, so two
// colours share a key only when all channels match. Opaque red {255, 0, 0, 255} becomes
// 0xFF0000FF. The hash maps below use it because Color32 has no hash of its own.
std::uint32_t Key(Color32 c) {
    return (std::uint32_t(c.r) << 24) | (std::uint32_t(c.g) << 16) | (std::uint32_t(c.b) << 8) | c.a;
}

std::string Hex(Color32 c) {
    // Eight hex digits plus the terminating zero.
    char buf[9];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return buf;
}

// One colour stands for the whole mesh, which holds for the parts Split returns since each has a
// single colour. A mesh without colours counts as opaque white.
Color32 FirstColor(const VectorMesh& mesh) {
    return mesh.colors32.empty() ? Color32{255, 255, 255, 255} : mesh.colors32[0];
}

// A null tree becomes an empty path list, so a region that is completely cut away stays in its
// list as an entry with no paths.
ClipperLib::Paths Flatten(const VumoClipper::PolyTreePtr& tree) {
    return tree ? VumoClipper::ToPolygonList(*tree) : ClipperLib::Paths{};
}

// Works on polygon regions, not triangles: each mesh is split by colour, placed by its matrix and
// cut out of what was collected before it; equal colours are then merged and triangulated again.
// The result stays in the space the matrices map to. The matrices come by value because the list
// is padded with identities.
MeshPtr CombineColoredMeshesImpl(const std::vector<MeshPtr>& meshes, std::vector<glm::mat4> matrices) {
    if (meshes.empty()) return nullptr;
    // Hands back the same object, not a copy; CombineColoredMeshes relies on that to leave its
    // name alone. With a matrix given, even a single mesh takes the full path, as it has to be
    // transformed.
    if (meshes.size() == 1 && matrices.empty()) return meshes[0];
    while (matrices.size() < meshes.size()) matrices.emplace_back(1.0f);

    std::vector<ColoredPolygonList> collected;
    for (size_t i = 0; i < meshes.size(); ++i) {
        // A null mesh is skipped but still uses up its index, so the later matrices stay paired
        // with their meshes.
        if (!meshes[i]) continue;
        std::vector<ColoredPolygonList> parts;
        for (const auto& part : Split(meshes[i])) {
            auto region = VumoClipper::CreatePolygons(*part, matrices[i]);
            if (!region) continue; // a part covering no area neither draws nor cuts
            // Only regions of earlier meshes are cut here. Parts of the current mesh wait in their
            // own list until the mesh is finished, so its colours never cut one another.
            for (auto& earlier : collected)
                earlier.PolygonList = Flatten(VumoClipper::Remove(earlier.PolygonList, *region));
            parts.push_back({*region, FirstColor(*part)});
        }
        collected.insert(collected.end(), parts.begin(), parts.end());
    }

    // Each colour survives once, at the position of its last occurrence.
    std::unordered_map<std::uint32_t, size_t> seen;
    std::vector<bool> removed(collected.size(), false);
    // Walking backwards makes the first hit of a colour its last occurrence. For red, blue, red at
    // 0, 1, 2, index 2 is kept, index 0 is merged into it and marked removed, and the output order
    // is blue, red.
    for (size_t k = collected.size(); k-- > 0;) {
        auto it = seen.find(Key(collected[k].Color32));
        if (it == seen.end()) {
            seen.emplace(Key(collected[k].Color32), k);
            continue;
        }
        auto& survivor = collected[it->second];
        survivor.PolygonList = Flatten(VumoClipper::Union(survivor.PolygonList, collected[k].PolygonList));
        removed[k] = true;
    }

    std::vector<MeshPtr> out;
    for (size_t k = 0; k < collected.size(); ++k) {
        if (removed[k]) continue;
        MeshPtr m = Triangulator::CreateMesh(collected[k].PolygonList);
        if (!m) continue;
        SetMeshColor(m.get(), collected[k].Color32);
        out.push_back(m);
    }
    return Triangulator::CombineMeshes(out);
}

} // namespace

// Groups are numbered in the order their colours first appear, and that order is also the order of
// the returned parts. Null gives an empty list.
std::vector<MeshPtr> Split(const MeshPtr& mesh) {
    if (!mesh) return {};
    MeshData data(*mesh);
    if (!data.Colors) return {mesh};
    const auto& colors = *data.Colors;

    std::vector<Color32> order;
    std::unordered_map<std::uint32_t, size_t> groupOf;
    // The insert succeeds only for a colour not met before, and the current list size becomes its
    // group number.
    for (auto c : colors)
        if (groupOf.emplace(Key(c), order.size()).second) order.push_back(c);
    if (order.size() <= 1) return {mesh};

    std::vector<MeshData> groups;
    groups.reserve(order.size());
    for (size_t g = 0; g < order.size(); ++g) groups.emplace_back(0, data);
    // Per group, source vertex index -> index within the group.
    std::vector<std::unordered_map<int, int>> remap(order.size());
    // Returns the index of a source vertex within group g, copying the vertex there on first use
    // only, so triangles of a group go on sharing vertices. A copy takes the group's colour, not
    // its own, which keeps each part single-coloured.
    auto addVertex = [&](size_t g, int src) {
        auto [it, inserted] = remap[g].emplace(src, static_cast<int>(groups[g].Vertices.size()));
        if (inserted) {
            groups[g].Vertices.push_back(data.Vertices[src]);
            groups[g].Colors->push_back(order[g]);
            if (data.Normals) groups[g].Normals->push_back((*data.Normals)[src]);
            if (data.UV0) groups[g].UV0->push_back((*data.UV0)[src]);
        }
        return it->second;
    };
    // Every coloured vertex enters its own group first, so vertices that no triangle uses are kept
    // too.
    for (size_t i = 0; i < colors.size(); ++i) addVertex(groupOf[Key(colors[i])], static_cast<int>(i));
    const int vertexCount = static_cast<int>(data.Vertices.size());
    for (size_t t = 0; t + 2 < data.Triangles.size(); t += 3) {
        int a = data.Triangles[t], b = data.Triangles[t + 1], c = data.Triangles[t + 2];
        // Triangles with an index outside the vertex list are dropped before anything is looked up
        // with it.
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
        size_t g = groupOf[Key(colors[a])];
        // A vertex of another colour is copied into the triangle's group rather than dangling.
        int ia = addVertex(g, a), ib = addVertex(g, b), ic = addVertex(g, c);
        groups[g].Triangles.insert(groups[g].Triangles.end(), {ia, ib, ic});
    }
    std::vector<MeshPtr> parts;
    parts.reserve(groups.size());
    for (size_t g = 0; g < groups.size(); ++g) parts.push_back(groups[g].CreateMesh(mesh->name + "-" + Hex(order[g])));
    return parts;
}

MeshPtr Join(const std::vector<MeshPtr>& meshes, const std::string& name) {
    MeshPtr m = Combine(meshes);
    if (m) m->name = name;
    return m;
}

MeshPtr Combine(const std::vector<MeshPtr>& meshes) { return Triangulator::CombineMeshes(meshes); }

void SetMeshColor(VectorMesh* mesh, Color32 color) {
    // Null and empty meshes are left as they are; otherwise all previous colours are replaced.
    if (!mesh || mesh->vertices.empty()) return;
    mesh->colors32.assign(mesh->vertices.size(), color);
}

MeshPtr CombineColoredMeshes(const std::vector<MeshPtr>& coloredMeshes, const std::vector<glm::mat4>& matrices,
                             const std::string& name) {
    MeshPtr m = CombineColoredMeshesImpl(coloredMeshes, matrices);
    // A single input handed back as it is keeps its own name.
    if (m && (coloredMeshes.empty() || m != coloredMeshes[0])) m->name = name;
    return m;
}

namespace {
MeshPtr RemoveMeshImpl(const MeshPtr& coloredMesh, const glm::mat4& coloredMeshMatrix, const MeshPtr& meshToRemove,
                       const glm::mat4& meshToRemoveMatrix) {
    // With either mesh missing there is nothing to cut, and the input object itself comes back,
    // which the caller detects by pointer.
    if (!coloredMesh || !meshToRemove) return coloredMesh;
    auto cut = VumoClipper::CreatePolygons(*meshToRemove, meshToRemoveMatrix);
    std::vector<MeshPtr> parts;
    for (const auto& part : Split(coloredMesh)) {
        auto region = VumoClipper::CreatePolygons(*part, coloredMeshMatrix);
        if (!region) continue;
        // Without a cutting region the part keeps its full outline, but is still triangulated
        // afresh.
        ClipperLib::Paths rest = cut ? Flatten(VumoClipper::Remove(*region, *cut)) : *region;
        MeshPtr m = Triangulator::CreateMesh(rest);
        if (!m) continue;
        SetMeshColor(m.get(), FirstColor(*part));
        parts.push_back(m);
    }
    return Combine(parts);
}
} // namespace

MeshPtr RemoveMesh(const MeshPtr& coloredMesh, const MeshPtr& meshToRemove, const std::string& name) {
    return RemoveMesh(coloredMesh, glm::mat4(1.0f), meshToRemove, glm::mat4(1.0f), name);
}

MeshPtr RemoveMesh(const MeshPtr& coloredMesh, const glm::mat4& coloredMeshMatrix, const MeshPtr& meshToRemove,
                   const glm::mat4& meshToRemoveMatrix, const std::string& name) {
    MeshPtr m = RemoveMeshImpl(coloredMesh, coloredMeshMatrix, meshToRemove, meshToRemoveMatrix);
    // Only a newly built mesh is named; an input returned unchanged keeps its name.
    if (m && m != coloredMesh) m->name = name;
    return m;
}

} // namespace VumoPolygon::Meshes::ColoredMeshUtil
