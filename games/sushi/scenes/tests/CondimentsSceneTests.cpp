// The tray's condiments and the foods' warmth in the built restaurant: a bottle per condiment
// stands spread along the tray's shelf; a finger lifts one (its lift sound), carries it over a food
// on the bench and shakes it by turning from moving down to moving up: the shake sounds, sprays
// once, and the drops season the food; let go, it flies back to its place and bounces, and the
// tray closing sends a held bottle back. A warm food fades on the bench and steams, never below
// cold; in the pan it keeps warm; a station with every heat switch off steps no food. With the
// game's content the bottles move along the game's condiment curves.
#include "games/sushi/counter/Tracking.h"
#include "games/sushi/food/CondimentsData.h"
#include "games/sushi/food/CondimentsTray.h"
#include "games/sushi/food/FoodFeedback.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/food/FryingPan.h"
#include "games/sushi/food/HeatManager.h"
#include "games/sushi/food/PlatingFood.h"
#include "games/sushi/food/TrayAudio.h"
#include "games/sushi/kit/AnimationCurveHub.h"
#include "games/sushi/kit/Materials.h"
#include "games/sushi/scenes/FoodAssembly.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/StationManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace Maroki {
namespace {

using engine::Vector2;
using engine::Vector3;

class CondimentsSceneTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        PrepareRestaurant();
        restFrames = 30;
        ASSERT_NO_FATAL_FAILURE(OpenRestaurantScene());
        foods = FoodManager::Instance();
        tray = sushi_testing::FindMaster<TrayManager>();
        condiments = sushi_testing::FindMaster<CondimentsTray>();
        heat = sushi_testing::FindMaster<HeatManager>();
        ASSERT_TRUE(foods && tray && condiments && heat);
        // The plates show first: the flap brings the condiments' row up in their place.
        EXPECT_FALSE(condiments->showing);
        tray->ToggleTrayType();
        Frames(20);
        for (const auto& a : engine::Object::FindObjectsOfType<TrayAudioController>()) {
            auto play = a->playEffect;
            a->playEffect = [this, play](std::string_view name, int index, float pan) {
                heard.emplace_back(name);
                return play ? play(name, index, pan) : -1;
            };
        }
    }
    // A food of the fridge lying at rest on the station's table.
    engine::Ref<Food> FoodOnTable(StationType at) {
        RestAt(at);
        Station* st = manager->GetStation(at);
        if (!st) return nullptr;
        const float top = at == StationType::HotPlate                     ? kFoodPanFloorTop
                          : st->setupType == StationSetupType::SubStation ? kFoodSubStationTableTop
                                                                          : kFoodTableTop;
        const Vector3 drop = st->transform()->position() + Vector3(0.0f, top + 0.6f, kFoodPlaneZ);
        auto food = foods->SpawnSceneFood(foods->CreateFoodInstance(foods->Blueprint(FoodType::TUNA)), drop);
        Frames(90);
        return food;
    }
    CondimentBottle* Bottle(Condiment::CondimentType type) const {
        for (const auto& c : condiments->condiments())
            if (c->type() == type) return c.get();
        return nullptr;
    }
    Vector2 ScreenOfBottle(const CondimentBottle& b) const {
        return ScreenOf(*tray->trayCamera, b.touchCollider->bounds().center);
    }
    // A little above the food, as a finger carrying a bottle over it holds it.
    Vector2 OverFood(const Food& food) const {
        return ScreenOf(*tray->trayCamera, food.transform()->position()) + Vector2(0.0f, 40.0f);
    }
    // A finger lifts the bottle and carries it to `over`, where it comes to rest; false when the
    // press did not take the bottle.
    bool LiftOver(CondimentBottle& bottle, Vector2 over, int steps) {
        const Vector2 at = ScreenOfBottle(bottle);
        FingerDown(at);
        if (!bottle.HasTouch()) return false;
        FingerSlide(at, over, steps, 2);
        Frames(20);
        return true;
    }
    // The held bottle is shaken: down, then up again.
    void ShakeAt(Vector2 over) {
        FingerSlide(over, over - Vector2(0.0f, 30.0f), 3, 2);
        FingerSlide(over - Vector2(0.0f, 30.0f), over, 3, 2);
    }
    bool Heard(const std::string& name) const {
        for (const auto& h : heard)
            if (h == name) return true;
        return false;
    }
    FoodManager* foods = nullptr;
    TrayManager* tray = nullptr;
    CondimentsTray* condiments = nullptr;
    HeatManager* heat = nullptr;
    std::vector<std::string> heard;
};

// With the game's content, every bottle moves along the game's condiment curves: the lift rises
// 0.12 and grows to its lifted size while it tips fully, the shake ends upright, the fly back ends
// at home and the bounce at rest; each motion lasts as long as its curve.
class CondimentCurvesSceneTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        PrepareRestaurant();
        ASSERT_NO_FATAL_FAILURE(OpenContent());
        ASSERT_NO_FATAL_FAILURE(OpenRestaurantScene());
    }
};

TEST_F(CondimentCurvesSceneTest, EveryBottleMovesAlongTheGamesCondimentCurves) {
    ASSERT_TRUE(game->animationCurveHub) << "the built content's curves";
    curve_groups::Condiments& curves = game->animationCurveHub->condiments;
    auto* section = sushi_testing::FindMaster<CondimentsTray>();
    ASSERT_TRUE(section);
    ASSERT_FALSE(section->condiments().empty());
    struct Case {
        const char* what;
        NormalizedVector3AnimationCurve* curve;
        Vector3 end; // the motion's last value
        float (CondimentBottle::*duration)() const;
    };
    const Case cases[] = {
        {"the lift", &curves.pickUpCondimentCurve, {0.12f, 1.0f, 1.0f}, &CondimentBottle::pickUpDuration},
        {"the shake", &curves.shakeCondimentCurve, {0.0f, 0.0f, 0.0f}, &CondimentBottle::shakeDuration},
        {"the fly back", &curves.releaseCondimentCurve, {1.0f, 1.0f, 1.0f}, &CondimentBottle::releaseDuration},
        {"the bounce",
         &curves.releaseCondimentBounceCurve,
         {0.0f, 0.0f, 0.0f},
         &CondimentBottle::releaseBounceDuration},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GE(c.curve->timeCurve.keys().size(), 2u) << "authored";
        const float d = c.curve->Duration();
        ASSERT_GT(d, 0.0f);
        const Vector3 end = c.curve->Evaluate(d);
        EXPECT_NEAR(end.x, c.end.x, 1e-4f);
        EXPECT_NEAR(end.y, c.end.y, 1e-4f);
        EXPECT_NEAR(end.z, c.end.z, 1e-4f);
        for (const auto& bottle : section->condiments()) {
            EXPECT_EQ(bottle->curves, &curves);
            EXPECT_FLOAT_EQ(((*bottle).*c.duration)(), d) << ToString(bottle->type());
        }
    }
    EXPECT_NEAR(curves.pickUpCondimentRotCurve.Evaluate(curves.pickUpCondimentRotCurve.Duration()).x, 1.0f, 1e-4f)
        << "lifted, it is fully tipped";
    EXPECT_NEAR(curves.releaseCondimentHeightCurve.Evaluate(1.0f), 0.0f, 1e-4f) << "the hop lands";
    EXPECT_NEAR(curves.releaseCondimentBounceRotationCurve.Evaluate(1.0f), 0.0f, 1e-4f) << "the bounce ends upright";
}

TEST_F(CondimentsSceneTest, ABottlePerCondimentStandsSpreadEvenlyAlongTheShelf) {
    using T = Condiment::CondimentType;
    const std::vector<T> expected{T::Salt, T::Pepper, T::SoySauce, T::Wasabi, T::Ketchup, T::Lemon, T::Sprinkles};
    const auto& bottles = condiments->condiments();
    ASSERT_EQ(bottles.size(), expected.size());
    EXPECT_FALSE(condiments->spreadCollider) << "the shelf's spread box goes after set-up";
    std::vector<float> xs;
    for (std::size_t i = 0; i < bottles.size(); ++i) {
        EXPECT_EQ(bottles[i]->type(), expected[i]) << i;
        const Vector3 local = bottles[i]->transform()->localPosition();
        ASSERT_TRUE(std::isfinite(local.x) && std::isfinite(local.y) && std::isfinite(local.z));
        xs.push_back(local.x);
    }
    EXPECT_NEAR(xs.front(), -1.45f, 1e-3f);
    EXPECT_NEAR(xs.back(), 1.45f, 1e-3f);
    for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 2.9f / 6.0f, 1e-3f) << i;
}

TEST_F(CondimentsSceneTest, AShakenBottleSeasonsTheFoodUnderItThenFliesBackAndBounces) {
    auto food = FoodOnTable(StationType::FoodPreparation);
    ASSERT_TRUE(food && food->foodInstance);
    tray->Open(false, false);
    Frames(5);
    CondimentBottle* soy = Bottle(Condiment::CondimentType::SoySauce);
    ASSERT_TRUE(soy);
    const Vector3 rest = soy->transform()->localPosition();
    const float saltBefore = food->foodInstance->GetFoodAffectance(FoodEffect::Salt);

    // Lifted: the lift sound; carried above the food; down, then up: a shake.
    const Vector2 at = ScreenOfBottle(*soy);
    FingerDown(at);
    EXPECT_TRUE(soy->HasTouch()) << "the press on the bottle is the tray's";
    EXPECT_TRUE(Heard("LiftCondimentSoy_effect"));
    const Vector2 over = OverFood(*food);
    FingerSlide(at, over, 10, 2);
    Frames(20);
    ShakeAt(over);
    ASSERT_TRUE(FramesUntil([&] { return soy->shakesEmitted() > 0; }, 2.0)) << "turning up shakes it";
    EXPECT_FLOAT_EQ(soy->shakeSpeed(), 1.0f) << "a motion shake runs at speed 1";
    EXPECT_TRUE(Heard("ShakeSoy_effect"));
    ASSERT_FALSE(condiments->pool().empty());
    EXPECT_GT(condiments->pool()[0].instance->particleCount(), 0) << "the burst";
    ASSERT_TRUE(FramesUntil([&] { return food->foodInstance->GetFoodAffectance(FoodEffect::Salt) > saltBefore; }, 3.0))
        << "the drops season the food";
    EXPECT_FALSE(food->foodInstance->isFreshFromBox);
    EXPECT_GT(condiments->pool()[0].condimentCollisionDetection->foodHits(), 0);
    EXPECT_EQ(soy->shakesEmitted(), 1) << "one burst a shake";

    // Let go far from its place: it flies back with the full bounce, to its place.
    FingerUp(over, 1);
    EXPECT_TRUE(soy->IsReleasing());
    EXPECT_TRUE(Heard("PutBackCondimentSoy_effect"));
    EXPECT_GE(soy->releaseBounceStrength(), 0.0f);
    ASSERT_TRUE(FramesUntil([&] { return !soy->IsReleasing(); }, 3.0));
    const Vector3 back = soy->transform()->localPosition();
    EXPECT_NEAR(back.x, rest.x, 1e-3f);
    EXPECT_NEAR(back.y, rest.y, 1e-3f);
    EXPECT_NEAR(back.z, rest.z, 1e-3f);
}

// Each shake's burst sprays straight down: over the scene from the food plane under the spout,
// over the tray from the spout itself.
TEST_F(CondimentsSceneTest, AShakesBurstSpraysDownFromUnderTheSpout) {
    auto food = FoodOnTable(StationType::FoodPreparation);
    ASSERT_TRUE(food);
    tray->Open(false, false);
    Frames(5);
    CondimentBottle* salt = Bottle(Condiment::CondimentType::Salt);
    ASSERT_TRUE(salt);
    struct Case {
        const char* what;
        bool overScene;
    };
    const Case cases[] = {{"held over the tray", false}, {"held over the scene", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(FramesUntil([&] { return !salt->IsReleasing(); }, 3.0));
        const int before = salt->shakesEmitted();
        const Vector2 over = c.overScene ? OverFood(*food) : ScreenOf(*tray->trayCamera, tray->transform()->position());
        ASSERT_TRUE(LiftOver(*salt, over, 6));
        ASSERT_EQ(condiments->IsScreenPositionOverTray(over, -1.0f), !c.overScene);
        ShakeAt(over);
        ASSERT_TRUE(FramesUntil([&] { return salt->shakesEmitted() > before; }, 2.0));
        const CondimentsTray::ParticleEntry* entry = nullptr;
        // The spray over the scene takes the first system of the bottle's kind, on any layer.
        for (const auto& e : condiments->pool())
            if (!entry && e.prefab == salt->particles.particleSystemPrefab && (c.overScene || e.layer == 0)) entry = &e;
        ASSERT_TRUE(entry && entry->instance);
        const auto t = entry->instance->transform();
        // The cone leaves along its local +y.
        const Vector3 along = t->rotation() * Vector3(0.0f, 1.0f, 0.0f);
        EXPECT_NEAR(along.x, 0.0f, 1e-4f);
        EXPECT_NEAR(along.y, -1.0f, 1e-4f) << "straight down";
        EXPECT_NEAR(along.z, 0.0f, 1e-4f);
        if (c.overScene) {
            EXPECT_NEAR(t->position().z, food->transform()->position().z, 0.05f) << "on the food plane";
            EXPECT_GT(t->position().y, food->transform()->position().y) << "above the food under the spout";
        } else {
            const Vector3 spout = salt->GetParticlesSpawnPosition();
            EXPECT_LT(glm::length(t->position() - spout), 0.5f) << "at the spout";
        }
        FingerUp(over, 2);
    }
}

// Each lift of a bottle counts a use of its kind; a bottle on another layer of the tray sprays
// over the tray on that layer, from a system of its own drawn wholly on it, kept for later bursts.
TEST_F(CondimentsSceneTest, ALiftCountsItsKindAndASprayOverTheTrayIsDrawnOnTheBottlesLayer) {
    RestAt(StationType::FoodPreparation);
    tray->Open(false, false);
    Frames(5);
    CondimentBottle* salt = Bottle(Condiment::CondimentType::Salt);
    CondimentBottle* soy = Bottle(Condiment::CondimentType::SoySauce);
    ASSERT_TRUE(salt && soy);
    // A layer of the tray's own, apart from the shelf's usual one.
    const int layer = 13;
    ASSERT_NE(soy->gameObject()->layer(), layer);
    SceneObjectExtensions::SetLayerRecursively(*salt->gameObject(), layer);
    auto& uses = Tracking::TrackedCondimentUses;
    uses.erase(Condiment::CondimentType::Salt);
    uses.erase(Condiment::CondimentType::SoySauce);

    const Vector2 shelf = ScreenOf(*tray->trayCamera, tray->transform()->position());
    for (int lift = 0; lift < 2; ++lift) {
        SCOPED_TRACE(lift == 0 ? "first lift" : "second lift");
        ASSERT_TRUE(FramesUntil([&] { return !salt->IsReleasing() && !salt->IsBouncing(); }, 3.0));
        const int before = salt->shakesEmitted();
        const Vector2 at = ScreenOfBottle(*salt);
        FingerDown(at);
        ASSERT_TRUE(salt->HasTouch());
        ASSERT_TRUE(uses.count(Condiment::CondimentType::Salt)) << "the lift is counted for its kind";
        FingerSlide(at, shelf, 6, 2);
        Frames(20);
        ASSERT_TRUE(condiments->IsScreenPositionOverTray(shelf, -1.0f));
        ShakeAt(shelf);
        ASSERT_TRUE(FramesUntil([&] { return salt->shakesEmitted() > before; }, 2.0));
        FingerUp(shelf, 2);
    }
    EXPECT_EQ(uses.count(Condiment::CondimentType::SoySauce), 0u) << "a bottle not lifted is not counted";
    const auto counted = uses.find(Condiment::CondimentType::Salt);
    ASSERT_NE(counted, uses.end());
    EXPECT_EQ(counted->second, 1) << "the second lift adds to the first";

    int onLayer = 0;
    for (const auto& e : condiments->pool()) {
        if (e.prefab != salt->particles.particleSystemPrefab || e.layer != layer) continue;
        ++onLayer;
        ASSERT_TRUE(e.instance);
        EXPECT_GT(e.instance->particleCount(), 0) << "the bursts came from it";
        std::vector<engine::Transform*> open{e.instance->transform().get()};
        while (!open.empty()) {
            engine::Transform* t = open.back();
            open.pop_back();
            EXPECT_EQ(t->gameObject()->layer(), layer) << t->gameObject()->name();
            for (int i = 0; i < t->childCount(); ++i) open.push_back(t->GetChild(i).get());
        }
    }
    EXPECT_EQ(onLayer, 1) << "one system for the template and layer, kept for both bursts";
    // A spray on the shelf's usual layer is another system.
    auto usual = condiments->GetParticleSystem(*soy, soy->gameObject()->layer());
    auto salts = condiments->GetParticleSystem(*salt, layer);
    ASSERT_TRUE(usual && salts);
    EXPECT_NE(usual, salts);
    EXPECT_EQ(usual->gameObject()->layer(), soy->gameObject()->layer());
}

// Taken away by the flap, the shelf always slides out of view, even when asked to go at once.
TEST_F(CondimentsSceneTest, TheShelfSlidesAwayEvenWhenAskedToGoAtOnce) {
    RestAt(StationType::FoodPreparation);
    tray->Open(false, false);
    Frames(5);
    ASSERT_TRUE(FramesUntil([&] { return condiments->shownAmount() >= 1.0f; }, 1.0));
    CondimentBottle* wasabi = Bottle(Condiment::CondimentType::Wasabi);
    ASSERT_TRUE(wasabi);
    FingerDown(ScreenOfBottle(*wasabi));
    ASSERT_TRUE(wasabi->HasTouch());
    condiments->Hide(false);
    EXPECT_FALSE(wasabi->HasTouch()) << "the held bottle is let go";
    EXPECT_TRUE(wasabi->IsReleasing());
    Frames(1);
    EXPECT_GT(condiments->shownAmount(), 0.0f) << "still on its way out";
    ASSERT_TRUE(FramesUntil([&] { return condiments->shownAmount() <= 0.0f; }, 1.0));
    FingerUp(ScreenOfBottle(*wasabi), 2);
}

// Every spray draws with the tray's own copy of its material: the plating table's copies apart,
// drawn as near the eye as the plated foods; seen from a station's flipped side, a spout over a
// food sprays from the food's own depth, and over nothing from the point under the spout.
TEST_F(CondimentsSceneTest, SpraysDrawWithTheTraysMaterialCopiesAndAFlippedStationSpraysAtTheFoodsDepth) {
    auto food = FoodOnTable(StationType::FoodPreparation);
    ASSERT_TRUE(food);
    tray->Open(false, false);
    Frames(5);
    CondimentBottle* salt = Bottle(Condiment::CondimentType::Salt);
    ASSERT_TRUE(salt);
    const Vector2 over = OverFood(*food);
    ASSERT_TRUE(LiftOver(*salt, over, 6));

    // The sprays see the real station with one thing changed.
    const auto realStation = condiments->currentStation;
    auto actAs = [&](std::function<void(CondimentStation&)> change) {
        condiments->currentStation = [realStation, change]() -> std::optional<CondimentStation> {
            auto st = realStation ? realStation() : std::nullopt;
            if (st) change(*st);
            return st;
        };
    };
    struct Case {
        const char* what;
        bool presentation;
    };
    for (const Case c : {Case{"at a station", false}, Case{"at the plating table", true}}) {
        SCOPED_TRACE(c.what);
        actAs([presentation = c.presentation](CondimentStation& st) { st.isPlatePresentation = presentation; });
        condiments->Emit(*salt, 1, -1);
        ASSERT_FALSE(condiments->pool().empty());
        const auto& entry = condiments->pool().front();
        ASSERT_FALSE(entry.particleSystemRenderers.empty());
        ASSERT_EQ(entry.particleSystemRenderers.size(), entry.originalMaterials.size());
        MaterialCache& cache = condiments->GetMaterialCache(c.presentation);
        for (std::size_t i = 0; i < entry.particleSystemRenderers.size(); ++i) {
            const auto drawn = entry.particleSystemRenderers[i]->sharedMaterial();
            ASSERT_TRUE(drawn && entry.originalMaterials[i]);
            EXPECT_NE(drawn, entry.originalMaterials[i]) << "a copy, never the template's own";
            EXPECT_EQ(drawn, cache.Get(entry.originalMaterials[i])) << "the cache for this station";
            EXPECT_EQ(cache.GetShared(drawn), entry.originalMaterials[i]);
        }
        if (c.presentation) {
            EXPECT_FLOAT_EQ(cache.GetFloat("_PushZ"), 0.2f) << "as near as the plated foods";
        }
    }
    EXPECT_NE(condiments->GetMaterialCache(true).Get(condiments->pool().front().originalMaterials.front()),
              condiments->GetMaterialCache(false).Get(condiments->pool().front().originalMaterials.front()))
        << "the plating table's copies are its own";

    // The camera's ray through the point under the spout meets the food on the table's plane.
    engine::Camera& eye = *foods->mainCamera;
    const Vector3 foodAt = food->transform()->position();
    const Vector3 screen = eye.WorldToScreenPoint(foodAt + Vector3(0.0f, 0.5f, 0.0f));
    EXPECT_EQ(foods->Raycast(eye.ScreenPointToRay(screen), 100.0f), food.get()) << "the ray through its top";
    EXPECT_EQ(foods->Raycast(engine::Ray(foodAt + Vector3(0.0f, 2.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f)), 100.0f),
              nullptr)
        << "a ray leading away";
    EXPECT_EQ(foods->Raycast(engine::Ray(foodAt + Vector3(0.0f, 0.0f, -5.0f), Vector3(0.0f, 0.0f, 1.0f)), 100.0f),
              nullptr)
        << "a ray with no way along the plane";

    struct Flipped {
        const char* what;
        bool overFood;
    };
    // The station is not seen from its flipped side, so the food is put where a flipped view
    // would show it under the spout: on the eye's line through the point under the spout.
    for (const Flipped c : {Flipped{"a food under the spout", true}, Flipped{"nothing under the spout", false}}) {
        SCOPED_TRACE(c.what);
        actAs([](CondimentStation& st) { st.isFlipped = true; });
        const Vector3 lifted = tray->TrayPosToScenePos(
            tray->trayPlatesGroup->InverseTransformPoint(salt->GetParticlesSpawnPosition()), 0.3f);
        const engine::Ray sight = eye.ScreenPointToRay(eye.WorldToScreenPoint(lifted));
        const Vector3 onSight = sight.origin + sight.direction * ((foodAt.z - sight.origin.z) / sight.direction.z);
        food->transform()->SetPosition(c.overFood ? Vector3(onSight.x, onSight.y, foodAt.z)
                                                  : foodAt + Vector3(30.0f, 0.0f, 0.0f));
        engine::Physics2D::SyncTransforms();
        condiments->Emit(*salt, 1, -1);
        const auto t = condiments->pool().front().instance->transform();
        if (c.overFood) {
            EXPECT_NEAR(t->position().z, foodAt.z, 1e-3f) << "in the food's depth";
            const Vector3 seen = eye.WorldToScreenPoint(t->position());
            const Vector3 seenLifted = eye.WorldToScreenPoint(lifted);
            EXPECT_NEAR(seen.x, seenLifted.x, 1.0f) << "where the eye sees the spout";
            EXPECT_NEAR(seen.y, seenLifted.y, 1.0f);
        } else {
            EXPECT_LT(glm::length(t->position() - lifted), 1e-3f) << "the point under the spout, lifted";
        }
    }
    condiments->currentStation = realStation;
    FingerUp(over, 2);
}

// The flap swaps the rows: hidden, the shelf sinks out of view; back, a bottle lifts again.
// At the plating table a spray held over a plated food starts where the view's ray through the
// spout meets that food, and its drops season it.
TEST_F(CondimentsSceneTest, AtThePlatingTableTheSprayStartsOnThePlatedFoodAndSeasonsIt) {
    RestAt(StationType::PlatePresentation);
    auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::TUNA));
    ASSERT_TRUE(instance && tray->AddFood(instance, TrayPlateType::Temporal, false));
    auto onTray = instance->trayFood.Lock();
    ASSERT_TRUE(onTray);
    foods->PassTrayFoodToScene(*onTray, true, false, false, false);
    auto plated = instance->platingFood.Lock();
    ASSERT_TRUE(plated && plated->renderer) << "a tap sends the tray food onto the plate";
    Frames(60);
    tray->Open(false, false);
    Frames(5);
    CondimentBottle* soy = Bottle(Condiment::CondimentType::SoySauce);
    ASSERT_TRUE(soy);
    const float saltBefore = instance->GetFoodAffectance(FoodEffect::Salt);
    const engine::Bounds look = plated->renderer->bounds();
    const Vector2 over = ScreenOf(*tray->trayCamera, look.center) + Vector2(0.0f, 40.0f);
    ASSERT_TRUE(LiftOver(*soy, over, 8));
    ASSERT_FALSE(condiments->IsScreenPositionOverTray(over, -1.0f)) << "held over the plate";
    ShakeAt(over);
    ASSERT_TRUE(FramesUntil([&] { return soy->shakesEmitted() > 0; }, 2.0));
    const CondimentsTray::ParticleEntry* entry = nullptr;
    for (const auto& e : condiments->pool())
        if (!entry && e.prefab == soy->particles.particleSystemPrefab) entry = &e;
    ASSERT_TRUE(entry && entry->instance);
    const Vector3 from = entry->instance->transform()->position();
    engine::Bounds near = look;
    near.extents += Vector3(0.02f);
    EXPECT_TRUE(near.Contains(from)) << "on the plated food's surface: " << from.x << ", " << from.y << ", " << from.z;
    ASSERT_TRUE(FramesUntil([&] { return instance->GetFoodAffectance(FoodEffect::Salt) > saltBefore; }, 3.0))
        << "the drops season the plated food";
    FingerUp(over, 2);
}

TEST_F(CondimentsSceneTest, TheFlapTakesTheShelfAwayAndBringsItBack) {
    RestAt(StationType::FoodPreparation);
    tray->Open(false, false);
    Frames(5);
    CondimentBottle* wasabi = Bottle(Condiment::CondimentType::Wasabi); // away from the flap
    ASSERT_TRUE(wasabi);
    const float up = condiments->transform()->localPosition().y;
    tray->ToggleTrayType();
    EXPECT_FALSE(condiments->showing);
    ASSERT_TRUE(FramesUntil([&] { return condiments->shownAmount() <= 0.0f; }, 1.0));
    EXPECT_NEAR(condiments->transform()->localPosition().y, up - condiments->closedDrop, 1e-4f);
    EXPECT_FALSE(wasabi->gameObject()->activeSelf()) << "sunk away, the bottles are off";
    tray->ToggleTrayType();
    ASSERT_TRUE(FramesUntil([&] { return condiments->shownAmount() >= 1.0f; }, 1.0));
    EXPECT_NEAR(condiments->transform()->localPosition().y, up, 1e-4f);
    EXPECT_TRUE(wasabi->gameObject()->activeSelf());
    FingerDown(ScreenOfBottle(*wasabi));
    EXPECT_TRUE(wasabi->HasTouch()) << "back in its place, the bottle lifts";
    FingerUp(ScreenOfBottle(*wasabi), 2);
}

// Drops that hit something that is not a food (the table) go to the station only when it wants them.
TEST_F(CondimentsSceneTest, DropsOnTheTableGoToTheStationOnlyWhenItWantsThem) {
    RestAt(StationType::FoodPreparation);
    tray->Open(false, false);
    Frames(5);
    int stationHits = 0;
    auto hit = condiments->onStationHit;
    condiments->onStationHit = [&stationHits, hit](const Condiment& c, const engine::ParticleCollisionEvent& e) {
        ++stationHits;
        if (hit) hit(c, e);
    };
    CondimentBottle* ketchup = Bottle(Condiment::CondimentType::Ketchup);
    ASSERT_TRUE(ketchup);
    Station* bench = manager->station();
    for (bool wants : {false, true}) {
        bench->isInterestedInCollisionsWithNonFoods = wants;
        stationHits = 0;
        const int shakes = ketchup->shakesEmitted();
        const Vector2 at = ScreenOfBottle(*ketchup);
        const Vector2 over = at + Vector2(-150.0f, 90.0f);
        FingerDown(at);
        FingerSlide(at, over, 8, 2);
        Frames(10);
        ShakeAt(over);
        ASSERT_TRUE(FramesUntil([&] { return ketchup->shakesEmitted() > shakes; }, 2.0)) << wants;
        Frames(60);
        FingerUp(over, 60);
        if (wants) {
            EXPECT_GT(stationHits, 0) << "the bench hears of the drops on its table";
        } else {
            EXPECT_EQ(stationHits, 0);
        }
    }
    condiments->onStationHit = hit;
}

TEST_F(CondimentsSceneTest, ClosingTheTrayOrAPressOffTheBottlesLeavesNoBottleHeld) {
    RestAt(StationType::FoodPreparation);
    tray->Open(false, false);
    Frames(5);
    CondimentBottle* salt = Bottle(Condiment::CondimentType::Salt);
    ASSERT_TRUE(salt);
    FingerDown(ScreenOfBottle(*salt));
    ASSERT_TRUE(salt->HasTouch());
    FingerMove(ScreenOfBottle(*salt) + Vector2(0.0f, 120.0f), 10);
    tray->Close(false, false);
    Frames(2);
    EXPECT_FALSE(salt->HasTouch()) << "the closing tray sends it back";
    EXPECT_TRUE(salt->IsReleasing() || salt->IsBouncing());
    FingerUp(ScreenOfBottle(*salt), 60);
    EXPECT_FALSE(salt->IsReleasing());

    // A bottle let go of without a finger starts nothing.
    CondimentBottle* pepper = Bottle(Condiment::CondimentType::Pepper);
    ASSERT_TRUE(pepper);
    pepper->ReleaseTouch();
    EXPECT_FALSE(pepper->IsReleasing());
    EXPECT_TRUE(condiments->touches().empty());
}

TEST_F(CondimentsSceneTest, AWarmFoodFadesAndSteamsOffThePanAndKeepsWarmInIt) {
    auto food = FoodOnTable(StationType::FoodPreparation);
    ASSERT_TRUE(food && food->foodInstance);
    FoodInstance& f = *food->foodInstance;
    f.AddFoodEffect(FoodEffect::Warm, 6.0f, 0.0f, 20.0f);
    const int puffs = heat->steamPuffs();
    Frames(60);
    const float after = f.GetFoodAffectance(FoodEffect::Warm);
    EXPECT_LT(after, 6.0f) << "the bench lets it fade";
    EXPECT_GT(heat->steamPuffs(), puffs) << "a warm food steams";
    // At most one puff a 1/f seconds: at warmth 6 about 3.3 a second, a second of frames.
    EXPECT_LE(heat->steamPuffs() - puffs, 5);
    ASSERT_TRUE(FramesUntil([&] { return f.GetFoodAffectance(FoodEffect::Warm) <= 0.0f; }, 30.0));
    EXPECT_EQ(f.GetFoodAffectance(FoodEffect::Warm), 0.0f) << "never below cold";
    const int cold = heat->steamPuffs();
    Frames(30);
    EXPECT_EQ(heat->steamPuffs(), cold) << "a cold food does not steam";

    // Every switch off: no food is stepped.
    Station* bench = manager->station();
    bench->enableeHeatDissipation = bench->enableHeatSteam = bench->enableHeatBubles = false;
    f.AddFoodEffect(FoodEffect::Warm, 5.0f, 0.0f, 20.0f);
    Frames(10);
    EXPECT_EQ(heat->foodsTicked(), 0);
    EXPECT_EQ(f.GetFoodAffectance(FoodEffect::Warm), 5.0f);
}

TEST_F(CondimentsSceneTest, SteamRisesFromAllOverTheUpperHalfOfTheFoodsLook) {
    auto food = FoodOnTable(StationType::FoodPreparation);
    ASSERT_TRUE(food && food->foodInstance && food->renderer && heat->heatParticles);
    ASSERT_NE(food->renderer->gameObject(), food->gameObject()) << "the look is drawn by a child";
    food->body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    const engine::Bounds look = food->renderer->bounds();
    ASSERT_GT(look.extents.x, 0.2f);
    const Vector3 up = manager->station()->physicsPlaneTransform->up();
    std::vector<Vector3> puffs;
    for (int frame = 0; frame < 600 && puffs.size() < 24; ++frame) {
        food->foodInstance->AddFoodEffect(FoodEffect::Warm, 20.0f, 0.0f, 20.0f);
        const int before = heat->steamPuffs();
        Frames(1);
        if (heat->steamPuffs() > before) puffs.push_back(heat->heatParticles->transform()->position());
    }
    ASSERT_GE(puffs.size(), 24u) << "a hot food steams often";
    float widest = 0.0f;
    for (const Vector3& p : puffs) {
        const Vector3 d = p - look.center;
        EXPECT_LE(std::fabs(d.x), look.extents.x + 1e-4f);
        EXPECT_LE(std::fabs(d.y), look.extents.y + 1e-4f);
        EXPECT_LE(std::fabs(d.z), look.extents.z + 1e-4f);
        // The upper half: above the middle along the plane's up.
        if (up.z > 0.0f) EXPECT_GE(d.z, -1e-4f);
        else EXPECT_GE(d.y, -1e-4f);
        widest = std::max(widest, std::fabs(d.x));
    }
    EXPECT_GT(widest, 0.5f * look.extents.x) << "puffs spread across the whole look, not a spot at its middle";
}

TEST_F(CondimentsSceneTest, TheFryingPansFoodWarmsAndSteamsAndDoesNotFadeThere) {
    auto food = FoodOnTable(StationType::HotPlate);
    auto* pan = sushi_testing::FindMaster<FryingPan>();
    ASSERT_TRUE(food && food->body && pan && pan->floor);
    const engine::Bounds floor = pan->floor->bounds();
    const Vector3 drop{floor.center.x, floor.max().y + 0.6f, food->transform()->position().z};
    food->transform()->SetPosition(drop);
    food->body->SetPosition({drop.x, drop.y});
    const int puffs = heat->steamPuffs();
    ASSERT_TRUE(FramesUntil([&] { return food->foodInstance->GetFoodAffectance(FoodEffect::Warm) > 2.0f; }, 5.0))
        << "the pan warms it";
    ASSERT_TRUE(FramesUntil([&] { return heat->steamPuffs() > puffs; }, 3.0)) << "warm, it steams";
    // Taken out of the pan's reach, it stays warm at the frying station.
    food->body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    food->transform()->SetPosition(drop + Vector3(0.0f, 5.0f, 0.0f));
    food->body->SetPosition({drop.x, drop.y + 5.0f});
    Frames(2);
    const float warm = food->foodInstance->GetFoodAffectance(FoodEffect::Warm);
    Frames(30);
    EXPECT_EQ(food->foodInstance->GetFoodAffectance(FoodEffect::Warm), warm);
}

} // namespace
} // namespace Maroki
