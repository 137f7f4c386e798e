// The look-at solver on a real bone and the plant's look-at part: the cone holds the bone at its
// clamp angle however far behind the target is, a target at the bone itself looks along +z, an
// inert solver never moves, translate mode keeps within its radius and off the axes it may not
// use; a request with an auto-stop ends on time and fades back without lingering, a missing
// collider or transform stops at once, and a plain stop lingers on the last point.
#include "games/plant_lab/character/CharacterLookAt.h"
#include "games/plant_lab/character/LookAtTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace Gruvio {
namespace {

float LookAtAngleBetween(const engine::Quaternion& a, const engine::Quaternion& b) {
    const float dot = std::fabs(glm::dot(a, b));
    return dot > 0.999999f ? 0.0f : 2.0f * std::acos(std::min(dot, 1.0f)) * engine::Mathf::Rad2Deg;
}

class LookAtTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        parent = engine::GameObject::Create("stalk");
        bone = engine::GameObject::Create("head_jnt_anim");
        bone->transform()->SetParent(parent->transform(), false);
        bone->transform()->SetLocalPosition({0, 1, 0});
    }
    // Steps the solver n frames of 1/60 s toward the target at full weight.
    bool Steps(LookAtTransform& solver, const engine::Vector3& target, int n, float weight = 1.0f) {
        bool settled = false;
        for (int i = 0; i < n; ++i) {
            Frames(1);
            settled = solver.LookAt(target, weight, 1.0f);
        }
        return settled;
    }
    engine::Ref<engine::GameObject> parent, bone;
};

TEST_F(LookAtTest, TheSolverTurnsInsideItsConeAndTranslatesWithinItsRadius) {
    const struct {
        const char* name;
        LookAtTransform::Mode mode;
        float clampAngle, lerpSpeed, radius;
        engine::Vector3 axes, target;
        float restAngle; // the turn away from rest at the end (rotate mode)
    } cases[] = {
        {"behind, held at the cone", LookAtTransform::Mode::Rotate, 30, 2, 1, {1, 1, 1}, {0, 1, -5}, 30},
        {"to the side, inside the cone", LookAtTransform::Mode::Rotate, 60, 2, 1, {1, 1, 1}, {5, 1, 5}, 45},
        {"at the bone itself: along +z", LookAtTransform::Mode::Rotate, 30, 2, 1, {1, 1, 1}, {0, 1, 0}, 0},
        {"no cone: inert", LookAtTransform::Mode::Rotate, 0, 2, 1, {1, 1, 1}, {5, 1, 0}, 0},
        {"no speed: inert", LookAtTransform::Mode::Rotate, 30, 0, 1, {1, 1, 1}, {5, 1, 0}, 0},
        {"translate within the radius, x and z only",
         LookAtTransform::Mode::Translate,
         60,
         2,
         0.05f,
         {1, 0, 1},
         {5, 6, 5},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bone->transform()->SetLocalPositionAndRotation({0, 1, 0}, engine::Quat::identity);
        LookAtTransform solver;
        solver.transform = bone->transform();
        solver.mode = c.mode;
        solver.clampAngle = c.clampAngle;
        solver.lerpSpeed = c.lerpSpeed;
        solver.radius = c.radius;
        solver.localMovementAxisFactor = c.axes;
        solver.Setup();
        const engine::Quaternion rest = bone->transform()->rotation();
        const bool settled = Steps(solver, c.target, 600);
        if (c.clampAngle == 0 || c.lerpSpeed == 0) {
            EXPECT_TRUE(settled) << "an inert solver reports itself settled";
            EXPECT_EQ(bone->transform()->localRotation(), engine::Quat::identity);
            continue;
        }
        EXPECT_NEAR(solver.weight(), 1.0f, 1e-5f);
        if (c.mode == LookAtTransform::Mode::Rotate) {
            EXPECT_NEAR(LookAtAngleBetween(bone->transform()->rotation(), rest), c.restAngle, 0.6f);
        } else {
            const engine::Vector3 moved = bone->transform()->localPosition() - engine::Vector3(0, 1, 0);
            EXPECT_LE(glm::length(moved), c.radius + 1e-4f);
            EXPECT_GT(glm::length(moved), 0.0f) << "it does move";
            EXPECT_FLOAT_EQ(moved.y, 0.0f) << "not along an axis of factor 0";
            EXPECT_EQ(bone->transform()->localRotation(), engine::Quat::identity) << "translate turns nothing";
        }
    }
}

TEST_F(LookAtTest, TheLookAtPartStopsOnTimeAtOnceOrAfterLingering) {
    auto host = engine::GameObject::Create("plant");
    auto part = host->AddComponent<CharacterLookAt>();
    auto solver = std::make_shared<LookAtTransform>();
    solver->transform = bone->transform();
    solver->clampAngle = 40;
    solver->lerpSpeed = 2;
    part->lookAtTransforms.push_back(solver);
    part->Setup();
    const engine::Vector3 side{3, 1, 2};
    const struct {
        const char* name;
        std::function<void()> request; // made at t = 0
        std::function<void()> stopAt1; // at t = 1 s
        bool risingAt0_6, risingAt1_5; // the solver's weight still rising there
    } cases[] = {
        {"auto-stop after 0.5 s", [&] { part->LookAtPosition(side, 1, 0.5f); }, [] {}, false, false},
        {"no auto-stop: until told", [&] { part->LookAtPosition(side, 1, -1); }, [] {}, true, true},
        {"a stop lingers 1 s on the last point", [&] { part->LookAtPosition(side, 1, -1); }, [&] { part->Stop(1.0f); },
         true, true},
        {"a missing collider stops at once", [&] { part->LookAtCollider(nullptr, 1, -1); }, [] {}, false, false},
        {"a missing transform stops at once",
         [&] {
             part->LookAtTransform(nullptr, {0, 0, 0}, 1, -1);
         },
         [] {}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        part->Stop(0);
        for (int i = 0; i < 600; ++i) {
            Frames(1);
            part->Tick();
        }
        ASSERT_EQ(part->state, CharacterLookAt::State::None);
        ASSERT_EQ(solver->weight(), 0.0f) << "back at rest before the request";
        c.request();
        float previous = 0, rising[2] = {};
        for (int frame = 1; frame <= 90; ++frame) {
            Frames(1);
            if (frame == 60) c.stopAt1();
            part->Tick();
            if (frame == 36) rising[0] = solver->weight() > previous;
            if (frame == 90) rising[1] = solver->weight() > previous;
            previous = solver->weight();
        }
        EXPECT_EQ(rising[0], c.risingAt0_6);
        EXPECT_EQ(rising[1], c.risingAt1_5);
    }
}

} // namespace
} // namespace Gruvio
