// The culling camera over a real camera: boxes inside, beside and behind its view; faces turned
// toward it, away and at right angles; and the view stored once a frame, so that a camera moved
// within a frame is tested where it stood at the frame's first test until the next frame.
#include "games/nature/base/CullableCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Feldra::Runtime::Nature {
namespace {

class CullingCamera : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto go = engine::GameObject::Create("Camera");
        go->transform()->SetPosition({0, 0, 0}); // looking along +z
        camera = go->AddComponent<engine::Camera>();
        camera->SetFieldOfView(60);
        camera->SetNearClipPlane(0.3f);
        camera->SetFarClipPlane(100);
        cull = go->AddComponent<CullableCamera>();
        Frames(1);
    }
    engine::Ref<engine::Camera> camera;
    engine::Ref<CullableCamera> cull;
};

TEST_F(CullingCamera, BoxesInsideTheViewPassAndThoseBesideOrBehindItDoNot) {
    struct Case {
        const char* name;
        engine::Vector3 centre;
        bool seen;
    };
    const Case cases[] = {
        {"ahead", {0, 0, 10}, true},
        {"ahead, past the far plane", {0, 0, 120}, false},
        {"behind", {0, 0, -10}, false},
        {"far to the side", {50, 0, 10}, false},
        {"reaching in from the side", {7, 0, 10}, true},
        {"above the view", {0, 40, 10}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(cull->CullTestBounds(engine::Bounds(c.centre, {2, 2, 2})), c.seen) << c.name;
    EXPECT_TRUE(cull->CullTestBounds(engine::Vector3(0, 0, 10), engine::Vector3(1, 1, 1)));
    EXPECT_EQ(cull->Position, engine::Vector3(0, 0, 0));
    EXPECT_NEAR(cull->forward.z, 1, 1e-5f);
}

TEST_F(CullingCamera, AFaceTurnedTowardTheCameraPassesAndOneAtRightAnglesDoesNot) {
    struct Case {
        engine::Vector3 normal;
        bool facing;
    };
    const Case cases[] = {
        {{0, 0, -1}, true}, {{0, 0, 1}, false}, {{1, 0, 0}, false}, {{0, 1, 0}, false}, {{0.2f, 0, -0.9f}, true}};
    for (const Case& c : cases)
        EXPECT_EQ(cull->CullTestPlane(c.normal), c.facing) << c.normal.x << " " << c.normal.y << " " << c.normal.z;
}

TEST_F(CullingCamera, TheViewIsStoredOnceAFrameAndFollowsTheCameraTheNextFrame) {
    const engine::Bounds ahead({0, 0, 10}, {2, 2, 2});
    ASSERT_TRUE(cull->CullTestBounds(ahead));
    // Turned round within the frame: the frame's tests keep the view they started with.
    camera->transform()->SetEulerAngles({0, 180, 0});
    EXPECT_TRUE(cull->CullTestBounds(ahead));
    EXPECT_TRUE(cull->CullTestPlane({0, 0, -1}));
    Frames(1);
    EXPECT_FALSE(cull->CullTestBounds(ahead));
    EXPECT_FALSE(cull->CullTestPlane({0, 0, -1}));
    EXPECT_TRUE(cull->CullTestPlane({0, 0, 1}));
    // Refresh takes the view at once.
    camera->transform()->SetEulerAngles({0, 0, 0});
    cull->Refresh();
    EXPECT_TRUE(cull->CullTestBounds(ahead));
}

TEST_F(CullingCamera, WithoutACameraEveryBoxIsSeen) {
    auto bare = engine::GameObject::Create("No camera")->AddComponent<CullableCamera>();
    EXPECT_TRUE(bare->CullTestBounds(engine::Bounds({0, 0, -500}, {1, 1, 1})));
    EXPECT_TRUE(bare->CullTestPlane({0, 0, -1})) << "it still faces along its own forward axis";
}

} // namespace
} // namespace Feldra::Runtime::Nature
