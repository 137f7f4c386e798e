// The geometry helpers: a matrix's 2-D use, bounds through a transform, component-wise maths and
// the random forms' ranges, the box a real camera sees, and a shadow kept under a real renderer.
#include "games/sushi/kit/GeometryHelpers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Primitives.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Maroki {
namespace {

using GeometryTest = engine::testing::EngineFixture;

// Compares component by component, so a failure names the axis. The checks are not fatal, and the
// caller's SCOPED_TRACE tells which case failed. Camera results pass a wider eps, as their numbers
// are larger.
void ExpectNearVector(const engine::Vector3& a, const engine::Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(GeometryTest, MatricesAndBoundsCarryPointsAndBoxes) {
    const auto trs = engine::TRS({1, 2, 3}, engine::Quat::Euler(0, 0, 90), {2, 2, 2});
    EXPECT_EQ(Matrix4x4Extensions::Position(trs), (engine::Vector3{1, 2, 3}));
    // Scale comes first, then rotation, then translation: (1, 0) doubles to (2, 0), turns to (0,
    // 2) and moves by (1, 2) to (1, 4).
    const engine::Vector2 p = Matrix4x4Extensions::Multiply2x4(trs, {1, 0});
    EXPECT_NEAR(p.x, 1.0f, 1e-4f) << "x turned onto y and doubled, plus the translation";
    EXPECT_NEAR(p.y, 4.0f, 1e-4f);

    // The expected boxes are axis-aligned again after the transform. In the eighth turn the centre
    // (0, 1) goes to (-0.7071, 0.7071), and both half sizes become 0.7071 * (1 + 2) = 2.1213,
    // while z keeps its 3.
    struct Case {
        const char* name;
        engine::Matrix4x4 m;
        engine::Vector3 centre, extents;
    } cases[] = {
        {"the identity", engine::Matrix4x4(1.0f), {0, 1, 0}, {1, 2, 3}},
        {"a quarter turn about z swaps x and y",
         engine::TRS({0, 0, 0}, engine::Quat::Euler(0, 0, 90), {1, 1, 1}),
         {-1, 0, 0},
         {2, 1, 3}},
        {"an eighth turn grows the box to hold itself",
         engine::TRS({0, 0, 0}, engine::Quat::Euler(0, 0, 45), {1, 1, 1}),
         {-0.7071f, 0.7071f, 0},
         {2.1213f, 2.1213f, 3}},
        {"moved and halved",
         engine::TRS({5, 0, 0}, engine::Quat::identity, {0.5f, 0.5f, 0.5f}),
         {5, 0.5f, 0},
         {0.5f, 1, 1.5f}},
    };
    // The box is off the origin and has three different half sizes, so a centre that is not
    // rotated or a pair of swapped axes shows in the result.
    engine::Bounds local;
    local.center = {0, 1, 0};
    local.extents = {1, 2, 3};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Bounds b = BoundsExtensions::TransformBounds(local, c.m);
        ExpectNearVector(b.center, c.centre);
        ExpectNearVector(b.extents, c.extents);
    }
}

TEST_F(GeometryTest, ComponentWiseMathsAndRandomFormsStayInTheirRanges) {
    ExpectNearVector(VectorMaths::MemberWiseClamp({-2, 0.5f, 9}, 0, 1), {0, 0.5f, 1});
    ExpectNearVector(VectorMaths::MemberWiseLerp({0, 0, 0}, {10, 10, 10}, 1.5f), {15, 15, 15}); // not clamped
    // Here each component has its own factor, and factors below 0 are followed as well: 10 * -1
    // gives -10.
    ExpectNearVector(VectorMaths::MemberWiseLerp({0, 0, 0}, {10, 10, 10}, engine::Vector3{0, 0.5f, -1}), {0, 5, -10});
    ExpectNearVector(VectorMaths::MemberWiseDivision(engine::Vector3{1, 4, 9}, engine::Vector3{1, 2, 3}), {1, 2, 3});

    // A fixed seed makes the 200 rounds draw the same numbers on every run, so a failure can be
    // repeated.
    engine::Random::InitState(7);
    engine::Bounds box;
    box.center = {10, 0, -5};
    box.extents = {1, 2, 3};
    for (int i = 0; i < 200; ++i) {
        // With a padding of 0.5 each component lies between half its limit and the whole limit and
        // keeps the limit's sign: 4 gives 2 to 4, and -4 gives -4 to -2.
        const engine::Vector3 padded = RandomForms::RandomPaddedRange({4, -4, 2}, 0.5f);
        EXPECT_TRUE(padded.x >= 2 && padded.x <= 4 && padded.y <= -2 && padded.y >= -4 && padded.z >= 1);
        const engine::Vector3 zeroed = RandomForms::Random0Range({1, 2, 3});
        EXPECT_TRUE(zeroed.x >= 0 && zeroed.x <= 1 && zeroed.y >= 0 && zeroed.y <= 2 && zeroed.z <= 3);
        // The negative inner radius counts by its size, so lengths run from 2 to 3. A length of
        // exactly zero is accepted too, and the small margin covers float rounding.
        const float donut = glm::length(RandomForms::RandomDonut(-2, 3));
        EXPECT_TRUE(donut == 0.0f || (donut >= 2.0f - 1e-4f && donut <= 3.0f + 1e-4f)) << donut;
        const engine::Color c = RandomForms::RandomColor();
        EXPECT_TRUE(c.r >= 0 && c.r <= 1 && c.b <= 1 && c.a == 1.0f);
        EXPECT_TRUE(box.Contains(RandomForms::RandomPosWitin(box)));
    }
}

TEST_F(GeometryTest, TheFrustrumBoxSpansTheNearLowerLeftAndTheFarUpperRight) {
    // The aspect is taken from the current screen, so the expected widths hold at any window size.
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    auto go = engine::GameObject::Create("Camera");
    go->transform()->SetPosition({0, 0, 10});
    auto camera = go->AddComponent<engine::Camera>();
    // Near 1 and far 21 give a half depth of 10 and a middle 11 away from the camera; both numbers
    // return in the checks below.
    camera->SetNearClipPlane(1.0f);
    camera->SetFarClipPlane(21.0f);

    camera->SetOrthographic(true);
    camera->SetOrthographicSize(3.0f);
    engine::Bounds b = GetFrustrumBounds(*camera);
    ExpectNearVector(b.extents, {3.0f * aspect, 3.0f, 10.0f}, 1e-3f);
    EXPECT_NEAR(b.center.x, 0.0f, 1e-3f);
    // The camera stands at z = 10, so the centre is at 21 or at -1 depending on which way it looks
    // along z. The absolute value accepts either.
    EXPECT_NEAR(std::abs(b.center.z - 10.0f), 11.0f, 1e-3f) << "halfway between near and far";

    camera->SetOrthographic(false);
    camera->SetFieldOfView(90.0f); // tan(45) = 1: the half height at a depth is the depth
    b = GetFrustrumBounds(*camera);
    // The box runs from the near plane's bottom, y = -1, to the far plane's top, y = 21. That
    // makes a half height of 11 and a centre at y = 10, not on the camera's axis as in the
    // orthographic case.
    EXPECT_NEAR(b.extents.y, (21.0f + 1.0f) * 0.5f, 1e-2f);
    EXPECT_NEAR(b.extents.x, (21.0f + 1.0f) * 0.5f * aspect, 1e-2f);
    EXPECT_NEAR(b.center.y, (21.0f - 1.0f) * 0.5f, 1e-2f);
    EXPECT_NEAR(b.extents.z, 10.0f, 1e-3f);
    engine::Object::Destroy(go);
}

TEST_F(GeometryTest, AShadowStaysUnderItsTargetAndFollowsItsSize) {
    // A quad laid flat: it spans x and z, as a food seen from above does.
    auto target = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Quad);
    target->transform()->SetPosition({0, 3, 0});
    target->transform()->SetRotation(engine::Quat::Euler(90, 0, 0));
    auto shadowObject = engine::GameObject::Create("Shadow");
    // The shadow's own height of -1 differs from the target's 3, so the test can tell that y is
    // kept and not copied.
    shadowObject->transform()->SetPosition({0, -1, 0});
    shadowObject->transform()->SetLocalScale({1, 1, 1});
    auto shadow = shadowObject->AddComponent<SimpleShadow>();
    shadow->target = target->transform();
    // The shadow starts while both objects have scale 1, so the scales expected later equal the
    // target's own factors.
    Frames(2);

    target->transform()->SetPosition({4, 5, -2});
    target->transform()->SetLocalScale({2, 0.5f, 1});
    Frames(1);
    // Only x and z follow the target. The quad's local y lies along world z after the turn, so its
    // scale (2, 0.5, 1) becomes 2 in x and 0.5 in z, and the shadow's y scale stays 1.
    ExpectNearVector(shadowObject->transform()->position(), {4, -1, -2});
    ExpectNearVector(shadowObject->transform()->localScale(), {2, 1, 0.5f});

    // A target shrunk to nothing must give a scale of zero, not NaN or infinity, which would spoil
    // the shadow's transform.
    target->transform()->SetLocalScale({0, 0, 1});
    Frames(1);
    const engine::Vector3 flat = shadowObject->transform()->localScale();
    EXPECT_TRUE(std::isfinite(flat.x) && std::isfinite(flat.z));
    ExpectNearVector(flat, {0, 1, 0});
    engine::Object::Destroy(shadowObject);
    engine::Object::Destroy(target);
}

} // namespace
} // namespace Maroki
