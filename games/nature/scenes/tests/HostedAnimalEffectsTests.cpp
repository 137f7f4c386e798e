// What a hare on the real "Main" shows in the zoom view, through its own behaviour, look and clip
// events: a swim stroke on deep water rings the water behind it and foams ahead of it, a swimming
// animal leaves a wake one radius behind, a breath in its sleep (the Z sleep) puffs at its nose
// close to the camera, a snore puffs at its nose and blows a bubble after it, and none of it while
// the animal is not shown.
#include "games/nature/base/CullableCamera.h"
#include "games/nature/behaviour/AnimalTemplates.h"
#include "games/nature/behaviour/AnimationSoundFx.h"
#include "games/nature/behaviour/Movement.h"
#include "games/nature/behaviour/SleepingBehaviour.h"
#include "games/nature/behaviour/TerrestrialBehaviour.h"
#include "games/nature/camera/CameraController.h"
#include "games/nature/ecosystem/AnimalBones.h"
#include "games/nature/ecosystem/AnimalController.h"
#include "games/nature/ecosystem/AnimalGameObject.h"
#include "games/nature/ecosystem/AnimalObjectInstance.h"
#include "games/nature/kit/NatureLib.h"
#include "games/nature/scenes/tests/NatureHostedFixture.h"
#include "games/nature/world/NatureController.h"
#include "games/nature/world/effects/Effects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Feldra {
namespace {

namespace Nat = Runtime::Nature;
using engine::Vector3;

int ParticlesOfNear(const engine::Ref<engine::ParticleSystem>& system, Vector3 p, float r) {
    int n = 0;
    if (system)
        for (const auto& particle : system->particles())
            if (glm::length(particle.position - p) < r) ++n;
    return n;
}

using AnimalEffectsHosted = NatureHostedFixture;

TEST_F(AnimalEffectsHosted, StrokesWakesAndSleepyBreathsShowTheirEffectsOnlyWhileTheAnimalIsShown) {
    ASSERT_NO_FATAL_FAILURE(EnterIsland());
    Frames(10 * 60);
    auto* world = Nat::NatureController::Instance();
    auto cameras = Runtime::Camera::CameraController::Instance();
    auto animals = Nat::AnimalController::Instance();
    ASSERT_TRUE(world && cameras && animals);
    cameras->SwitchToZoomView({50, NatureLib::GetDepth(50, 50), 50});
    Frames(4 * 60);
    ASSERT_EQ(world->ViewMode, NatureViewMode::ZoomView);
    auto hare = Nat::AnimalTemplates::Get("Animals/Hare");
    ASSERT_TRUE(hare);
    Nat::AnimalObjectInstance* record = nullptr;
    for (float x = 40; x < 60 && !record; x += 3)
        for (float z = 40; z < 60 && !record; z += 3) record = animals->SpawnAnimal({x, z}, hare, nullptr, nullptr, {});
    ASSERT_TRUE(record && record->animalGameObject);
    Frames(150);
    auto look = record->animalGameObject;
    auto* behaviour = dynamic_cast<Nat::TerrestrialBehaviour*>(look->animalBehaviour.get());
    ASSERT_TRUE(behaviour && behaviour->movement && look->ActiveBones);
    auto* strokes = look->AnimalGO->GetComponentInChildren<Nat::AnimationSoundFx>(true).get();
    ASSERT_TRUE(strokes);
    auto* camera = world->hooks.CullingCameraOf(NatureViewMode::ZoomView);
    ASSERT_TRUE(camera);

    auto ripple = Nat::AnimalSwimRipple::Instance();
    auto foam = Nat::AnimalSwimFoam::Instance();
    auto wake = Nat::WaterBackTrail::Instance();
    auto sleep = Nat::SleepEffect::Instance();
    ASSERT_TRUE(ripple && foam && wake && sleep);
    const float level = world->WaterLevel;

    // The animal put 4 ahead of the camera, turned along +z, on the water's surface over deep
    // water as its steering sees it.
    auto place = [&] {
        Vector3 ahead = camera->transform()->forward();
        ahead.y = 0;
        ahead = glm::normalize(ahead);
        Vector3 at = camera->transform()->position() + ahead * 4.0f;
        at.y = level - 0.5f;
        look->transform()->SetPosition(at);
        look->transform()->SetRotation(engine::Quat::identity);
        behaviour->movement->depth = level - 4.0f;
        behaviour->swimingBlend = 1;
        return at;
    };
    const float r = look->Radius;
    using Where = std::function<Vector3(Vector3 at)>;
    struct Seen {
        engine::Ref<engine::ParticleSystem> system;
        Where where;
    };
    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<Seen> seen;
    } cases[] = {
        {"a swim stroke rings the water behind and foams ahead",
         [&] { strokes->WaterFootStep(); },
         {{ripple->part, [&](Vector3 at) { return Vector3(at.x, level, at.z - 0.25f * r); }},
          {foam->part, [&](Vector3 at) { return Vector3(at.x, level, at.z + r); }}}},
        {"a swimming animal leaves a wake",
         [&] { behaviour->SwimUpdate(); },
         {{wake->part, [&](Vector3 at) { return at - Vector3(0, 0, r); }}}},
    };
    for (bool shown : {false, true}) {
        // Out of the zoom view the animal is not shown.
        world->SetViewMode(shown ? NatureViewMode::ZoomView : NatureViewMode::OverView, false);
        Frames(2);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (shown ? "" : ", not shown"));
            const Vector3 at = place();
            look->AnimateFx = shown;
            // (a system still playing from the hare's own swim would not start again)
            for (const Seen& s : c.seen)
                if (s.system) {
                    s.system->Stop();
                    s.system->Clear();
                }
            std::vector<int> before;
            for (const Seen& s : c.seen) before.push_back(ParticlesOfNear(s.system, s.where(at), 0.6f));
            c.act();
            // The effects act two frame ends later, where they were asked to.
            for (int i = 0; i < 3; ++i) {
                look->transform()->SetPosition(at);
                Frames(1);
            }
            for (size_t i = 0; i < c.seen.size(); ++i) {
                const int after = ParticlesOfNear(c.seen[i].system, c.seen[i].where(at), 0.6f);
                if (shown) EXPECT_GT(after, before[i]) << i;
                else EXPECT_EQ(after, before[i]) << i;
            }
        }
    }
    world->SetViewMode(NatureViewMode::ZoomView, false);
    Frames(2);

    // A breath while asleep with the Z sleep: the puff at the nose, in front of the camera.
    ASSERT_TRUE(behaviour->sleepingBehaviour && look->ActiveBones->NoseBone);
    auto& sleeping = *behaviour->sleepingBehaviour;
    for (int i = 0; i < 40 && !sleeping.currentSleepingEffect; ++i) sleeping.AwakenStart();
    ASSERT_TRUE(sleeping.currentSleepingEffect) << "four sleeps in ten take the Z sleep";
    sleeping.state = Nat::SleepingState::SLEEPING;
    const Vector3 at = place();
    look->AnimateFx = true;
    const Vector3 nose = look->ActiveBones->NoseBone->position();
    ASSERT_TRUE(sleep->Passes(nose)) << "the nose is close and ahead";
    const int before = ParticlesOfNear(sleep->part, nose, 0.6f);
    sleeping.BreathIn();
    for (int i = 0; i < 3; ++i) {
        look->transform()->SetPosition(at);
        Frames(1);
    }
    EXPECT_GT(ParticlesOfNear(sleep->part, nose, 0.6f), before);

    // A snore, the sleeping sound of the ambient step: a puff at the nose turned to the nose
    // bone's right axis, then, over the second after the next half second, a bubble at the nose
    // that swells from 0.2 to 0.5 and shrinks back; none of it once the animal is not shown.
    auto snore = Nat::SnoreEffect::Instance();
    auto bubble = Nat::SnoreEndEffect::Instance();
    ASSERT_TRUE(snore && snore->part && bubble && bubble->part);
    // The zoom view over dry ground, where the steering keeps a sleeper on its feet.
    Vector3 dry(0.0f);
    for (float r = 0; r < 45 && dry == Vector3(0.0f); r += 1.5f)
        for (float a = 0; a < 6.3f && dry == Vector3(0.0f); a += 0.4f) {
            const float x = 50 + r * std::cos(a), z = 50 + r * std::sin(a);
            if (NatureLib::GetDepth(x, z) > level + 0.3f) dry = {x, NatureLib::GetDepth(x, z), z};
        }
    ASSERT_NE(dry, Vector3(0.0f)) << "dry ground near the island's middle";
    cameras->SwitchToZoomView(dry);
    Frames(4 * 60);
    // Asleep as the sleep check puts it, with no inner state; a meal coming due would wake it for
    // the food it last aimed at, so none comes due while it is held.
    behaviour->SwitchState(Nat::AnimationState::SLEEP);
    behaviour->SetTerrestrialState(Nat::TerrestrialState::NONE);
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "not shown");
        // In sight in the zoom view; out of it, the overview shows no effects.
        world->SetViewMode(shown ? NatureViewMode::ZoomView : NatureViewMode::OverView, false);
        const Vector3 land = dry;
        behaviour->swimingBlend = 0;
        behaviour->movement->depth = land.y;
        auto hold = [&] {
            sleeping.state = Nat::SleepingState::SLEEPING;
            sleeping.wakeCheckTimer = 100;
            behaviour->eatTime = 0;
            behaviour->movement->position = land;
            behaviour->movement->MoveTowards(land, 0);
        };
        hold();
        Frames(2);
        ASSERT_EQ(look->AnimateFx, shown);
        ASSERT_TRUE(look->animalBehaviour->IsSleeping());
        snore->part->Clear();
        bubble->part->Clear();
        const engine::Ref<engine::Transform> noseBone = look->ActiveBones->NoseBone;
        const Vector3 right = noseBone->right();
        look->ambienceSoundTimer = 0.001f;
        look->UpdateAudio();
        std::vector<float> sizes, puffs;
        std::set<uint32_t> seen;
        int far = 0;
        for (int frame = 0; frame < 2 * 60; ++frame) {
            hold();
            Frames(1);
            if (frame == 3)
                for (const auto& p : snore->part->particles()) puffs.push_back(p.rotation);
            for (const auto& p : bubble->part->particles()) {
                if (!seen.insert(p.randomSeed).second) continue;
                sizes.push_back(p.size);
                far += glm::length(p.position - noseBone->position()) > 0.6f;
            }
        }
        if (!shown) {
            EXPECT_TRUE(puffs.empty());
            EXPECT_TRUE(sizes.empty());
            continue;
        }
        ASSERT_EQ(puffs.size(), 1u);
        const float heading = std::atan2(right.x, right.z) * engine::Mathf::Rad2Deg;
        EXPECT_NEAR(std::remainder(puffs[0] - heading, 360.0f), 0, 1.0f);
        // One bubble a frame from half a second to a second and a half after the snore.
        EXPECT_NEAR(static_cast<float>(sizes.size()), 60, 3);
        ASSERT_FALSE(sizes.empty());
        EXPECT_NEAR(sizes.front(), 0.2f, 0.03f);
        EXPECT_NEAR(*std::max_element(sizes.begin(), sizes.end()), 0.5f, 0.01f);
        EXPECT_NEAR(sizes.back(), 0.2f, 0.03f);
        EXPECT_EQ(far, 0) << "bubbles away from the nose";
    }
}

} // namespace
} // namespace Feldra
