// Helpers shared by the vector toolkit's tests: vector matchers, areas and small scene builders.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>

#include "engine/testing/TempDir.h"
#include "vector/Geometry.h"
#include "vector/Scene.h"
#include "vector/ShapeBuilder.h"
#include "vector/VectorUtils.h"

namespace vectortest {

// From the source tree's root: a compiler cache may record this header's path relative to the build.
inline std::filesystem::path DataDir() { return engine::testing::SourceDir() / "vector" / "tests" / "data"; }

#define EXPECT_VEC2_NEAR(actual, ex, ey, tol)                                                                          \
    do {                                                                                                               \
        glm::vec2 _a = (actual);                                                                                       \
        EXPECT_NEAR(_a.x, (ex), (tol)) << "x";                                                                         \
        EXPECT_NEAR(_a.y, (ey), (tol)) << "y";                                                                         \
    } while (0)

// Options that sample curves finely: chords within 0.05 units, tangents within ~3 degrees.
inline VumoVectorGraphics::VectorUtils::TessellationOptions FineOptions() {
    VumoVectorGraphics::VectorUtils::TessellationOptions o;
    o.SetStepDistance(1000.0f);
    o.SetMaxCordDeviation(0.05f);
    o.SetMaxTanAngleDeviation(0.05f);
    o.SetSamplingStepSize(0.01f);
    return o;
}

// Unsigned area of the geometry's triangles in scene space.
inline double TriangleArea(const VumoVectorGraphics::VectorUtils::Geometry& g) {
    const auto& v = g.Vertices();
    const auto& id = g.Indices();
    const auto w = g.WorldTransform();
    double area = 0;
    for (size_t i = 0; i + 2 < id.size(); i += 3) {
        glm::vec2 a = w.MultiplyPoint(v[id[i]]), b = w.MultiplyPoint(v[id[i + 1]]), c = w.MultiplyPoint(v[id[i + 2]]);
        area += std::fabs((double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x)) / 2.0;
    }
    return area;
}

// Signed triangle area sum of plain arrays (positive for counter-clockwise in y-up).
inline double SignedArea(const std::vector<glm::vec2>& v, const std::vector<int>& id) {
    double area = 0;
    for (size_t i = 0; i + 2 < id.size(); i += 3) {
        glm::vec2 a = v[id[i]], b = v[id[i + 1]], c = v[id[i + 2]];
        area += ((double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x)) / 2.0;
    }
    return area;
}

// Signed area of triangle k of an index list (positive for counter-clockwise in y-up).
inline double TriangleSignedArea(const std::vector<glm::vec2>& v, const std::vector<int>& id, size_t k) {
    glm::vec2 a = v[id[3 * k]], b = v[id[3 * k + 1]], c = v[id[3 * k + 2]];
    return ((double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x)) / 2.0;
}

// The corners of triangle k in ascending order: what turning a triangle round keeps.
inline std::array<int, 3> TriangleCorners(const std::vector<int>& id, size_t k) {
    std::array<int, 3> c{id[3 * k], id[3 * k + 1], id[3 * k + 2]};
    std::sort(c.begin(), c.end());
    return c;
}

inline std::shared_ptr<VumoVectorGraphics::SolidFill> Solid(float r, float g, float b, float a = 1) {
    return std::make_shared<VumoVectorGraphics::SolidFill>(VumoVectorGraphics::Color(r, g, b, a));
}

// A geometry holding one axis-aligned square as its polygon (in world units).
inline std::shared_ptr<VumoVectorGraphics::VectorUtils::Geometry> SquareGeometry(float x, float y, float size,
                                                                                 VumoVectorGraphics::Color color) {
    std::vector<glm::vec2> v{{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
    auto g = std::make_shared<VumoVectorGraphics::VectorUtils::Geometry>(v, std::vector<int>{0, 1, 2, 0, 2, 3});
    g->Color = color;
    return g;
}

} // namespace vectortest
