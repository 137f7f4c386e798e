// The grow-light station as the app opens it from the lab's place: a finger on the lamp switches
// it on (the see-through ray shows, it hums) and pulls it, letting go puts it out; taps on the
// lever cycle its levels 0, 1, 2, 0 and the ray's look with them; the plant warms by the light (warm
// at 5.5 s of full light, an evolving plant at 4.5 s instead) and comes back to the lab warm. The
// lever's levels and the cable's links are the content's settings, or the built-in ones where those
// are missing or damaged.
#include "games/plant_lab/catalogue/PlantBlueprint.h"
#include "games/plant_lab/character/CharacterAnimator.h"
#include "games/plant_lab/character/CharacterLookAt.h"
#include "games/plant_lab/character/CharacterNurtureEffects.h"
#include "games/plant_lab/character/CharacterReactor.h"
#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/kit/PlantShaders.h"
#include "games/plant_lab/kit/ScopedAssets.h"
#include "games/plant_lab/scenes/GrowLightStation.h"
#include "games/plant_lab/scenes/LabScene.h"
#include "games/plant_lab/scenes/tests/PlantHostedFixture.h"

#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Gruvio {
namespace {

class GrowLightHosted : public PlantHostedFixture {
protected:
    void TearDown() override {
        NurtureEffects::Reset();
        GrowLightController::settingsPath = GrowLightController::kSettingsPath;
        PlantHostedFixture::TearDown();
    }
    static bool InStation() {
        auto station = GrowLightController::Current();
        return station && station->currentPlant && station->currentPlant->isSetupExecuted && station->lamp &&
               station->lever && station->backButtonShown() && CoverIsAway();
    }
    void EnterStation() {
        Enter();
        ASSERT_TRUE(LabController::Current()->workStations[2]->LoadScene());
        ASSERT_TRUE(FramesUntil(&InStation, 20.0)) << "the grow light's scene is up";
        ASSERT_TRUE(FramesUntil([] { return !GrowLightController::Current()->cameraController->isZooming(); }, 5.0));
    }
    static engine::Vector2 OnStationScreen(engine::Vector3 world) {
        return OnScreen(*GrowLightController::Current()->camera, world);
    }
};

TEST_F(GrowLightHosted, TheStationsSoundsAndModelsAreInTheContent) {
    EnterStation();
    ASSERT_TRUE(AudioHub::growLight);
    int sounds = 0;
    AudioHub::growLight->VisitSounds([&](const char* name, const auto& sound) {
        EXPECT_TRUE(sound) << name;
        ++sounds;
    });
    EXPECT_EQ(sounds, 10);
    for (const char* model :
         {"GrowLightLampHead", "GrowLightChainLink", "GrowLightLeverBase", "GrowLightLeverHandle", "GrowLightRay"})
        EXPECT_TRUE(ScopedAssets::Load<engine::Mesh>(std::string("Models/") + model + ".mesh")) << model;
}

TEST_F(GrowLightHosted, HoldingTheLampLightsAndPullsItAndTheLeverTapsCycleItsLevels) {
    EnterStation();
    auto station = GrowLightController::Current();
    auto lamp = station->lamp;
    ASSERT_TRUE(lamp->lightRayRenderer);
    auto ray = lamp->lightRayRenderer->gameObject();
    ASSERT_TRUE(ray);
    EXPECT_FALSE(lamp->isOn());
    EXPECT_FALSE(ray->activeSelf()) << "dark until held";
    const engine::Vector3 head = lamp->lampTransform->position();
    Press(OnStationScreen(head + engine::Vector3(0.0f, 0.2f, 0.0f)), 4);
    ASSERT_TRUE(lamp->isHeld()) << "the finger took the lamp";
    for (int i = 1; i <= 20; ++i)
        Move(OnStationScreen(head + engine::Vector3(0.1f * static_cast<float>(i), 0.0f, 0.0f)));
    EXPECT_TRUE(lamp->isOn());
    EXPECT_TRUE(ray->activeSelf());
    // The ray is light, not a solid: see-through, drawn after the solids without hiding them.
    auto look = lamp->lightRayRenderer->sharedMaterial();
    ASSERT_TRUE(look && look->shader());
    EXPECT_EQ(look->shader()->name(), kLightRayShader);
    EXPECT_EQ(look->shader()->desc().blend, engine::BlendMode::Alpha);
    EXPECT_FALSE(look->shader()->desc().zWrite) << "what stands behind the ray shows through it";
    EXPECT_GE(look->renderQueue(), engine::RenderQueue::Transparent);
    EXPECT_TRUE(station->GetLampInfo().affectsCharacter);
    EXPECT_GT(lamp->lampTransform->position().x, head.x + 0.3f) << "pulled toward the finger";
    Release(OnStationScreen(head + engine::Vector3(2.0f, 0.0f, 0.0f)), 4);
    EXPECT_FALSE(lamp->isOn()) << "let go, the light goes out";
    EXPECT_FALSE(ray->activeSelf());

    auto lever = station->lever;
    EXPECT_EQ(lever->currentLevel(), 0);
    for (int want : {1, 2, 0}) {
        // On the handle's knob, where it stands now.
        Tap(OnStationScreen(lever->levelPositions()[static_cast<size_t>(lever->currentLevel())]));
        Frames(30); // the 0.3 s turn
        EXPECT_EQ(lever->currentLevel(), want);
        EXPECT_EQ(lamp->intensityLevel(), want);
        EXPECT_EQ(lever->state(), LampPowerLever::State::Idle);
        const auto& look = lamp->currentLightWiggleSettings();
        EXPECT_EQ(look.color.g, lever->levelSettings[static_cast<size_t>(want)].lightWiggleSettings.color.g);
    }
    // A drag from the knob up to the top level's place turns it there; the tap's step does not follow.
    Drag(OnStationScreen(lever->levelPositions()[0]), OnStationScreen(lever->levelPositions()[2]), 10);
    Frames(30);
    EXPECT_EQ(lever->currentLevel(), 2);
}

// The station's lever levels and cable links are the built content's settings, read whole; where
// the settings resource is missing or is not such settings, the station says so in a line and uses
// the built-in ones. Either way the lever steps through its levels and the cable's links follow.
TEST_F(GrowLightHosted, TheLeverLevelsAndCableLinksAreTheContentsSettingsOrElseTheBuiltInOnes) {
    Enter();
    auto asset = ScopedAssets::Load<engine::TextAsset>(GrowLightController::kSettingsPath);
    ASSERT_TRUE(asset) << "the settings are in the built content";
    std::vector<std::string> problems;
    const GrowLightSettings built = ReadGrowLightSettings(asset->bytesString(), &problems);
    EXPECT_TRUE(problems.empty()) << "the built settings are read whole";
    struct Case {
        std::string path;
        const char* line; // what the station says (nothing for the built settings)
        GrowLightSettings want;
    };
    const Case cases[] = {
        {GrowLightController::kSettingsPath, nullptr, built},
        {"Data/NoGrowLightSettings.json", "No Data/NoGrowLightSettings.json in the game's content",
         DefaultGrowLightSettings()},
        // Another resource of the game: text, but not the station's settings.
        {"Data/BottleRules.json", "lever levels are missing or out of range", DefaultGrowLightSettings()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        GrowLightController::settingsPath = c.path;
        std::vector<std::string> lines;
        const int hook = engine::Debug::AddHook([&](engine::LogType, const std::string& line, const std::string&) {
            if (line.rfind("[GrowLight]", 0) == 0) lines.push_back(line);
        });
        ASSERT_TRUE(LabController::Current()->workStations[2]->LoadScene());
        const bool entered = FramesUntil(&InStation, 20.0);
        engine::Debug::RemoveHook(hook);
        ASSERT_TRUE(entered) << "the grow light's scene is up";
        if (c.line) {
            ASSERT_EQ(lines.size(), c.path == "Data/BottleRules.json" ? 2u : 1u) << "levels and cable, or the file";
            EXPECT_NE(lines[0].find(c.line), std::string::npos) << lines[0];
        } else {
            EXPECT_TRUE(lines.empty()) << lines.front();
        }
        auto station = GrowLightController::Current();
        auto lever = station->lever;
        ASSERT_EQ(lever->levelSettings.size(), c.want.levels.size());
        for (std::size_t i = 0; i < c.want.levels.size(); ++i) {
            const auto& got = lever->levelSettings[i].lightWiggleSettings;
            const auto& want = c.want.levels[i].lightWiggleSettings;
            EXPECT_EQ(got.color.r, want.color.r);
            EXPECT_EQ(got.color.g, want.color.g);
            EXPECT_EQ(got.color.b, want.color.b);
            EXPECT_EQ(got.color.a, want.color.a);
            EXPECT_FLOAT_EQ(got.speed, want.speed);
            EXPECT_FLOAT_EQ(got.strength, want.strength);
            EXPECT_FLOAT_EQ(got.frequence, want.frequence);
        }
        auto cable = station->lamp->sideCable;
        ASSERT_TRUE(cable);
        ASSERT_EQ(cable->cableDataCollection.size(), c.want.cableSpeeds.size());
        for (std::size_t i = 0; i < c.want.cableSpeeds.size(); ++i) {
            EXPECT_FLOAT_EQ(cable->cableDataCollection[i].speed, c.want.cableSpeeds[i]);
            ASSERT_TRUE(cable->cableDataCollection[i].transform);
            EXPECT_EQ(cable->cableDataCollection[i].transform->gameObject()->name(), "CableLink" + std::to_string(i));
        }
        // The lever's first tap lights the next level's look; the cable's last link, pushed aside, comes
        // back under the one above.
        Tap(OnStationScreen(lever->levelPositions()[0]));
        EXPECT_TRUE(FramesUntil(
            [&] { return lever->currentLevel() == 1 && lever->state() == LampPowerLever::State::Idle; }, 2.0));
        EXPECT_EQ(station->lamp->currentLightWiggleSettings().color.g, c.want.levels[1].lightWiggleSettings.color.g);
        auto last = cable->cableDataCollection.back().transform;
        auto above = cable->cableDataCollection[cable->cableDataCollection.size() - 2].transform;
        const float hangs = last->localPosition().x - above->localPosition().x;
        last->SetLocalPosition(last->localPosition() + engine::Vector3(1.0f, 0.0f, 0.0f));
        EXPECT_TRUE(FramesUntil(
            [&] { return std::abs(last->localPosition().x - above->localPosition().x - hangs) < 0.05f; }, 5.0))
            << "the links follow";
        ASSERT_TRUE(station->TransitionBack());
        ASSERT_TRUE(FramesUntil(&InLab, 20.0));
    }
}

// While the lamp is lit the lever's machine bobs on its level's clip (the higher the level, the
// quicker and the taller), cross-faded in; once the lamp is let go it fades to its idle clip and
// rests.
TEST_F(GrowLightHosted, TheLeverMachineBobsOnItsLevelsClipWhileTheLampIsLit) {
    EnterStation();
    auto station = GrowLightController::Current();
    auto lamp = station->lamp;
    auto lever = station->lever;
    auto machine = lever->GetComponent<engine::Animation>();
    ASSERT_TRUE(machine) << "the machine's own clips";
    auto body = lever->transform();
    const struct {
        int level;
        const char* clip;
        float lift;
    } cases[] = {{0, "slow", 0.02f}, {1, "intermediate", 0.04f}, {2, "fast", 0.06f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip);
        if (lever->currentLevel() != c.level)
            Tap(OnStationScreen(lever->levelPositions()[static_cast<size_t>(lever->currentLevel())]));
        ASSERT_TRUE(FramesUntil(
            [&] { return lever->currentLevel() == c.level && lever->state() == LampPowerLever::State::Idle; }, 2.0));
        EXPECT_NEAR(body->localScale().y, 1.0f, 1e-3f) << "at rest while the lamp is dark";
        Press(OnStationScreen(lamp->lampTransform->position() + engine::Vector3(0.0f, 0.2f, 0.0f)), 4);
        ASSERT_TRUE(lamp->isOn());
        ASSERT_TRUE(FramesUntil([&] { return machine->IsPlaying(c.clip); }, 1.0));
        EXPECT_STREQ(lever->animationState(), c.clip);
        // Past the cross-fade, through more than one bob.
        float since = engine::Time::time();
        ASSERT_TRUE(FramesUntil([&] { return engine::Time::time() - since > 0.6f; }, 2.0));
        float low = 10.0f, high = 0.0f;
        since = engine::Time::time();
        ASSERT_TRUE(FramesUntil(
            [&] {
                low = std::min(low, body->localScale().y);
                high = std::max(high, body->localScale().y);
                return engine::Time::time() - since > 1.2f;
            },
            3.0));
        EXPECT_GT(high - low, 0.7f * c.lift) << "it bobs";
        EXPECT_LT(high - low, 1.05f * c.lift) << "no taller than its level's";
        EXPECT_GE(low, 1.0f - 1e-3f);
        Release(OnStationScreen(lamp->lampTransform->position()), 4);
        ASSERT_FALSE(lamp->isOn());
        since = engine::Time::time();
        ASSERT_TRUE(FramesUntil([&] { return engine::Time::time() - since > 1.2f; }, 3.0));
        EXPECT_TRUE(machine->IsPlaying(LampPowerLever::kIdleState));
        EXPECT_FALSE(machine->IsPlaying(c.clip)) << "faded out";
        EXPECT_NEAR(body->localScale().y, 1.0f, 1e-3f) << "it rests";
    }
}

TEST_F(GrowLightHosted, APlantInTheRayWarmsAtFiveAndAHalfSecondsOrEvolvesAtFourAndAHalfAndComesBackWarm) {
    EnterStation();
    auto station = GrowLightController::Current();
    auto plant = station->currentPlant;
    ASSERT_TRUE(plant->GetCharacterSceneController<CharacterGrowLightController>()) << "the station's behaviour";
    // Full light: the ray straight down through the plant.
    LampInfo lit;
    lit.position = plant->transform()->position() + engine::Vector3(0.0f, 5.0f, 0.0f);
    lit.lightDirection = {0.0f, -1.0f, 0.0f};
    lit.affectsCharacter = true;
    const float dt = 0.05f;
    struct Case {
        bool evolves;
        float evolvedAt, warmAt;
    } cases[] = {{false, -1.0f, 5.5f}, {true, 4.5f, -1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.evolves);
        NurtureEffects::Reset();
        CharacterGrowLightController behaviour;
        behaviour.willEvolveFromWarm = [&] { return c.evolves; };
        behaviour.Setup(plant);
        float evolvedAt = -1.0f, warmAt = -1.0f;
        for (int i = 1; i <= 140; ++i) {
            behaviour.Step(dt, lit);
            if (evolvedAt < 0.0f && behaviour.evolutionStarted()) evolvedAt = dt * static_cast<float>(i);
            if (warmAt < 0.0f && behaviour.hasReachedThreshold()) warmAt = dt * static_cast<float>(i);
        }
        // Within one step of the mark.
        EXPECT_NEAR(evolvedAt, c.evolvedAt, c.evolvedAt < 0.0f ? 0.0f : dt + 1e-3f);
        EXPECT_NEAR(warmAt, c.warmAt, c.warmAt < 0.0f ? 0.0f : dt + 1e-3f);
        EXPECT_EQ(NurtureEffects::SavedType == NurtureEffectType::Warm, !c.evolves);
    }
    // Out of the ray's reach nothing cooks; an unlit lamp neither.
    CharacterGrowLightController away;
    away.Setup(plant);
    LampInfo far = lit;
    far.position.x += 2.5f;
    for (int i = 0; i < 20; ++i) away.Step(dt, far);
    LampInfo dark = lit;
    dark.affectsCharacter = false;
    for (int i = 0; i < 20; ++i) away.Step(dt, dark);
    EXPECT_FLOAT_EQ(away.inLightTotal(), 0.0f);
    EXPECT_FLOAT_EQ(away.lightOnDuration(), 0.0f);

    // Warm, back in the lab.
    NurtureEffects::SavedType = NurtureEffectType::Warm;
    ASSERT_TRUE(station->TransitionBack());
    ASSERT_TRUE(FramesUntil(&InLab, 20.0));
    Frames(5);
    auto labPlant = CurrentPlant();
    ASSERT_TRUE(labPlant->nurtureEffects);
    EXPECT_TRUE(labPlant->nurtureEffects->HasNurtureEffect(NurtureEffectType::Warm));
}

TEST_F(GrowLightHosted, UnderTheShiningLampThePlantBendsTowardOrAwayAndReactsOnceTheLightHasShoneASecond) {
    EnterStation();
    auto station = GrowLightController::Current();
    auto plant = station->currentPlant;
    auto reactor = plant->characterReactor;
    ASSERT_TRUE(reactor && plant->lookAt && plant->characterAnimator && plant->blueprint && plant->collider);
    struct BlueprintLightRestore {
        engine::Ref<PlantBlueprint> blueprint;
        bool likes;
        ~BlueprintLightRestore() { blueprint->likesLight = likes; }
    } restore{plant->blueprint, plant->blueprint->likesLight};
    const engine::Vector3 at = plant->transform()->position();
    const float h = plant->collider->bounds().max().y - at.y;
    ASSERT_GT(h, 0.0f);
    const float nearest = h * std::tan(30.0f * 3.14159265f / 180.0f),
                furthest = h * std::tan(80.0f * 3.14159265f / 180.0f);
    struct Case {
        const char* name;
        bool likes, evolves;
        float lampAcross;      // the lamp's x from the plant's
        float lookOffset;      // a disliking plant's look, across from it (NAN: the liking look ahead)
        ReactionEnum reaction; // once the light has shone 1 s
        float reactionDelay, reactionStop;
    } cases[] = {
        {"a light lover under the lamp", true, false, 0.0f, NAN, ReactionEnum::StationLike, 0.5f, 1.0f},
        {"a light hater at the ray's edge, left of it", false, false, 1.9f, -std::clamp(1.9f, nearest, furthest),
         ReactionEnum::StationDislike, 0.5f, 1.0f},
        {"a light hater at the ray's edge, right of it", false, false, -1.9f, std::clamp(1.9f, nearest, furthest),
         ReactionEnum::StationDislike, 0.5f, 1.0f},
        // Right under it, it wants to walk out before a second has passed: no reaction, it walks.
        {"a light hater under the lamp", false, false, 0.0f, -nearest, ReactionEnum::None, 0.0f, 0.0f},
        {"a plant that evolves from warmth", true, true, 0.0f, NAN, ReactionEnum::EvolutionBuildup, 0.4f, -1.0f},
    };
    const float dt = 0.05f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plant->blueprint->likesLight = c.likes;
        reactor->StopReaction();
        ASSERT_TRUE(FramesUntil([&] { return reactor->state() == CharacterReactor::State::None; }, 5.0));
        NurtureEffects::Reset();
        CharacterGrowLightController behaviour;
        behaviour.willEvolveFromWarm = [&] { return c.evolves; };
        behaviour.Setup(plant);
        LampInfo lit;
        lit.position = at + engine::Vector3(c.lampAcross, 5.0f, 0.0f);
        lit.lightDirection = {0.0f, -1.0f, 0.0f};
        lit.affectsCharacter = true;
        // Half a second of light: it only looks.
        for (int i = 0; i < 10; ++i) behaviour.Step(dt, lit);
        if (!c.evolves) {
            EXPECT_EQ(reactor->currentReaction.reaction, ReactionEnum::None);
            if (std::isnan(c.lookOffset)) {
                EXPECT_NEAR(reactor->currentReaction.totalLookAtWeight, 0.5f, 1e-5f);
                EXPECT_NEAR(reactor->currentReaction.initialDelay, 0.2f, 1e-5f);
                EXPECT_NEAR(reactor->currentReaction.autoStopAfterXSeconds, 0.5f, 1e-5f);
                const engine::Vector3 ahead =
                    plant->lookAt->transform()->position() + 10.0f * plant->transform()->forward();
                EXPECT_LT(glm::length(reactor->currentReaction.lookAt - ahead), 1e-3f);
                const engine::Vector3 up = glm::normalize(lit.position - at);
                EXPECT_LT(glm::length(plant->lookAt->upVector - up), 1e-3f) << "its head's up leans at the lamp";
            } else {
                EXPECT_NEAR(reactor->currentReaction.totalLookAtWeight, 0.8f, 1e-5f);
                EXPECT_NEAR(reactor->currentReaction.autoStopAfterXSeconds, 2.0f, 1e-5f);
                const engine::Vector3 look = reactor->currentReaction.lookAt;
                EXPECT_NEAR(look.x, at.x + c.lookOffset, 1e-3f) << "bent away from the ray";
                EXPECT_NEAR(look.z, at.z + 1.5f * std::abs(c.lookOffset), 1e-3f);
            }
        }
        // Past the second.
        for (int i = 0; i < 12; ++i) behaviour.Step(dt, lit);
        const auto& asked = reactor->pendingReaction.active ? reactor->pendingReaction : reactor->currentReaction;
        EXPECT_EQ(asked.reaction, c.reaction);
        if (c.reaction != ReactionEnum::None) {
            EXPECT_NEAR(asked.initialDelay, c.reactionDelay, 1e-5f);
            EXPECT_NEAR(asked.autoStopAfterXSeconds, c.reactionStop, 1e-5f);
        } else {
            engine::Vector3 target;
            EXPECT_TRUE(behaviour.HasWalkTarget(target)) << "it walks out of the ray instead";
        }
    }

    // Lit frame by frame, a light lover's reaction reaches its animator; put out, it stops by itself.
    plant->blueprint->likesLight = true;
    reactor->StopReaction();
    ASSERT_TRUE(FramesUntil([&] { return reactor->state() == CharacterReactor::State::None; }, 5.0));
    CharacterGrowLightController behaviour;
    behaviour.willEvolveFromWarm = [] { return false; };
    behaviour.Setup(plant);
    LampInfo lit;
    lit.position = plant->transform()->position() + engine::Vector3(0.0f, 5.0f, 0.0f);
    lit.affectsCharacter = true;
    EXPECT_TRUE(FramesUntil(
        [&] {
            behaviour.Step(engine::Time::deltaTime(), lit);
            return reactor->state() == CharacterReactor::State::Reacting &&
                   reactor->currentReaction.reaction == ReactionEnum::StationLike &&
                   plant->characterAnimator->IsPlaying();
        },
        8.0))
        << "the plant plays that it likes the station";
    LampInfo dark = lit;
    dark.affectsCharacter = false;
    EXPECT_TRUE(FramesUntil(
        [&] {
            behaviour.Step(engine::Time::deltaTime(), dark);
            return reactor->currentReaction.reaction != ReactionEnum::StationLike;
        },
        5.0))
        << "no light, the reaction ends a second after it was last asked for";
}

// The station's own plant under the lamp a finger holds over it: for its first second of light it
// only looks, then it plays its reaction: the lily (which evolves from warmth) builds up, the alga
// (which dislikes light) walks out of the ray and, standing clear of it, dislikes it with its head
// turned away from the ray, bent 10 to 60 degrees. Let go, the light and its count stop.
TEST_F(GrowLightHosted, TheStationsPlantUnderTheHeldLampReactsOnlyOnceItHasShoneASecond) {
    const struct {
        PlantTypeID plant;
        ReactionEnum reaction;
        float delay, stop;
    } cases[] = {{PlantTypeID::FlowerLily, ReactionEnum::EvolutionBuildup, 0.4f, -1.0f},
                 {PlantTypeID::AlgaeWaterMelonSnow, ReactionEnum::StationDislike, 0.5f, 1.0f}};
    Enter();
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.plant));
        NurtureEffects::Reset();
        ShowPlant(c.plant);
        ASSERT_TRUE(FramesUntil(&PlantIsSetUp, 5.0));
        ASSERT_TRUE(LabController::Current()->workStations[2]->LoadScene());
        ASSERT_TRUE(FramesUntil(&InStation, 20.0));
        auto station = GrowLightController::Current();
        ASSERT_TRUE(FramesUntil([&] { return !station->cameraController->isZooming(); }, 5.0));
        auto plant = station->currentPlant;
        ASSERT_EQ(plant->GetPlantType(), c.plant);
        auto behaviour = plant->GetCharacterSceneController<CharacterGrowLightController>();
        auto reactor = plant->characterReactor;
        ASSERT_TRUE(behaviour && reactor && plant->collider);
        reactor->StopReaction();
        ASSERT_TRUE(FramesUntil([&] { return reactor->state() == CharacterReactor::State::None; }, 5.0));
        // The lamp's head taken and brought over the plant.
        const engine::Vector3 head = station->lamp->lampTransform->position();
        const engine::Vector3 over{plant->transform()->position().x, head.y, head.z};
        Press(OnStationScreen(head + engine::Vector3(0.0f, 0.2f, 0.0f)), 2);
        ASSERT_TRUE(station->lamp->isHeld());
        for (int i = 1; i <= 10; ++i)
            Move(OnStationScreen(glm::mix(head, over, float(i) / 10.0f) + engine::Vector3(0.0f, 0.2f, 0.0f)));
        ASSERT_TRUE(station->GetLampInfo().affectsCharacter);
        bool reactedEarly = false;
        ASSERT_TRUE(FramesUntil(
            [&] {
                const bool reacting = reactor->currentReaction.reaction == c.reaction;
                if (reacting && behaviour->lightOnDuration() < station->AnimationDelay()) reactedEarly = true;
                return reacting && !behaviour->ShouldMove();
            },
            8.0))
            << "it reacted under the light";
        EXPECT_FALSE(reactedEarly) << "not before the light had shone a second";
        EXPECT_GE(behaviour->lightOnDuration(), station->AnimationDelay());
        EXPECT_NEAR(reactor->currentReaction.initialDelay, c.delay, 1e-5f);
        EXPECT_NEAR(reactor->currentReaction.autoStopAfterXSeconds, c.stop, 1e-5f);
        if (c.reaction == ReactionEnum::StationDislike) {
            // Its head turned away from where the ray meets the floor, bent 10 to 60 degrees.
            const LampInfo lamp = station->GetLampInfo();
            const engine::Vector3 at = plant->transform()->position();
            const float toFloor = (at.y - lamp.position.y) / glm::normalize(lamp.lightDirection).y;
            const engine::Vector3 hit = lamp.position + glm::normalize(lamp.lightDirection) * toFloor;
            const engine::Vector3 look = reactor->currentReaction.lookAt;
            EXPECT_GT((look.x - at.x) * (at.x - hit.x), 0.0f) << "away from the ray";
            const float h = plant->collider->bounds().max().y - at.y;
            const float bent = glm::degrees(std::atan2(h, std::abs(look.x - at.x)));
            EXPECT_GE(bent, station->MinAvoidBendAngle() - 2.0f);
            EXPECT_LE(bent, station->MaxAvoidBendAngle() + 2.0f);
        }
        Release(OnStationScreen(over), 1);
        // (the lamp follows the finger in the physics steps)
        ASSERT_TRUE(FramesUntil([&] { return !station->GetLampInfo().affectsCharacter; }, 0.2)) << "the light went out";
        Frames(1);
        EXPECT_FLOAT_EQ(behaviour->lightOnDuration(), 0.0f) << "the light's count starts again";
        ASSERT_TRUE(station->TransitionBack());
        ASSERT_TRUE(FramesUntil(&InLab, 20.0));
    }
}

} // namespace
} // namespace Gruvio
