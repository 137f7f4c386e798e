// The tray's trash can in the built restaurant: it stands at the tray's left end, asleep. A food
// dragged off the bench's table and let go over it is swallowed: the lid pops open and the face
// wakes while the food hovers, the throw and the lid are heard, the food flies in and shrinks away
// (its instance gone at once, its picture drawn by the flight), lands with a bit of trash in its
// colour, and the lid closes and the can falls asleep again. A press on the can toggles trash
// mode (the music ducks, its background ends fully on its side); the pile is capped at fifteen
// and settles by one every five seconds, its bottom bit staying. In trash mode what the player
// puts in goes into the can, trash mode lasts through taps and scrolling only, and the can slides
// in with the throw button sliding along; a plate the can covers is a poor place, the bin's shadow
// keeps to its width, the throw button comes and goes with the table's food and its sounds, and a
// food held against a side of the tray scrolls the plates.
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/food/SubTrays.h"
#include "games/sushi/food/TrayAudio.h"
#include "games/sushi/food/TrayPlates.h"
#include "games/sushi/food/TrayTrashCan.h"
#include "games/sushi/scenes/FoodAssembly.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/ToolGUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Maroki {
namespace {

using engine::Vector2;
using engine::Vector3;

class TrashCanSceneTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        PrepareRestaurant();
        restFrames = 30;
        ASSERT_NO_FATAL_FAILURE(OpenRestaurantScene());
        foods = FoodManager::Instance();
        tray = sushi_testing::FindMaster<TrayManager>();
        can = sushi_testing::FindMaster<TrayTrashCan>();
        ASSERT_TRUE(foods && tray && can);
        for (const auto& a : engine::Object::FindObjectsOfType<TrayAudioController>()) {
            auto play = a->playEffect;
            a->playEffect = [this, play](std::string_view name, int index, float pan) {
                heard.emplace_back(name);
                return play ? play(name, index, pan) : -1;
            };
            auto music = a->musicVolume;
            a->musicVolume = [this, music](float volume, float speed) {
                musicVolumes.push_back(volume);
                if (music) music(volume, speed);
            };
        }
    }
    bool Heard(const std::string& name) const {
        for (const auto& h : heard)
            if (h == name) return true;
        return false;
    }
    Vector2 ScreenOfCan() const { return ScreenOf(*tray->trayCamera, can->transform()->position()); }
    Vector2 ScreenAt(const engine::Ref<engine::Transform>& t) const {
        return ScreenOf(*tray->trayCamera, t->position());
    }
    int HeardCount(const std::string& name) const {
        return static_cast<int>(std::count(heard.begin(), heard.end(), name));
    }
    // A food on the bench's table, at rest.
    engine::Ref<Food> BenchFood(FoodType type = FoodType::TUNA) {
        Station* st = manager->GetStation(StationType::FoodPreparation);
        const Vector3 drop = st->transform()->position() + Vector3(0.0f, kFoodTableTop + 0.6f, kFoodPlaneZ);
        auto food = foods->SpawnSceneFood(foods->CreateFoodInstance(foods->Blueprint(type)), drop);
        Frames(60);
        return food;
    }
    // A point of the bench above the tray that no button, food or tray part answers.
    Vector2 EmptyBenchPoint() const {
        const auto w = static_cast<float>(tray->trayCamera->pixelWidth());
        const auto h = static_cast<float>(tray->trayCamera->pixelHeight());
        return {0.5f * w, 0.9f * h};
    }
    FoodManager* foods = nullptr;
    TrayManager* tray = nullptr;
    TrayTrashCan* can = nullptr;
    std::vector<std::string> heard;
    std::vector<float> musicVolumes;
};

TEST_F(TrashCanSceneTest, AFoodLetGoOverTheCanIsSwallowedWithItsSounds) {
    EXPECT_EQ(tray->trayTrashCan, can) << "the can tells the tray it is there";
    EXPECT_EQ(can->face(), TrayTrashCan::FaceType::Sleeping);
    EXPECT_FALSE(can->IsEmpty()) << "it always takes food";
    EXPECT_EQ(can->bits().size(), 5u);

    RestAt(StationType::FoodPreparation);
    Station* st = manager->GetStation(StationType::FoodPreparation);
    ASSERT_TRUE(st);
    const Vector3 drop = st->transform()->position() + Vector3(0.0f, kFoodTableTop + 0.6f, kFoodPlaneZ);
    auto food = foods->SpawnSceneFood(foods->CreateFoodInstance(foods->Blueprint(FoodType::TUNA)), drop);
    ASSERT_TRUE(food);
    Frames(90);
    tray->Open(false, false);
    Frames(5);
    const int before = foods->GetFoodCount();
    // No bench button lies under the can: a food let go on it goes into the can only.
    for (const auto& b : engine::Object::FindObjectsOfType<ToolGUISelectStation>()) {
        if (!b || b->station != StationType::FoodPreparation) continue;
        for (const Vector2 d : {Vector2(0.0f), Vector2(20.0f, 0.0f), Vector2(-20.0f, 0.0f), Vector2(0.0f, -20.0f)}) {
            const Vector3 p = tray->trayCamera->WorldToScreenPoint(can->transform()->position());
            EXPECT_FALSE(b->IsInterestedInTouchRay(tray->trayCamera->ScreenPointToRay({p.x + d.x, p.y + d.y, 0.0f})))
                << ToString(b->stationType);
        }
    }

    // Carried over the can: the lid opens, the can wakes.
    const Vector2 from = ScreenOf(*tray->trayCamera, food->transform()->position());
    const Vector2 over = ScreenOfCan();
    FingerDown(from);
    ASSERT_TRUE(foods->draggers->IsDragging()) << "the press took the food";
    FingerSlide(from, over, 10, 2);
    Frames(10);
    EXPECT_TRUE(can->hovering());
    EXPECT_TRUE(can->lidOpen());
    EXPECT_EQ(can->face(), TrayTrashCan::FaceType::Happy);
    EXPECT_TRUE(Heard("TrashCanOpen_effect"));

    // Let go: swallowed.
    FingerUp(over, 1);
    EXPECT_FALSE(food) << "the table food is gone at once";
    EXPECT_EQ(foods->GetFoodCount(), before - 1);
    EXPECT_EQ(can->flights().active().size(), 1u) << "its picture flies in";
    EXPECT_TRUE(can->anticipating());
    ASSERT_TRUE(FramesUntil([&] { return can->foodCount() == 1; }, 2.0)) << "it lands";
    EXPECT_TRUE(can->landing());
    EXPECT_TRUE(can->bits()[0].shown()) << "a bit of trash shows";
    EXPECT_FALSE(can->bits()[1].shown());
    ASSERT_TRUE(FramesUntil(
        [&] {
            return Heard("TrashingFood_small_effect") || Heard("TrashingFood_medium_effect") ||
                   Heard("TrashingFood_large_effect");
        },
        2.0))
        << "the throw is heard";
    ASSERT_TRUE(FramesUntil([&] { return can->flights().active().empty(); }, 2.0)) << "shrunk away";
    ASSERT_TRUE(FramesUntil([&] { return can->face() == TrayTrashCan::FaceType::Sleeping; }, 2.0));
    EXPECT_TRUE(Heard("TrashCanClose_effect"));
    EXPECT_FALSE(can->lidOpen());
    EXPECT_FALSE(can->landing());
}

// The colour a part shows at its middle: its mesh's first vertex colour through its material.
engine::Color ShownColour(const engine::Renderer& renderer) {
    auto filter = renderer.GetComponent<engine::MeshFilter>();
    const auto mesh = filter ? filter->sharedMesh() : nullptr;
    const auto colours = mesh ? mesh->colors() : std::vector<engine::Color>{};
    const engine::Color vertex = colours.empty() ? engine::Color{1.0f, 1.0f, 1.0f, 1.0f} : colours.front();
    const engine::Color tint = renderer.sharedMaterial() ? renderer.sharedMaterial()->color() : vertex;
    return {vertex.r * tint.r, vertex.g * tint.g, vertex.b * tint.b, vertex.a * tint.a};
}

TEST_F(TrashCanSceneTest, APressTogglesTrashModeAndThePileSettles) {
    RestAt(StationType::FoodPreparation);
    tray->Open(false, false);
    Frames(5);
    // Pressed: trash mode, the music ducks, the red background comes, the lid opens.
    Tap(ScreenOfCan());
    EXPECT_TRUE(tray->_trashModeActive);
    Frames(40);
    EXPECT_TRUE(Heard("TrashCanMode_on_effect"));
    ASSERT_FALSE(musicVolumes.empty());
    EXPECT_FLOAT_EQ(musicVolumes.back(), TrayAudioController::kTrashModeMusicVolume);
    EXPECT_FLOAT_EQ(can->alpha(), 1.0f);
    EXPECT_TRUE(can->trashModeBackgroundRenderer->gameObject()->activeSelf());
    EXPECT_FALSE(can->normalModeBackgroundRenderer->gameObject()->activeSelf());
    // Faded in, the trash mode's background shows red, the normal one cream.
    const engine::Color red = ShownColour(*can->trashModeBackgroundRenderer);
    EXPECT_GT(red.r, 0.8f);
    EXPECT_LT(red.g, 0.6f);
    EXPECT_LT(red.b, 0.6f);
    EXPECT_FLOAT_EQ(red.a, 1.0f);
    const engine::Color cream = ShownColour(*can->normalModeBackgroundRenderer);
    EXPECT_GT(cream.r, 0.8f);
    EXPECT_GT(cream.g, 0.75f);
    EXPECT_TRUE(can->lidOpen()) << "open all through trash mode";
    // Again: back to normal, fully.
    Tap(ScreenOfCan());
    EXPECT_FALSE(tray->_trashModeActive);
    Frames(40);
    EXPECT_TRUE(Heard("TrashCanMode_off_effect"));
    EXPECT_FLOAT_EQ(musicVolumes.back(), TrayAudioController::kRestaurantMusicVolume);
    EXPECT_FLOAT_EQ(can->alpha(), 0.0f);
    EXPECT_FALSE(can->trashModeBackgroundRenderer->gameObject()->activeSelf());
    EXPECT_TRUE(can->normalModeBackgroundRenderer->gameObject()->activeSelf());

    // Sixteen landings: capped at fifteen, every bit shown.
    for (int i = 0; i < 16; ++i) can->OnFoodImpact({0.9f, 0.3f, 0.3f, 1.0f});
    EXPECT_EQ(can->foodCount(), TrayTrashCan::kMaxFoodCount);
    Frames(30);
    for (const auto& bit : can->bits()) EXPECT_TRUE(bit.shown());
    EXPECT_TRUE(can->bits()[0].transform->gameObject()->activeSelf());
    // Settling one a five seconds; a frame's step either way.
    ASSERT_TRUE(FramesUntil([&] { return can->foodCount() == 14; }, 6.0));
    ASSERT_TRUE(FramesUntil([&] { return can->foodCount() == 1; }, 70.0));
    ASSERT_TRUE(FramesUntil([&] { return can->foodCount() == 0; }, 6.0));
    Frames(30);
    EXPECT_TRUE(can->bits()[0].shown()) << "the bottom bit stays";
    for (std::size_t i = 1; i < can->bits().size(); ++i) EXPECT_FALSE(can->bits()[i].shown()) << i;
}

// In trash mode what the player puts into the tray goes into the can, whatever plate it was meant
// for: the throw button's sweep, a tap that throws a table food onto the open tray, a tap on a tray
// food. What the game puts aside by itself (here a food over the bench's limit) still goes onto a
// plate: trash mode throws away only what the child throws.
TEST_F(TrashCanSceneTest, InTrashModeWhatThePlayerPutsInGoesIntoTheCan) {
    RestAt(StationType::FoodPreparation);
    tray->Open(false, false);
    Frames(5);
    enum class Way { Sweep, TapOnTableFood, TapOnTrayFood, PutAsideByTheGame };
    for (Way way : {Way::Sweep, Way::TapOnTableFood, Way::TapOnTrayFood, Way::PutAsideByTheGame}) {
        SCOPED_TRACE(testing::Message() << "way " << static_cast<int>(way));
        std::shared_ptr<FoodInstance> instance;
        engine::Ref<Food> food;
        if (way == Way::TapOnTrayFood) {
            instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::SALMON));
            ASSERT_TRUE(tray->AddFood(instance, TrayPlateType::Normal, false));
            Frames(30);
        } else {
            food = BenchFood();
            ASSERT_TRUE(food);
            instance = food->foodInstance;
        }
        Tap(ScreenOfCan());
        ASSERT_TRUE(tray->IsTrashModeActive());
        Frames(30);
        const int before = foods->GetFoodCount();
        const int landed = can->foodCount();
        switch (way) {
        case Way::Sweep: {
            ThrowIntoTrayButton* button = tray->throwIntoTrayButton;
            ASSERT_TRUE(button && button->IsShown());
            Tap(ScreenAt(button->transform()));
            break;
        }
        case Way::TapOnTableFood: Tap(ScreenAt(food->transform())); break;
        case Way::TapOnTrayFood: {
            auto onTray = instance->trayFood.Lock();
            ASSERT_TRUE(onTray);
            Tap(ScreenAt(onTray->transform()));
            break;
        }
        case Way::PutAsideByTheGame: foods->ReturnFoodToTrayDueToFoodCountLimitReached(); break;
        }
        Frames(3);
        if (way == Way::PutAsideByTheGame) {
            auto onTray = instance->trayFood.Lock();
            ASSERT_TRUE(onTray) << "put aside, it waits on the tray";
            EXPECT_TRUE(onTray->trayPlate && onTray->trayPlate->plateType != TrayPlateType::TrashCan);
            EXPECT_EQ(foods->GetFoodCount(), before);
            EXPECT_TRUE(can->flights().active().empty());
            foods->DestroyFoodInstance(instance, true);
        } else {
            EXPECT_FALSE(instance->trayFood.Lock()) << "on no plate";
            EXPECT_FALSE(instance->sceneFood.Lock()) << "nor on the table";
            EXPECT_EQ(foods->GetFoodCount(), before - 1) << "thrown away";
            EXPECT_EQ(can->flights().active().size(), 1u) << "its picture flies into the can";
            EXPECT_TRUE(FramesUntil([&] { return can->foodCount() == landed + 1; }, 2.0)) << "it lands in the can";
        }
        EXPECT_TRUE(tray->IsTrashModeActive()) << "taps keep trash mode";
        tray->SetTrashModeActive(false);
        instance.reset();
        ASSERT_TRUE(FramesUntil([&] { return can->flights().active().empty(); }, 3.0));
        Frames(70); // past the throw button's wait
    }
}

// Trash mode lasts while the fingers only tap or scroll the plates; a finger held or slid
// anywhere else ends it, and so does a zoom into another station.
TEST_F(TrashCanSceneTest, TrashModeLastsThroughTapsAndScrollingAndEndsWithAnyOtherTouch) {
    RestAt(StationType::FoodPreparation);
    tray->Open(false, false);
    Frames(5);
    const Vector2 bench = EmptyBenchPoint();
    for (const auto& b : engine::Object::FindObjectsOfType<ToolGUISelectStation>())
        ASSERT_FALSE(b->IsInterestedInTouchRay(tray->trayCamera->ScreenPointToRay({bench.x, bench.y, 0.0f})));
    // An empty stretch of the tray, between two plates.
    const Vector3 between =
        (tray->plates()[1]->transform()->position() + tray->plates()[2]->transform()->position()) * 0.5f;
    const Vector2 onTray = ScreenOf(*tray->trayCamera, between);
    const float w = static_cast<float>(tray->trayCamera->pixelWidth());
    const float h = static_cast<float>(tray->trayCamera->pixelHeight());
    struct Case {
        const char* what;
        std::function<void()> touch;
        bool lasts;
    };
    const std::vector<Case> cases{
        {"a tap on the bench", [&] { Tap(bench); }, true},
        {"a finger scrolling the plates",
         [&] {
             FingerDown(onTray);
             EXPECT_TRUE(tray->IsScrolling());
             FingerSlide(onTray, onTray + Vector2(0.15f * w, 0.0f), 8, 3);
             FingerUp(onTray + Vector2(0.15f * w, 0.0f), 2);
         },
         true},
        {"a finger held on the bench",
         [&] {
             FingerDown(bench);
             Frames(30);
             FingerUp(bench, 2);
         },
         false},
        {"a finger slid over the bench",
         [&] {
             FingerDown(bench);
             FingerMove(bench - Vector2(0.0f, 0.06f * h), 2);
             FingerUp(bench - Vector2(0.0f, 0.06f * h), 2);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frames(20);
        tray->SetTrashModeActive(true);
        Frames(2);
        c.touch();
        EXPECT_EQ(tray->IsTrashModeActive(), c.lasts);
        EXPECT_EQ(manager->type(), StationType::FoodPreparation) << "the view stays at the bench";
    }
    tray->SetTrashModeActive(true);
    manager->TransitionTo(StationType::HotPlate, nullptr, true);
    EXPECT_FALSE(tray->IsTrashModeActive()) << "a zoom to another station ends it";
}

// In trash mode the can slides in from the view's edge along its curve, its insides lagging by
// half, and the throw-into-tray button slides with it; after it, both slide back to rest.
TEST_F(TrashCanSceneTest, TheCanSlidesAsideInTrashModeAndTheThrowButtonFollows) {
    RestAt(StationType::FoodPreparation);
    tray->Open(false, false);
    Frames(5);
    ThrowIntoTrayButton* button = tray->throwIntoTrayButton;
    ASSERT_TRUE(button && can->graphics);
    const Vector3 canRest = can->transform()->localPosition();
    const Vector3 insidesRest = can->graphics->localPosition();
    const float buttonRest = button->transform()->localPosition().x;
    const float slide = TrayManager::kTrashModeNormalOffset;
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        tray->SetTrashModeActive(on);
        const auto& curve = on ? tray->activateTrashCanModeOffsetCurve : tray->deactivateTrashCanModeOffsetCurve;
        // Midway along the curve it is partly there.
        ASSERT_TRUE(FramesUntil([&] { return tray->GetTrashModeOffset() != (on ? slide : 0.0f); }, 1.0));
        Frames(std::max(1, static_cast<int>(curve.length() * 0.5f * 60.0f) - 1));
        const float mid = can->transform()->localPosition().x - canRest.x;
        EXPECT_GT(mid, 0.02f);
        EXPECT_LT(mid, slide - 0.02f);
        EXPECT_NEAR(button->transform()->localPosition().x - buttonRest, mid, 0.03f) << "the button keeps with it";
        ASSERT_TRUE(FramesUntil([&] { return tray->GetTrashModeOffset() == (on ? 0.0f : slide); }, 1.0));
        Frames(2);
        const float shift = on ? slide : 0.0f;
        EXPECT_NEAR(can->transform()->localPosition().x, canRest.x + shift, 1e-4f);
        EXPECT_NEAR(can->transform()->localPosition().y, canRest.y, 1e-4f);
        EXPECT_NEAR(can->graphics->localPosition().x, insidesRest.x - 0.5f * shift, 1e-4f) << "its insides lag";
        EXPECT_NEAR(button->transform()->localPosition().x, buttonRest + shift, 1e-4f);
    }
    // Slid aside, the can is still in the view.
    tray->SetTrashModeActive(true);
    Frames(40);
    const Vector3 s = tray->trayCamera->WorldToScreenPoint(can->transform()->position());
    EXPECT_GT(s.x, 0.0f);
    EXPECT_LT(s.x, static_cast<float>(tray->trayCamera->pixelWidth()));
}

// A plate the can covers in the view scores ten times its distance: a food let go between it and
// a free plate goes to the free one unless it is much nearer the covered one.
TEST_F(TrashCanSceneTest, APlateTheCanCoversIsAPoorPlaceForAFood) {
    RestAt(StationType::FoodPreparation);
    tray->Open(false, false);
    Frames(5);
    std::vector<TrayPlate*> normal;
    for (TrayPlate* p : tray->plates())
        if (p->plateType == TrayPlateType::Normal) normal.push_back(p);
    ASSERT_GE(normal.size(), 2u);
    TrayPlate* covered = normal[0];
    TrayPlate* free = normal[1];
    EXPECT_FALSE(can->IsOverPlate(*covered));
    EXPECT_FALSE(can->IsOverPlate(*free));
    // The first plate moved under the can (as the view shows it).
    const Vector3 under = tray->trayPlatesGroup->InverseTransformPoint(can->transform()->position());
    const Vector3 placed = covered->transform()->localPosition();
    covered->transform()->SetLocalPosition({under.x, under.y, placed.z});
    ASSERT_TRUE(can->IsOverPlate(*covered));
    EXPECT_FALSE(can->IsOverPlate(*free));
    const Vector3 a = covered->GetTargetPosition(), b = free->GetTargetPosition();
    const float inf = std::numeric_limits<float>::max();
    struct Case {
        float along; // from the covered plate (0) to the free one (1)
        TrayPlate* wins;
    };
    // At 0.4 the covered plate's 0.16 becomes 1.6 against the free plate's 0.36; only very near the
    // covered plate (0.2: 0.4 against 0.64) does it still win.
    for (Case c : {Case{0.4f, free}, Case{0.3f, free}, Case{0.2f, covered}, Case{0.0f, covered}}) {
        SCOPED_TRACE(c.along);
        const Vector3 p = a + (b - a) * c.along;
        EXPECT_EQ(tray->GetClosestPlate(p, inf, nullptr, false, TrayPlateMask(TrayPlateType::Normal)), c.wins);
    }
    covered->transform()->SetLocalPosition(placed);
    EXPECT_EQ(tray->GetClosestPlate(a + (b - a) * 0.4f, inf, nullptr, false, TrayPlateMask(TrayPlateType::Normal)),
              covered)
        << "uncovered, the nearer plate wins";
}

// The can's shadow under its bin keeps the share of the bin's width it had at rest as the bin
// squashes in a landing.
TEST_F(TrashCanSceneTest, TheBinsShadowKeepsToTheBinsWidth) {
    ASSERT_TRUE(can->binShadowPivot && can->binRenderer) << "the scene gives the can its shadow";
    RestAt(StationType::FoodPreparation);
    tray->Open(false, false);
    Frames(5);
    auto ratio = [&] { return can->binShadowPivot->localScale().x / can->binRenderer->bounds().size().x; };
    const float rest = ratio();
    const float restWidth = can->binShadowPivot->localScale().x;
    EXPECT_GT(restWidth, 0.0f);
    can->OnFoodImpact({0.9f, 0.3f, 0.3f, 1.0f});
    float most = 0.0f;
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        most = std::max(most, std::abs(can->binShadowPivot->localScale().x - restWidth));
        EXPECT_NEAR(ratio(), rest, 1e-3f * rest);
    }
    EXPECT_GT(most, 0.01f * restWidth) << "the landing's squash changes the shadow";
}

// The throw-into-tray button comes while the table holds food, whether the tray is open or not,
// growing in with its sound; it waits a second after a food is taken out of the tray by a finger
// (that food is on its way somewhere); a tap hides it with its click and sweeps the table into
// the tray, opening the shut tray and bringing its plates back; a table emptied another way while
// the tray is open sends it off with its sound.
TEST_F(TrashCanSceneTest, TheThrowButtonComesWithFoodOnTheTableAndGoesWithItsSounds) {
    RestAt(StationType::FoodPreparation);
    ThrowIntoTrayButton* button = tray->throwIntoTrayButton;
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->IsShown());
    ASSERT_FALSE(tray->isOpen);
    auto food = BenchFood();
    ASSERT_TRUE(food);
    EXPECT_TRUE(button->IsShown()) << "food on the table, the tray shut: it shows";
    EXPECT_EQ(HeardCount("magicTrayButtonAppear"), 1);
    EXPECT_FALSE(button->IsShowAnimating());
    EXPECT_NEAR(button->size(), 1.0f, 1e-4f);

    // Shown again midway: it grows along its curve.
    button->Hide(false);
    heard.clear();
    ASSERT_TRUE(FramesUntil([&] { return button->IsShown(); }, 1.0));
    Frames(static_cast<int>(button->showCurve.length() * 0.5f * 60.0f));
    EXPECT_GT(button->size(), 0.1f);
    EXPECT_LT(button->size(), 0.9f);
    EXPECT_EQ(HeardCount("magicTrayButtonAppear"), 1);

    // The tray's condiments row chosen, then the tray shut; a tap on the button sweeps the table.
    tray->Open(false, false);
    Frames(3);
    tray->ToggleTrayType();
    ASSERT_FALSE(tray->PlatesSelected());
    Frames(30);
    tray->Close(false, false);
    Frames(30);
    heard.clear();
    auto instance = food->foodInstance;
    Tap(ScreenAt(button->transform()));
    EXPECT_EQ(HeardCount("magicTrayButtonClick"), 1);
    EXPECT_FALSE(button->IsShown());
    EXPECT_TRUE(foods->sceneFoods.empty()) << "swept";
    EXPECT_TRUE(instance->trayFood.Lock()) << "onto the tray";
    EXPECT_TRUE(tray->isOpen) << "the drop opens the shut tray";
    EXPECT_TRUE(tray->PlatesSelected()) << "and brings its plates back";
    EXPECT_EQ(HeardCount("magicTrayButtonDisappear"), 0) << "the click is its sound";
    ASSERT_TRUE(FramesUntil([&] { return button->size() == 0.0f; }, 1.0)) << "it shrinks away";

    // Taken out of the tray by a finger: the food is on the table, the button waits a second.
    ASSERT_TRUE(FramesUntil([&] { return tray->_trayOpenAmount >= 1.0f; }, 2.0));
    Frames(60);
    auto onTray = instance->trayFood.Lock();
    ASSERT_TRUE(onTray);
    const Vector2 at = ScreenAt(onTray->transform());
    const Vector2 up = at + Vector2(0.0f, 0.3f * static_cast<float>(tray->trayCamera->pixelHeight()));
    FingerDown(at);
    FingerSlide(at, up, 6, 2);
    ASSERT_TRUE(instance->sceneFood.Lock()) << "the finger took it out";
    FingerUp(up, 2);
    const float takenAt = tray->_lastTouchTime;
    ASSERT_GT(takenAt, 0.0f);
    EXPECT_FALSE(button->IsShown());
    ASSERT_TRUE(FramesUntil([&] { return button->IsShown(); }, 2.0));
    EXPECT_GT(FrameTimes::Current().time - takenAt, TrayManager::kThrowButtonWait);

    // The table emptied another way (the food thrown into the can) with the tray open.
    Frames(30);
    heard.clear();
    ASSERT_TRUE(instance->sceneFood.Lock());
    ASSERT_TRUE(can->Swallow(*instance->sceneFood.Lock()));
    Frames(3);
    EXPECT_FALSE(button->IsShown());
    EXPECT_EQ(HeardCount("magicTrayButtonDisappear"), 1);
}

// A food held still against a side of the open tray scrolls the plates that way, faster the
// nearer the edge; not at the tray's middle.
TEST_F(TrashCanSceneTest, AFoodHeldAgainstASideOfTheTrayScrollsThePlates) {
    RestAt(StationType::FoodPreparation);
    tray->Open(false, false);
    Frames(5);
    ASSERT_GT(tray->scrollBounds().y, tray->scrollBounds().x + 0.5f) << "the row is longer than the view";
    auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::TUNA));
    ASSERT_TRUE(tray->AddFood(instance, TrayPlateType::Normal, false));
    Frames(60);
    auto onTray = instance->trayFood.Lock();
    ASSERT_TRUE(onTray);
    // The tray's strip runs between these screen x.
    const float left = ScreenOf(*tray->trayCamera, tray->transform()->TransformPoint({-tray->touchHalfWidth, 0, 0})).x;
    const float right = ScreenOf(*tray->trayCamera, tray->transform()->TransformPoint({tray->touchHalfWidth, 0, 0})).x;
    struct Case {
        const char* what;
        float x; // along the strip, 0 at its left end, 1 at its right
        int way; // the scroll's direction: 1 on along the row, -1 back, 0 none
    };
    // One finger holds the food along the strip: at its middle, then its right side, then its left.
    Vector2 at = ScreenAt(onTray->transform());
    FingerDown(at);
    ASSERT_TRUE(onTray->dragged) << "the finger holds the food on the tray";
    for (Case c : {Case{"the middle", 0.5f, 0}, Case{"the right side", 0.97f, 1}, Case{"the left side", 0.03f, -1}}) {
        SCOPED_TRACE(c.what);
        const Vector2 to{left + (right - left) * c.x, at.y};
        FingerSlide(at, to, 6, 2);
        at = to;
        const float start = tray->scrollTarget();
        Frames(40);
        ASSERT_TRUE(instance->trayFood.Lock() && instance->trayFood.Lock()->dragged) << "still held over the tray";
        const float moved = tray->scrollTarget() - start;
        if (c.way == 0) EXPECT_NEAR(moved, 0.0f, 1e-3f);
        else EXPECT_GT(moved * static_cast<float>(c.way), 0.05f);
    }
    FingerUp(at, 2);
}

} // namespace
} // namespace Maroki
