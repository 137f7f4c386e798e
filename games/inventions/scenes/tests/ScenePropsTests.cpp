// The main scene's props: the fish leaps only in the water around the world and starts over after
// its rest, and with its real model and clip splashes (droplets and sound) where it leaves the
// water and where it falls back in; the camera offset is taken only while the camera rests on its
// character; the ring stands at the character's whole layer and, as the art makes it, lies outside
// the furry ball with its arrow beyond; the leg shadows stay on the ground.
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEvent.h"
#include "games/inventions/kit/SpiderLegShadows.h"
#include "games/inventions/scenes/CameraOffsetCalculator.h"
#include "games/inventions/scenes/Fish.h"
#include "games/inventions/scenes/GameScenes.h"
#include "games/inventions/scenes/SceneSpinners.h"
#include "games/inventions/scenes/SelectionCircle.h"

#include "games/inventions/characters/CharacterModels.h"
#include "games/inventions/kit/AudioManager.h"

#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/anim/SkinnedModel.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using engine::GameObject;
using engine::Vector3;
using namespace Tinkra::Scripts;

// These tests build their objects by hand and load no bundle, which keeps them apart from the ones
// that need the real models.
class SceneProps : public engine::testing::EngineFixture {};

// The props with the game's own art: its bundle and asset scope, as the shell opens the game.
class ScenePropsArt : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::AudioEngine::SetManualRender(true);
        bundle = VumoCore::AssetBundles::AssetBundleLoader::LoadAsync("tinkra");
        // Loading is spread over frames, so frames are run until it reports that it is done. A
        // failure here stops the test before any art is asked for, and the asset scope is opened
        // last because Art finds its references through it.
        ASSERT_TRUE(FramesUntil([&] { return bundle->isDone(); }));
        ASSERT_TRUE(bundle->assetBundle()) << "the game's bundle";
        VumoScopedAssetMaps::ScopedAssetMap::LoadAssetScope("Tinkra");
    }
    // This runs even when SetUp stopped early, so there may be no bundle to give back. It is
    // disposed of while the engine is still up.
    void TearDown() override {
        if (bundle) bundle->Dispose();
        EngineFixture::TearDown();
    }
    // The scoped path is first turned into a reference and then loaded as the wanted type. A path
    // with no reference gives an empty result, so callers assert on it before use.
    template <class T>
    static engine::Ref<T> Art(const std::string& scopedPath) {
        auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(scopedPath);
        if (!reference) return {};
        return VumoCore::Resources::ResourceReferenceLoader::Load<T>(reference)->template assetAs<T>();
    }
    // The search goes through all the transforms below, inactive ones included, and returns the
    // first with that name or null. The pointer does not own the bone, so it is good only while
    // the model exists.
    static engine::Transform* FindBone(engine::Transform& under, const std::string& name) {
        for (const auto& t : under.gameObject()->GetComponentsInChildren<engine::Transform>(true))
            if (t->gameObject()->name() == name) return t.get();
        return nullptr;
    }
    // Height is left out, so a body rising above its splash is not counted as far away: points 3
    // apart in x and 4 in z are 5 apart at any height.
    static float Across(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

    std::shared_ptr<VumoCore::AssetBundles::AssetBundleLoaderRequest> bundle;
};

TEST_F(ScenePropsArt, AFishSplashesWhereItLeavesTheWaterAndWhereItFallsBackIn) {
    // The manager comes before the fish so that the splashes have something to play their sounds
    // through; its sources are checked below.
    auto manager = GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    auto model = Art<engine::SkinnedModel>("Models/fish.mesh");
    ASSERT_TRUE(model);
    auto go = model->Instantiate(
        engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo Vumo/Core/Vertex Color Opaque")));
    auto fish = go->AddComponent<Fish>();
    fish->timeBeforeDeath = 0.5f;
    // The place is relative to the fish, not to the world. The one splash is used twice: at the
    // fish's own origin for the leap, and moved here for the fall.
    const Vector3 landing{0.0f, 0.1f, 2.8f}; // as the main scene gives it
    fish->AddSplash(landing);
    ASSERT_EQ(fish->particleSystems.size(), 1u);
    engine::ParticleSystem& splash = *fish->particleSystems[0];
    // The clip moves the bones while the object itself stays put, so the visible fish has to be
    // followed through its body bone.
    engine::Transform* body = FindBone(*go->transform(), "Body");
    ASSERT_TRUE(body) << "the fish's body bone";
    EXPECT_FALSE(splash.isPlaying()) << "no splash before the first leap";

    // The wait ends when the timer reaches the interval, and one more frame lets the leap begin
    // and its splash emit.
    ASSERT_TRUE(FramesUntil([&] { return fish->repeatTimer >= fish->repeatInterval; }));
    Frames(1);
    EXPECT_TRUE(splash.isPlaying()) << "out of the water";
    EXPECT_GT(splash.particleCount(), 10);
    EXPECT_TRUE(engine::ApproximatelyEqual(splash.transform()->localPosition(), Vector3{0, 0, 0}));
    EXPECT_LT(Across(splash.transform()->position(), body->position()), 0.8f) << "where the body comes up";
    // The sound source hangs under the splash, so it moves with it to the landing place.
    EXPECT_EQ(manager->sources3D[0]->transform()->parent().get(), splash.transform().get()) << "its sound there";

    ASSERT_TRUE(FramesUntil([&] { return fish->hasLanded; }));
    EXPECT_TRUE(splash.isPlaying()) << "back in";
    EXPECT_TRUE(engine::ApproximatelyEqual(splash.transform()->localPosition(), landing));
    EXPECT_LT(Across(splash.transform()->position(), body->position()), 0.8f) << "where the body goes down";
    // The first sound took source 0 and each sound moves the counter on by one, so 2 means one for
    // the leap and one for the fall.
    EXPECT_EQ(manager->current3DSource, 2) << "a splash sound each time";
}

TEST_F(ScenePropsArt, TheRingLiesOutsideTheFurryBallAndItsArrowBeyondTheRing) {
    auto ring = Art<engine::Mesh>("Models/selection_ring.mesh");
    auto arrow = Art<engine::Mesh>("Models/selection_arrow.mesh");
    ASSERT_TRUE(ring && arrow);
    auto ball = Characters::InstantiateCharacterModel("FurBall");
    float ballRadius = 0.0f;
    // The widest horizontal half extent of any part counts as the ball's radius; height does not
    // matter when the ring is seen from above.
    for (const auto& r : ball->GetComponentsInChildren<engine::Renderer>(true))
        ballRadius = std::max({ballRadius, r->bounds().extents.x, r->bounds().extents.z});
    // With no renderer found the radius would stay 0 and almost any ring would pass, so the ball's
    // size is checked first.
    ASSERT_GT(ballRadius, 0.5f) << "the ball's model";
    // Distances are measured from the mesh's own origin in the ground plane. The nearest starts at
    // the largest float so that the first vertex replaces it; a mesh without vertices would keep
    // it there, and the check on the ring's width would then fail.
    auto reach = [](const engine::Mesh& mesh, float& nearest, float& farthest) {
        nearest = std::numeric_limits<float>::max(), farthest = 0.0f;
        for (const Vector3& v : mesh.vertices()) {
            const float r = std::hypot(v.x, v.z);
            nearest = std::min(nearest, r), farthest = std::max(farthest, r);
        }
    };
    float ringInner = 0, ringOuter = 0, arrowInner = 0, arrowOuter = 0;
    reach(*ring, ringInner, ringOuter);
    reach(*arrow, arrowInner, arrowOuter);
    EXPECT_GT(ringInner, ballRadius + 0.05f) << "the ball hides none of the ring from above";
    EXPECT_GT(ringOuter - ringInner, 0.2f) << "a band wide enough to see";
    EXPECT_GT(arrowInner, ringOuter) << "the arrow beyond the ring";
}

TEST_F(SceneProps, AFishNeverLeapsInsideTheSquareAroundTheWorld) {
    // The draws at their ends and in between: each row is the sequence the leap asks for.
    struct Case {
        std::vector<float> draws;
        float x, z;
    };
    // The first draw is x. If it lies inside the square, the second is a distance from 32 to 50
    // and the third gives its sign: 31.9, 50, -0.5 lands at z -50. If x is already outside, as -32
    // is, the second draw is z itself and there is no third.
    const Case cases[] = {
        {{0.0f, 32.0f, 0.5f}, 0.0f, 32.0f}, {{31.9f, 50.0f, -0.5f}, 31.9f, -50.0f},   {{-32.0f, 0.0f}, -32.0f, 0.0f},
        {{50.0f, -50.0f}, 50.0f, -50.0f},   {{-10.0f, 40.0f, -1.0f}, -10.0f, -40.0f},
    };
    for (const Case& c : cases) {
        size_t i = 0;
        const auto place = Fish::LeapPlace([&](float a, float b) {
            // Asking for more draws than the row holds throws, and the count after the call
            // catches asking for fewer. The two bounds check that the leap asks for a range
            // containing the listed value.
            const float v = c.draws.at(i++);
            EXPECT_GE(v, a);
            EXPECT_LE(v, b);
            return v;
        });
        EXPECT_EQ(i, c.draws.size());
        EXPECT_FLOAT_EQ(place.x, c.x);
        // The place is a point on the ground plane, so its y is the world's z.
        EXPECT_FLOAT_EQ(place.y, c.z);
    }
    // A fixed seed makes the 5000 places the same in each run, so a failure can be repeated.
    engine::Random::InitState(7);
    int nearSide = 0, farSide = 0;
    for (int n = 0; n < 5000; ++n) {
        const auto p = Fish::LeapPlace([](float a, float b) { return engine::Random::Range(a, b); });
        // The comparisons are strict because the square's edge belongs to the water: a place at
        // exactly 32 is allowed.
        ASSERT_FALSE(std::abs(p.x) < 32.0f && std::abs(p.y) < 32.0f) << p.x << ", " << p.y;
        ASSERT_LE(std::abs(p.x), 50.0f);
        ASSERT_LE(std::abs(p.y), 50.0f);
        (p.y < 0 ? nearSide : farSide)++;
    }
    // An even split would put about 2500 on each side; 1000 leaves plenty of room for chance but
    // fails if the sign were lost.
    EXPECT_GT(nearSide, 1000);
    EXPECT_GT(farSide, 1000);
}

TEST_F(SceneProps, AFishLeapsAfterItsWaitAndStartsOverAfterItsRest) {
    auto go = GameObject::Create("Fish");
    auto fish = go->AddComponent<Fish>();
    fish->repeatInterval = 3.0f;
    fish->randomizationTime = 1.0f;
    fish->timeBeforeDeath = 0.5f;
    // This spot is one no leap can choose, above the water and in the middle of the square, so any
    // move away from it shows that the fish has leapt.
    go->transform()->SetPosition({0, 5, 0});
    Frames(170); // just short of 3 s
    EXPECT_TRUE(engine::ApproximatelyEqual(go->transform()->position(), Vector3{0, 5, 0})) << "still waiting";
    Frames(12);
    const Vector3 at = go->transform()->position();
    EXPECT_FLOAT_EQ(at.y, -0.7f) << "in the water";
    EXPECT_FALSE(std::abs(at.x) < 32.0f && std::abs(at.z) < 32.0f);
    // Without a clip playing the fish rests and then waits again, its next wait shortened by up to 1 s.
    Frames(40);
    // The 40 frames last about 0.7 s: the rest of 0.5 s ends and the timer starts again from a
    // random head start of up to 1 s. The extra 0.25 in the upper bound covers the 0.2 s or so
    // that has run since.
    EXPECT_FALSE(fish->hasLanded);
    EXPECT_EQ(fish->deathTimer, 0.0f);
    EXPECT_GE(fish->repeatTimer, 0.0f);
    EXPECT_LE(fish->repeatTimer, 1.0f + 0.25f);
}

TEST_F(SceneProps, TheJumpClipsEventEndsTheLeapAndStartsTheNextWait) {
    // The event names its method by text, so the receiver has to be registered before the clip
    // reaches it.
    Tinkra::RegisterInventionsScenes(); // the clip event's receiver
    auto go = GameObject::Create("Fish");
    auto clip = engine::MakeRef<engine::AnimationClip>();
    clip->SetLength(2.0f);
    engine::AnimationEvent jumpOver;
    // The event sits halfway through a clip of 2 s. The 70 frames after the leap begins last about
    // 1.2 s, past the event but short of the clip's end, so a restarted timer can only be the
    // event's doing.
    jumpOver.time = 1.0f;
    jumpOver.functionName = "JumpOver";
    clip->AddEvent(jumpOver);
    go->AddComponent<engine::Animation>()->AddClip(clip, "Jump");
    auto fish = go->AddComponent<Fish>();
    fish->repeatInterval = 3.0f;
    fish->randomizationTime = 1.0f;
    Frames(182); // the leap: the clip starts
    // Without this check a fish that had not leapt yet would also have a timer below 3 and would
    // pass the last line.
    ASSERT_GE(fish->repeatTimer, 3.0f) << "leaping";
    Frames(70); // past the event, the clip still playing
    EXPECT_LT(fish->repeatTimer, 3.0f) << "the event ended the leap and the next wait began";
}

TEST_F(SceneProps, TheCameraOffsetIsTakenOnlyWhileTheCameraRestsOnItsCharacter) {
    auto cam = GameObject::Create("Camera");
    auto character = GameObject::Create("Ball");
    auto calc = cam->AddComponent<CameraOffsetCalculator>();
    bool still = false;
    engine::Transform* followed = nullptr;
    // Both hooks hold the local variables by reference, so each step changes what the calculator
    // sees by assigning to them.
    calc->followedObject = [&] { return followed; };
    calc->isKindOfStill = [&] { return still; };
    cam->transform()->SetPosition({3, 9, 4});
    character->transform()->SetPosition({1, 1, 1});
    struct Step {
        bool follows, still;
        Vector3 camera, want;
    };
    // The rows build on each other, since one calculator runs through them all. The resting row
    // takes camera minus character, (3, 9, 4) - (1, 1, 1) = (2, 8, 3); had the next row been taken
    // as well, it would give (8, 8, 8).
    const Step steps[] = {
        {false, true, {3, 9, 4}, {0, 7, 7}}, // before the camera has rested on anyone
        {true, false, {3, 9, 4}, {0, 7, 7}}, // moving
        {true, true, {3, 9, 4}, {2, 8, 3}},  // resting
        {true, false, {9, 9, 9}, {2, 8, 3}}, // moving again: the last rest is kept
        {false, true, {9, 9, 9}, {2, 8, 3}}, // following no one
    };
    for (const Step& s : steps) {
        followed = s.follows ? character->transform().get() : nullptr;
        still = s.still;
        cam->transform()->SetPosition(s.camera);
        Frames(1);
        EXPECT_TRUE(engine::ApproximatelyEqual(calc->GetOffset(), s.want)) << calc->GetOffset().x;
    }
}

TEST_F(SceneProps, TheRingStandsOnTheCharactersWholeLayerAndTheArrowTurnsWithIt) {
    auto root = GameObject::Create("Root");
    auto ring = GameObject::Create("Ring");
    auto arrow = GameObject::Create("Arrow");
    auto circle = GameObject::Create("Selection")->AddComponent<SelectionCircle>();
    // The circle is given plain pointers, so the objects are held in local references for as long
    // as frames run.
    circle->rootbone = root->transform().get();
    circle->ring = ring->transform().get();
    circle->arrow = arrow->transform().get();
    circle->verticalOffset = 0.1f;
    struct Case {
        float height, yaw, ringY, arrowYaw;
    };
    // The height is rounded to a whole layer and the offset of 0.1 is added; a half goes to the
    // even layer, so 2.5 gives 2.1 and 3.5 gives 4.1. Yaw is read back between 0 and 360, so -90
    // appears as 270 and 450 as 90.
    const Case cases[] = {{2.5f, 0, 2.1f, 0}, {3.5f, 90, 4.1f, 90}, {0.4f, -90, 0.1f, 270}, {6.51f, 450, 7.1f, 90}};
    for (const Case& c : cases) {
        root->transform()->SetPosition({5, c.height, -7});
        root->transform()->SetRotation(engine::Quat::Euler(0, c.yaw, 0));
        Frames(1);
        EXPECT_TRUE(engine::ApproximatelyEqual(ring->transform()->position(), Vector3{5, c.ringY, -7}))
            << c.height << " -> " << ring->transform()->position().y;
        EXPECT_NEAR(arrow->transform()->eulerAngles().y, c.arrowYaw, 0.01f) << c.yaw;
    }
}

TEST_F(SceneProps, LegShadowsStayOnTheGroundUnderTheirLegs) {
    auto shadows = GameObject::Create("Shadows")->AddComponent<SpiderLegShadows>();
    // The references kept here hold the legs and shadows alive after the loop's own variables are
    // gone.
    std::vector<engine::Ref<GameObject>> keep;
    for (int k = 0; k < 4; ++k) {
        auto leg = GameObject::Create("Leg");
        auto shadow = GameObject::Create("Shadow");
        // Each leg has its own place and height, so a shadow that followed the wrong leg or rose
        // with it would be noticed: leg 2 at (2, 5, -2) must have its shadow at (2, 0.5, -2).
        leg->transform()->SetPosition({float(k), 3.0f + k, -float(k)});
        shadows->legs[k] = leg->transform();
        shadows->shadows[k] = shadow->transform();
        keep.push_back(leg);
        keep.push_back(shadow);
    }
    Frames(1);
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(engine::ApproximatelyEqual(shadows->shadows[k]->position(), Vector3{float(k), 0.5f, -float(k)}));
}

} // namespace
