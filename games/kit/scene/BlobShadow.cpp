// The blob shadow's disc: one centre vertex and a ring, each ring step one triangle.
#include "games/kit/scene/BlobShadow.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace GamesKit {

namespace {

constexpr const char* kShader = "Vumo Vumo/Core/Vertex Color Transparent";

// Null when the shader is not found; the caller then leaves the renderer's material alone.
engine::Ref<engine::Material> ShadowMaterial() {
    auto shader = engine::Shader::Find(kShader);
    return shader ? engine::MakeRef<engine::Material>(shader) : nullptr;
}

} // namespace

void BlobShadow::Awake() { RebuildGeometry(); }

void BlobShadow::RebuildGeometry() {
    // Fewer than three rim points would enclose no area.
    const int n = std::max(3, segments);
    const float alpha = std::clamp(darkness, 0.0f, 1.0f);
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Color> colors;
    std::vector<int> triangles;
    vertices.reserve(static_cast<size_t>(n) + 1);
    colors.reserve(static_cast<size_t>(n) + 1);
    triangles.reserve(static_cast<size_t>(n) * 3);
    vertices.emplace_back(0.0f, lift, 0.0f);
    colors.emplace_back(0.0f, 0.0f, 0.0f, alpha);
    // The centre is vertex 0 and the rim is 1 to n. The modulo closes the ring: with n = 16 the
    // last step, i = 15, gives triangle 0, 1, 16.
    for (int i = 0; i < n; ++i) {
        const float a = engine::Mathf::PI * 2.0f * static_cast<float>(i) / static_cast<float>(n);
        vertices.emplace_back(halfSize.x * std::cos(a), lift, halfSize.y * std::sin(a));
        colors.emplace_back(0.0f, 0.0f, 0.0f, 0.0f);
        // Wound to face up: centre, next rim vertex, this rim vertex.
        triangles.insert(triangles.end(), {0, 1 + (i + 1) % n, 1 + i});
    }

    auto filter = GetComponent<engine::MeshFilter>();
    if (!filter) filter = gameObject()->AddComponent<engine::MeshFilter>();
    auto renderer = GetComponent<engine::MeshRenderer>();
    // A renderer already on the object keeps the material it has.
    if (!renderer) {
        renderer = gameObject()->AddComponent<engine::MeshRenderer>();
        if (auto material = ShadowMaterial()) renderer->SetSharedMaterial(material);
    }
    // Made once and refilled from then on, so a reference taken from mesh() goes on showing the
    // current disc.
    if (!m_Mesh) {
        m_Mesh = engine::MakeRef<engine::Mesh>();
        m_Mesh->SetName("BlobShadow");
    }
    // Emptied first, as the old triangles may not fit the new vertices: going from 16 segments to
    // 3 leaves 4 vertices while old indices reach 16.
    m_Mesh->Clear();
    m_Mesh->SetVertices(std::move(vertices));
    m_Mesh->SetColors(colors);
    m_Mesh->SetTriangles(triangles);
    filter->SetSharedMesh(m_Mesh);
}

} // namespace GamesKit
