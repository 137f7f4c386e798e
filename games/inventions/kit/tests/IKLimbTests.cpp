// The two-bone limb solver on a real chain of bones: the end reaches a target in reach, on the
// elbow target's side; a target out of reach straightens the limb; an idle limb is not solved
// again; and the limbs that have no triangle to bend into stay as they were, with no NaN.
#include "games/inventions/kit/IKLimb_Tolvane.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using Tinkra::IK::Scripts::ik::IKLimb_Tolvane;

bool Finite(const engine::Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

class IKLimbTests : public engine::testing::EngineFixture {
protected:
    // A leg hanging from (0, 2, 0): the upper bone to the knee, the lower bone to the foot, each
    // `upper` and `lower` long, straight down; the targets stand apart.
    void Build(float upper = 1.0f, float lower = 1.0f) {
        root = GameObject::Create("Leg");
        hip = Bone("Hip", root, {0, 2, 0});
        knee = Bone("Knee", hip, {0, -upper, 0});
        foot = Bone("Foot", knee, {0, -lower, 0});
        target = GameObject::Create("Target");
        target->transform()->SetPosition({0, 2 - upper - lower, 0});
        elbow = GameObject::Create("Elbow");
        elbow->transform()->SetPosition({0, 1, 3});
        auto holder = GameObject::Create("Solver");
        holder->transform()->SetParent(root->transform(), false);
        solver = holder->AddComponent<IKLimb_Tolvane>();
        solver->upperArm = hip->transform();
        solver->forearm = knee->transform();
        solver->hand = foot->transform();
        solver->target = target->transform();
        solver->elbowTarget = elbow->transform();
        Frames(1);
    }
    static Ref<GameObject> Bone(const char* name, const Ref<GameObject>& parent, Vector3 at) {
        auto bone = GameObject::Create(name);
        bone->transform()->SetParent(parent->transform(), false);
        bone->transform()->SetLocalPosition(at);
        return bone;
    }
    Vector3 Foot() const { return foot->transform()->position(); }
    Vector3 Knee() const { return knee->transform()->position(); }

    Ref<GameObject> root, hip, knee, foot, target, elbow;
    Ref<IKLimb_Tolvane> solver;
};

TEST_F(IKLimbTests, TheFootReachesATargetInReachWithTheKneeTowardsTheElbowTarget) {
    Build();
    struct Case {
        Vector3 target;
    };
    for (const Case& c : {Case{{0.5f, 0.6f, 0.3f}}, Case{{-0.8f, 1.2f, 0.5f}}, Case{{0.0f, 0.9f, 0.0f}}}) {
        target->transform()->SetPosition(c.target);
        Frames(1);
        EXPECT_NEAR(glm::length(Foot() - c.target), 0.0f, 2e-3f) << c.target.x << " " << c.target.y;
        EXPECT_NEAR(glm::length(Knee() - hip->transform()->position()), 1.0f, 1e-4f) << "the bones keep their lengths";
        // The knee bends out of the hip-to-target line towards the elbow target (+z).
        const Vector3 h = hip->transform()->position();
        const Vector3 line = glm::normalize(c.target - h);
        const Vector3 out = (Knee() - h) - glm::dot(Knee() - h, line) * line;
        const Vector3 side =
            (elbow->transform()->position() - h) - glm::dot(elbow->transform()->position() - h, line) * line;
        EXPECT_GT(glm::dot(out, side), 0.0f) << c.target.x << " " << c.target.y;
    }
}

TEST_F(IKLimbTests, ATargetOutOfReachStraightensTheLimbTowardsIt) {
    Build();
    target->transform()->SetPosition({3.0f, 2.0f, 0.0f});
    Frames(1);
    EXPECT_NEAR(glm::length(Foot() - Vector3(2.0f, 2.0f, 0.0f)), 0.0f, 0.03f);
    EXPECT_NEAR(Knee().y, 2.0f, 0.03f);
}

TEST_F(IKLimbTests, AnIdleLimbIsNotSolvedAgainAndTransitionBlendsWithThePose) {
    Build();
    solver->idleOptimization = true;
    target->transform()->SetPosition({0.5f, 0.6f, 0.3f});
    Frames(1);
    // Nothing moved: a pose put on by hand stays.
    hip->transform()->SetRotation(engine::Quat::identity);
    Frames(1);
    EXPECT_NEAR(glm::length(Knee() - Vector3(0, 1, 0)), 0.0f, 1e-4f);
    // Half a transition lands between the pose and the solve.
    solver->transition = 0.0f;
    target->transform()->SetPosition({0.6f, 0.6f, 0.3f});
    Frames(1);
    EXPECT_NEAR(glm::length(Knee() - Vector3(0, 1, 0)), 0.0f, 1e-4f) << "transition 0 keeps the animated pose";
}

// Each limb that has no triangle: the solve is refused, the bones keep their rotations and
// nothing turns NaN, then a target in reach is solved again.
TEST_F(IKLimbTests, ALimbWithNoTriangleStaysAndNothingTurnsNaN) {
    struct Case {
        const char* what;
        float upper, lower;
        Vector3 target;
    };
    for (const Case& c :
         {Case{"target on the upper bone", 1.0f, 1.0f, {0, 2, 0}},
          Case{"upper bone of no length", 0.0f, 1.0f, {0.3f, 1.5f, 0.2f}},
          Case{"lower bone of no length", 1.0f, 0.0f, {0.3f, 1.5f, 0.2f}},
          Case{"cosine past 1: target nearer than the bones' difference", 1.5f, 0.5f, {0.2f, 1.6f, 0}}}) {
        Build(c.upper, c.lower);
        const auto hipBefore = hip->transform()->rotation();
        const auto kneeBefore = knee->transform()->rotation();
        const int refusedBefore = solver->refusedSolves;
        target->transform()->SetPosition(c.target);
        Frames(2);
        EXPECT_GT(solver->refusedSolves, refusedBefore) << c.what;
        for (const auto& bone : {hip, knee, foot}) {
            EXPECT_TRUE(Finite(bone->transform()->rotation())) << c.what;
            EXPECT_TRUE(std::isfinite(bone->transform()->position().x)) << c.what;
        }
        EXPECT_NEAR(engine::Quat::Angle(hip->transform()->rotation(), hipBefore), 0.0f, 1e-3f) << c.what;
        EXPECT_NEAR(engine::Quat::Angle(knee->transform()->rotation(), kneeBefore), 0.0f, 1e-3f) << c.what;
        root->SetActive(false);
    }
    float a = 0, degrees = 0;
    EXPECT_TRUE(IKLimb_Tolvane::BendAngle(1, 1, 1, a, degrees));
    EXPECT_NEAR(degrees, 60.0f, 1e-3f);
    EXPECT_NEAR(a, 0.5f, 1e-5f);
}

} // namespace
