// A cross-section without an authored outline traces one from its mesh (real headless GL), once:
// the one log line names the mesh, and later calls use the cached outline. An authored outline is
// used as it stands, with no tracing and no log line.
#include "games/sushi/tools/shaping/FoodExtrusionShapeInfo.h"

#include "engine/core/Debug.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Window.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace Maroki {
namespace {

using engine::Vector2;
using engine::Vector3;

class ShapeOutlineTracing : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::WindowSettings settings;
        settings.width = 160;
        settings.height = 90;
        settings.headless = true;
        ASSERT_NE(engine::Window::Create(settings), nullptr) << "no headless GL context";
        engine::RenderTexture::SetActive(nullptr);
        hook = engine::Debug::AddHook([this](engine::LogType, const std::string& message, const std::string&) {
            if (message.find("custom call") != std::string::npos) lines.push_back(message);
        });
    }
    void TearDown() override {
        engine::Debug::RemoveHook(hook);
        engine::RenderTexture::SetActive(nullptr);
        EngineFixture::TearDown();
    }
    // A flat disc of radius 0.2 in the x-y plane, named.
    static engine::Ref<engine::Mesh> Disc(const std::string& name) {
        constexpr int kSegments = 48;
        std::vector<Vector3> vertices{{0, 0, 0}};
        std::vector<int> triangles;
        for (int i = 0; i < kSegments; ++i) {
            const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
            vertices.push_back({0.2f * std::cos(a), 0.2f * std::sin(a), 0});
            triangles.insert(triangles.end(), {0, 1 + i, 1 + (i + 1) % kSegments});
        }
        auto mesh = engine::MakeRef<engine::Mesh>();
        mesh->SetName(name);
        mesh->SetVertices(std::move(vertices));
        mesh->SetTriangles(triangles);
        return mesh;
    }

    int hook = 0;
    std::vector<std::string> lines;
};

TEST_F(ShapeOutlineTracing, AMissingOutlineIsTracedOnceWithOneLogLineAndAnAuthoredOneIsUsedAsItStands) {
    const std::vector<Vector2> authored{{-0.1f, -0.1f}, {0.1f, -0.1f}, {0.1f, 0.1f}, {-0.1f, 0.1f}};
    struct Case {
        const char* what;
        std::vector<Vector2> outline;
        std::vector<std::string> logged;
    } cases[] = {
        {"no outline authored", {}, {"RoundSection custom call"}},
        {"an outline authored", authored, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lines.clear();
        ExtrusionOutlineTracer tracer;
        FoodExtrusionShapeInfo::FoodShapeMesh section(Disc("RoundSection"), c.outline, false, nullptr, &tracer);
        const std::vector<Vector2> first = section.GetExtrusionShapePoints();
        const std::vector<Vector2> again = section.GetExtrusionShapePoints();
        EXPECT_EQ(lines, c.logged);
        EXPECT_EQ(first, again) << "the cached outline";
        if (!c.outline.empty()) {
            EXPECT_EQ(first, c.outline);
            continue;
        }
        // The traced outline runs round the disc's edge, all its points about as far from the middle.
        ASSERT_GE(first.size(), 6u);
        float low = 1e9f, high = 0.0f;
        for (const auto& p : first) low = std::min(low, glm::length(p)), high = std::max(high, glm::length(p));
        EXPECT_GT(low, 0.0f);
        EXPECT_LT(high, 1.25f * low) << low << " to " << high;
    }
}

} // namespace
} // namespace Maroki
