// The plant's legs, body and moss on a real rig (the lab plants' bone names and proportions) under
// a real plant character, stepped by real frames: how far each bone may stretch (bamboo 0.2), the
// shortest leg, a step that ends on the first tick after its curve and a step curve without
// length, a knee-less leg, a leg without its foot turning the plant yellow on empty legs, the
// balance rule's limit of half the legs and the forced step; the body's pushes adding up to their
// cap, the touch wobble's sides, the body stretch, the landing strength and zero curve lengths;
// the moss's arch below half its length, a moss whose ends share x and the middle joint's turn.
#include "games/plant_lab/catalogue/CharacterAnimationCurvesBlueprint.h"
#include "games/plant_lab/character/CharacterBody.h"
#include "games/plant_lab/character/CharacterCurveCombiner.h"
#include "games/plant_lab/character/CharacterEmptyLegs.h"
#include "games/plant_lab/character/CharacterLeg.h"
#include "games/plant_lab/character/CharacterMoss.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/CharacterProceduralLegs.h"
#include "games/plant_lab/character/CharacterSubcomponent.h"
#include "games/plant_lab/kit/PlantShaders.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Gruvio {
namespace {

using engine::Vector3;

class PlantLegsTest : public engine::testing::EngineFixture {
protected:
    // The rigs' roots stay inactive, so their parts never wake and the engine runs no OnDestroy
    // to let go of the links they hold to each other: run it here, or every rig outlives its test.
    void TearDown() override {
        for (const auto& root : _roots) {
            for (const auto& part : root->GetComponentsInChildren<CharacterSubcomponent>(true)) part->OnDestroy();
            engine::Object::DestroyImmediate(root);
        }
        _roots.clear();
        engine::testing::EngineFixture::TearDown();
    }
    const engine::Ref<engine::GameObject>& Keep(const engine::Ref<engine::GameObject>& root) {
        return _roots.emplace_back(root);
    }
    std::vector<engine::Ref<engine::GameObject>> _roots;

    struct Rig {
        engine::Ref<engine::GameObject> root;
        engine::Ref<CharacterPlant> plant;
        engine::Ref<CharacterBody> body;
        engine::Ref<CharacterProceduralLegs> set;
        engine::Ref<engine::Transform> rootJoint;
    };

    static engine::Ref<engine::Transform> Bone(const std::string& name, const engine::Ref<engine::Transform>& parent,
                                               const Vector3& world) {
        auto go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent, false);
        go->transform()->SetPosition(world);
        return go->transform();
    }

    // The walk curves: a 0.5 s step raising the foot to 1 at its middle, steady step pacing, the
    // foot swinging over the whole step; a 1 s bob; touch curves of 0.3 s.
    static engine::Ref<CharacterAnimationCurvesBlueprint> Curves() {
        auto bp = engine::MakeRef<CharacterAnimationCurvesBlueprint>();
        bp->footRaiseCurve = engine::AnimationCurve({{0.0f, 0.0f}, {0.25f, 1.0f}, {0.5f, 0.0f}});
        bp->speedFootRaiseDurationModifierCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
        bp->footForwardOffsetCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        bp->distanceToTriggerFootStep = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.1f);
        bp->footStepCooldownBasedOnSpeed = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
        bp->speedToMaxFootstepStartPerFrame = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
        bp->movingVerticalOffset = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.05f);
        bp->idleVerticalOffset = engine::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 0.02f);
        bp->onTouchStartVerticalOffset = engine::AnimationCurve::Linear(0.0f, 0.1f, 0.3f, 0.0f);
        bp->onTouchStartRotationOffset.rotationZ = engine::AnimationCurve::Linear(0.0f, 10.0f, 0.3f, 0.0f);
        bp->onTouchStartRotationOffset.alternateSignOnLegChangeRotationZ = true;
        bp->CacheCurveLengths();
        return bp;
    }

    // A plant of `type` with the lab rig: the body bone over "root_jnt_anim" (with two parts and a
    // bubble under it) and `legCount` legs of hip, knee and foot, spread along x.
    Rig MakeRig(PlantTypeID type = PlantTypeID::FlowerLily, int legCount = 2, bool withFeet = true,
                bool withKnees = true) {
        Rig r;
        r.root = Keep(engine::GameObject::Create("Plant"));
        r.root->SetActive(false); // no start step: the test drives the parts itself
        r.plant = r.root->AddComponent<CharacterPlant>();
        r.plant->blueprint = engine::MakeRef<PlantBlueprint>();
        r.plant->blueprint->type = type;
        r.plant->_animationCurveBlueprint = Curves();
        auto bodyBone = Bone(CharacterBody::kBodyBone, r.root->transform(), {0.0f, 0.16f, 0.0f});
        r.rootJoint = Bone("root_jnt_anim", bodyBone, {0.0f, 0.18f, 0.0f});
        Bone("spine_jnt_anim", r.rootJoint, {0.0f, 0.36f, 0.0f});
        Bone("bubble", r.rootJoint, {0.0f, 0.4f, 0.0f});
        for (int i = 0; i < legCount; ++i) {
            const float x = legCount == 1 ? 0.12f : -0.12f + 0.24f * float(i) / float(legCount - 1);
            const std::string side = "s" + std::to_string(i);
            auto hip = Bone("leg_" + side + "_jnt_phys", bodyBone, {x, 0.21f, 0.0f});
            auto parent = hip;
            if (withKnees) parent = Bone("leg_" + side + "_knee_jnt_phys", hip, {x, 0.1f, 0.005f});
            if (withFeet) Bone("leg_" + side + "_foot_jnt_phys", parent, {x, 0.0f, 0.01f});
        }
        r.body = CharacterBody::AddToPlantTemplate(*r.root);
        r.set = CharacterProceduralLegs::AddToPlantTemplate(*r.root);
        r.plant->subcomponentsExecutionOrder = {r.body, r.set};
        r.plant->body = r.body;
        r.plant->legs = r.set;
        r.plant->isSetupExecuted = true;
        for (const auto& part : r.plant->subcomponentsExecutionOrder) part->character = r.plant;
        r.body->Setup();
        r.set->Setup();
        return r;
    }
};

TEST_F(PlantLegsTest, EachBoneStretchesByItsAllowanceAtMostAndTheShortestLegCounts) {
    struct Case {
        const char* name;
        PlantTypeID type;
        float legLength;
        float allowance;
    };
    const Case cases[] = {{"bamboo", PlantTypeID::TreeBamboo, 0.21f, 0.2f},
                          {"a short-legged lily", PlantTypeID::FlowerLily, 0.21f, 0.6f},
                          {"a lily on 2-unit legs", PlantTypeID::FlowerLily, 2.0f, 0.45f},
                          {"a lily on 5-unit legs", PlantTypeID::FlowerLily, 5.0f, 0.3f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(CharacterLeg::StretchAllowance(c.type == PlantTypeID::TreeBamboo, c.legLength), c.allowance, 1e-5f);
        Rig rig = MakeRig(c.type);
        auto leg = rig.set->legs[0];
        leg->legLength = c.legLength;
        const Vector3 hip = leg->transform()->position();
        // A foot point far below: the knee stops at the shorter of 2.5 times its bone and the bone
        // plus the allowance, the foot likewise from the knee (3.5 times).
        leg->SetLegConfig(hip + Vector3(0.0f, -5.0f, 0.2f), hip + Vector3(0.0f, -10.0f, 0.4f), engine::Quat::identity);
        const float upper = std::min(leg->_hipToKneeLength * 2.5f, leg->_hipToKneeLength + c.allowance);
        const float lower = std::min(leg->_kneeToFootLength * 3.5f, leg->_kneeToFootLength + c.allowance);
        const Vector3 knee = leg->_kneeTransform->position();
        EXPECT_NEAR(glm::length(knee - hip), upper, 1e-4f);
        EXPECT_NEAR(glm::length(leg->footTransform->position() - knee), lower, 1e-4f);
    }

    Rig rig = MakeRig(PlantTypeID::FlowerLily, 3);
    struct Lengths {
        std::vector<float> legs;
        float shortest;
    };
    for (const Lengths& l : {Lengths{{2.5f, 1.75f, 3.0f}, 1.75f}, Lengths{{11.0f, 12.0f, 20.0f}, 10.0f}}) {
        for (size_t i = 0; i < l.legs.size(); ++i) rig.set->legs[i]->legLength = l.legs[i];
        EXPECT_FLOAT_EQ(rig.set->ComputeLegLength(), l.shortest);
    }
    rig.set->legs.clear();
    EXPECT_FLOAT_EQ(rig.set->ComputeLegLength(), 10.0f) << "no legs";
}

TEST_F(PlantLegsTest, AStepEndsOnTheFirstTickAfterItsCurveAndAStepWithoutLengthEndsAtOnce) {
    struct Case {
        const char* name;
        float stepSeconds; // the foot raise curve's length
        int ticksUntilDone;
    };
    // 64 frames a second (exact in binary): 0.5 s is reached on the 32nd tick and passed on the
    // 33rd; a curve without length ends on the first.
    const Case cases[] = {{"half a second", 0.5f, 33}, {"no length", 0.0f, 1}};
    const double dt = 1.0 / 64.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig = MakeRig();
        auto& bp = *rig.plant->_animationCurveBlueprint;
        bp.footRaiseCurve =
            c.stepSeconds > 0.0f
                ? engine::AnimationCurve({{0.0f, 0.0f}, {c.stepSeconds / 2, 1.0f}, {c.stepSeconds, 0.0f}})
                : engine::AnimationCurve({{0.0f, 0.0f}});
        bp.CacheCurveLengths();
        rig.set->Setup();
        auto leg = rig.set->legs[0];
        Frames(1, dt);
        leg->Tick(); // planted: snaps to the floor
        leg->StartFootstep();
        int ticks = 0;
        float highest = 0.0f;
        while (leg->doingFootstep && ticks < 200) {
            Frames(1, dt);
            leg->Tick();
            ++ticks;
            highest = std::max(highest, leg->footPosition.y);
            ASSERT_TRUE(std::isfinite(leg->footPosition.x) && std::isfinite(leg->footPosition.y));
        }
        EXPECT_EQ(ticks, c.ticksUntilDone);
        if (c.stepSeconds > 0.0f) {
            EXPECT_NEAR(highest, leg->legLength, 0.02f) << "the foot rises by its leg length";
        }
    }
}

TEST_F(PlantLegsTest, AStepRaisesTheFootByThePlantsCombinedCurves) {
    struct Case {
        const char* name;
        bool combiner;
        CharacterCurveCombiner::CombineModeEnum mode;
        float value;
        float peak; // in leg lengths
    };
    // The plant's own step peaks at 1 leg length, a cross's second set at 3.
    using Mode = CharacterCurveCombiner::CombineModeEnum;
    const Case cases[] = {{"no combiner", false, Mode::None, 0.0f, 1.0f},
                          {"its own curves", true, Mode::None, 0.5f, 1.0f},
                          {"blended a quarter of the way", true, Mode::Blend, 0.25f, 1.5f},
                          {"replaced", true, Mode::Replace, 0.0f, 3.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig = MakeRig();
        if (c.combiner) {
            auto combiner = std::make_shared<CharacterCurveCombiner>(rig.plant->_animationCurveBlueprint);
            auto cross = engine::MakeRef<CharacterAnimationCurvesBlueprint>();
            cross->footRaiseCurve = engine::AnimationCurve({{0.0f, 0.0f}, {0.25f, 3.0f}, {0.5f, 0.0f}});
            combiner->SetOverrideCurves(cross);
            combiner->combineMode = c.mode;
            combiner->value = c.value;
            rig.plant->animationCurveCombiner = combiner;
        }
        auto leg = rig.set->legs[0];
        Frames(1, 1.0 / 64.0);
        leg->Tick();
        leg->StartFootstep();
        float highest = 0.0f;
        for (int i = 0; i < 40 && leg->doingFootstep; ++i) {
            Frames(1, 1.0 / 64.0);
            leg->Tick();
            highest = std::max(highest, leg->footPosition.y);
        }
        EXPECT_NEAR(highest / leg->legLength, c.peak, 0.03f);
    }
}

TEST_F(PlantLegsTest, KneelessLegsStillReachAndALegWithoutItsFootTurnsThePlantYellowOnEmptyLegs) {
    // Without a knee bone, and with the knee on a level hip and foot, the leg turns only at the hip.
    Rig rig = MakeRig(PlantTypeID::FlowerLily, 2, true, false);
    auto leg = rig.set->legs[0];
    EXPECT_FALSE(leg->_kneeTransform);
    EXPECT_FLOAT_EQ(leg->_kneeToFootLength, leg->_originalLegLength);
    Frames(1);
    leg->Tick();
    EXPECT_NEAR(leg->footTransform->position().y, 0.0f, 1e-4f) << "on the floor";
    EXPECT_NEAR(glm::length(leg->footTransform->position() - leg->transform()->position()), leg->legLength, 1e-3f);

    // A template leg without its foot: every renderer drawn flat bright yellow, the set replaced
    // by empty legs at the end of the order and in the plant's legs.
    Rig broken = MakeRig(PlantTypeID::FlowerLily, 2, false);
    (void)broken;
    auto root = Keep(engine::GameObject::Create("Plant"));
    auto plant = root->AddComponent<CharacterPlant>();
    auto renderer = root->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::MakeRef<engine::Material>(engine::Shader::Find(kColorOnlyShader)));
    auto set = root->AddComponent<CharacterProceduralLegs>();
    auto footless =
        Bone("leg_l_jnt_phys", root->transform(), {0.1f, 0.2f, 0.0f})->gameObject()->AddComponent<CharacterLeg>();
    set->legs = {footless};
    auto body = root->AddComponent<CharacterBody>();
    plant->subcomponentsExecutionOrder = {set, body};
    plant->legs = set;
    set->character = plant;
    set->Setup();
    ASSERT_EQ(plant->subcomponentsExecutionOrder.size(), 2u);
    EXPECT_EQ(plant->subcomponentsExecutionOrder[0].get(), body.get());
    auto empty = plant->subcomponentsExecutionOrder[1].As<CharacterEmptyLegs>();
    ASSERT_TRUE(empty);
    EXPECT_EQ(plant->legs.get(), empty.get());
    EXPECT_EQ(empty->character.get(), plant.get());
    const engine::Color yellow = renderer->sharedMaterials()[0]->color();
    EXPECT_NEAR(yellow.r, 1.0f, 1e-5f);
    EXPECT_NEAR(yellow.g, 0.92156863f, 1e-5f);
    EXPECT_NEAR(yellow.b, 0.015686275f, 1e-5f);
    EXPECT_FALSE(empty->WantsToUpdatePosition());
}

TEST_F(PlantLegsTest, InTheAirTheFeetTrailOrHangAndStayFinite) {
    struct Case {
        const char* name;
        CharacterPlant::State state;
        float flyStartSeconds; // the fly-start curve's length (its last key's value is 1)
    };
    const Case cases[] = {{"a jump", CharacterPlant::State::Jumping, 0.3f},
                          {"a flight", CharacterPlant::State::Flying, 0.3f},
                          {"a flight whose fly-start has no length", CharacterPlant::State::Flying, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig = MakeRig();
        auto& bp = *rig.plant->_animationCurveBlueprint;
        bp.flyingFootStartPosToFlyingPos = c.flyStartSeconds > 0.0f
                                               ? engine::AnimationCurve::Linear(0.0f, 0.0f, c.flyStartSeconds, 1.0f)
                                               : engine::AnimationCurve({{0.0f, 0.0f}});
        bp.jumpRaisingRaiseLeg = engine::AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 0.5f);
        bp.jumpFootStartPosToJumpPos = engine::AnimationCurve::Linear(0.0f, 0.0f, 0.2f, 1.0f);
        bp.dominantLegVelocityFactor = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
        bp.nonDominantLegVelocityFactor = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
        rig.set->Setup();
        Frames(1);
        rig.set->Tick();
        rig.plant->state = c.state;
        const float now = engine::Time::time();
        rig.plant->jumpState.isJumping = c.state == CharacterPlant::State::Jumping;
        rig.plant->jumpState.startedTime = now;
        rig.plant->flyingState.startedTime = now;
        // Lifted from the floor: the hip soon far from the planted foot, the blend begins at once.
        rig.plant->flyingState.startedInMidAir = false;
        if (c.state == CharacterPlant::State::Flying) rig.set->OnFlyStart();
        else rig.set->OnJumpStart();
        rig.root->transform()->SetPosition({0.0f, 0.5f, 0.0f});
        rig.plant->velocity = rig.plant->smoothVelocity = {2.0f, 3.0f, 0.0f};
        float highestFoot = -1.0f;
        for (int i = 0; i < 40; ++i) {
            Frames(1);
            rig.set->Tick();
            for (const auto& leg : rig.set->legs) {
                const Vector3 foot = leg->footTransform->position();
                ASSERT_TRUE(std::isfinite(foot.x) && std::isfinite(foot.y) && std::isfinite(foot.z)) << i;
                highestFoot = std::max(highestFoot, foot.y);
                EXPECT_FALSE(leg->doingFootstep) << "no steps in the air";
            }
        }
        EXPECT_GT(highestFoot, 0.2f) << "the feet left the floor with the plant";
        if (c.state == CharacterPlant::State::Flying) {
            EXPECT_FALSE(rig.set->legs[0]->_doingFlyStart) << "the fly-start blend is over";
            // Hanging: each foot back at its rest place under the hip, as the leg's bones hold it.
            for (const auto& leg : rig.set->legs)
                EXPECT_NEAR(glm::length(leg->footTransform->position() - leg->transform()->position()), leg->legLength,
                            0.02f);
        }
    }
}

TEST_F(PlantLegsTest, HalfTheLegsStepAtOnceAndAForcedStepWaitsForTheLastOne) {
    struct Case {
        int legs;
        size_t mostStepping;
    };
    for (const Case& c : {Case{4, 2u}, Case{5, 2u}, Case{2, 1u}}) {
        SCOPED_TRACE(std::to_string(c.legs) + " legs");
        Rig rig = MakeRig(PlantTypeID::FlowerLily, c.legs);
        rig.plant->state = CharacterPlant::State::Walking;
        // The plant has slid a leg's length sideways: every foot is far from its rest point.
        rig.root->transform()->SetPosition({0.4f, 0.0f, 0.0f});
        size_t most = 0;
        for (int i = 0; i < 20; ++i) {
            Frames(1);
            rig.set->Tick();
            size_t stepping = 0;
            for (const auto& leg : rig.set->legs) stepping += leg->doingFootstep ? 1 : 0;
            most = std::max(most, stepping);
        }
        EXPECT_EQ(most, c.mostStepping);
    }

    Rig rig = MakeRig();
    rig.set->_lastFootStepLeg = 0;
    rig.set->legs[0]->StartFootstep();
    rig.set->ForceStep();
    EXPECT_FALSE(rig.set->legs[1]->doingFootstep) << "the last leg still steps";
    rig.set->legs[0]->doingFootstep = false;
    rig.set->ForceStep();
    EXPECT_TRUE(rig.set->legs[1]->doingFootstep);
    EXPECT_EQ(rig.set->_lastFootStepLeg, 1);
}

TEST_F(PlantLegsTest, PushesAddUpToTheirCapWithTheLegsLength) {
    struct Case {
        float legLengthModifier;
        float pushes;
        float expected;
    };
    // 15 + 15 capped at 20; with long legs each push counts eight times, capped at 200.
    const Case cases[] = {{0.0f, 1, 15.0f}, {0.0f, 2, 20.0f}, {1.0f, 1, 120.0f}, {1.0f, 2, 200.0f}, {0.5f, 1, 67.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.legLengthModifier) + " x" + std::to_string(c.pushes));
        Rig rig = MakeRig();
        rig.plant->legLengthModifier = c.legLengthModifier;
        for (int i = 0; i < int(c.pushes); ++i) rig.body->ApplyPushForce({15.0f, 0.0f, 0.0f});
        EXPECT_NEAR(glm::length(rig.body->_externalPushForce), c.expected, 1e-3f);
    }
}

TEST_F(PlantLegsTest, TheBodyWobblesSidesStretchesLandsAndStaysFiniteOnCurvesWithoutLength) {
    Rig rig = MakeRig();
    auto body = rig.body;
    // Two touches within the wobble keep its side; one after it has ended flips it.
    struct Touch {
        int framesBefore;
        float sign;
    };
    const float first = -body->_onTouchRotationSign;
    for (const Touch& t : {Touch{1, first}, Touch{6, first}, Touch{30, -first}}) {
        Frames(t.framesBefore);
        body->OnTouchStart(nullptr);
        EXPECT_FLOAT_EQ(body->_onTouchRotationSign, t.sign);
    }

    // The body doubles, every part under the root joint but the bubble halves.
    body->SetScaleModifier({2.0f, 2.0f, 2.0f});
    EXPECT_EQ(body->transform()->localScale(), Vector3(2.0f));
    EXPECT_EQ(rig.rootJoint->Find("spine_jnt_anim")->localScale(), Vector3(0.5f));
    EXPECT_EQ(rig.rootJoint->Find("bubble")->localScale(), Vector3(1.0f));
    EXPECT_EQ(body->_scaleModifiers.size(), 2u) << "the body and the spine";

    // The landing's strength is the fall's speed against the flying top speed.
    for (float share : {1.0f, 0.5f, 2.0f}) {
        rig.plant->velocity = {0.0f, -share * rig.plant->flyingMaxSpeed, 0.0f};
        body->OnJumpEnd();
        EXPECT_FLOAT_EQ(body->_landForceFactor, std::min(share, 1.0f));
    }

    // Curves without length (bob, breath) keep every offset finite, walking or not.
    auto& bp = *rig.plant->_animationCurveBlueprint;
    bp.movingVerticalOffset = engine::AnimationCurve();
    bp.idleVerticalOffset = engine::AnimationCurve();
    bp.CacheCurveLengths();
    body->Setup();
    for (float speed : {0.0f, 3.0f}) {
        rig.plant->smoothSpeed = speed;
        rig.plant->smoothVelocity = {speed, 0.0f, 0.0f};
        for (int i = 0; i < 5; ++i) {
            Frames(1);
            body->Tick();
        }
        const Vector3 p = body->transform()->localPosition();
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        EXPECT_TRUE(std::isfinite(body->transform()->localRotation().w));
    }
}

TEST_F(PlantLegsTest, TheBodyBreathesStandingAndBobsWalking) {
    struct Case {
        const char* name;
        float speed;
        float rise; // the highest lift of the body bone over two seconds
    };
    // Standing, the breath (0.02 over 2 s) alone; at 3 (over 2 / 5 of the top speed) the walk's bob
    // (0.05 a stride) alone.
    const Case cases[] = {{"standing", 0.0f, 0.02f}, {"walking", 3.0f, 0.05f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig = MakeRig();
        rig.plant->smoothSpeed = c.speed;
        rig.body->_verticalOffsetAnimationStartTime = -10.0f; // no touch bounce left
        const float restY = rig.body->transform()->localPosition().y;
        float highest = 0.0f;
        for (int i = 0; i < 128; ++i) {
            Frames(1, 1.0 / 64.0);
            rig.body->Tick();
            highest = std::max(highest, rig.body->transform()->localPosition().y - restY);
        }
        EXPECT_NEAR(highest, c.rise, 0.004f);
    }
}

class MossTest : public PlantLegsTest {
protected:
    // A moss of joints at these local x (under one parent), walking at `speed`.
    struct Moss {
        engine::Ref<engine::GameObject> root;
        engine::Ref<CharacterPlant> plant;
        engine::Ref<CharacterMoss> moss;
    };
    Moss MakeMoss(const std::vector<float>& xs, float archHeight) {
        Moss m;
        m.root = Keep(engine::GameObject::Create("Moss"));
        m.root->SetActive(false);
        m.plant = m.root->AddComponent<CharacterPlant>();
        auto bp = engine::MakeRef<CharacterAnimationCurvesBlueprint>();
        // The authored arch asks for more than the moss can give; it stays below half the length.
        bp->heightFromSpeedCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, archHeight);
        bp->contractionSpeedFromSpeedCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 30.0f);
        bp->contractedCurve = engine::AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
        bp->heightScaleCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
        bp->contractionEyeScale = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
        m.plant->_animationCurveBlueprint = bp;
        auto parent = Bone("root_jnt_anim", m.root->transform(), {0.0f, 0.05f, 0.0f});
        for (size_t i = 0; i < xs.size(); ++i) Bone("moss_jnt_" + std::to_string(i), parent, {xs[i], 0.05f, 0.0f});
        m.moss = CharacterMoss::AddToPlantTemplate(*m.root);
        m.moss->character = m.plant;
        m.plant->legs = m.moss;
        m.moss->Setup();
        return m;
    }
};

TEST_F(MossTest, TheArchStaysBelowHalfTheLengthAndADegenerateMossStaysStill) {
    struct Case {
        const char* name;
        std::vector<float> xs;
        bool inert;
    };
    const Case cases[] = {{"seven joints", {-0.36f, -0.24f, -0.12f, 0.0f, 0.12f, 0.24f, 0.36f}, false},
                          {"three joints, out of order", {0.3f, -0.3f, 0.0f}, false},
                          {"ends sharing x", {0.1f, 0.1f, 0.1f}, true},
                          {"two joints", {-0.2f, 0.2f}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Moss m = MakeMoss(c.xs, 5.0f);
        EXPECT_EQ(m.moss->IsInert(), c.inert);
        if (c.inert) {
            EXPECT_GE(CountLogs(engine::LogType::Warning, "moss") +
                          CountLogs(engine::LogType::Warning, "missing joints, current count"),
                      1);
            m.plant->state = CharacterPlant::State::Walking;
            m.plant->velocity = {1.0f, 0.0f, 0.0f};
            Frames(1);
            m.moss->Tick();
            EXPECT_EQ(m.root->transform()->position(), Vector3(0.0f)) << "an inert moss does not move";
            continue;
        }
        const float length = m.moss->_length;
        m.plant->state = CharacterPlant::State::Walking;
        m.plant->speed = 1.0f;
        m.plant->velocity = {1.0f, 0.0f, 0.0f};
        float highest = 0.0f;
        for (int i = 0; i < 120; ++i) {
            Frames(1);
            m.moss->Tick();
            highest = std::max(highest, m.moss->_currentHeight);
            for (const auto& j : m.moss->joints) ASSERT_TRUE(std::isfinite(j.transform->localPosition().x));
        }
        EXPECT_GT(highest, 0.3f * length) << "it arches";
        EXPECT_LT(highest, 0.5f * length);
        EXPECT_GT(m.root->transform()->position().x, 0.0f) << "it creeps along its velocity";
        // Only the inner joints turn; with three joints only the middle one.
        EXPECT_EQ(m.moss->joints.front().transform->localRotation(), engine::Quat::identity);
        EXPECT_EQ(m.moss->joints.back().transform->localRotation(), engine::Quat::identity);
        EXPECT_NE(m.moss->MiddleJoint()->transform->localRotation(), engine::Quat::identity);
    }
}

} // namespace
} // namespace Gruvio
