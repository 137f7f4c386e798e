// Food shapes for the tests and the benchmark: a closed lens-shaped food mesh of rows x columns
// vertices (front and back domes sharing a rim) with UVs, and a hull of n triangles fanned from
// the centre of an n-gon, both of radius r around the origin.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

#include <cmath>
#include <vector>

namespace Brasko::testing {

inline engine::Ref<engine::Mesh> LensMesh(float r, int rings, int segments) {
    std::vector<engine::Vector3> v;
    std::vector<engine::Vector2> uv;
    std::vector<int> idx;
    const float pi = 3.14159265f;
    // Rings from the front pole (z -0.5) over the rim (z 0) to the back pole (z 0.5).
    for (int i = 0; i <= rings; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rings);
        const float a = t * pi;
        const float radius = r * std::sin(a);
        const float z = -0.5f * std::cos(a);
        for (int j = 0; j < segments; ++j) {
            const float b = 2.0f * pi * static_cast<float>(j) / static_cast<float>(segments);
            v.emplace_back(radius * std::cos(b), radius * std::sin(b), z);
            uv.emplace_back(0.5f + 0.5f * std::cos(b) * std::sin(a), 0.5f + 0.5f * std::sin(b) * std::sin(a));
        }
    }
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < segments; ++j) {
            const int a = i * segments + j, b = i * segments + (j + 1) % segments;
            const int c = a + segments, d = b + segments;
            idx.insert(idx.end(), {a, c, b, b, c, d});
        }
    auto m = engine::MakeRef<engine::Mesh>();
    m->SetVertices(std::move(v));
    m->SetUVs(std::move(uv));
    m->SetTriangles(idx);
    m->RecalculateNormals();
    m->RecalculateBounds();
    return m;
}

inline engine::Ref<engine::Mesh> FanHull(float r, int n) {
    std::vector<engine::Vector3> v{{0.0f, 0.0f, 0.0f}};
    std::vector<int> idx;
    for (int j = 0; j < n; ++j) {
        const float b = 2.0f * 3.14159265f * static_cast<float>(j) / static_cast<float>(n);
        v.emplace_back(r * std::cos(b), r * std::sin(b), 0.0f);
    }
    for (int j = 0; j < n; ++j) idx.insert(idx.end(), {0, 1 + j, 1 + (j + 1) % n});
    auto m = engine::MakeRef<engine::Mesh>();
    m->SetVertices(std::move(v));
    m->SetTriangles(idx);
    return m;
}

} // namespace Brasko::testing
