// The "Physics" developer page: a crate resting on a floor told as two colliders, one body and a
// touching pair with its contacts; the rays cast told with what they hit; and the outlines drawn
// over the main camera's picture only while the switch is on.
#include "UIRenderFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsDebug.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/DeveloperGui.h"
#include "engine/ui/DeveloperPages.h"
#include "engine/ui/PhysicsDeveloperPage.h"

#include <gtest/gtest.h>

using namespace engine;
using ShotImage = engine::testing::Image;

namespace {

class PhysicsDeveloperPageTest : public engine::testing::UIRenderFixture {
protected:
    static bool Says(const std::string& line) {
        return PhysicsDeveloperPage::Summary().find(line) != std::string::npos;
    }
    // A collider with no renderer, so the box adds nothing to the camera's picture. What the
    // overlay test sees change is the outlines alone.
    static Ref<BoxCollider> Box(const char* name, Vector3 position, Vector3 size) {
        auto go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        auto box = go->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }
};

TEST_F(PhysicsDeveloperPageTest, TheWorldsCollidersContactsAndRaysAreToldAndOutlinedOnlyWhenAsked) {
    OpenWindow(160, 120);
    PhysicsDeveloperPage::Install();
    // A second Install must not list the page again.
    PhysicsDeveloperPage::Install();
    int listed = 0;
    for (const auto& page : DeveloperPages::pages()) listed += page.name == PhysicsDeveloperPage::kPageName;
    EXPECT_EQ(listed, 1);
    EXPECT_TRUE(Says("colliders 0, bodies 0\ntouching pairs 0, contact points 0")) << "an empty world, not made";

    auto cameraObject = GameObject::Create("Camera");
    // The tag marks it as the main camera, the one the overlay is attached to.
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 2, -6});
    cameraObject->transform()->LookAt({0, 0.5f, 0});
    auto camera = cameraObject->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0, 0, 0, 1));
    // The floor's top is at y = 0 and it reaches from -3 to 3 in x and z. The crate's underside
    // starts at 0.1, so it drops a little and comes to rest within the 0.6 seconds simulated.
    Box("Floor", {0, -0.5f, 0}, {6, 1, 6});
    auto crate = Box("Crate", {0, 0.6f, 0}, {1, 1, 1});
    crate->gameObject()->AddComponent<Rigidbody>();
    Frames(30, 0.02);
    EXPECT_TRUE(Says("colliders 2, bodies 1\ntouching pairs 1, contact points ")) << PhysicsDeveloperPage::Summary();
    // Read while the crate rests on the floor, so there must be contact points to draw later.
    EXPECT_FALSE(PhysicsDebug::contactPoints().empty());

    struct Ray3 {
        Vector3 from, direction;
        const char* says;
    };
    // Starts the counts at zero, since the lines below give exact totals.
    PhysicsDebug::ClearRecordedRays();
    // The totals add up, so the order matters. The first ray meets the crate's top, whose height
    // is left out as it depends on how the crate settled. The second points up. The third, at x =
    // 3.5, passes the floor's edge at 3. The fourth, at 2.5, misses the crate, which ends near
    // 0.5, and meets the floor at height 0.
    const Ray3 rays[] = {
        {{0, 5, 0}, {0, -1, 0}, "rays 1 cast, last 1: 1 hit\nlast ray hit at 0.00, "},
        {{0, 5, 0}, {0, 1, 0}, "rays 2 cast, last 2: 1 hit\nlast ray hit nothing"},
        {{3.5f, 5, 0}, {0, -1, 0}, "rays 3 cast, last 3: 1 hit\nlast ray hit nothing"},
        {{2.5f, 5, 0}, {0, -1, 0}, "rays 4 cast, last 4: 2 hit\nlast ray hit at 2.50, 0.00, 0.00"},
    };
    for (const Ray3& r : rays) {
        SCOPED_TRACE(r.says);
        RaycastHit hit;
        Physics::Raycast(r.from, r.direction, hit, 20.0f);
        EXPECT_TRUE(Says(r.says)) << PhysicsDeveloperPage::Summary();
    }
    // These rays point upward and hit nothing. As many are cast as the record holds, so they push
    // out the four above: 4 + 16 = 20 cast, and the two hits are no longer among the last 16.
    for (int i = 0; i < PhysicsDebug::kRecordedRays; ++i) Physics::Raycast(Ray({0, 5, 0}, {0, 1, 0}), 1.0f);
    EXPECT_EQ(PhysicsDebug::recentRays().size(), static_cast<size_t>(PhysicsDebug::kRecordedRays));
    EXPECT_TRUE(Says("rays 20 cast, last 16: 0 hit")) << "only the last ones are kept";

    // The outlines: a component on the main camera while on, gone with the switch.
    const size_t plain = cameraObject->components().size();
    const ShotImage without = CaptureFrame();
    PhysicsDeveloperPage::SetDrawOverlay(true);
    EXPECT_TRUE(PhysicsDeveloperPage::drawsOverlay());
    const ShotImage with = CaptureFrame();
    EXPECT_EQ(cameraObject->components().size(), plain + 1);
    // Compared with a frame of plain black background, so even thin outlines raise the mean
    // difference above the bound.
    EXPECT_GT(engine::testing::Compare(with, without).meanDifference, 0.2) << "the boxes and contacts drawn over";
    PhysicsDeveloperPage::SetDrawOverlay(false);
    const ShotImage after = CaptureFrame();
    EXPECT_EQ(cameraObject->components().size(), plain);
    // With the switch off again the picture must return to the first one, not merely lose the
    // component.
    EXPECT_LE(engine::testing::Compare(after, without).meanDifference, 0.01);
}

} // namespace
