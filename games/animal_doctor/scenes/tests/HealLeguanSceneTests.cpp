// The iguana's treatment scene built from the real content and played in the hosted app by scripted
// fingers: the flies buzzing about on the 2-D physics between the walls, each with its own
// material; every fly carried on its spring to the mouth, drawn in and flung away, the iguana
// spitting, then smiling on through the feeding; two flies held at once open the mouth once, a
// free fly within reach of the mouth is eaten and flung with (500, 300), a fly let go at the mouth
// keeps its held layer; and home half way leaves nothing of the scene behind.
#include "games/animal_doctor/base/LayerMask.h"
#include "games/animal_doctor/scenes/tests/HealSceneHosting.h"
#include "games/animal_doctor/treatments/Heal_Leguan.h"
#include "games/animal_doctor/treatments/TreatmentSupport.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace Pawlo {
namespace {

using engine::Ref;
using engine::TouchPhase;
using engine::Vector3;

class HealLeguanScene : public testing::HealSceneHosting {
protected:
    void SetUpScene() {
        IntoTreatment("Leguan");
        heal = engine::Object::FindObjectOfType<Heal_Leguan>();
        ASSERT_TRUE(heal && heal->FaceAnim);
        ASSERT_EQ(heal->flies.size(), 6u);
        mouth = heal->flies[0]->MoveToTransform;
        ASSERT_TRUE(mouth);
    }
    static int LayerOf(const char* name) { return PipkinContent::LayerMask::NameToLayer(name); }
    // A fly held: the finger down on it (wherever it has flown to) with that finger.
    void Grab(const Ref<LeguanFly>& fly, int finger) {
        Finger(TouchPhase::Began, At(fly->transform()), finger);
        Frames(1);
    }
    // The finger moved to `to` over `steps` frames from where the fly is now.
    void Carry(const Ref<LeguanFly>& fly, Vector3 to, int finger, int steps = 20) {
        const Vector3 from = At(fly->transform());
        for (int i = 1; i <= steps; ++i) {
            Finger(TouchPhase::Moved, from + (to - from) * (float(i) / steps), finger);
            Frames(1);
        }
    }
    void Lift(Vector3 at, int finger) {
        Finger(TouchPhase::Ended, at, finger);
        Frames(1);
    }
    // The fly put at a place, still (the physics takes the transform at its next step).
    static void PutAt(const Ref<LeguanFly>& fly, Vector3 at) {
        fly->transform()->SetPosition({at.x, at.y, At(fly->transform()).z});
        fly->myRB2D->SetVelocity({0.0f, 0.0f});
        fly->myRB2D->SetAngularVelocity(0.0f);
    }

    Ref<Heal_Leguan> heal;
    Ref<engine::Transform> mouth;
};

TEST_F(HealLeguanScene, EveryFlyCarriedOnItsSpringToTheMouthIsSpatOutAndTheIguanaSmilesOnToTheFeeding) {
    SetUpScene();
    EXPECT_EQ(heal->fliesAmount, 6);
    for (const char* range : {Heal_Leguan::kIdle, Heal_Leguan::kOpen, Heal_Leguan::kOpenToIdle, Heal_Leguan::kSpit,
                              Heal_Leguan::kSpitToIdle, Heal_Leguan::kSmile})
        EXPECT_TRUE(heal->FaceAnim->FindAnimation(range)) << range;
    EXPECT_GT(Treatments::LengthOf(heal->FaceAnim, Heal_Leguan::kSpit), LeguanFly::kEatTime);
    ASSERT_TRUE(heal->animal);
    auto body = heal->animal->GetComponent<engine::Animation>();
    ASSERT_TRUE(body && body->GetClip(Heal_Leguan::kInteract) && body->GetClip(Heal_Leguan::kBodyIdle));
    ASSERT_TRUE(heal->MyAudio && heal->MyAudio->clip()) << "the smile's sound";
    auto blocker = VumoNavigation::SceneObjectUtil::Find(Heal_Leguan::kBlocker);
    ASSERT_TRUE(blocker);
    EXPECT_EQ(blocker->layer(), LayerOf("Animal"));
    std::set<engine::PhysicsMaterial2D*> materials;
    for (const auto& fly : heal->flies) {
        SCOPED_TRACE(fly->gameObject()->name());
        ASSERT_TRUE(fly->myRB2D && fly->physM && fly->MyAnim && fly->MyAudio);
        EXPECT_EQ(fly->physM->name(), LeguanFly::kFlyMat);
        EXPECT_EQ(fly->GetComponent<engine::Collider2D>()->sharedMaterial(), fly->physM);
        materials.insert(fly->physM.get());
        EXPECT_FALSE(fly->TouchDepthTest) << "no depth test";
        EXPECT_TRUE(fly->flytrigger && fly->flytrigger->isTrigger() && fly->blockerGO);
        EXPECT_EQ(fly->MyAnim->currentAnimName, LeguanFly::kFly);
        EXPECT_EQ(fly->MyAudio->clip(), fly->FlyAudioClip);
        EXPECT_TRUE(fly->gameObject()->CompareTag("Fly"));
        EXPECT_TRUE(fly->MyAudio->loop());
        EXPECT_FALSE(fly->PickAudioClips.empty() || fly->CorrectAudioClips.empty());
    }
    EXPECT_EQ(materials.size(), 6u) << "each fly its own material";
    std::vector<Vector3> starts;
    for (const auto& fly : heal->flies) starts.push_back(At(fly->transform()));
    Frames(120);
    for (size_t i = 0; i < starts.size(); ++i) {
        const Vector3 p = At(heal->flies[i]->transform());
        EXPECT_GT(glm::distance(p, starts[i]), 0.05f) << "the flies buzz about";
        EXPECT_LT(std::abs(p.x), 2.9f);
        EXPECT_LT(std::abs(p.y), 5.1f);
    }

    // Each fly carried to the mouth: held on the spring (on its own layer, without bounce), the
    // mouth open; drawn in, the iguana spits and the fly is flung to the right.
    int index = 0;
    for (const auto& fly : std::vector<Ref<LeguanFly>>(heal->flies)) {
        SCOPED_TRACE(index++);
        ASSERT_TRUE(FramesUntil([&] { return !heal->busy; }, 3.0)) << "the last spit has ended";
        ASSERT_FALSE(fly->eaten());
        Grab(fly, 1);
        ASSERT_TRUE(fly->isPicked);
        EXPECT_EQ(fly->gameObject()->layer(), LayerOf(LeguanFly::kPickedLayer));
        EXPECT_FLOAT_EQ(fly->physM->bounciness(), 0.0f);
        ASSERT_TRUE(fly->mySpring && fly->springT);
        EXPECT_EQ(fly->mySpring->connectedBody(), fly->myRB2D);
        EXPECT_TRUE(heal->grabbed);
        EXPECT_EQ(heal->FaceAnim->currentAnimName, Heal_Leguan::kOpen);
        Carry(fly, At(mouth), 1, 40);
        ASSERT_TRUE(FramesUntil(
            [&] {
                Finger(TouchPhase::Stationary, At(mouth), 1);
                return fly->eaten();
            },
            4.0))
            << "the spring brings it to the mouth";
        EXPECT_EQ(heal->FaceAnim->currentAnimName, Heal_Leguan::kSpit);
        EXPECT_TRUE(body->IsPlaying(Heal_Leguan::kInteract));
        EXPECT_FALSE(fly->mySpring->enabled()) << "off the spring";
        EXPECT_FALSE(fly->gameObject()->CompareTag("Fly")) << "no longer one to catch";
        Lift(At(mouth), 1);
        ASSERT_TRUE(FramesUntil([&] { return fly->gameObject()->layer() == LayerOf(LeguanFly::kEatenLayer); }, 1.0));
        ASSERT_TRUE(FramesUntil([&] { return fly->myRB2D->velocity().x > 1.0f; }, 0.2)) << "flung";
    }
    EXPECT_EQ(heal->fliesAmount, 0);
    ASSERT_TRUE(FramesUntil([] { return VirtualTouch::inputBusy; }, 2.0));
    ASSERT_TRUE(FramesUntil([&] { return heal->FaceAnim->currentAnimName == Heal_Leguan::kSmile; }, 2.0));
    EXPECT_TRUE(heal->MyAudio->isPlaying());
    ASSERT_TRUE(FramesUntil(
        [&] {
            for (const auto& fly : heal->flies)
                if (fly) return false;
            return true;
        },
        2.0))
        << "every fly has fallen away out of sight, and gone";
    EXPECT_FALSE(Game_Controller::HealedAnimal.at("Leguan"));
    OnThroughTheFeeding("Leguan");
}

TEST_F(HealLeguanScene, TwoHeldFliesOpenTheMouthOnceAFreeFlyNearTheMouthIsEatenAndFlung) {
    SetUpScene();
    Frames(30);
    auto a = heal->flies[0], b = heal->flies[1];
    Grab(a, 1);
    ASSERT_TRUE(a->isPicked);
    ASSERT_EQ(heal->FaceAnim->currentAnimName, Heal_Leguan::kOpen);
    Frames(30);
    const int openFrame = heal->FaceAnim->GetCurrentFrame();
    Grab(b, 2);
    ASSERT_TRUE(b->isPicked);
    Frames(1);
    EXPECT_EQ(heal->FaceAnim->currentAnimName, Heal_Leguan::kOpen);
    EXPECT_EQ(heal->FaceAnim->GetCurrentFrame(), openFrame) << "not opened again";
    Lift(At(a->transform()), 1);
    EXPECT_TRUE(heal->grabbed) << "one fly is still held";
    EXPECT_EQ(heal->FaceAnim->currentAnimName, Heal_Leguan::kOpen);
    Lift(At(b->transform()), 2);
    EXPECT_FALSE(heal->grabbed);
    EXPECT_EQ(heal->FaceAnim->currentAnimName, Heal_Leguan::kOpenToIdle);
    ASSERT_TRUE(FramesUntil([&] { return heal->FaceAnim->currentAnimName == Heal_Leguan::kIdle; }, 2.0));
    for (const auto& fly : {a, b}) {
        EXPECT_EQ(fly->gameObject()->layer(), LayerOf(LeguanFly::kDefaultLayer)) << "let go in the open";
        EXPECT_FLOAT_EQ(fly->physM->bounciness(), fly->saveBounciness);
        EXPECT_FALSE(fly->mySpring->enabled());
    }

    // A free fly put near the mouth, still: eaten within 1 unit (the default reach), not beyond.
    struct Case {
        float distance;
        bool eaten;
    };
    int index = 2;
    for (const Case& c : {Case{1.15f, false}, Case{0.95f, true}}) {
        auto fly = heal->flies[index++];
        PutAt(fly, At(mouth) + Vector3{0.0f, c.distance, 0.0f});
        fly->MoveSpeeds = {0.0f, 0.0f};
        fly->TurnSpeeds = {0.0f, 0.0f};
        const bool eaten = FramesUntil([&] { return fly->eaten(); }, 0.2);
        EXPECT_EQ(eaten, c.eaten) << c.distance;
        if (!eaten) continue;
        EXPECT_FALSE(fly->isPicked);
        EXPECT_EQ(heal->FaceAnim->currentAnimName, Heal_Leguan::kSpit);
        // The fling: (500, 300) for one step of the physics on a body of its mass, then gravity.
        ASSERT_TRUE(FramesUntil([&] { return fly->myRB2D->velocity().x > 0.0f; }, 1.0));
        const float dt = engine::Time::fixedDeltaTime(), mass = fly->myRB2D->mass();
        const engine::Vector2 v = fly->myRB2D->velocity();
        EXPECT_NEAR(v.x, LeguanFly::kFlingX * dt / mass, 0.02f * LeguanFly::kFlingX * dt / mass);
        EXPECT_LE(v.y, LeguanFly::kFlingY * dt / mass + 1e-3f);
        EXPECT_GT(v.y, LeguanFly::kFlingY * dt / mass - 3.0f * 9.81f * dt);
        EXPECT_FLOAT_EQ(fly->myRB2D->gravityScale(), 1.0f);
        EXPECT_EQ(heal->fliesAmount, 5);
    }
    Home();
}

TEST_F(HealLeguanScene, AFlyLetGoInsideTheTriggerKeepsItsHeldLayerAndHomeLeavesNothingBehind) {
    SetUpScene();
    auto fly = heal->flies[0];
    ASSERT_TRUE(fly->flytrigger);
    // (a point inside the trigger, well away from the mouth's reach)
    const engine::Bounds zone = fly->flytrigger->bounds();
    const Vector3 inside{zone.center.x - zone.extents.x * 0.6f, zone.center.y, 0.0f};
    ASSERT_GT(glm::distance(inside, At(mouth)), 1.5f);
    Grab(fly, 1);
    Carry(fly, inside, 1, 30);
    ASSERT_TRUE(FramesUntil(
        [&] {
            Finger(TouchPhase::Stationary, inside, 1);
            return fly->flytrigger->OverlapPoint({At(fly->transform()).x, At(fly->transform()).y});
        },
        4.0))
        << "a held fly passes the blocker";
    Lift(inside, 1);
    EXPECT_TRUE(fly->isPickedLayer);
    EXPECT_EQ(fly->gameObject()->layer(), LayerOf(LeguanFly::kPickedLayer));

    const engine::WeakRef<Heal_Leguan> controller(heal);
    const engine::WeakRef<engine::Transform> spring(fly->springT);
    std::vector<engine::WeakRef<LeguanFly>> flies(heal->flies.begin(), heal->flies.end());
    heal = nullptr;
    fly = nullptr;
    Home();
    EXPECT_TRUE(controller.Expired());
    EXPECT_TRUE(spring.Expired()) << "the spring's object";
    for (const auto& f : flies) EXPECT_TRUE(f.Expired());
}

} // namespace
} // namespace Pawlo
