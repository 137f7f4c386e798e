// The soft backdrop's mesh: a grid whose vertex colours follow a round glow and a hill line.
#include "app/startup/internal/SoftBackdrop.h"

#include "app/startup/internal/ArtMaterial.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace PipkinApp {

namespace {

// Reaches beyond a portrait phone's view as the other start-up backdrops do.
constexpr float kHalfWidth = 14.0f, kHalfHeight = 18.0f;
// The glow changes slowly: a column every two thirds of a unit and a row every unit show it as
// smoothly as a finer grid would. The hill's edge is sharper, so rows are three to a unit across
// the band where it lies (its ridge stays within -3.95..-2.65 and blends 0.7 either side).
constexpr int kColumns = 42;
constexpr float kBandBottom = -6.0f, kBandTop = -1.0f;
constexpr int kRowsPerUnitInBand = 3;

// The rows' heights from bottom to top.
std::vector<float> RowHeights() {
    std::vector<float> rows;
    for (float y = -kHalfHeight; y < kBandBottom; y += 1.0f) rows.push_back(y);
    const int bandRows = static_cast<int>(kBandTop - kBandBottom) * kRowsPerUnitInBand;
    for (int i = 0; i < bandRows; ++i)
        rows.push_back(kBandBottom + (kBandTop - kBandBottom) * static_cast<float>(i) / bandRows);
    for (float y = kBandTop; y <= kHalfHeight; y += 1.0f) rows.push_back(y);
    return rows;
}

engine::Color32 Mix(engine::Color32 a, engine::Color32 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto channel = [t](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), 255};
}

float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

engine::Color32 ColourAt(const SoftBackdropColours& c, float x, float y) {
    // The glow: an ellipse a little wider than tall, centred just above the middle of the view.
    const float dx = x / 9.5f, dy = (y - 0.4f) / 6.0f;
    engine::Color32 colour = Mix(c.middle, c.edge, Smooth(std::sqrt(dx * dx + dy * dy)));
    // The hill: a gentle wave along the bottom, its edge blended over a unit and a half.
    const float ridge = -3.3f + 0.45f * std::cos(x * 0.42f) + 0.2f * std::cos(x * 1.1f + 1.3f);
    const float below = Smooth((ridge - y) / 1.4f + 0.5f);
    if (below > 0.0f) colour = Mix(colour, Mix(c.hill, c.edge, (ridge - y) / 8.0f), below);
    return colour;
}

engine::Ref<engine::Mesh> Build(const SoftBackdropColours& c) {
    const std::vector<float> heights = RowHeights();
    const int rows = static_cast<int>(heights.size()) - 1;
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Color32> colours;
    vertices.reserve(static_cast<size_t>(kColumns + 1) * heights.size());
    colours.reserve(vertices.capacity());
    for (const float y : heights)
        for (int column = 0; column <= kColumns; ++column) {
            const float x = -kHalfWidth + 2.0f * kHalfWidth * static_cast<float>(column) / kColumns;
            vertices.emplace_back(x, y, 0.0f);
            colours.push_back(ColourAt(c, x, y));
        }
    std::vector<int> triangles;
    triangles.reserve(static_cast<size_t>(kColumns) * rows * 6);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const int a = row * (kColumns + 1) + column, b = a + 1, d = a + kColumns + 1, e = d + 1;
            triangles.insert(triangles.end(), {a, d, b, b, d, e});
        }
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetName("SoftBackdrop");
    mesh->SetVertices(std::move(vertices));
    mesh->SetColors32(std::move(colours));
    mesh->SetTriangles(triangles);
    // Nothing reads the grid back: its arrays go once it is on the GPU.
    mesh->UploadMeshData(true);
    return mesh;
}

} // namespace

engine::Ref<engine::Mesh> SoftBackdropMesh(const SoftBackdropColours& colours) {
    // The bootstrap and the intro show the same backdrop, one right after the other: they share
    // the mesh while either holds it, rather than keeping two copies on the GPU.
    static SoftBackdropColours lastColours;
    static engine::WeakRef<engine::Mesh> last;
    engine::Ref<engine::Mesh> mesh = last.Lock();
    if (mesh && lastColours.middle == colours.middle && lastColours.edge == colours.edge &&
        lastColours.hill == colours.hill)
        return mesh;
    mesh = Build(colours);
    last = mesh;
    lastColours = colours;
    return mesh;
}

engine::Ref<engine::GameObject> AddSoftBackdrop(const engine::Ref<engine::Transform>& parent,
                                                const SoftBackdropColours& colours) {
    auto go = engine::GameObject::Create("SoftBackdrop");
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition({0, 0, 8});
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(SoftBackdropMesh(colours));
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(VertexColorArtMaterial());
    return go;
}

} // namespace PipkinApp
