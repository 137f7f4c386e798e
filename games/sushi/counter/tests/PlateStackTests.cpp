// The plate pile: the first three plates sit square on the tray (or half round, whichever is
// nearer), later ones are levelled and turned up to 45 degrees either way; a plate put on during
// another's fall lands that one first; the two lowest plates keep no turn from the rattle; with n
// plates the ride away lasts the clearing curve plus n x 0.01 s and the tray's return the curve.
#include "games/sushi/counter/PlateStack.h"

#include "games/sushi/base/Statics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Maroki {
namespace {

using engine::Quaternion;
using engine::Vector3;
namespace Quat = engine::Quat;

constexpr float kDt = 1.0f / 60.0f;

// A flat box plate 1 wide and 0.1 high.
engine::Ref<engine::Mesh> PlateMesh() {
    // Built on first use and then shared by the plates of all tests.
    static engine::Ref<engine::Mesh> mesh = [] {
        auto m = engine::MakeRef<engine::Mesh>();
        std::vector<Vector3> v;
        // The bits of i choose the corner: bit 0 the side in x, bit 1 in y, bit 2 in z. Corner 5
        // (binary 101) is (0.5, -0.05, 0.5). The triangle indices below depend on this numbering.
        for (int i = 0; i < 8; ++i) v.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.05f : -0.05f, i & 4 ? 0.5f : -0.5f});
        m->SetVertices(v);
        m->SetTriangles({0, 1, 2, 1, 3, 2, 4, 6, 5, 5, 6, 7, 0, 4, 1, 1, 4, 5, 2, 3, 6, 3, 7, 6, 0, 2, 4, 2, 6, 4,
                         1, 5, 3, 3, 5, 7});
        return m;
    }();
    return mesh;
}

class PlateStackTest : public engine::testing::EngineFixture {
protected:
    // Puts the stack's base at y = 1, so a plate resting on height h has its centre at 1 + h +
    // 0.05, half a plate above what lies under it. The position checks below are built on this
    // sum.
    void SetUp() override {
        engine::testing::EngineFixture::SetUp();
        auto go = engine::GameObject::Create("PlateStack");
        go->transform()->SetPosition({2, 1, 0});
        stack = go->AddComponent<PlateStack>();
        auto tray = engine::GameObject::Create("Tray");
        tray->transform()->SetPosition({2, 0.95f, 0});
        // The tray is turned 20 degrees so that a plate squared to the world's axes instead of the
        // tray's would fail the test.
        tray->transform()->SetRotation(Quat::AngleAxis(20.0f, engine::Vec3::up));
        stack->stackTrayTransform = tray->transform();
        stack->stackTrayShadowTransform = engine::GameObject::Create("Shadow")->transform();
        stack->stackEndPos = engine::GameObject::Create("End")->transform();
        stack->stackEndPos->SetPosition({5, 1, 0});
        auto& c = stack->curves;
        c.fallingPlateBounceCurve = engine::AnimationCurve({{0, 0}, {0.2f, 0.1f}, {0.4f, 0}});
        c.fallingPlateBounceRotationCurve = engine::AnimationCurve({{0, 0}, {0.2f, 1}, {0.4f, 0}});
        c.fallingPlateBounceWobbelingStrenght = engine::AnimationCurve({{0, 1}, {0.4f, 0}});
        c.fallingPlateWobbelingStart = engine::AnimationCurve({{0, 1}, {1, 1}});
        c.fallingPlateWobbelingStrenght = engine::AnimationCurve({{0, 1}, {1, 0}});
        c.stackRattleFalloff = engine::AnimationCurve({{0, 1}, {10, 0}});
        c.stackRattleStrenghtCurve = engine::AnimationCurve({{0, 1}, {0.4f, 0}});
        c.stackRattleRotationCurve = engine::AnimationCurve({{0, 0}, {0.4f, 1}});
        c.stackClearingHorizontalMovement = engine::AnimationCurve({{0, 0}, {1, 1}});
        c.stackClearingVerticalMovement = engine::AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}});
        c.stackClearingWobelingStrenght = engine::AnimationCurve({{0, 1}, {1, 0}});
        c.stackClearingStaggering = engine::AnimationCurve({{0, 1}, {1, 1}});
        // A step of zero length runs the set-up without letting time pass, so it has to follow the
        // wiring above.
        stack->Step(0.0f, 0.0f); // its set-up
    }
    void TearDown() override {
        ResetStatics();
        engine::testing::EngineFixture::TearDown();
    }
    engine::Ref<PresentationPlate> Plate(const Quaternion& rotation, float height = 3.0f) {
        auto go = engine::GameObject::Create("Plate");
        go->transform()->SetPositionAndRotation({0, height, 0}, rotation);
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(PlateMesh());
        go->AddComponent<engine::MeshRenderer>();
        return go->AddComponent<PresentationPlate>();
    }
    // Steps until the plate has settled; the frames it took.
    int Settle() {
        // The limit of 1000 frames, about 16.7 s, keeps a plate that never settles from hanging
        // the test. Reaching it raises no failure here; the caller's own checks have to notice.
        int frames = 0;
        while (stack->IsAddingPlate() && frames < 1000) {
            stack->Step(kDt, frames * kDt);
            ++frames;
        }
        return frames;
    }
    engine::Ref<PlateStack> stack;
};

TEST_F(PlateStackTest, ThreePlatesSitSquareThenLaterOnesAreLevelledAndTurnedUpTo45) {
    const Quaternion tray = stack->stackTrayTransform->rotation();
    // Yaws are measured from the tray, and the nearer of 0 and 180 is expected: 190 is 10 from 180
    // but 170 from 0, while -60 is 60 from 0 and 120 from 180.
    const struct {
        float arrivalYaw;
        float expectedYawFromTray;
    } square[] = {{30.0f, 0.0f}, {190.0f, 180.0f}, {-60.0f, 0.0f}};
    for (const auto& c : square) {
        // Adding the tray's own 20 degrees turns the yaw from the tray into a world yaw.
        auto plate = Plate(Quat::AngleAxis(c.arrivalYaw + 20.0f, engine::Vec3::up));
        stack->AddPlateToStack(plate, {});
        Settle();
        EXPECT_LT(Quat::Angle(plate->rotationInPlateStack,
                              Quat::AngleAxis(c.expectedYawFromTray, engine::Vec3::up) * tray),
                  0.5f)
            << "arriving at " << c.arrivalYaw << " from the tray";
    }
    // Three plates of 0.1 each.
    EXPECT_NEAR(stack->GetCurrentHeight(), 0.3f, 1e-4f);
    bool someTurned = false;
    // Fourteen more plates make 17, or a height of 1.7. Sixteen would reach only 1.6 and stay
    // below the full mark of 1.67.
    for (int i = 0; i < 14; ++i) {
        const Quaternion tilted = Quat::AngleAxis(25.0f, engine::Vec3::right) * Quat::AngleAxis(70.0f, engine::Vec3::up);
        auto plate = Plate(tilted);
        stack->AddPlateToStack(plate, {});
        Settle();
        const Vector3 up = plate->rotationInPlateStack * engine::Vec3::up;
        EXPECT_GT(up.y, 0.999f) << "levelled upright";
        // The shortest rotation that brings the plate's up axis upright removes the tilt and adds
        // no turn of its own. What still separates the stored rotation from this one is the random
        // turn.
        const Quaternion levelled = Quat::FromToRotation(tilted * engine::Vec3::up, engine::Vec3::up) * tilted;
        const float turn = Quat::Angle(plate->rotationInPlateStack, levelled);
        EXPECT_LE(turn, 45.5f) << "a random turn of at most 45 degrees";
        // A single random turn may be close to zero, so it is enough that one of the fourteen
        // exceeds a degree.
        someTurned = someTurned || turn > 1.0f;
    }
    EXPECT_TRUE(someTurned);
    EXPECT_NEAR(stack->GetCurrentHeight(), 1.7f, 1e-3f);
    EXPECT_TRUE(stack->IsStackFull()) << "1.7 of 1.67";
    EXPECT_GT(stack->GetCurrentNormalizedHeight(), 1.0f);
}

TEST_F(PlateStackTest, APlatePutOnDuringAnothersFallLandsThatOneAtItsTarget) {
    auto first = Plate(Quat::identity, 5.0f);
    stack->AddPlateToStack(first, {});
    // Three frames are only 0.05 s, too short for a fall from height 5; the assertion below makes
    // sure of it.
    for (int i = 0; i < 3; ++i) stack->Step(kDt, i * kDt);
    ASSERT_GT(first->transform()->position().y, 1.5f) << "still falling";
    auto second = Plate(Quat::identity, 5.0f);
    stack->AddPlateToStack(second, {});
    // No step has run since the second plate was added, so AddPlateToStack itself must have
    // finished the first one's fall.
    EXPECT_NEAR(first->transform()->position().y, first->heightInPlateStack, 1e-4f);
    EXPECT_NEAR(first->transform()->position().y, 1.0f + 0.05f, 1e-4f) << "on the empty stack's height";
    Settle();
    EXPECT_NEAR(second->transform()->position().y, 1.0f + 0.1f + 0.05f, 1e-4f) << "on top of the first";
}

TEST_F(PlateStackTest, TheTwoLowestPlatesKeepNoTurnFromTheRattle) {
    std::vector<engine::Ref<PresentationPlate>> plates;
    for (int i = 0; i < 4; ++i) {
        plates.push_back(Plate(Quat::identity));
        stack->AddPlateToStack(plates.back(), {});
        Settle();
    }
    // Copies taken before the fifth plate lands, since its rattle is what may change the stored
    // rotations. Plate 2 is the lowest one expected to keep a turn.
    const Quaternion before[] = {plates[0]->rotationInPlateStack, plates[1]->rotationInPlateStack,
                                 plates[2]->rotationInPlateStack};
    stack->AddPlateToStack(Plate(Quat::identity), {});
    Settle();
    EXPECT_LT(Quat::Angle(plates[0]->rotationInPlateStack, before[0]), 1e-3f);
    EXPECT_LT(Quat::Angle(plates[1]->rotationInPlateStack, before[1]), 1e-3f);
    EXPECT_GT(Quat::Angle(plates[2]->rotationInPlateStack, before[2]), 1.0f) << "higher plates keep the turn";
}

TEST_F(PlateStackTest, ClearingLastsTheCurvePlusAHundredthPerPlateAndTheTrayComesBack) {
    stack->ClearStack();
    EXPECT_FALSE(stack->IsClearing()) << "an empty stack starts no clearing";
    for (int n : {1, 5}) {
        SCOPED_TRACE(n);
        // Weak references watch the plates without keeping them alive; strong ones would make the
        // final check fail even after a correct clearing.
        std::vector<engine::WeakRef<engine::GameObject>> objects;
        for (int i = 0; i < n; ++i) {
            auto plate = Plate(Quat::identity);
            objects.emplace_back(plate->gameObject());
            stack->AddPlateToStack(plate, {});
            Settle();
        }
        // Half of the 0.01 s that each plate adds, so even one plate's share is two steps long and
        // exceeds the tolerance of about one step. Five plates add 0.05 s, or ten steps.
        const float step = 0.005f;
        stack->ClearStack();
        float t = 0.0f;
        while (stack->IsClearing() && t < 10.0f) {
            stack->Step(step, t);
            t += step;
        }
        EXPECT_NEAR(t, stack->clearingDuration() + n * 0.01f, step + 1e-4f);
        EXPECT_TRUE(stack->plates().empty());
        // The tray's return begins in the same step that ends the clearing, with no idle step
        // between them.
        EXPECT_TRUE(stack->IsTrayReturning());
        float r = 0.0f;
        while (stack->IsTrayReturning() && r < 10.0f) {
            stack->Step(step, t + r);
            r += step;
        }
        // The return has no share per plate: it takes the same time after five plates as after
        // one.
        EXPECT_NEAR(r, stack->clearingDuration(), step + 1e-4f);
        // The same x as in SetUp, so the second round with five plates starts from the same place
        // as the first.
        EXPECT_NEAR(stack->stackTrayTransform->position().x, 2.0f, 0.02f) << "the tray back at its place";
        Frames(1); // the destroyed plates go at the frame's end
        for (auto& o : objects) EXPECT_FALSE(o.Lock()) << "the plates are destroyed";
    }
}

} // namespace
} // namespace Maroki
