// The tray as "Game" places it (PlaceTray), under a tool's camera and root: the five plates in a
// row and the tray hidden below, opened; a tray food fitting its spot; the plate a dropped food
// goes to; absorbed food gathering by origin on temporary spots that push the plates along; the
// plates keeping their food across tool changes; a condiment's shake over food and over the empty
// table; a plate that has no sound to play; and the kitchen leaving while a condiment and a tray
// food are held. The tray camera carries the audio listener to the kitchen camera.
#include "games/cooking/food/FoodBlueprint.h"
#include "games/cooking/food/FoodGameObject.h"
#include "games/cooking/food/FoodInstance.h"
#include "games/cooking/food/FoodToolContext.h"
#include "games/cooking/kit/Cameras.h"
#include "games/cooking/scenes/Kitchen.h"
#include "games/cooking/scenes/PlaceTray.h"
#include "games/cooking/tools/ToolRoot.h"
#include "games/cooking/tray/TrayController.h"
#include "games/cooking/tray/TrayFood.h"
#include "games/cooking/tray/TrayItem.h"
#include "games/cooking/tray/TraySpot.h"

#include "framework/presentation/Audio/AudioManager.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace Brasko {
namespace {

using engine::Ref;
using engine::Vector3;

class TrayPlaced : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        tool = engine::GameObject::Create("Tools/CuttingBoard");
        auto cameraObject = engine::GameObject::Create("GameCamera");
        cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.0f);
        cameraObject->AddComponent<GameCamera>();
        root = tool->AddComponent<ToolRootController>();
        root->toolType = ToolType::CuttingBoard;
        game = engine::GameObject::Create("Game");
        tray = PlaceTray(game, nullptr);
        Frames(2);
    }
    void TearDown() override {
        if (game) engine::Object::Destroy(game);
        Frames(1);
        EngineFixture::TearDown();
    }

    static engine::Ref<FoodBlueprint> Kind(FoodType type) {
        auto b = engine::ScriptableObject::CreateInstance<FoodBlueprint>();
        b->Type = type;
        return b;
    }
    static std::shared_ptr<FoodInstance> Piece(int origin, Vector3 size, FoodType type = FoodType::CARROT,
                                               bool sliced = false) {
        auto f = FoodInstance::Create(Kind(type), origin, false);
        f->rootAABBSize = size;
        f->Sliced = sliced;
        return f;
    }
    // A kitchen food object (no body) at `at`, with a box on the food layer.
    static Ref<FoodGameObject> KitchenFood(const std::shared_ptr<FoodInstance>& piece, Vector3 at, Vector3 box) {
        auto go = engine::GameObject::Create("Food");
        go->SetLayer(8);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>()->SetSize(box);
        auto fgo = go->AddComponent<FoodGameObject>();
        fgo->Instance = piece;
        piece->Object = fgo.get();
        return fgo;
    }
    STTouchRef FingerAt(Vector3 world, STTouchState state = STTouchState::Hold) {
        auto t = std::make_shared<STTouch>();
        const Vector3 s = camera->WorldToScreenPoint(world);
        t->Position = {s.x, s.y};
        t->State = state;
        t->Used = true;
        return t;
    }

    Ref<engine::GameObject> tool, game;
    Ref<engine::Camera> camera;
    Ref<ToolRootController> root;
    Ref<TrayController> tray;
};

TEST_F(TrayPlaced, FivePlatesLieInARowTheTrayStartsHiddenAndOpensWithItsCameraCarryingTheListener) {
    ASSERT_TRUE(tray);
    EXPECT_EQ(TrayShelfLink::Current(), tray.get());
    ASSERT_EQ(tray->plates.size(), 5u);
    const float at[] = {0.0f, 8.2f, 16.4f, 24.6f, 32.8f};
    for (size_t k = 0; k < 5; ++k) EXPECT_NEAR(tray->plates[k]->transform()->localPosition().x, at[k], 1e-4f) << k;
    EXPECT_NEAR(tray->trayLength, tray->plateHolderOrgX + 41.0f, 1e-4f);
    EXPECT_NEAR(tray->trayHiddenY, tray->trayOrgY - 11.0f, 1e-5f);
    EXPECT_NEAR(tray->TrayShelf->localPosition().y, tray->trayHiddenY, 1e-3f) << "closed at start";
    EXPECT_TRUE(tray->IsClosed);
    EXPECT_EQ(tray->trayItems.size(), 7u) << "salt, pepper, hot sauce, lemon, soy, ketchup, dressing";
    EXPECT_FALSE(tray->GotFood());

    TrayHooks::Open(); // the tray button's way in
    EXPECT_FALSE(tray->IsClosed);
    Frames(60);
    EXPECT_NEAR(tray->TrayShelf->localPosition().y, tray->trayOrgY, 1e-2f);

    // The tray camera follows the kitchen camera and takes the listener with it.
    auto trayCamera = TrayCamera::Instance();
    ASSERT_TRUE(trayCamera);
    auto audio = VumoAudio::AudioManager::Instance();
    ASSERT_TRUE(audio);
    EXPECT_NEAR(glm::length(audio->transform()->position() - camera->transform()->position()), 0.0f, 1e-3f);
    TrayHooks::Close();
    EXPECT_TRUE(tray->IsClosed);
}

TEST_F(TrayPlaced, ATrayFoodSettlesAtTheScaleThatFitsItsSpot) {
    const struct {
        Vector3 size;
        float fgoScale, scale;
    } cases[] = {
        {{16, 10, 1}, 1.0f, 0.5f},
        {{4, 20, 1}, 1.0f, 0.4f},
        {{8, 2, 1}, 2.0f, 0.5f},
        // Small food is drawn at its kitchen size (the tray is drawn at 0.4 of the kitchen's).
        {{4, 4, 1}, 1.0f, 2.0f},
        {{2, 1, 1}, 1.0f, 2.5f},
        {{0, 0, 0}, 1.0f, 2.5f},
    };
    EXPECT_FLOAT_EQ(TrayFood::FitScale({4, 4, 1}, 1.0f), 1.0f) << "at the kitchen's size a 4 x 4 stays at 1";
    EXPECT_FLOAT_EQ(TrayFood::FitScale({16, 10, 1}, 1.0f), 0.5f);
    for (const auto& c : cases) {
        auto food = tray->plates[0]->AddFood(Piece(1, c.size), 0.0f);
        ASSERT_TRUE(food);
        food->Init(food->Instance, tray->plates[0].get(), c.fgoScale);
        Frames(90);
        EXPECT_NEAR(food->scale, c.scale, 1e-3f) << c.size.x << "x" << c.size.y;
        EXPECT_NEAR(food->transform()->localScale().x, c.scale, 1e-3f);
        tray->plates[0]->DetachFood(food.get());
        engine::Object::Destroy(food->gameObject());
        Frames(1);
    }
}

TEST_F(TrayPlaced, ADroppedFoodGoesToTheNearestPlateThatTakesIt) {
    auto& plates = tray->plates;
    const Vector3 overFirst = plates[0]->transform()->position();
    // The first plate holds one whole carrot; the second slices of carrot.
    plates[0]->AddFood(Piece(1, {2, 2, 1}), 0.0f);
    for (int i = 0; i < 14; ++i) plates[1]->AddFood(Piece(2, {1, 1, 1}, FoodType::CARROT, true), 0.0f);
    const struct {
        const char* what;
        std::shared_ptr<FoodInstance> food;
        Vector3 at;
        int plate; // -1: none
    } cases[] = {
        {"whole food over a full plate", Piece(3, {2, 2, 1}), overFirst, 2},
        {"a carrot slice joins the slices", Piece(4, {1, 1, 1}, FoodType::CARROT, true), overFirst, 1},
        {"another kind of slice", Piece(5, {1, 1, 1}, FoodType::BREAD, true), overFirst, 2},
    };
    for (const auto& c : cases) {
        TraySpot* got = tray->FindClosestAvailablePlateForFood(*c.food, c.at);
        EXPECT_EQ(got, c.plate < 0 ? nullptr : plates[static_cast<size_t>(c.plate)].get()) << c.what;
    }
    plates[1]->AddFood(Piece(6, {1, 1, 1}, FoodType::CARROT, true), 0.0f); // the 15th slice
    EXPECT_EQ(tray->FindClosestAvailablePlateForFood(*Piece(7, {1, 1, 1}, FoodType::CARROT, true), overFirst),
              plates[2].get())
        << "15 slices fill a plate";
    for (size_t k = 2; k < 5; ++k) plates[k]->AddFood(Piece(10 + static_cast<int>(k), {2, 2, 1}), 0.0f);
    EXPECT_EQ(tray->FindClosestAvailablePlateForFood(*Piece(20, {2, 2, 1}), overFirst), nullptr)
        << "every plate refuses: the food stays in the kitchen";
    EXPECT_TRUE(tray->GotFood());
}

TEST_F(TrayPlaced, AbsorbedPiecesOfOneOriginShareASpotThatPushesThePlatesAlongAndTheyStayAcrossTools) {
    for (int i = 0; i < 3; ++i)
        tray->AbsorbFood(KitchenFood(Piece(7, {2, 2, 1}, FoodType::CARROT, true), {0, 1, 0}, {1, 1, 1}).get());
    EXPECT_EQ(tray->tempSpots.size(), 1u) << "three slices of one food";
    auto first = tray->tempSpots[0];
    tray->AbsorbFood(KitchenFood(Piece(8, {2, 2, 1}), {0, 1, 0}, {1, 1, 1}).get());
    ASSERT_EQ(tray->tempSpots.size(), 2u);
    EXPECT_EQ(tray->tempSpots[1], first) << "the new spot comes in at the front";
    EXPECT_TRUE(tray->tempSpots[0]->GotFood());
    EXPECT_EQ(tray->FoodCount(), 4);
    EXPECT_FALSE(tray->GotFood()) << "temporary spots are no plates";
    tray->AbsorbFood(nullptr);
    Frames(90);
    EXPECT_NEAR(tray->PlateHolder->localPosition().x, tray->plateHolderOrgX + 2 * 8.2f, 1e-2f);
    EXPECT_NEAR(first->transform()->localPosition().x, 8.2f, 1e-2f);
    EXPECT_NEAR(tray->trayLength, tray->plateHolderOrgX + 7 * 8.2f, 1e-3f);
    // An absorbed food flies in: it climbs above its spot first, then lands in it.
    auto flying = tray->tempSpots[0]->TrayFoods.back();
    EXPECT_FALSE(flying->absorbing) << "landed after LerpTime";

    // A plate's food stays through a change of tool; the character view clears the spots at once.
    tray->plates[3]->AddFood(Piece(9, {2, 2, 1}), 0.0f);
    root->toolType = ToolType::CharacterView;
    tray->OnToolLoaded();
    EXPECT_TRUE(tray->tempSpots.empty());
    EXPECT_EQ(tray->FoodCount(), 1);
    EXPECT_TRUE(tray->plates[3]->GotFood());
    EXPECT_NEAR(tray->TrayStuffHolder->localPosition().x, tray->holderOrgX, 1e-5f) << "scrolled back to its start";
}

TEST_F(TrayPlaced, AnAbsorbedFoodClimbsThenDropsIntoItsSpot) {
    auto food = tray->plates[0]->AddFood(Piece(1, {2, 2, 1}), 0.0f);
    food->transform()->SetLocalPosition({0, 0, 0});
    food->SetArbsorbing();
    float highest = 0.0f;
    for (int f = 0; f < 30; ++f) {
        Frames(1);
        highest = std::max(highest, food->transform()->localPosition().y);
    }
    EXPECT_GT(highest, 1.0f) << "raised while it flies";
    Frames(60);
    EXPECT_FALSE(food->absorbing);
    EXPECT_NEAR(food->transform()->localPosition().y, 0.0f, 1e-2f) << "resting in the spot";
}

TEST_F(TrayPlaced, AShakeOverFoodBurstsThirtyAndSpicesItOverTheTableTenGrainsFall) {
    tray->Open();
    Frames(30);
    auto salt = tray->trayItems[0];
    ASSERT_EQ(salt->taste, SpiceTaste::SALT);
    for (bool overFood : {true, false}) {
        SCOPED_TRACE(overFood);
        auto piece = Piece(30, {2, 2, 1});
        // The cap hangs about 1.4 below the finger once the shaker is upside down.
        auto food = KitchenFood(piece, {0.0f, overFood ? 0.6f : 30.0f, 0.0f}, {3, 3, 1});
        salt->burstParticleSystem->Clear();
        salt->particleSystem->Clear();
        salt->shakes = 0;
        salt->touch = FingerAt({0, 2, 0});
        salt->drag.Press({0, 0}, 0.0f);
        salt->drag.GoFull();
        const float path[] = {2.0f, 1.5f, 2.0f}; // over the kitchen, down, up: one shake
        for (float y : path) {
            salt->touch->Position = {camera->WorldToScreenPoint({0, y, 0}).x, camera->WorldToScreenPoint({0, y, 0}).y};
            Frames(1, 1.0 / 30.0);
        }
        EXPECT_EQ(salt->shakes, 1);
        EXPECT_TRUE(salt->outsideTray);
        EXPECT_EQ(tray->GetTrayItemsInScene().size(), 1u);
        EXPECT_EQ(salt->burstParticleSystem->particleCount(), overFood ? 30 : 0);
        EXPECT_EQ(salt->particleSystem->particleCount(), overFood ? 0 : 10);
        EXPECT_NEAR(piece->Salty, overFood ? 0.01f : 0.0f, 1e-6f) << "salt adds 0.01 a shake";
        // Let go: it floats home and plays its put-down sound once.
        salt->touch = nullptr;
        tray->Close(); // closing drops it and counts it back on the tray
        EXPECT_FALSE(salt->outsideTray);
        EXPECT_TRUE(tray->GetTrayItemsInScene().empty());
        Frames(60);
        EXPECT_NEAR(glm::length(salt->transform()->localPosition() - salt->orgPos), 0.0f, 1e-2f);
        EXPECT_FALSE(salt->waitingForSound);
        engine::Object::Destroy(food->gameObject());
        tray->Open();
        Frames(30);
    }
}

TEST_F(TrayPlaced, OnlyAQuickShortTapOverTheTrayTakesAFoodOff) {
    tray->Open();
    Frames(60);
    const Vector3 plate = tray->plates[0]->transform()->position();
    const struct {
        const char* what;
        float held, moved;
        Vector3 releasedAt;
        bool takenOff;
    } cases[] = {
        {"a quick tap", 0.3f, 0.0f, plate, true},
        {"held 0.6 s", 0.6f, 0.0f, plate, false},
        {"moved 0.6 sideways", 0.3f, 0.6f, plate, false},
        {"let go off the tray", 0.3f, 0.0f, {0.0f, 3.0f, 0.0f}, false},
    };
    for (const auto& c : cases) {
        auto food = tray->plates[0]->AddFood(Piece(60, {2, 2, 1}), 0.0f);
        Frames(1);
        auto finger = FingerAt(plate, STTouchState::Press);
        food->StartVerticalDrag(finger);
        food->firstTouchTime -= c.held;
        const Vector3 at = c.releasedAt + Vector3(c.moved, 0.0f, 0.0f);
        const Vector3 screen = camera->WorldToScreenPoint(at);
        finger->Position = {screen.x, screen.y};
        finger->State = STTouchState::Release;
        food->OnTouch({finger});
        Frames(1);
        EXPECT_EQ(!tray->plates[0]->GotFood(), c.takenOff) << c.what;
        EXPECT_FALSE(food->touch) << c.what << ": the touch is let go in every case";
        for (auto& f : std::vector(tray->plates[0]->TrayFoods)) {
            tray->plates[0]->DetachFood(f.get());
            engine::Object::Destroy(f->gameObject());
        }
        Frames(1);
    }
}

TEST_F(TrayPlaced, APlateWithNoSoundToPlayStillTakesTheFood) {
    // No sound bank or player in this scene: the drop is silent, the food lands all the same.
    auto fgo = KitchenFood(Piece(40, {2, 2, 1}), {0, 0, 0}, {1, 1, 1});
    auto trayFood = tray->plates[2]->AddFood(*fgo, 15.0f);
    ASSERT_TRUE(trayFood);
    Frames(2);
    EXPECT_FALSE(fgo->gameObject()) << "the kitchen food object went";
    EXPECT_TRUE(tray->plates[2]->GotFood());
    EXPECT_EQ(trayFood->Spot, tray->plates[2].get());
    // Moved onto the plate it is on, it stays; moved to another, it leaves the first.
    tray->plates[2]->AddFood(*trayFood);
    EXPECT_EQ(tray->plates[2]->TrayFoods.size(), 1u);
    tray->plates[4]->AddFood(*trayFood);
    EXPECT_FALSE(tray->plates[2]->GotFood());
    EXPECT_EQ(trayFood->Spot, tray->plates[4].get());
}

TEST_F(TrayPlaced, LeavingTheKitchenMidDragLeavesNoTrayAndNoHooksBehind) {
    tray->Open();
    Frames(30);
    auto trayFood = tray->plates[0]->AddFood(Piece(50, {2, 2, 1}), 0.0f);
    trayFood->StartFullDrag(FingerAt({1, -6, 0}));
    auto lemon = tray->trayItems[3];
    ASSERT_TRUE(lemon->IsLemon());
    lemon->touch = FingerAt({0, 2, 0});
    lemon->drag.Press({0, 0}, 0.0f);
    lemon->drag.GoFull();
    Frames(3);
    ASSERT_TRUE(lemon->outsideTray);
    EXPECT_TRUE(FoodToolContext::AbsorbIntoTray());
    EXPECT_TRUE(TrayHooks::openTray);

    engine::Object::Destroy(game);
    game = nullptr;
    Frames(3);
    EXPECT_EQ(TrayShelfLink::Current(), nullptr);
    EXPECT_FALSE(TrayController::Instance());
    EXPECT_FALSE(FoodToolContext::AbsorbIntoTray());
    EXPECT_FALSE(TrayHooks::openTray);
    EXPECT_FALSE(engine::GameObject::Find("TrayFood"));
    EXPECT_FALSE(engine::GameObject::Find("TrayPlate"));
    TrayHooks::Open(); // a late tap finds no tray and only logs
}

} // namespace
} // namespace Brasko
