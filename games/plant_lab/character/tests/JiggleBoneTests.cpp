// The spring bone on a real two-bone chain stepped by real frames: a fully stiff bone never moves;
// a parent that jumps away turns the bone by no more than its clamp angle; the squash and stretch
// at a long stretch; Stop with and without the scale; a massless bone stays finite; a bone straight
// under the scene's root removes itself. And the three small scene components: the rocking, the
// clip on a collision, the render queue with the depth push.
#include "games/plant_lab/character/BopAnimation.h"
#include "games/plant_lab/character/JiggleBone.h"
#include "games/plant_lab/character/OnCollisionPlayAnimation.h"
#include "games/plant_lab/character/SetRenderQueue.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Gruvio {
namespace {

class JiggleBoneTest : public engine::testing::EngineFixture {
protected:
    // A parent with a leaf bone one unit above it, the bone's spring stepped by the owner.
    struct Chain {
        engine::Ref<engine::GameObject> parent;
        engine::Ref<engine::GameObject> leaf;
        engine::Ref<JiggleBone> bone;
    };
    Chain MakeChain(const engine::Vector3& stiffness = {0.2f, 0.2f, 0.2f}) {
        Chain c;
        c.parent = engine::GameObject::Create("Stem");
        c.leaf = engine::GameObject::Create("Leaf");
        c.leaf->transform()->SetParent(c.parent->transform(), false);
        c.leaf->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
        c.bone = c.leaf->AddComponent<JiggleBone>();
        c.bone->axisStiffness = stiffness;
        c.bone->updateManually = true;
        c.bone->WakeUp();
        Frames(1);
        return c;
    }
    // Steps the spring once per frame for n frames.
    void Step(const Chain& c, int n) {
        for (int i = 0; i < n; ++i) {
            c.bone->ManualUpdate();
            Frames(1);
        }
    }
    static float DegreesFromRest(const Chain& c) {
        return engine::Quat::Angle(c.leaf->transform()->rotation(),
                                   c.parent->transform()->rotation() * c.bone->_originalLocalRotation);
    }
};

TEST_F(JiggleBoneTest, AStiffBoneStaysAndAMovingParentTurnsTheBoneNoFurtherThanItsClamp) {
    struct Case {
        const char* name;
        engine::Vector3 stiffness;
        float clampAngle;
        bool moves;
    };
    const Case cases[] = {{"fully stiff", {1.0f, 1.0f, 1.0f}, 45.0f, false},
                          {"soft, default clamp", {0.2f, 0.2f, 0.2f}, 45.0f, true},
                          {"soft per axis, narrow clamp", {0.1f, 0.3f, 0.2f}, 20.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Chain chain = MakeChain(c.stiffness);
        chain.bone->clampAngle = c.clampAngle;
        const engine::Quaternion before = chain.leaf->transform()->rotation();
        float largest = 0.0f;
        // The stem is yanked far sideways and held there.
        chain.parent->transform()->SetPosition({6.0f, 0.0f, 0.0f});
        for (int i = 0; i < 40; ++i) {
            Step(chain, 1);
            largest = std::max(largest, DegreesFromRest(chain));
        }
        if (c.moves) {
            EXPECT_GT(largest, 5.0f) << "the leaf lags behind";
            EXPECT_LE(largest, c.clampAngle + 0.01f);
        } else {
            EXPECT_LT(engine::Quat::Angle(chain.leaf->transform()->rotation(), before), 1e-3f);
        }
    }
}

TEST_F(JiggleBoneTest, SquashAndStretchStopAndAMasslessBone) {
    // A long stretch (the mass point 2 or more away) scales a bone along y to (0.7, 1.4, 0.7).
    Chain chain = MakeChain();
    chain.bone->SquashAndStretch = true;
    chain.bone->dynamicPos = chain.leaf->transform()->position() + engine::Vector3(0.0f, 10.0f, 5.0f);
    chain.bone->vel = engine::Vector3(0.0f);
    chain.bone->bDamping = 1.0f;
    chain.bone->axisStiffness = {0.0f, 0.0f, 0.0001f}; // barely pulled back this step
    Step(chain, 1);
    const engine::Vector3 squashed = chain.leaf->transform()->localScale();
    EXPECT_NEAR(squashed.x, 0.7f, 1e-4f);
    EXPECT_NEAR(squashed.y, 1.4f, 1e-4f);
    EXPECT_NEAR(squashed.z, 0.7f, 1e-4f);
    // Stop(false) keeps the squash and puts the turn back; Stop(true) also the scale.
    chain.bone->Stop(false);
    EXPECT_EQ(chain.leaf->transform()->localScale(), squashed);
    EXPECT_LT(engine::Quat::Angle(chain.leaf->transform()->localRotation(), chain.bone->_originalLocalRotation), 1e-3f);
    EXPECT_EQ(chain.bone->dynamicPos, chain.bone->targetPos) << "at rest after the stop";
    chain.bone->Stop(true);
    EXPECT_EQ(chain.leaf->transform()->localScale(), engine::Vector3(1.0f));

    // A bone of mass 0 is pulled by its spring alone: every value stays finite.
    Chain massless = MakeChain();
    massless.bone->bMass = 0.0f;
    massless.parent->transform()->SetPosition({3.0f, 1.0f, 0.0f});
    Step(massless, 30);
    const engine::Vector3 p = massless.bone->dynamicPos;
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_TRUE(std::isfinite(massless.leaf->transform()->rotation().w));
}

TEST_F(JiggleBoneTest, ALegBoneConfiguredAlongForwardRestsWhereItWas) {
    // The legs configure their soft bones to jiggle along their forward direction; at rest the
    // look rotation with the fix gives back the bone's own rotation.
    Chain chain = MakeChain();
    chain.parent->transform()->SetRotation(engine::Quat::Euler(10.0f, 30.0f, 0.0f));
    chain.leaf->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 0.0f, 20.0f));
    chain.bone->customJiggleAxis = JiggleBone::JiggleAxisEnum::Forward;
    chain.bone->WakeUp();
    const engine::Quaternion rest = chain.leaf->transform()->rotation();
    EXPECT_NEAR(glm::length(chain.bone->boneAxis), 1.0f, 1e-4f);
    for (int i = 0; i < 3; ++i) EXPECT_GE(chain.bone->boneFixRotation[i], 0.0f);
    // The mass point resting on the new rest point: nothing pulls, the bone keeps its turn.
    chain.bone->dynamicPos =
        chain.leaf->transform()->position() +
        chain.parent->transform()->rotation() * (chain.bone->boneAxis * chain.bone->targetDistance);
    Step(chain, 5);
    EXPECT_LT(engine::Quat::Angle(chain.leaf->transform()->rotation(), rest), 0.5f);
}

TEST_F(JiggleBoneTest, TheRockTheCollisionClipAndTheRenderQueue) {
    // Rocking: z follows sin(timer) x bopAmount, x and y kept.
    auto rocker = engine::GameObject::Create("Mushroom");
    rocker->transform()->SetEulerAngles({0.0f, 40.0f, 0.0f});
    auto bop = rocker->AddComponent<BopAnimation>();
    Frames(2);
    const float z = rocker->transform()->eulerAngles().z;
    const float expected = std::sin(bop->timer) * bop->bopAmount;
    EXPECT_NEAR(engine::Mathf::DeltaAngle(z, expected), 0.0f, 0.05f);
    EXPECT_NEAR(rocker->transform()->eulerAngles().y, 40.0f, 0.05f);

    // The collision clip, played by name on the target.
    auto seed = engine::GameObject::Create("Seed");
    auto animation = seed->AddComponent<engine::Animation>();
    auto clip = engine::MakeRef<engine::AnimationClip>();
    clip->SetName("SeedLand");
    animation->AddClip(clip, "SeedLand");
    auto player = seed->AddComponent<OnCollisionPlayAnimation>();
    player->targetAnimation = animation;
    player->onCollisionAnimation = "SeedLand";
    player->PlayAnimation();
    EXPECT_TRUE(animation->IsPlaying("SeedLand"));

    // The render queue as given (even 0), with and without the depth push.
    struct Case {
        int queue;
        bool setPushZ;
        float pushZ;
    };
    for (const Case& c : {Case{3005, true, -0.1f}, Case{0, false, 0.5f}, Case{2450, true, 0.25f}}) {
        SCOPED_TRACE(c.queue);
        auto go = engine::GameObject::Create("Bubble");
        go->SetActive(false);
        auto shared = engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Color"));
        shared->SetRenderQueue(2000);
        shared->SetFloat("_PushZ", 0.0f);
        auto renderer = go->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(shared);
        auto setter = go->AddComponent<SetRenderQueue>();
        setter->renderQueue = c.queue;
        setter->setPushZ = c.setPushZ;
        setter->pushZ = c.pushZ;
        go->SetActive(true);
        Frames(1);
        EXPECT_EQ(renderer->material()->renderQueue(), c.queue);
        EXPECT_FLOAT_EQ(renderer->material()->GetFloat("_PushZ"), c.setPushZ ? c.pushZ : 0.0f);
        EXPECT_EQ(shared->renderQueue(), 2000) << "the shared material is left alone";
    }
}

} // namespace
} // namespace Gruvio
