// The nutrition station as the app enters it from the lab's place: its shelf of shakers, the catcher
// under the plant's mouth, a shaker grabbed, flipped, shaken and flown home, and the plant fed until
// it is Fast and runs, which it keeps back in the lab; the snow lily, which evolves from Fast, fed on
// until the evolution takes it. The little lab door in the interface's corner goes back to the lab
// on a tap, and only on a tap on it while no shaker is held.
#include "games/plant_lab/base/LayerMask.h"
#include "games/plant_lab/character/CharacterNurtureEffects.h"
#include "games/plant_lab/character/CharacterReactor.h"
#include "games/plant_lab/character/MouthAccessory.h"
#include "games/plant_lab/kit/ParticleSystemHub.h"
#include "games/plant_lab/kit/StrengthBasedParticleSystem.h"
#include "games/plant_lab/scenes/EvolutionManager.h"
#include "games/plant_lab/scenes/LabScene.h"
#include "games/plant_lab/scenes/NutritionScene.h"
#include "games/plant_lab/scenes/tests/PlantHostedFixture.h"

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <set>
#include <string>
#include <vector>

namespace Gruvio {
namespace {

using Feed = CharacterNutritionController::CharacterState;

class NutritionHosted : public PlantHostedFixture {
protected:
    static bool InStation() {
        auto station = NutritionController::Current();
        return station && station->currentPlant && station->currentPlant->isSetupExecuted && station->behaviour() &&
               !station->behaviour()->mouths().empty() && CoverIsAway();
    }
    // Enters the station from the lab's place (with that plant in front, if one is given); every
    // model and the shelf's data file are in the content.
    void EnterStation(PlantTypeID inFront = PlantTypeID::None) {
        NurtureEffects::Reset();
        Enter();
        if (inFront != PlantTypeID::None) {
            ShowPlant(inFront);
            ASSERT_TRUE(FramesUntil(&PlantIsSetUp, 5.0));
        }
        struct Missing {
            std::vector<std::string> lines;
            int hook = engine::Debug::AddHook([this](engine::LogType, const std::string& line, const std::string&) {
                if (line.find("No model Models/") != std::string::npos || line.find("[Nutrition]") != std::string::npos)
                    lines.push_back(line);
            });
            ~Missing() { engine::Debug::RemoveHook(hook); }
        } missing;
        auto lab = LabController::Current();
        ASSERT_TRUE(lab);
        ASSERT_TRUE(lab->WorkStationForScene(NutritionController::kSceneName));
        ASSERT_TRUE(lab->WorkStationForScene(NutritionController::kSceneName)->LoadScene());
        ASSERT_TRUE(FramesUntil(&InStation, 20.0)) << "the station, its plant and the catcher under its mouth";
        Frames(120); // the shakers' slide in
        EXPECT_TRUE(missing.lines.empty()) << missing.lines.front();
    }
    static engine::Ref<ShakeableContainer> ShakerOf(NutrientType type) {
        for (const auto& c : NutritionController::Current()->containers)
            if (c->nutrientType == type) return c;
        return nullptr;
    }
    static engine::Vector2 ShakerOnScreen(const engine::Ref<ShakeableContainer>& shaker) {
        return OnScreen(shaker->transform()->position() + engine::Vector3(0.0f, 0.45f, 0.0f));
    }
    // The shaker of the plant's first liked food, picked up and held until the plant turns to it.
    void HoldLikedShaker(engine::Ref<ShakeableContainer>& shaker) {
        auto station = NutritionController::Current();
        const auto& blueprint = station->currentPlant->blueprint;
        ASSERT_TRUE(blueprint && !blueprint->likedNutrients.empty());
        shaker = ShakerOf(blueprint->likedNutrients[0]);
        ASSERT_TRUE(shaker);
        Press(ShakerOnScreen(shaker), 3);
        ASSERT_TRUE(shaker->IsHeld());
        ASSERT_TRUE(FramesUntil([&] { return station->behaviour()->state() != Feed::Idle; }, 1.0));
    }
};

TEST_F(NutritionHosted, AShakerGrabbedFlipsSprinklesWhenShakenAndFliesHomeToWobbleTheShelf) {
    EnterStation();
    auto station = NutritionController::Current();
    ASSERT_EQ(station->containers.size(), 3u) << "the data file's three shakers";
    auto behaviour = station->behaviour();
    ASSERT_EQ(behaviour->mouths().size(), 1u);
    auto shaker = ShakerOf(NutrientType::Manure);
    ASSERT_TRUE(shaker);
    std::vector<float> wobbles;
    shaker->OnShake.push_back([&](float force) { wobbles.push_back(force); });
    const engine::Vector3 home = shaker->home();
    const engine::Vector2 from = ShakerOnScreen(shaker);
    Press(from, 3);
    ASSERT_TRUE(shaker->IsHeld()) << "a finger on a resting shaker takes it";
    EXPECT_EQ(station->GetHeldContainer(), shaker);
    // Over the plant, then shaken up and down: it hangs upside down and sprinkles.
    const engine::Vector2 over = OnScreen(station->currentPlant->transform()->position() + engine::Vector3(0, 2.2f, 0));
    for (int i = 1; i <= 10; ++i) Move(from + (over - from) * (float(i) / 10.0f));
    Frames(20);
    EXPECT_LT(shaker->transform()->up().y, -0.8f) << "upside down";
    EXPECT_NEAR(shaker->transform()->position().z, shaker->draggingZ, 0.05f);
    EXPECT_EQ(behaviour->state(), Feed::Eating) << "the plant came under it";
    auto active = [&] {
        int n = 0;
        for (const auto& p : shaker->pool()) n += p->gameObject()->activeSelf() ? 1 : 0;
        return n;
    };
    // Its body stretches and squashes with the shake.
    ASSERT_TRUE(shaker->scaler && shaker->meshTransform);
    ASSERT_EQ(shaker->scaler->transform(), shaker->meshTransform);
    float stretched = 1.0f, squashed = 1.0f;
    for (int i = 0; i < 12; ++i) {
        Move(over + engine::Vector2(0.0f, 60.0f), 3);
        stretched = std::max(stretched, shaker->meshTransform->localScale().y);
        squashed = std::min(squashed, shaker->meshTransform->localScale().y);
        Move(over - engine::Vector2(0.0f, 60.0f), 3);
        stretched = std::max(stretched, shaker->meshTransform->localScale().y);
        squashed = std::min(squashed, shaker->meshTransform->localScale().y);
    }
    EXPECT_GT(stretched, 1.03f);
    EXPECT_LT(squashed, 0.97f);
    EXPECT_GE(active() + behaviour->nutrientsEaten(), 3) << "shaking sprinkled crumbs";
    // Held, its renderers are pushed toward the eye, drawn over the plant it is shaken above.
    ASSERT_GT(shaker->maxZ, 0.0f);
    ASSERT_FALSE(shaker->zPushRenderers.empty());
    EXPECT_GT(shaker->zPush(), 0.9f * shaker->maxZ);
    auto pushOf = [](const engine::Ref<engine::Renderer>& renderer) {
        engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        return block.GetFloat("_PushZ");
    };
    for (const auto& renderer : shaker->zPushRenderers) {
        EXPECT_FLOAT_EQ(pushOf(renderer), shaker->zPush());
        ASSERT_TRUE(renderer->sharedMaterial() && renderer->sharedMaterial()->shader());
        EXPECT_TRUE(renderer->sharedMaterial()->HasProperty("_PushZ")) << "its shader takes the push";
    }
    Release(over, 1);
    ASSERT_TRUE(shaker->returning());
    EXPECT_GE(shaker->returnTime(), 0.3f);
    EXPECT_LE(shaker->returnTime(), 0.5f);
    ASSERT_TRUE(FramesUntil([&] { return !shaker->returning(); }, 2.0));
    // (within one frame's step of its flight)
    EXPECT_LT(glm::length(shaker->transform()->position() - home), 0.1f) << "home on the shelf";
    ASSERT_EQ(wobbles.size(), 1u);
    EXPECT_FLOAT_EQ(wobbles[0], 0.2f) << "the shelf wobbles with force 0.2";
    EXPECT_FLOAT_EQ(shaker->zPush(), 0.0f) << "home, no push";
    for (const auto& renderer : shaker->zPushRenderers) EXPECT_FLOAT_EQ(pushOf(renderer), 0.0f);
    Frames(30);
    EXPECT_NEAR(shaker->meshTransform->localScale().y, 1.0f, 0.01f) << "at rest, its own size";
    // A crumb spilled away from the plant rots on the floor and is gone 4 s later, never counted.
    const int eaten = behaviour->nutrientsEaten();
    shaker->transform()->SetPosition({-2.8f, 1.5f, 0.0f});
    auto crumb = shaker->SpawnPiece();
    shaker->transform()->SetPosition(home);
    ASSERT_TRUE(crumb);
    ASSERT_TRUE(FramesUntil([&] { return crumb->rotting(); }, 3.0)) << "it lands on the floor";
    ASSERT_TRUE(FramesUntil([&] { return !crumb->gameObject()->activeSelf(); }, 4.5));
    EXPECT_EQ(behaviour->nutrientsEaten(), eaten);
    // The chewed and spat crumbs take the colours of the food the plant eats, each shaker's own.
    auto hub = ParticleSystemHub::Instance();
    ASSERT_TRUE(hub && hub->chewingParticles && hub->pukeParticles);
    ASSERT_TRUE(behaviour->mouths()[0]->mouth()) << "the plant eats with its mouth";
    for (auto type : {NutrientType::Chemical, NutrientType::Manure}) {
        auto food = ShakerOf(type)->SpawnPiece();
        ASSERT_TRUE(food && food->particleColors.size() >= 2);
        const engine::Color first = food->particleColors[0];
        ASSERT_TRUE(FramesUntil([&] { return !behaviour->mouths()[0]->locked(); }, 8.0));
        ASSERT_TRUE(behaviour->mouths()[0]->Eat(food));
        for (const auto* crumbs : {hub->chewingParticles.get(), hub->pukeParticles.get()}) {
            ASSERT_FALSE(crumbs->particleSystems().empty());
            const auto& start = crumbs->particleSystems()[0]->particleSystem->main().startColor;
            EXPECT_NEAR(start.colorMin.r, first.r, 1e-4f) << ToString(type);
            EXPECT_NEAR(start.colorMin.g, first.g, 1e-4f) << ToString(type);
            EXPECT_NEAR(start.colorMin.b, first.b, 1e-4f) << ToString(type);
        }
    }
    EXPECT_NE(ShakerOf(NutrientType::Chemical)->pool()[0]->particleColors[0].b,
              ShakerOf(NutrientType::Manure)->pool()[0]->particleColors[0].b)
        << "each food its own colour";
}

TEST_F(NutritionHosted, EachShakersAnimatorIsActiveWhileItIsHeldAndItsBodyBreathesOnlyThen) {
    EnterStation();
    const auto shakers = NutritionController::Current()->containers;
    ASSERT_EQ(shakers.size(), 3u);
    for (const auto& shaker : shakers) {
        ASSERT_TRUE(shaker);
        SCOPED_TRACE(static_cast<int>(shaker->nutrientType));
        auto animator = shaker->animator();
        ASSERT_TRUE(animator) << "the shaker carries its animator";
        auto body = shaker->transform()->Find("ShakerBody");
        ASSERT_TRUE(body);
        ASSERT_TRUE(shaker->meshTransform && shaker->meshTransform->IsChildOf(body.get()));
        EXPECT_FALSE(animator->GetBool(ShakeableContainer::kActiveParameter)) << "resting";
        Frames(10);
        EXPECT_NEAR(body->localScale().y, 1.0f, 1e-3f) << "at rest it stands still";
        const engine::Vector2 at = ShakerOnScreen(shaker);
        Press(at, 1);
        ASSERT_TRUE(shaker->IsHeld());
        EXPECT_TRUE(animator->GetBool(ShakeableContainer::kActiveParameter)) << "on the grab";
        float tallest = 1.0f, narrowest = 1.0f;
        for (int i = 0; i < 60; ++i) {
            Frames(1);
            tallest = std::max(tallest, body->localScale().y);
            narrowest = std::min(narrowest, body->localScale().x);
        }
        EXPECT_TRUE(animator->GetBool(ShakeableContainer::kActiveParameter)) << "while held";
        EXPECT_GT(tallest, 1.03f) << "held, its body breathes taller";
        EXPECT_LT(narrowest, 0.985f) << "and narrower";
        Release(at, 1);
        EXPECT_FALSE(animator->GetBool(ShakeableContainer::kActiveParameter)) << "off on the release";
        ASSERT_TRUE(FramesUntil([&] { return !shaker->returning(); }, 2.0));
        Frames(20);
        EXPECT_NEAR(body->localScale().y, 1.0f, 1e-3f) << "let go, it settles";
        EXPECT_NEAR(body->localScale().x, 1.0f, 1e-3f);
    }
}

TEST_F(NutritionHosted, EightLikedCrumbsMakeThePlantFastAndItRunsBetweenTheSidesThenKeepsItInTheLab) {
    EnterStation();
    auto station = NutritionController::Current();
    auto behaviour = station->behaviour();
    auto plant = station->currentPlant;
    ASSERT_TRUE(plant->blueprint);
    ASSERT_FALSE(plant->blueprint->WillEvolveFromEffectType(NurtureEffectType::Fast));
    auto mouth = behaviour->mouths()[0];
    engine::Ref<ShakeableContainer> shaker;
    ASSERT_NO_FATAL_FAILURE(HoldLikedShaker(shaker));
    for (int i = 0; i < CharacterNutritionController::REQUIRED_NUTRIENTS_FOR_NURTURE; ++i)
        EXPECT_TRUE(mouth->Eat(shaker->SpawnPiece()));
    Frames(2);
    EXPECT_EQ(behaviour->state(), Feed::Eating);
    EXPECT_EQ(behaviour->likedNutrientsEaten(), 8);
    Release(ShakerOnScreen(shaker), 2);
    ASSERT_TRUE(FramesUntil([&] { return behaviour->state() == Feed::Reacting; }, 2.0)) << "tasted after 1 s";
    EXPECT_TRUE(mouth->locked()) << "no crumb is eaten while it tastes";
    EXPECT_EQ(behaviour->lastVerdict(), CharacterNutritionController::Verdict::Fast);
    EXPECT_NE(plant->characterReactor->currentReaction.reaction, ReactionEnum::Yummy) << "the Fast trigger, no Yummy";
    EXPECT_TRUE(plant->nurtureEffects->HasNurtureEffect(NurtureEffectType::Fast));
    EXPECT_EQ(NurtureEffects::SavedType, NurtureEffectType::Fast);
    ASSERT_TRUE(FramesUntil([&] { return behaviour->state() == Feed::Energised; }, 4.0));
    EXPECT_FALSE(mouth->locked());
    std::set<float> targets;
    for (int i = 0; i < 200; ++i) {
        Frames(1);
        targets.insert(behaviour->savedTarget().x);
    }
    EXPECT_EQ(targets, (std::set<float>{-3.5f, 4.5f})) << "it runs from x -3.5 to 4.5 and back";
    // More than 14 crumbs in the mouth end the eating at once, the shaker still held.
    Press(ShakerOnScreen(shaker), 3);
    for (int i = 0; i < CharacterNutritionController::MAX_NUTRIENTS_EATEN_AT_ONCE; ++i)
        mouth->Eat(shaker->SpawnPiece());
    Frames(3);
    EXPECT_EQ(behaviour->state(), Feed::Eating) << "14 in the mouth: still eating";
    mouth->Eat(shaker->SpawnPiece());
    Frames(2);
    EXPECT_EQ(behaviour->state(), Feed::Tasting) << "the fifteenth ends it";
    EXPECT_FALSE(mouth->Eat(shaker->SpawnPiece())) << "locked while tasting";
    Release(ShakerOnScreen(shaker), 2);
    // Back in the lab the plant is still Fast.
    auto back = engine::GameObject::Find("BackButton");
    ASSERT_TRUE(back && station->guiCamera);
    Tap(OnScreen(*station->guiCamera, back->transform()->position()));
    ASSERT_TRUE(FramesUntil(&InLab, 20.0));
    ASSERT_TRUE(FramesUntil(&PlantIsSetUp, 5.0));
    EXPECT_TRUE(CurrentPlant()->nurtureEffects->HasNurtureEffect(NurtureEffectType::Fast));
    NurtureEffects::Reset();
}

TEST_F(NutritionHosted, TheSnowLilyFedTwelveLikedCrumbsWhileTheShakerIsHeldEvolvesIntoTheLily) {
    EnterStation(PlantTypeID::SpecialLilyRafflesia);
    auto station = NutritionController::Current();
    auto behaviour = station->behaviour();
    auto plant = station->currentPlant;
    ASSERT_EQ(plant->blueprint->type, PlantTypeID::SpecialLilyRafflesia);
    ASSERT_TRUE(plant->blueprint->WillEvolveFromEffectType(NurtureEffectType::Fast)) << "the content's Fast case";
    auto mouth = behaviour->mouths()[0];
    engine::Ref<ShakeableContainer> shaker;
    ASSERT_NO_FATAL_FAILURE(HoldLikedShaker(shaker));
    auto flowState = [] {
        auto m = EvolutionManager::Current();
        return m ? m->flow.state() : EvolutionFlow::FlowState::None;
    };
    ASSERT_TRUE(behaviour->evolutionWaiting) << "the station ties the plant to the evolution";
    EXPECT_FALSE(behaviour->evolutionWaiting()) << "no flow runs: nothing to wait for";
    // Three in the mouth with the shaker still held: the plant stands still and builds up; it takes
    // what comes until twelve are eaten, then evolves instead of tasting.
    for (int i = 0; i < CharacterNutritionController::REQUIRED_NUTRIENTS_FOR_EVOLVE; ++i) {
        mouth->Eat(shaker->SpawnPiece());
        Frames(2);
        EXPECT_NE(behaviour->lastVerdict(), CharacterNutritionController::Verdict::Fast)
            << "no Fast trigger, crumb " << i;
    }
    ASSERT_TRUE(FramesUntil([&] { return flowState() != EvolutionFlow::FlowState::None; }, 4.0))
        << "the evolution starts, state " << static_cast<int>(behaviour->state());
    EXPECT_EQ(EvolutionManager::Current()->currentEvolution().evolvesTo, PlantTypeID::FlowerLily);
    EXPECT_FALSE(plant->nurtureEffects->HasNurtureEffect(NurtureEffectType::Fast)) << "an evolving plant is not Fast";
    Release(ShakerOnScreen(shaker), 2);
    // It holds still in its evolving state until the seed is out and hovers, then lets go.
    int heldWhileComing = 0, leftEarly = 0;
    ASSERT_TRUE(FramesUntil(
        [&] {
            const auto flow = flowState();
            if (flow == EvolutionFlow::FlowState::SeedIdle) return true;
            (behaviour->state() == Feed::Evolving ? heldWhileComing : leftEarly) += 1;
            return false;
        },
        16.0));
    EXPECT_GT(heldWhileComing, 10);
    EXPECT_EQ(leftEarly, 0) << "it left its evolving state before the seed was out";
    ASSERT_TRUE(FramesUntil([&] { return behaviour->state() != Feed::Evolving; }, 0.5)) << "the seed is out";
    Tap(OnScreen(*station->camera, EvolutionManager::Current()->seedPosition()));
    // The lily is the first plant, always had: the flow fades back to the station on it.
    ASSERT_TRUE(FramesUntil([&] { return flowState() == EvolutionFlow::FlowState::None; }, 16.0));
    ASSERT_TRUE(station->currentPlant);
    EXPECT_EQ(station->currentPlant->blueprint->type, PlantTypeID::FlowerLily);
    auto data = GameManager::Instance()->applicationDataManager;
    EXPECT_EQ(data->GetCurrentPlantId(), data->GetPlantIdForType(PlantTypeID::FlowerLily));
    EXPECT_GE(station->savesMade(), 1);
    NurtureEffects::Reset();
}

// The lab door stands in the interface's top right corner, drawn with the lab's station door, and
// takes the child back to the lab on a tap on it; a finger that slides off it, a long press, a tap
// just beside it, a tap on the plant and a tap on it while another finger holds a shaker all leave
// the child in the station.
TEST_F(NutritionHosted, OnlyATapOnTheLabDoorWhileNoShakerIsHeldGoesBackToTheLab) {
    EnterStation();
    auto station = NutritionController::Current();
    auto door = station->labDoor;
    ASSERT_TRUE(door && station->guiCamera);
    const engine::Camera& gui = *station->guiCamera;
    EXPECT_EQ(door->gameObject()->layer(), LayerMask::NameToLayer("UI"));
    auto model = door->gameObject()->GetComponentInChildren<engine::MeshFilter>(true);
    ASSERT_TRUE(model && model->sharedMesh()) << "drawn with the lab's station door";
    EXPECT_NE(gui.cullingMask() & (1 << model->gameObject()->layer()), 0) << "on the interface";
    const engine::Vector3 centre = door->_collider->bounds().center;
    const engine::Vector2 at = OnScreen(gui, centre);
    const float w = float(gui.pixelWidth()), h = float(gui.pixelHeight());
    EXPECT_GT(at.x, 0.75f * w) << "at the right";
    EXPECT_GT(at.y, 0.75f * h) << "at the top";
    EXPECT_LT(at.x, w);
    EXPECT_LT(at.y, h);
    const engine::Vector2 beside = OnScreen(gui, centre - engine::Vector3(door->_collider->bounds().size().x, 0, 0));
    auto shaker = ShakerOf(NutrientType::Manure);
    ASSERT_TRUE(shaker);

    const auto stays = [&](const char* what) {
        Frames(30);
        EXPECT_EQ(NutritionController::Current(), station) << what;
        EXPECT_FALSE(station->IsPreparingSceneLoad() || station->IsLoadingScene()) << what;
        EXPECT_EQ(door->returns(), 0) << what;
        EXPECT_FALSE(door->held()) << what;
    };
    const struct {
        const char* what;
        std::function<void()> gesture;
    } strays[] = {
        {"a finger sliding off the door",
         [&] {
             Press(at, 2);
             for (int i = 1; i <= 8; ++i) Move(at + engine::Vector2(-30.0f * float(i), -20.0f * float(i)));
             Release(at + engine::Vector2(-240.0f, -160.0f));
         }},
        {"a long press on the door",
         [&] {
             Press(at, 40);
             Release(at);
         }},
        {"a tap beside the door", [&] { Tap(beside); }},
        {"a tap on the plant",
         [&] { Tap(OnScreen(station->currentPlant->transform()->position() + engine::Vector3(0.0f, 0.8f, 0.0f))); }},
        {"a tap on the door while a shaker is held",
         [&] {
             Press(ShakerOnScreen(shaker), 3);
             ASSERT_TRUE(shaker->IsHeld());
             engine::Input::InjectTouch(1, engine::TouchPhase::Began, at);
             Frames(3);
             engine::Input::InjectTouch(1, engine::TouchPhase::Ended, at);
             Frames(3);
             EXPECT_EQ(NutritionController::Current(), station);
             Release(ShakerOnScreen(shaker));
             ASSERT_TRUE(FramesUntil([&] { return !shaker->IsHeld(); }, 2.0));
         }},
    };
    for (const auto& stray : strays) {
        SCOPED_TRACE(stray.what);
        stray.gesture();
        stays(stray.what);
    }

    Tap(at);
    EXPECT_EQ(door->returns(), 1);
    ASSERT_TRUE(FramesUntil(&InLab, 20.0)) << "the tap went back to the lab";
}

} // namespace
} // namespace Gruvio
