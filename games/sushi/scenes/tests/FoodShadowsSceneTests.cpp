// The blob shadows in the built restaurant: a shadow shrinks with its owner's height above its
// plane and fades over the plane by the rule it is given; an axis other than x, y or z is refused;
// each shape casts a footprint of its own and a roll on the table its shape's;
// a table food's shadow grows in (quickly when a finger takes the food off the tray) sliding out
// from under the tray food, while one made on the table is whole at once; it flies off
// shrinking when the food goes back to the tray, toward where its tray plate shows on the
// station's plane and steered by the tray food, and comes back from the pool for the next food;
// a station transition's end finishes every flying shadow at once, and the debug switch freezes
// them all. The restaurant places the tray's sound controller with the food: the tray opening and
// closing sound through it, and a food thrown back into the tray is heard.
#include "games/sushi/food/FoodFeedback.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/food/TrayAudio.h"
#include "games/sushi/food/TrayPlates.h"
#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/scenes/FoodAssembly.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/Station.h"
#include "games/sushi/stations/StationManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace Maroki {
namespace {

class FoodShadowsTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        PrepareRestaurant();
        restFrames = 20;
        ASSERT_NO_FATAL_FAILURE(OpenRestaurantScene());
        foods = FoodManager::Instance();
        shadows = ShadowManager::Instance();
        ASSERT_TRUE(foods && foods->tray && shadows);
        ASSERT_EQ(foods->shadows, shadows) << "the restaurant's food places the shadow manager";
    }
    // A food on the tray, taken onto the bench's table (by a finger when `dragged`).
    engine::Ref<Food> OutOnTheBench(bool dragged) {
        auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::SALMON));
        foods->tray->AddFood(instance, TrayPlateType::Temporal, false);
        auto onTray = instance->trayFood.Lock();
        if (!onTray) return nullptr;
        auto food = foods->PassTrayFoodToScene(*onTray, false, true, dragged, true);
        if (!food) return nullptr;
        const engine::Vector3 above =
            manager->station()->transform()->position() + engine::Vector3(0.0f, 0.4f, kFoodPlaneZ);
        food->transform()->SetPosition(above);
        food->body->SetPosition({above.x, above.y});
        return food;
    }
    // Game time until the shadow has grown in.
    float AppearTime(const ShadowOfFood& shadow) {
        float t = 0.0f;
        for (int i = 0; i < 600 && shadow.IsAppearing(); ++i) {
            Frames(1);
            t += FrameTimes::Current().deltaTime;
        }
        return t;
    }
    FoodManager* foods = nullptr;
    ShadowManager* shadows = nullptr;
};

TEST_F(FoodShadowsTest, AShadowShrinksWithHeightAndFadesOverItsPlaneFromThePool) {
    constexpr float kPlane = 20.0f; // far above the kitchen: nothing else is near
    struct Case {
        const char* rule;
        float sign, offset, length;
        float height, size;
    } cases[] = {
        // The default rule: full size up to a unit above the plane, then smaller to a tenth from
        // 3 units on; gone a tenth of a unit below it.
        {"default", 1.0f, 0.0f, 0.1f, 0.0f, 1.0f},
        {"default", 1.0f, 0.0f, 0.1f, 0.9f, 1.0f},
        {"default", 1.0f, 0.0f, 0.1f, 2.0f, 0.55f},
        {"default", 1.0f, 0.0f, 0.1f, 3.0f, 0.1f},
        {"default", 1.0f, 0.0f, 0.1f, 6.0f, 0.1f},
        {"default", 1.0f, 0.0f, 0.1f, -0.05f, 0.5f},
        {"default", 1.0f, 0.0f, 0.1f, -0.1f, 0.0f},
        // The scene food's rule: full at and below the plane, half at half a unit above, gone from 1.
        {"scene food", -1.0f, 0.0f, 1.0f, -0.5f, 1.0f},
        {"scene food", -1.0f, 0.0f, 1.0f, 0.0f, 1.0f},
        {"scene food", -1.0f, 0.0f, 1.0f, 0.5f, 0.5f},
        {"scene food", -1.0f, 0.0f, 1.0f, 1.0f, 0.0f},
        {"scene food", -1.0f, 0.0f, 1.0f, 1.5f, 0.0f},
    };
    int made = -1;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + " at " + std::to_string(c.height));
        auto owner = engine::GameObject::Create("ShadowOwner");
        owner->transform()->SetPosition({1.0f, kPlane + c.height, 0.5f});
        ShadowOfFood* shadow = ShadowManager::DoShadowFor(owner, {0.8f, 1.0f, 0.6f}, 1, ShadowShapeEnum::None);
        ASSERT_TRUE(shadow);
        shadow->LockShadowPlane(kPlane, true);
        shadow->LockShadowConfiguration(c.sign, c.offset, c.length);
        Frames(90);
        const engine::Vector3 at = shadow->transform->position();
        EXPECT_NEAR(at.y, kPlane, 1e-4f) << "it lies on its plane";
        EXPECT_NEAR(at.x, 1.0f, 1e-4f) << "under its owner";
        EXPECT_NEAR(shadow->transform->localScale().x, 0.8f * c.size, 0.01f);
        EXPECT_NEAR(shadow->transform->localScale().z, 0.6f * c.size, 0.01f);
        engine::Object::Destroy(owner);
        Frames(2);
        EXPECT_FALSE(shadow->shadow->activeSelf()) << "without owner it hides";
        // Every case after the first reuses the shadow its predecessor gave back.
        if (made >= 0) {
            EXPECT_EQ(shadows->made(), made);
        }
        made = shadows->made();
    }
}

TEST_F(FoodShadowsTest, OnlyTheThreeAxesAreADirection) {
    auto owner = engine::GameObject::Create("ShadowOwner");
    for (int axis : {-1, 3, 7})
        EXPECT_FALSE(ShadowManager::DoShadowFor(owner, {1.0f, 1.0f, 1.0f}, axis, ShadowShapeEnum::None)) << axis;
    EXPECT_FALSE(ShadowManager::DoShadowFor(nullptr, {1.0f, 1.0f, 1.0f}, 1, ShadowShapeEnum::None)) << "no owner";
    ShadowOfFood* shadow = ShadowManager::DoShadowFor(owner, {1.0f, 1.0f, 1.0f}, 2, ShadowShapeEnum::Cone);
    ASSERT_TRUE(shadow);
    EXPECT_FALSE(shadow->SetShadowDirection(3));
    EXPECT_EQ(shadow->_shadowDirection, 2) << "the old axis is kept";
    EXPECT_TRUE(shadow->SetShadowDirection(0));
    EXPECT_TRUE(ShadowManager::GetShadowMesh(ShadowShapeEnum::Cone)) << "each shape has a mesh";
    EXPECT_FALSE(ShadowManager::GetShadowMesh(ShadowShapeEnum::None));
    engine::Object::Destroy(owner);
    Frames(2);
}

// Each shape has a soft flat footprint of its own; a roll on the table casts its shape's, any
// other food the round one, also from a shadow the pool gives back after a roll's.
TEST_F(FoodShadowsTest, EachShapeCastsItsOwnFootprintAndARollCastsItsShapes) {
    struct Case {
        ShadowShapeEnum shape;
        float cornerReach; // how far the rim reaches along the diagonal, at least
        bool narrowerAtTip;
    };
    const Case cases[] = {{ShadowShapeEnum::Default, 0.95f, false},
                          {ShadowShapeEnum::Cube, 1.2f, false},
                          {ShadowShapeEnum::Cylinder, 1.05f, false},
                          {ShadowShapeEnum::Cone, 0.4f, true}};
    std::vector<engine::Ref<engine::Mesh>> seen;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shape));
        const auto mesh = ShadowManager::GetShadowMesh(c.shape);
        ASSERT_TRUE(mesh);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), mesh), 0) << "a mesh of its own";
        seen.push_back(mesh);
        float diagonal = 0.0f, tip = 0.0f, tail = 0.0f;
        for (const auto& v : mesh->vertices()) {
            EXPECT_FLOAT_EQ(v.y, 0.0f) << "flat";
            EXPECT_LE(std::max(std::abs(v.x), std::abs(v.z)), 1.0f + 1e-4f) << "within the unit square";
            if (std::abs(std::abs(v.x) - std::abs(v.z)) < 0.05f) diagonal = std::max(diagonal, std::hypot(v.x, v.z));
            if (v.x > 0.9f) tip = std::max(tip, std::abs(v.z));
            if (v.x < -0.9f) tail = std::max(tail, std::abs(v.z));
        }
        EXPECT_GE(diagonal, c.cornerReach);
        if (c.narrowerAtTip) {
            EXPECT_LT(tip, tail * 0.6f);
        }
    }
    // On the bench's table: a cone roll, then a plain food from the shadow it gave back.
    RestAt(StationType::FoodPreparation);
    struct Food_ {
        FoodRollShape roll;
        ShadowShapeEnum shape;
    };
    for (const Food_ f :
         {Food_{FoodRollShape::Cone, ShadowShapeEnum::Cone}, Food_{FoodRollShape::Cylinder, ShadowShapeEnum::Cylinder},
          Food_{FoodRollShape::None, ShadowShapeEnum::Default}}) {
        SCOPED_TRACE(static_cast<int>(f.roll));
        auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::SALMON));
        instance->rollShape = f.roll;
        auto food = foods->SpawnSceneFood(instance, manager->station()->transform()->position() +
                                                        engine::Vector3(0.0f, 0.6f, kFoodPlaneZ));
        ASSERT_TRUE(food && food->shadow && food->shadow->shadow);
        auto filter = food->shadow->shadow->GetComponent<engine::MeshFilter>();
        ASSERT_TRUE(filter);
        EXPECT_EQ(filter->sharedMesh(), ShadowManager::GetShadowMesh(f.shape));
        foods->MoveSceneFoodToTray(*food);
        Frames(60);
    }
}

TEST_F(FoodShadowsTest, ATableFoodsShadowGrowsInFliesOffToTheTrayAndComesBackFromThePool) {
    RestAt(StationType::FoodPreparation);
    const float frame = FrameTimes::kMaxDeltaTime; // the longest step a frame takes
    struct Case {
        bool dragged;
        float appear;
    } cases[] = {{true, ShadowManager::kAppearDragged}, {false, ShadowManager::kAppear}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dragged ? "taken by a finger" : "passed out");
        auto food = OutOnTheBench(c.dragged);
        ASSERT_TRUE(food);
        ShadowOfFood* shadow = food->shadow;
        ASSERT_TRUE(shadow) << "the food casts a shadow";
        EXPECT_TRUE(shadow->IsAppearing());
        const float t = AppearTime(*shadow);
        EXPECT_GE(t, c.appear - 1e-4f);
        EXPECT_LE(t, c.appear + frame);
        Frames(60);
        const float top = manager->station()->transform()->position().y + kFoodTableTop;
        EXPECT_NEAR(shadow->transform->position().y, top + ShadowManager::kLift, 0.06f) << "on the table below it";
        EXPECT_GT(shadow->transform->localScale().x, 0.2f) << "grown in";

        // Back to the tray: the shadow flies off toward it, shrinking, and goes back to the pool.
        const size_t pooled = shadows->pooled();
        const engine::Vector3 from = shadow->transform->position();
        const float width = shadow->transform->localScale().x;
        foods->MoveFoodToTray();
        ASSERT_TRUE(shadow->IsFreeing());
        const engine::Vector3 target = shadow->GetDestroyTarget();
        Frames(1);
        EXPECT_LT(glm::distance(shadow->transform->position(), target), glm::distance(from, target));
        EXPECT_LT(shadow->transform->localScale().x, width);
        ASSERT_TRUE(FramesUntil([&] { return shadows->pooled() == pooled + 1; }, 2.0));
        EXPECT_FALSE(shadow->shadow->activeSelf());
    }
    EXPECT_LE(shadows->made(), 2) << "the second food's shadow came from the pool";
}

// A table food put back on the tray sends its shadow off toward where the tray food's plate shows
// on the station's plane (never below the plane), at 3.5 a second; while it flies the tray food
// steers it across after itself as it jumps onto its plate, its height and depth kept.
TEST_F(FoodShadowsTest, AShadowLeavingForTheTrayFliesToWhereItsPlateShowsAndTheTrayFoodSteersIt) {
    RestAt(StationType::FoodPreparation);
    auto food = OutOnTheBench(false);
    ASSERT_TRUE(food && food->shadow);
    ShadowOfFood* shadow = food->shadow;
    Frames(60);
    auto instance = food->foodInstance;
    engine::Vector3 planePoint, planeNormal;
    bool verticalView = false;
    ASSERT_TRUE(foods->StationPlane(planePoint, planeNormal, verticalView));
    EXPECT_TRUE(verticalView) << "the bench is seen from the front";

    const engine::Vector3 from = shadow->transform->position();
    ASSERT_TRUE(foods->MoveSceneFoodToTray(*food));
    ASSERT_TRUE(shadow->IsFreeing());
    auto trayFood = instance->trayFood.Lock();
    ASSERT_TRUE(trayFood && trayFood->trayPlate);
    EXPECT_TRUE(trayFood->HasLeavingShadow());
    auto trayCamera = foods->tray->GetTrayCamera(trayFood->trayPlate->gameObject()->layer());
    ASSERT_TRUE(trayCamera);
    const engine::Vector3 target = shadow->GetDestroyTarget();
    const engine::Vector3 plateOnScreen =
        trayCamera->WorldToScreenPoint(trayFood->trayPlate->GetAnimatedTargetPosition());
    const engine::Vector3 targetOnScreen = foods->mainCamera->WorldToScreenPoint(target - engine::Vector3(0, 0, 1));
    EXPECT_NEAR(targetOnScreen.x, plateOnScreen.x, 2.0f) << "across, where the plate shows";
    EXPECT_GE(target.y, planePoint.y - 1e-4f) << "no lower than the station's plane";

    Frames(1);
    const float dt = FrameTimes::Current().deltaTime;
    const engine::Vector3 moved = shadow->transform->position() - from;
    const float share = std::clamp(dt * 3.5f, 0.0f, 1.0f);
    // Toward the aim it had as the frame began (the tray food comes in from where the food lay and
    // sets off for its plate only then).
    EXPECT_NEAR(moved.x, (target.x - from.x) * share, 0.02f) << "at 3.5 a second";
    EXPECT_LT(std::abs(moved.x), std::abs(target.x - from.x) * 0.5f) << "far from there at once";

    // Steered after the tray food across; its height and depth stay.
    bool followed = false;
    for (int i = 0; i < 200 && shadow->IsFreeing(); ++i) {
        const engine::Vector3 aim = shadow->GetDestroyTarget();
        EXPECT_NEAR(aim.y, target.y, 1e-4f);
        EXPECT_NEAR(aim.z, target.z, 1e-4f);
        const engine::Vector3 trayAt = trayCamera->WorldToScreenPoint(trayFood->transform()->position());
        const float aimX = foods->mainCamera->WorldToScreenPoint(aim - engine::Vector3(0, 0, 1)).x;
        if (i > 0 && std::abs(aimX - trayAt.x) < 3.0f) followed = true;
        Frames(1);
    }
    EXPECT_TRUE(followed) << "the shadow aims under the tray food";
    EXPECT_FALSE(shadow->IsFreeing()) << "and is gone in the end";
    Frames(2);
    EXPECT_FALSE(trayFood->HasLeavingShadow()) << "the tray food lets it go";
}

// A food out of the tray has its shadow slide out along the table from under the tray food to
// below the food, growing in from nothing; a food made on the table casts its whole shadow where
// it lies from the start.
TEST_F(FoodShadowsTest, AShadowOutOfTheTraySlidesInFromUnderTheTrayFoodAndOneMadeOnTheTableIsWholeAtOnce) {
    RestAt(StationType::FoodPreparation);
    const float top = manager->station()->transform()->position().y + kFoodTableTop;
    struct Case {
        const char* what;
        bool fromTray;
    };
    for (const Case c : {Case{"out of the tray", true}, Case{"made on the table", false}}) {
        SCOPED_TRACE(c.what);
        auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::SALMON));
        engine::Ref<Food> food;
        float trayX = 0.0f;
        if (c.fromTray) {
            ASSERT_TRUE(foods->tray->AddFood(instance, TrayPlateType::Temporal, false));
            auto onTray = instance->trayFood.Lock();
            ASSERT_TRUE(onTray);
            Frames(2);
            const engine::Vector3 screen = foods->mainCamera->WorldToScreenPoint(onTray->transform()->position());
            trayX = foods->ScreenToFoodPlane({screen.x, screen.y}).x;
            food = foods->PassTrayFoodToScene(*onTray, false, true, false, true);
        } else {
            food = foods->SpawnSceneFood(instance, manager->station()->transform()->position() +
                                                       engine::Vector3(0.0f, 0.6f, kFoodPlaneZ));
        }
        ASSERT_TRUE(food && food->shadow);
        ShadowOfFood* shadow = food->shadow;
        // Held still above the middle of the table, to the side of the tray point.
        const engine::Vector3 at(manager->station()->transform()->position().x, top + 0.3f, kFoodPlaneZ);
        if (c.fromTray) {
            ASSERT_GT(std::abs(trayX - at.x), 0.6f) << "the tray food is off to the side";
        }
        auto hold = [&] {
            food->transform()->SetPosition(at);
            food->body->SetPosition({at.x, at.y});
            food->body->SetVelocity({0.0f, 0.0f});
        };
        hold();
        Frames(1);
        hold();
        const float firstX = shadow->transform->position().x;
        const float firstWidth = shadow->transform->localScale().x;
        for (int i = 0; i < 120 && shadow->IsAppearing(); ++i) {
            Frames(1);
            hold();
        }
        ASSERT_FALSE(shadow->IsAppearing());
        Frames(30);
        const float width = shadow->transform->localScale().x;
        ASSERT_GT(width, 0.2f);
        EXPECT_NEAR(shadow->transform->position().x, at.x, 0.05f) << "below the food in the end";
        EXPECT_NEAR(shadow->transform->position().y, top + ShadowManager::kLift, 0.06f) << "on the table";
        if (c.fromTray) {
            EXPECT_LT(std::abs(firstX - trayX), 0.3f) << "it starts from under the tray food";
            EXPECT_LT(firstWidth, width * 0.3f) << "and grows in";
        } else {
            EXPECT_NEAR(firstX, at.x, 0.05f) << "where the food lies";
            EXPECT_GT(firstWidth, width * 0.7f) << "whole at once";
        }
        const size_t pooled = shadows->pooled();
        foods->MoveSceneFoodToTray(*food);
        ASSERT_TRUE(FramesUntil([&] { return shadows->pooled() == pooled + 1; }, 2.0));
    }
}

TEST_F(FoodShadowsTest, TheEndOfATransitionFinishesFlyingShadowsAndTheSwitchFreezesThem) {
    RestAt(StationType::FoodPreparation);
    auto food = OutOnTheBench(false);
    ASSERT_TRUE(food && food->shadow);
    ShadowOfFood* shadow = food->shadow;
    Frames(40);

    // Frozen: the food moves on, its shadow stays where it was.
    shadows->ToggleShadowRendering();
    const engine::Vector3 at = shadow->transform->position();
    food->body->SetPosition({at.x + 1.0f, food->transform()->position().y});
    Frames(10);
    EXPECT_EQ(shadow->transform->position(), at);
    // A flying shadow does not finish while frozen; it does once the switch is back on.
    foods->MoveFoodToTray();
    Frames(30);
    EXPECT_TRUE(shadow->IsFreeing());
    shadows->ToggleShadowRendering();
    ASSERT_TRUE(FramesUntil([&] { return !shadow->IsFreeing(); }, 2.0));

    // Another flight, ended at once by the station manager's call.
    food = OutOnTheBench(false);
    ASSERT_TRUE(food && food->shadow);
    shadow = food->shadow;
    Frames(30);
    foods->MoveFoodToTray();
    ASSERT_TRUE(shadow->IsFreeing());
    shadows->FinishFreeingAnimations();
    EXPECT_FALSE(shadow->IsFreeing());
    EXPECT_FALSE(shadow->shadow->activeSelf());
}

TEST_F(FoodShadowsTest, TheTraysAndTheFoodsSoundsArePlacedWithTheFood) {
    const auto trays = engine::Object::FindObjectsOfType<TrayAudioController>();
    ASSERT_EQ(trays.size(), 1u);
    TrayAudioController& trayAudio = *trays[0];
    ASSERT_TRUE(trayAudio.playEffect && trayAudio.stopEffect && trayAudio.keepLoop && trayAudio.musicVolume);
    const auto realTray = trayAudio.playEffect;
    const auto realFood = foods->audio->play;
    std::vector<std::string> heard;
    trayAudio.playEffect = [&heard, real = trayAudio.playEffect](std::string_view name, int index, float pan) {
        heard.emplace_back(name);
        return real(name, index, pan);
    };
    std::vector<FoodSound> foodHeard;
    foods->audio->play = [&foodHeard, real = foods->audio->play](FoodSound s, float pan, float v, float p, float d) {
        foodHeard.push_back(s);
        real(s, pan, v, p, d);
    };
    RestAt(StationType::FoodPreparation);
    foods->tray->Close(false, false);
    foods->tray->Open(true, false);
    foods->tray->Close(true, false);
    EXPECT_EQ(heard, (std::vector<std::string>{"TrayOpen_effect", "TrayClose_effect"}));
    auto food = OutOnTheBench(false);
    ASSERT_TRUE(food);
    Frames(20);
    foods->MoveFoodToTray();
    EXPECT_NE(std::find(foodHeard.begin(), foodHeard.end(), FoodSound::Thrown), foodHeard.end());
    Frames(2);
    // The listeners go before what they write into.
    trayAudio.playEffect = realTray;
    foods->audio->play = realFood;
}

// With the game's content a food casts the soft footprint of its own look seen from above: as
// wide and as deep as the look, 1.3 across and 1.43 front to back at rest, made once for each
// look; a look with no spread on the table casts none of its own.
class FoodFootprintShadowsTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenFoodKitchen()); }
};

TEST_F(FoodFootprintShadowsTest, AFoodCastsTheFootprintOfItsOwnLook) {
    ShadowManager* shadows = ShadowManager::Instance();
    ASSERT_TRUE(shadows);
    RestAt(StationType::FoodPreparation);
    const engine::Vector3 drop = manager->station()->transform()->position() + engine::Vector3(0.0f, 0.6f, kFoodPlaneZ);
    for (FoodType type : {FoodType::SALMON, FoodType::CUCUMBER, FoodType::SHRIMP}) {
        SCOPED_TRACE(static_cast<int>(type));
        auto first = foods->SpawnSceneFood(foods->CreateFoodInstance(foods->Blueprint(type)), drop);
        auto second = foods->SpawnSceneFood(foods->CreateFoodInstance(foods->Blueprint(type)), drop);
        ASSERT_TRUE(first && first->shadow && second && second->shadow);
        const auto look = first->foodInstance->displayMesh;
        ASSERT_TRUE(look) << "the content's look";
        const auto cast = first->shadow->shadow->GetComponent<engine::MeshFilter>()->sharedMesh();
        ASSERT_TRUE(cast);
        EXPECT_NE(cast, ShadowManager::GetShadowMesh(ShadowShapeEnum::Default)) << "not the round disc";
        EXPECT_EQ(cast, shadows->FootprintOf(look));
        EXPECT_EQ(shadows->FootprintOf(look), cast) << "made once for its look";
        EXPECT_EQ(second->shadow->shadow->GetComponent<engine::MeshFilter>()->sharedMesh(),
                  shadows->FootprintOf(second->foodInstance->displayMesh))
            << "each food's look its own";
        // Its rim reaches as far as the look on each side, in x and z.
        const engine::Bounds b = look->bounds();
        float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
        for (const auto& v : cast->vertices()) {
            EXPECT_FLOAT_EQ(v.y, 0.0f) << "flat";
            minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
            minZ = std::min(minZ, v.z), maxZ = std::max(maxZ, v.z);
        }
        const float slack = 0.06f * std::max(b.size().x, b.size().z); // 32 rim points round a convex outline
        EXPECT_NEAR(minX, b.min().x, slack);
        EXPECT_NEAR(maxX, b.max().x, slack);
        EXPECT_NEAR(minZ, b.min().z, slack);
        EXPECT_NEAR(maxZ, b.max().z, slack);
        // Grown in and at rest on the table: the look's size at rest, 1.3 and 1.43 of it.
        ASSERT_TRUE(FramesUntil([&] { return !first->shadow || !first->shadow->IsAppearing(); }, 3.0));
        Frames(30);
        ASSERT_TRUE(first->shadow);
        const float k = first->transform()->lossyScale().x * first->GetEndScale().x;
        const engine::Vector3 s = first->shadow->transform->localScale();
        EXPECT_NEAR(s.x / k, 1.3f, 0.15f);
        EXPECT_NEAR(s.z / k, 1.43f, 0.15f);
        foods->MoveSceneFoodToTray(*first);
        foods->MoveSceneFoodToTray(*second);
        Frames(30);
    }
    auto line = engine::MakeRef<engine::Mesh>();
    line->SetVertices({{-1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {1.0f, 0.5f, 0.0f}});
    line->SetTriangles({0, 1, 2});
    EXPECT_FALSE(shadows->FootprintOf(line)) << "no spread on the table";
    EXPECT_FALSE(shadows->FootprintOf(nullptr));
}

// A table food's shadow is shaped for the station it lies on, when it appears and again at every
// station change: seen from the front it lies along y (on the surface below the food), a little
// larger than the look (1.3 across, 1.43 front to back), and the look drops the shadow axis of its
// own; on a table seen from above (no pull in y) it lies along z on the table's plane, 1.2 of the
// look each way, and the look carries the axis 2. A roll's shadow follows the roll's own length and
// girth. The look's footprint lies across the shadow's axis: on the floor seen from the front, facing
// the view on a table seen from above.
class StationShadowConfigTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenFoodKitchen()); }
    void TearDown() override {
        for (auto& [station, gravity] : changed) station->gravity = gravity;
        sushi_testing::RestaurantSceneTest::TearDown();
    }
    // Through the real transition to the station, seen from above when `flat`.
    void Reach(StationType type, bool flat) {
        Station* s = manager->GetStation(type);
        ASSERT_TRUE(s);
        if (flat) {
            changed.emplace_back(s, s->gravity);
            s->gravity = engine::Vector3(0.0f);
        }
        ASSERT_TRUE(manager->Select(type, true));
        ASSERT_TRUE(FramesUntil([&] { return manager->type() == type && manager->station()->stationStarted(); }, 10.0));
        Frames(5);
    }
    std::vector<std::pair<Station*, engine::Vector3>> changed;
};

TEST_F(StationShadowConfigTest, AFoodsShadowIsShapedForEachStationItComesTo) {
    RestAt(StationType::Cutting);
    const engine::Vector3 drop = manager->station()->transform()->position() + engine::Vector3(0.0f, 0.6f, kFoodPlaneZ);
    auto food = foods->SpawnSceneFood(foods->CreateFoodInstance(foods->Blueprint(FoodType::SALMON)), drop);
    ASSERT_TRUE(food && food->shadow);
    const float k = food->transform()->lossyScale().x * food->GetEndScale().x;
    auto axisOfLook = [&]() {
        const auto* block = food->foodInstance->GetPropertyBlock();
        return block && block->HasProperty("_ShadowDirection") ? block->GetInt("_ShadowDirection") : -1;
    };
    // The footprint the shadow draws lies across its axis: flat along that axis, spread on the
    // other two (seen from above, it faces the view).
    auto expectFootprintAcross = [&](int axis) {
        auto mesh = food->shadow->mesh();
        ASSERT_TRUE(mesh && !mesh->vertices().empty()) << "the look's own footprint";
        EXPECT_EQ(mesh, ShadowManager::Instance()->FootprintOf(food->foodInstance->displayMesh, axis));
        engine::Vector3 low(1e9f), high(-1e9f);
        for (const engine::Vector3& v : mesh->vertices()) {
            low = glm::min(low, v);
            high = glm::max(high, v);
        }
        for (int a = 0; a < 3; ++a) {
            if (a == axis) EXPECT_NEAR(high[a] - low[a], 0.0f, 1e-5f) << "flat along axis " << a;
            else EXPECT_GT(high[a] - low[a], 0.05f) << "spread along axis " << a;
        }
    };
    auto expectFront = [&](const char* where) {
        SCOPED_TRACE(where);
        ASSERT_TRUE(food->shadow);
        EXPECT_EQ(food->shadow->_shadowDirection, 1);
        expectFootprintAcross(1);
        const engine::Vector3 s = food->shadow->shadowScale();
        EXPECT_NEAR(s.x, 1.3f * k, 1.0e-4f);
        EXPECT_NEAR(s.y, 0.1f, 1.0e-4f);
        EXPECT_NEAR(s.z, 1.43f * k, 1.0e-4f);
        // The look drops a block it only had for the axis; a fried one keeps it, with axis 1.
        EXPECT_EQ(axisOfLook(), food->foodInstance->friedFactor > 0.0f ? 1 : -1);
        EXPECT_TRUE(food->shadow->IsPlaneLocked());
        EXPECT_LT(food->shadow->shadowYPlane(), food->transform()->position().y) << "on the surface below it";
    };
    ASSERT_NO_FATAL_FAILURE(expectFront("made on the cutting board"));

    struct Case {
        StationType station;
        bool flat;
    } cases[] = {{StationType::HotPlate, false}, {StationType::Cutting, true}, {StationType::HotPlate, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.station));
        ASSERT_NO_FATAL_FAILURE(Reach(c.station, c.flat));
        ASSERT_TRUE(food && food->foodInstance) << "the food went along";
        if (!c.flat) {
            ASSERT_NO_FATAL_FAILURE(expectFront("seen from the front"));
            continue;
        }
        ASSERT_TRUE(food->shadow);
        EXPECT_EQ(food->shadow->_shadowDirection, 2);
        expectFootprintAcross(2);
        const engine::Vector3 s = food->shadow->shadowScale();
        EXPECT_NEAR(s.x, 1.2f * k, 1.0e-4f);
        EXPECT_NEAR(s.y, 1.2f * k, 1.0e-4f);
        EXPECT_NEAR(s.z, 0.5f, 1.0e-4f);
        const Station* st = manager->station();
        ASSERT_TRUE(st->physicsPlaneTransform);
        EXPECT_TRUE(food->shadow->IsPlaneLocked());
        EXPECT_FLOAT_EQ(food->shadow->shadowYPlane(), st->physicsPlaneTransform->position().z)
            << "on the table's plane, kept there frame after frame";
        EXPECT_EQ(axisOfLook(), 2);
    }

    // A roll: its shadow reaches 1.2 of its half length and 1.1 of its half girth, whatever it
    // had before, and again when its look changes.
    auto roll = foods->SpawnSceneFood(foods->CreateFoodInstance(foods->Blueprint(FoodType::SALMON)), drop);
    ASSERT_TRUE(roll && roll->shadow);
    auto long_ = engine::MakeRef<engine::Mesh>();
    long_->SetVertices({{-1.0f, -0.14f, -0.14f}, {1.0f, 0.14f, 0.14f}, {1.0f, -0.14f, 0.14f}});
    long_->SetTriangles({0, 1, 2});
    roll->foodInstance->rollShape = FoodRollShape::Cylinder;
    roll->foodInstance->UpdateDisplayMesh(long_);
    const float kr = roll->transform()->lossyScale().x * roll->GetEndScale().x;
    const engine::Vector3 s = roll->shadow->shadowScale();
    EXPECT_NEAR(s.x, 1.2f * kr, 1.0e-3f);
    EXPECT_NEAR(s.z, 1.1f * 0.14f * kr, 1.0e-3f);
    EXPECT_TRUE(roll->shadow->keepScale);
}

} // namespace
} // namespace Maroki
