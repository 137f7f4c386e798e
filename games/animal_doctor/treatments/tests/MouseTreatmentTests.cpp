// The mouse's treatment on pieces built in code: bubbles drifting on the engine's 2-D physics,
// tapped by scripted fingers (the nearer of a bubble and the mouse takes a tap), bouncing off each
// other, the mouse eating at the end and the switch to the feeding scene; and the impact sound's
// threshold.
#include "games/animal_doctor/tools/CollisionSoundEvent.h"
#include "games/animal_doctor/treatments/Heal_Mus.h"
#include "games/animal_doctor/treatments/tests/TreatmentTestSupport.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace Pawlo {
namespace {

using engine::Ref;
using engine::TouchPhase;

// Fixture for the mouse tests. Bubbles are made before MakeMouse, because the controller's count
// is read as soon as MakeMouse returns; a bubble built later would not be in the number the tests
// expect.
class MouseScene : public testing::TreatmentFixture {
protected:
    // Builds the bubble inactive and switches it on last, so its body, collider, mesh, puff and
    // moveSpeed are all in place when it wakes. Gravity is off and moveSpeed defaults to 0, so a
    // bubble stays at x, y unless a test gives it a speed, and a tap can be aimed at fixed
    // coordinates.
    Ref<Bubble> MakeBubble(const std::string& name, float x, float y, float moveSpeed = 0.0f) {
        auto go = engine::GameObject::Create(name);
        go->SetActive(false);
        go->SetTag(Bubble::kTag);
        go->transform()->SetPosition({x, y, 0});
        go->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
        go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
        auto mesh = engine::GameObject::Create(name + "Mesh");
        mesh->transform()->SetParent(go->transform(), false);
        mesh->AddComponent<engine::SkinnedMeshRenderer>();
        auto bounce = mesh->AddComponent<engine::Animation>();
        bounce->SetPlayAutomatically(false);
        // The clip's name is the mesh object's own name plus a suffix, "BubbleAMesh" giving
        // "BubbleAMeshBounce". The bounce test looks it up as mesh name plus
        // Bubble::kBounceSuffix, so renaming the mesh or the clip alone breaks that lookup.
        bounce->AddClip(Clip("bounce", 0.4f), name + "MeshBounce");
        auto puff = engine::GameObject::Create(name + " puff");
        puff->transform()->SetParent(go->transform(), false);
        auto ps = puff->AddComponent<engine::ParticleSystem>();
        ps->main().duration = 0.5f;
        // Off at the start, so a puff found playing after a tap can only have been started by the
        // burst.
        ps->main().playOnAwake = false;
        auto bubble = go->AddComponent<Bubble>();
        bubble->moveSpeed = moveSpeed;
        go->SetActive(true);
        return bubble;
    }
    // The mouse at the origin with its controller.
    void MakeMouse() {
        mouse = engine::GameObject::Create(Bubble::kMouseName);
        auto anim = mouse->AddComponent<engine::Animation>();
        anim->AddClip(Clip(Bubble::kMouseInteract, 0.5f), Bubble::kMouseInteract);
        anim->AddClip(Clip(Bubble::kMouseIdle, 1.0f), Bubble::kMouseIdle);
        auto go = engine::GameObject::Create("Heal_Mus");
        // Inactive until the clips, the cheese and the miss puff are assigned, so the controller
        // does not wake with empty fields.
        go->SetActive(false);
        go->AddComponent<engine::AudioSource>();
        controller = go->AddComponent<Heal_Mus>();
        controller->MissBubbleClip = Sound("miss");
        // The two hit sounds share the prefix "pop", so a test can accept whichever one is played.
        controller->HitBubbleClips = {Sound("pop1"), Sound("pop2")};
        controller->EatCrisp = Sound("crunch");
        controller->OstClip = Sound("cheese");
        auto cheese = engine::GameObject::Create("cheese")->AddComponent<engine::Animation>();
        cheese->SetPlayAutomatically(false);
        cheese->SetClip(Clip("Ost", 1.0f));
        // The default clip is also added under the name "Ost", the name the tests pass to
        // IsPlaying.
        cheese->AddClip(cheese->clip(), "Ost");
        controller->ostAnim = cheese;
        auto miss = engine::GameObject::Create("miss puff");
        controller->missPS = miss->AddComponent<engine::ParticleSystem>();
        controller->missPS->main().playOnAwake = false;
        go->SetActive(true);
        // Gives the controller time to start and count the bubbles before a test reads
        // bubblesAmount.
        Frames(2);
    }
    Ref<engine::Animation> mouseAnim() const { return mouse->GetComponent<engine::Animation>(); }

    Ref<engine::GameObject> mouse;
    Ref<Heal_Mus> controller;
};

// The bubble sits at (0, 2) and the mouse at the origin. A tap at (0, 1.2) is 0.8 from the bubble
// and 1.2 from the mouse, so it bursts; at (0, 0.9) it is 1.1 and 0.9, so the mouse takes it as a
// miss. At (2.5, -2.6) the mouse is about 3.6 away, just past its 3.5, and nothing happens.
TEST_F(MouseScene, ATapGoesToTheNearerOfABubbleAndTheMouse) {
    struct Case {
        const char* what;
        float x, y;
        bool burst, miss;
    };
    const Case cases[] = {
        {"between them, nearer the bubble", 0.0f, 1.2f, true, false},
        {"between them, outside the bubble's 1 unit", 0.0f, 0.9f, false, true},
        {"on the bubble, inside the mouse's reach too", 0.0f, 2.5f, true, false},
        {"beyond the mouse's 3.5 units and the bubble", 2.5f, -2.6f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each case, as a bubble already burst or a miss sound already set would
        // decide the next result.
        Fresh();
        auto bubble = MakeBubble("Bubble", 0.0f, 2.0f);
        MakeMouse();
        ASSERT_EQ(controller->bubblesAmount, 1);
        Tap(c.x, c.y);
        // A Ref reads as false once its object is destroyed, so this asks whether the bubble is
        // gone.
        EXPECT_EQ(!bubble, c.burst);
        EXPECT_EQ(controller->bubblesAmount, c.burst ? 0 : 1);
        EXPECT_EQ(controller->MyAudio->clip() == controller->MissBubbleClip, c.miss);
        EXPECT_EQ(controller->missPS->isPlaying(), c.miss);
        if (c.miss) {
            const engine::Vector3 p = controller->missPS->transform()->position();
            EXPECT_NEAR(p.x, c.x, 0.01f);
            EXPECT_NEAR(p.y, c.y, 0.01f);
            // The puff takes x and y from the tap but has a fixed z of -1, while the bubble and
            // the mouse lie at 0.
            EXPECT_FLOAT_EQ(p.z, -1.0f);
        }
    }
}

TEST_F(MouseScene, EveryBubbleBurstThenTheMouseEatsAndTheGameGoesOnToFeeding) {
    std::vector<Ref<Bubble>> bubbles = {MakeBubble("BubbleA", -1.5f, 3.0f, 10.0f),
                                        MakeBubble("BubbleB", 1.5f, 3.0f, 10.0f),
                                        MakeBubble("BubbleC", 0.0f, -3.0f, 10.0f)};
    MakeMouse();
    ASSERT_EQ(controller->bubblesAmount, 3);
    Frames(10);
    EXPECT_GT(glm::length(bubbles[0]->myRB2D->velocity()), 0.0f) << "the bubbles drift";
    for (size_t i = 0; i < bubbles.size(); ++i) {
        // Fetched before the tap: afterwards the bubble is gone and can no longer be asked for its
        // puff.
        auto puff = bubbles[i]->burstPS;
        // The bubbles keep drifting, so the place to tap is read just before each tap.
        const engine::Vector3 at = bubbles[i]->transform()->position();
        const int logged = CountLogs(engine::LogType::Log, "Destroying");
        Tap(at.x, at.y);
        EXPECT_FALSE(bubbles[i]) << i;
        EXPECT_EQ(controller->bubblesAmount, static_cast<int>(bubbles.size() - i - 1));
        const auto& hits = controller->HitBubbleClips;
        EXPECT_NE(std::find(hits.begin(), hits.end(), controller->MyAudio->clip()), hits.end()) << "a hit sound";
        EXPECT_TRUE(mouseAnim()->IsPlaying(Bubble::kMouseInteract)) << "the mouse reacts";
        ASSERT_TRUE(puff) << "the puff outlives its bubble";
        EXPECT_TRUE(puff->isPlaying());
        // The puff has to leave its parent, or it would be destroyed along with the bubble before
        // it had played.
        EXPECT_EQ(puff->transform()->parent(), nullptr);
        EXPECT_EQ(CountLogs(engine::LogType::Log, "Destroying") - logged, 1);
        if (i + 1 < bubbles.size()) {
            EXPECT_FALSE(VirtualTouch::inputBusy);
        }
    }
    EXPECT_TRUE(VirtualTouch::inputBusy) << "the last bubble blocks the input";
    EXPECT_TRUE(controller->busy);
    struct Moment {
        int frame;
        const char* clip;
        bool eating;
    };
    // Frames count from the last burst at 60 a second. Frames 28 and 32 lie on either side of 0.5
    // s, where the pop gives way to the crunch, and 62 lies just after 1 s, where the cheese
    // starts.
    const Moment moments[] = {{28, "pop", false}, {32, "crunch", false}, {62, "cheese", true}};
    int at = 0;
    for (const Moment& m : moments) {
        // Steps only the difference from the previous moment: 28, then 4, then 30 frames.
        Frames(m.frame - at);
        at = m.frame;
        ASSERT_TRUE(controller->MyAudio->clip()) << m.frame;
        // rfind with position 0 tests for a prefix, so "pop1" and "pop2" both match "pop".
        EXPECT_EQ(controller->MyAudio->clip()->name().rfind(m.clip, 0), 0u) << m.frame;
        EXPECT_EQ(controller->ostAnim->IsPlaying("Ost"), m.eating) << m.frame;
    }
    // 0.5 s, 0.5 s, the cheese's 1 s and 1 s more: 3 s after the last burst
    EXPECT_NEAR(at + FramesUntilFeeding(200), 180, 2);
    EXPECT_EQ(feedingSwitches(), 1);
}

TEST_F(MouseScene, ASceneWithoutBubblesOnlyMissesAndNeverFinishes) {
    MakeMouse();
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "no bubbles"), 1);
    Tap(0.5f, 0.5f);
    EXPECT_EQ(controller->MyAudio->clip(), controller->MissBubbleClip);
    // Five seconds is well past the 3 s the ending takes after a last burst, so an ending started
    // by a count of zero would show up here.
    Frames(5 * 60);
    EXPECT_FALSE(VirtualTouch::inputBusy);
    EXPECT_EQ(feedingSwitches(), 0);
}

// A and B have a gap of 1 between their edges and close at 6 units a second, so they meet after
// about 10 frames. C has 0.85 to fall at 3 a second and reaches the wall after about 17, well
// inside the 60 frames watched.
TEST_F(MouseScene, BubblesBounceOffEachOtherButNotOffAnythingElse) {
    auto a = MakeBubble("BubbleA", -1.0f, 0.0f);
    auto b = MakeBubble("BubbleB", 1.0f, 0.0f);
    auto c = MakeBubble("BubbleC", 0.0f, -3.0f);
    auto wall = engine::GameObject::Create("wall");
    wall->transform()->SetPosition({0, -4.6f, 0});
    wall->AddComponent<engine::BoxCollider2D>()->SetSize({6, 0.5f});
    Frames(1);
    a->myRB2D->SetVelocity({3, 0});
    b->myRB2D->SetVelocity({-3, 0});
    c->myRB2D->SetVelocity({0, -3});
    bool bouncedA = false, bouncedB = false, bouncedC = false;
    for (int i = 0; i < 60; ++i) {
        // Checked after every frame, because the 0.4 s bounce clip lasts about 24 frames and would
        // be over by the end of the loop.
        Frames(1);
        auto playing = [](const Ref<Bubble>& bubble) {
            auto mesh = bubble->mySMR->gameObject();
            return mesh->GetComponent<engine::Animation>()->IsPlaying(mesh->name() + Bubble::kBounceSuffix);
        };
        bouncedA = bouncedA || playing(a);
        bouncedB = bouncedB || playing(b);
        bouncedC = bouncedC || playing(c);
    }
    EXPECT_TRUE(bouncedA);
    EXPECT_TRUE(bouncedB);
    EXPECT_FALSE(bouncedC) << "the wall is no bubble";
    // Resting on the wall, C's centre is 0.75 above the wall's centre (0.25 half height plus 0.5
    // radius); it started 1.6 above. Without this check, a bubble that never arrived would also
    // pass the line before.
    EXPECT_LT(c->transform()->position().y - (-4.6f), 1.0f) << "it did reach the wall";
}

TEST_F(MouseScene, AnImpactSoundsOnlyAboveSpeedTenAndOnlyWithClipsAndAFreeSource) {
    struct Case {
        const char* what;
        engine::Vector2 relative;
        bool clips;
        bool sounds;
    };
    // The limit is exclusive and applies to the length of the velocity: (6, 8) has length 10 and
    // stays silent, 10.01 sounds, and the direction does not matter.
    const Case cases[] = {
        {"exactly 10 along x", {10, 0}, true, false}, {"exactly 10 diagonally", {6, 8}, true, false},
        {"just above 10", {10.01f, 0}, true, true},   {"fast, downwards", {0, -20}, true, true},
        {"no clips", {0, -20}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto go = engine::GameObject::Create("toy");
        auto source = go->AddComponent<engine::AudioSource>();
        auto sound = go->AddComponent<CollisionSoundEvent>();
        if (c.clips) sound->CollisionSounds = {Sound("knock")};
        engine::Collision2D hit;
        hit.m_RelativeVelocity = c.relative;
        // Called directly with a hand-made collision, so the relative speed is exact and no
        // physics step can alter it.
        sound->OnCollisionEnter2D(hit);
        EXPECT_EQ(static_cast<bool>(source->clip()), c.sounds);
    }

    // Through the physics: a slow and a fast fall onto the floor.
    auto floor = engine::GameObject::Create("floor");
    floor->transform()->SetPosition({0, -4.6f, 0});
    floor->AddComponent<engine::BoxCollider2D>()->SetSize({6, 0.5f});
    // Drops a toy from a gap of 0.55 above the floor and tells whether it sounded. With gravity
    // off it lands at the speed given: about 7 frames at speed 5 and 3 at speed 15, so 30 frames
    // cover both. The two calls use different x so the toys do not meet.
    auto fall = [&](float x, float speed) {
        auto go = engine::GameObject::Create("falling toy");
        go->transform()->SetPosition({x, -3.5f, 0});
        auto body = go->AddComponent<engine::Rigidbody2D>();
        body->SetGravityScale(0.0f);
        go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
        auto source = go->AddComponent<engine::AudioSource>();
        go->AddComponent<CollisionSoundEvent>()->CollisionSounds = {Sound("knock")};
        Frames(1);
        body->SetVelocity({0, -speed});
        Frames(30);
        return static_cast<bool>(source->clip());
    };
    EXPECT_FALSE(fall(-2.0f, 5.0f));
    EXPECT_TRUE(fall(2.0f, 15.0f));
}

} // namespace
} // namespace Pawlo
