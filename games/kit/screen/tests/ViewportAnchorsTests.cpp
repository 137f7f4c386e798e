// The shared viewport anchors under the two games' rules, on real cameras: where the 3-D anchor
// puts a turned object, and which anchor follows a window resized through the screen-size handler.
#include "games/kit/screen/ScreenSizeHandler.h"
#include "games/kit/screen/ViewportAnchors.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace GamesKit {
namespace {

class SharedAnchors : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto go = engine::GameObject::Create("Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera = go->AddComponent<engine::Camera>();
        handler = engine::GameObject::Create("ScreenSize")->AddComponent<ScreenSizeHandler>();
    }
    void TearDown() override {
        engine::Screen::SetResolution(width, height, false);
        EngineFixture::TearDown();
    }

    // An object turned a quarter about y (its right looks along -z), anchored right-centre at
    // depth 10 with the offset (-0.5, 0.25).
    engine::Ref<ViewportAnchor3D> MakeAnchor(const ViewportAnchor3D::Policy& policy) {
        auto go = engine::GameObject::Create("anchored");
        go->SetActive(false);
        go->transform()->SetPosition({0.0f, 0.0f, 7.0f});
        go->transform()->SetRotation(engine::Quat::Euler(0.0f, 90.0f, 0.0f));
        auto a = go->AddComponent<ViewportAnchor3D>();
        a->policy = policy;
        a->XAnchor = ViewportAnchor::Right;
        a->YAnchor = ViewportAnchor::Middle;
        a->dist = 10.0f;
        a->Anchor = {-0.5f, 0.25f};
        go->SetActive(true);
        Frames(1);
        return a;
    }

    engine::Ref<engine::Camera> camera;
    engine::Ref<ScreenSizeHandler> handler;
    const int width = engine::Screen::width(), height = engine::Screen::height();
};

void ExpectNearAnchorPoint(const engine::Vector3& got, const engine::Vector3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.z, want.z, 1e-3f);
}

TEST_F(SharedAnchors, TheThreeDimensionalAnchorPlacesAndFollowsTheScreenByEachGamesRules) {
    struct Case {
        const char* game;
        ViewportAnchor3D::Policy policy;
    };
    for (const Case& c :
         {Case{"lab", ViewportAnchor3D::Policy::Lab()}, Case{"restaurant", ViewportAnchor3D::Policy::Restaurant()}}) {
        SCOPED_TRACE(c.game);
        engine::Screen::SetResolution(width, height, false);
        Frames(1);
        auto a = MakeAnchor(c.policy);
        auto where = [&] {
            const engine::Vector3 p = camera->ViewportToWorldPoint({1.0f, 0.5f, 10.0f});
            // Lab: the offset in world x and y, its own z kept; restaurant: along its right (-z)
            // and the camera's up, at the anchor's depth.
            return c.policy.offsetAlongAxes ? engine::Vector3{p.x, p.y + 0.25f, p.z + 0.5f}
                                            : engine::Vector3{p.x - 0.5f, p.y + 0.25f, 7.0f};
        };
        EXPECT_EQ(a->ViewportCamera.get(), camera.get());
        ExpectNearAnchorPoint(a->transform()->position(), where());
        const engine::Vector3 before = a->transform()->position();

        // The window turns square: only the restaurant's anchor moves to the new edge.
        engine::Screen::SetResolution(height, height, false);
        Frames(2);
        EXPECT_EQ(a->Subscribed(), c.policy.followScreenChanges);
        if (c.policy.followScreenChanges) {
            ExpectNearAnchorPoint(a->transform()->position(), where());
            EXPECT_LT(a->transform()->position().x, before.x);
        } else {
            ExpectNearAnchorPoint(a->transform()->position(), before);
        }
        const size_t listening = ScreenSizeHandler::onAspectRatioChange().Count();
        engine::Object::DestroyImmediate(a->gameObject());
        EXPECT_EQ(ScreenSizeHandler::onAspectRatioChange().Count(),
                  listening - (c.policy.followScreenChanges ? 1u : 0u))
            << "a destroyed anchor stops listening";
    }
}

TEST_F(SharedAnchors, TheScreenSizeHandlerRaisesOnlyForAChangeSomeoneListensFor) {
    int raised = 0;
    engine::Action count([&] { ++raised; });
    engine::Screen::SetResolution(640, 480, false);
    Frames(1);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(ScreenSizeHandler::previousWidth(), width) << "nobody listened: the stored size stays old";
    ScreenSizeHandler::onAspectRatioChange().Add(count);
    Frames(1);
    EXPECT_EQ(raised, 1) << "the first frame after subscribing sees the change made in between";
    EXPECT_NEAR(ScreenSizeHandler::aspectRatio(), 640.0f / 480.0f, 1e-5f);
    Frames(3);
    EXPECT_EQ(raised, 1);
    engine::Screen::SetResolution(480, 640, false);
    Frames(1);
    EXPECT_EQ(raised, 2);
    ScreenSizeHandler::onAspectRatioChange().Remove(count);
}

} // namespace
} // namespace GamesKit
