// The set pieces on real objects, stepped frame by frame: the wall's widening and its delayed way
// back, the door reversed half-way and shut without a sound, the rotator that stops on its starting
// heading, the scrolling offset's wrap, the pulse's values, and a gust along its line.
#include "games/sushi/stations/Decorations.h"

#include "framework/presentation/tests/RenderTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/TrailRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace Maroki {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// Builds the set pieces on fresh objects, gives them simple settings, steps frames and compares
// the poses, offsets and flags with values worked out by hand. Linear curves and ranges with equal
// ends keep those values predictable. The frame counts rest on a default step of about a sixtieth
// of a second, so 70 frames outlast a one-second move. Quad and Yaw serve the tests that need a
// textured renderer or a heading in degrees.
class DecorationsTest : public pipkin_test::RenderTest {
protected:
    static Ref<engine::MeshRenderer> Quad(const std::string& name) {
        auto quad = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Quad);
        quad->SetName(name);
        auto renderer = quad->GetComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Texture")));
        return renderer;
    }
    // Turns the forward axis by the rotation and measures its heading from +z towards +x. atan2
    // gives -180 to 180, so a negative result moves up by a full turn: -90 becomes 270.
    static float Yaw(const engine::Quaternion& q) {
        const Vector3 f = q * Vector3(0.0f, 0.0f, 1.0f);
        float yaw = std::atan2(f.x, f.z) * 180.0f / std::numbers::pi_v<float>;
        return yaw < 0.0f ? yaw + 360.0f : yaw;
    }
};

TEST_F(DecorationsTest, TheWallWidensOnceAndWaitsATenthOfASecondBeforeItNarrows) {
    auto renderer = Quad("Wall");
    auto left = GameObject::Create("Left"), right = GameObject::Create("Right");
    left->transform()->SetParent(renderer->transform(), false);
    right->transform()->SetParent(renderer->transform(), false);
    left->transform()->SetLocalPosition({-2.0f, 0.0f, 0.0f});
    right->transform()->SetLocalPosition({2.0f, 0.0f, 0.0f});
    auto wall = renderer->gameObject()->AddComponent<MagicBackgroundWall>();
    wall->leftJoint = left->transform();
    wall->rightJoint = right->transform();
    wall->wallRenderer = renderer;
    wall->extendCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Frames(1);
    wall->Awake(); // (its joints and renderer were given after it woke)

    wall->ExtendWall(true, true);
    Frames(70);
    EXPECT_FALSE(wall->IsMoving());
    EXPECT_NEAR(left->transform()->localPosition().x, -2.0f + 10.0f, 1e-4f);
    EXPECT_NEAR(right->transform()->localPosition().x, 2.0f - 10.0f, 1e-4f);
    EXPECT_NEAR(wall->TileX(), 1.0f + 10.0f, 1e-4f) << "ten more texture repeats";

    wall->ExtendWall(true, true);
    EXPECT_FALSE(wall->IsMoving()) << "asked again for what it is: nothing";

    wall->ExtendWall(false, true);
    // With the call's own step of about 0.017 s this makes about 0.097 s, just inside the wait; a
    // fifth frame of 0.02 s would end it.
    Frames(4, 0.02); // 0.08 s of the 0.1 s wait (the call's own step took one frame's time)
    EXPECT_NEAR(left->transform()->localPosition().x, 8.0f, 1e-4f) << "still waiting";
    // Another 0.2 s brings the clock to about 0.3 s, well past the wait, so the joint must have
    // left 8.
    Frames(10, 0.02);
    EXPECT_LT(left->transform()->localPosition().x, 8.0f) << "on its way back";
    Frames(70);
    EXPECT_NEAR(left->transform()->localPosition().x, -2.0f, 1e-4f);
    EXPECT_NEAR(right->transform()->localPosition().x, 2.0f, 1e-4f);
    EXPECT_NEAR(wall->TileX(), 1.0f, 1e-4f);
}

TEST_F(DecorationsTest, ADoorReversedHalfWaySwingsBackFromWhereItStandsAndAQuietCloseIsAtOnce) {
    auto frame = GameObject::Create("Frame");
    auto leaf = GameObject::Create("Leaf");
    leaf->transform()->SetParent(frame->transform(), false);
    auto door = frame->AddComponent<BackgroundDoor>();
    door->door = leaf->transform();
    door->openAngle = 90.0f;
    door->openCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    door->openDuration = 1.0f;
    door->closeCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    door->closeDuration = 1.0f;
    std::vector<bool> sounds;
    door->playDoorSound = [&](bool open) { sounds.push_back(open); };
    Frames(1);

    door->OpenCloseDoor(true, true);
    Frames(30); // half open
    const float halfWay = engine::Quat::ToEuler(leaf->transform()->localRotation()).y;
    EXPECT_GT(halfWay, 20.0f);
    door->OpenCloseDoor(false, true);
    // No frame has passed since the reversal, so the close sound must come from the call itself.
    EXPECT_EQ(sounds, (std::vector<bool>{true, false})) << "the open sound, then the close sound";
    EXPECT_TRUE(door->IsDoorInMotion());
    // The first steps blend from where it stands (half open) towards the close curve's pose.
    const float afterFirstStep = engine::Quat::ToEuler(leaf->transform()->localRotation()).y;
    // A jump to the close curve's first pose would put the leaf at 90 degrees, some 45 away and
    // far outside this tolerance.
    EXPECT_NEAR(afterFirstStep, halfWay, 6.0f) << "no jump back to fully open";
    Frames(70);
    EXPECT_FALSE(door->IsDoorInMotion());
    EXPECT_NEAR(door->GetDoorOpenAmount(), 0.0f, 1e-4f);

    door->OpenCloseDoor(true, false);
    EXPECT_NEAR(door->GetDoorOpenAmount(), 1.0f, 1e-6f);
    door->OpenCloseDoor(false, false);
    EXPECT_EQ(sounds.size(), 2u) << "moves without animation make no sound";
    EXPECT_NEAR(door->GetDoorOpenAmount(), 0.0f, 1e-6f);
    EXPECT_LT(engine::Quat::Angle(leaf->transform()->localRotation(), engine::Quat::identity), 0.01f);
}

TEST_F(DecorationsTest, ARotatorAskedToFinishStopsOnItsStartingHeadingOnlyWhenItCrossesIt) {
    auto go = GameObject::Create("Rotator");
    auto turn = go->AddComponent<RotateObjects>();
    Frames(1);   // starts at heading 0 and turns 90 degrees a second
    // About 160 degrees are left after this, some 107 frames of 1.5 degrees each, which is why
    // more than 100 are expected below.
    Frames(133); // 200 degrees on
    turn->FinishRotation();
    float last = 0.0f;
    int frames = 0;
    while (turn->enabled() && frames < 600) {
        // Read before the step, so that after the loop it holds the heading one frame before the
        // stop.
        last = Yaw(go->transform()->rotation());
        Frames(1);
        ++frames;
    }
    EXPECT_FALSE(turn->enabled()) << "it switched itself off";
    EXPECT_GT(frames, 100) << "it kept turning the 160 degrees left to its starting heading";
    // The distance is taken round the circle: a heading of 359 is 1 away from 0, not 359. One
    // frame turns 1.5 degrees, so the last reading must lie within 2.
    EXPECT_LT(std::min(last, 360.0f - last), 2.0f) << "the frame before, it stood just short of it";
    EXPECT_LT(engine::Quat::Angle(go->transform()->rotation(), engine::Quat::identity), 0.01f)
        << "on its starting heading";
}

TEST_F(DecorationsTest, TheScrollingOffsetWrapsWithinOneAndThePulseSwingsAboutItsMiddle) {
    struct WrapCase {
        float in, out;
    } wraps[] = {{0.5f, 0.5f}, {1.0f, 1.0f}, {1.01f, 0.01f}, {-1.01f, -0.01f}, {-0.5f, -0.5f}, {-1.0f, -1.0f}};
    // Exactly 1 and -1 stay as they are; values beyond them lose a whole unit and keep their sign,
    // so -1.01 becomes -0.01.
    for (const auto& c : wraps) EXPECT_NEAR(ScrollTexture::Wrap(c.in), c.out, 1e-5f) << c.in;

    auto renderer = Quad("Banner");
    auto scroll = renderer->gameObject()->AddComponent<ScrollTexture>();
    scroll->rend = renderer;
    scroll->scrollSpeed = {0.6f, -0.6f};
    float highest = 0.0f;
    bool dropped = false;
    // 400 frames at 0.6 a second move the offset by about 4, enough for several wraps. Each step
    // is 0.01, so the highest value seen must come within 0.02 of 1.
    for (int i = 0; i < 400; ++i) {
        const float before = scroll->offset().x;
        Frames(1);
        highest = std::max(highest, scroll->offset().x);
        // At a positive speed x can fall only by wrapping, so a single drop proves a wrap.
        dropped = dropped || scroll->offset().x < before;
        ASSERT_LE(std::abs(scroll->offset().x), 1.0f);
        ASSERT_LE(std::abs(scroll->offset().y), 1.0f);
    }
    EXPECT_GT(highest, 0.98f);
    EXPECT_TRUE(dropped) << "it came back by one";
    EXPECT_NEAR(renderer->material()->mainTextureOffset().x, scroll->offset().x, 1e-6f);

    const float pi = std::numbers::pi_v<float>;
    struct PulseCase {
        float phase, value;
    } pulses[] = {{0.0f, 3.0f}, {pi / 2.0f, 4.0f}, {-pi / 2.0f, 2.0f}, {pi, 3.0f}};
    // The range 2 to 4 has its middle at 3 and a half-width of 1, so a quarter turn gives 3 + 1
    // and a quarter turn back gives 3 - 1.
    for (const auto& c : pulses) EXPECT_NEAR(SinUpdateMaterialFloat::ValueAt({2.0f, 4.0f}, c.phase), c.value, 1e-5f);
    auto lone = GameObject::Create("Pulse")->AddComponent<SinUpdateMaterialFloat>();
    Frames(1);
    EXPECT_FALSE(lone->enabled()) << "with no renderer it switches itself off";
}

TEST_F(DecorationsTest, AGustWithoutSpreadRunsOnTheLineToTheMirrorPointWavingByItsHeight) {
    auto go = GameObject::Create("Wind");
    auto trail = go->AddComponent<engine::TrailRenderer>();
    auto wind = go->AddComponent<WindTrail>();
    wind->trail = trail;
    wind->startPos = {4.0f, 1.0f, 0.5f};
    wind->sinSpeed = 6.0f;
    wind->sinMagnitude = 0.3f;
    wind->windDuration = {1.0f, 1.0f};
    wind->windRepeatWaitTime = {0.5f, 0.5f};
    wind->loopInterval = {100.0f, 100.0f};
    Frames(1);
    EXPECT_EQ(wind->endPos(), Vector3(-4.0f, 1.0f, 0.5f));
    float lastX = 5.0f, lowest = 10.0f, highest = -10.0f;
    for (int i = 0; i < 70 && wind->inGust(); ++i) {
        const Vector3 p = go->transform()->position();
        EXPECT_NEAR(p.z, 0.5f, 1e-5f);
        EXPECT_LE(p.x, lastX + 1e-5f) << "towards the mirror point";
        lastX = p.x;
        lowest = std::min(lowest, p.y);
        highest = std::max(highest, p.y);
        Frames(1);
    }
    EXPECT_LT(lastX, -3.0f);
    EXPECT_GE(lowest, 1.0f - 0.3f - 1e-4f);
    EXPECT_LE(highest, 1.0f + 0.3f + 1e-4f);
    EXPECT_GT(highest - lowest, 0.4f) << "it waved";
    // Three frames are about 0.05 s, well inside the half-second pause.
    Frames(3);
    EXPECT_FALSE(wind->inGust());
    EXPECT_EQ(trail->widthMultiplier(), 0.0f) << "the trail vanishes between gusts";
    // Forty more are about 0.67 s: longer than the pause, but too short for the next one-second
    // gust to end as well.
    Frames(40);
    EXPECT_TRUE(wind->inGust()) << "the next gust after the pause";
}

} // namespace
} // namespace Maroki
