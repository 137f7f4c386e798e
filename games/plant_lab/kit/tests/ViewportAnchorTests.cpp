// The viewport anchors on real cameras: each corner, edge and centre code with an offset, the
// pixel snap, the 3-D anchor's depth, and the authoring aids that read an anchor back from where
// an object stands.
#include "games/plant_lab/kit/ViewportAnchor.h"
#include "games/plant_lab/kit/ViewportAnchor3D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Gruvio {
namespace {

class ViewportAnchors : public engine::testing::EngineFixture {
protected:
    // An orthographic camera of half height 5 at z -10, or a perspective one.
    engine::Ref<engine::Camera> MakeCamera(bool orthographic) {
        auto go = engine::GameObject::Create("Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        auto cam = go->AddComponent<engine::Camera>();
        cam->SetOrthographic(orthographic);
        cam->SetOrthographicSize(5.0f);
        return cam;
    }
    float HalfWidth() const {
        return 5.0f * static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    }
};

void ExpectNearPoint(const engine::Vector3& got, const engine::Vector3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.z, want.z, 1e-3f);
}

TEST_F(ViewportAnchors, AnObjectSitsAtItsCornerEdgeOrCentrePlusItsOffsetAsItWakes) {
    auto cam = MakeCamera(true);
    const float w = HalfWidth();
    struct Case {
        int x, y;
        engine::Vector2 offset;
        engine::Vector3 expected;
    };
    const Case cases[] = {
        {2, 2, {-1, -1}, {w - 1, 4, 3}}, // one unit left of and below the top right corner
        {0, 0, {1, 1}, {-w + 1, -4, 3}},  {1, 1, {0, 0}, {0, 0, 3}},
        {1, 2, {0, -0.5f}, {0, 4.5f, 3}}, {2, 0, {0, 0}, {w, -5, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        auto go = engine::GameObject::Create("anchored");
        go->SetActive(false);
        go->transform()->SetPosition({50.0f, 50.0f, 3.0f});
        auto anchor = go->AddComponent<ViewportAnchor>();
        anchor->ViewportCamera = cam;
        anchor->XAnchor = c.x;
        anchor->YAnchor = c.y;
        anchor->Anchor = c.offset;
        anchor->Locked = true;
        go->SetActive(true);
        ExpectNearPoint(go->transform()->position(), c.expected);
        EXPECT_FALSE(anchor->Locked);
        // Read back from where it stands: the same offset.
        anchor->Anchor = {};
        anchor->UpdateAnchor();
        EXPECT_NEAR(anchor->Anchor.x, c.offset.x, 1e-3f);
        EXPECT_NEAR(anchor->Anchor.y, c.offset.y, 1e-3f);
    }
}

TEST_F(ViewportAnchors, APixelCorrectAnchorLandsOnAWholeScreenPixel) {
    auto cam = MakeCamera(true);
    auto go = engine::GameObject::Create("anchored");
    go->SetActive(false);
    auto anchor = go->AddComponent<ViewportAnchor>();
    anchor->ViewportCamera = cam;
    anchor->XAnchor = 1;
    anchor->YAnchor = 1;
    anchor->Anchor = {0.013f, 0.021f};
    anchor->PixelCorrect = true;
    go->SetActive(true);
    const engine::Vector3 s = cam->WorldToScreenPoint(go->transform()->position());
    EXPECT_NEAR(s.x, std::round(s.x), 1e-2f);
    EXPECT_NEAR(s.y, std::round(s.y), 1e-2f);
    EXPECT_LE(s.x, cam->WorldToScreenPoint({0.013f, 0.021f, 0.0f}).x + 1e-3f) << "snapped down, not up";
}

TEST_F(ViewportAnchors, TheThreeDimensionalAnchorTakesItsPointAtItsDepthAndTheMainCameraByDefault) {
    auto cam = MakeCamera(false);
    auto go = engine::GameObject::Create("anchored");
    go->SetActive(false);
    go->transform()->SetPosition({0.0f, 0.0f, 7.0f});
    auto anchor = go->AddComponent<ViewportAnchor3D>();
    anchor->XAnchor = 2;
    anchor->YAnchor = 1;
    anchor->dist = 10.0f;
    anchor->Anchor = {-0.5f, 0.25f};
    go->SetActive(true);
    Frames(1);
    EXPECT_EQ(anchor->ViewportCamera.get(), cam.get());
    const engine::Vector3 edge = cam->ViewportToWorldPoint({1.0f, 0.5f, 10.0f});
    ExpectNearPoint(go->transform()->position(), {edge.x - 0.5f, edge.y + 0.25f, 7.0f});
    EXPECT_GT(edge.x, 1.0f);

    // Moved by an author: the depth comes from its z and the camera's, the offset from where it is.
    go->transform()->SetPosition({1.0f, 2.0f, 5.0f});
    anchor->ZOffset = 1.0f;
    anchor->UpdateAnchor();
    EXPECT_FLOAT_EQ(anchor->dist, 16.0f);
    const engine::Vector3 p = cam->ViewportToWorldPoint({1.0f, 0.5f, 16.0f});
    EXPECT_NEAR(anchor->Anchor.x, 1.0f - p.x, 1e-3f);
    EXPECT_NEAR(anchor->Anchor.y, 2.0f - p.y, 1e-3f);
}

} // namespace
} // namespace Gruvio
