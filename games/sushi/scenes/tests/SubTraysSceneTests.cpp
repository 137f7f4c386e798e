// The tray's rows, flap, throw-into-tray button and tray foods on the built restaurant: a tap on the
// throw button sweeps the bench's foods into the tray, trash mode turns the button's look and
// colour, the flap swaps the plates for the condiments (both sliding, the condiments reached
// through their hook) and folds as the tray shuts, a row shown or hidden at once lands on the next
// tick and a second switch midway starts from where the row is, a table food held over the tray
// lights one plate's ring, a food's resting turn follows its shape, and a tray food shrunk away
// stops drawing.
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/food/SubTrays.h"
#include "games/sushi/food/TrayPlates.h"
#include "games/sushi/scenes/tests/RestaurantFingers.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/StationManager.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Maroki {
namespace {

class SubTraysTest : public sushi_testing::RestaurantFingers<sushi_testing::RestaurantSceneTest> {
protected:
    void SetUp() override {
        PrepareRestaurant();
        restFrames = 20;
        ASSERT_NO_FATAL_FAILURE(OpenContent()); // the buttons' models and clips
        ASSERT_NO_FATAL_FAILURE(OpenRestaurantScene());
        foods = FoodManager::Instance();
        ASSERT_TRUE(foods && foods->tray);
        tray = foods->tray;
        camera = foods->mainCamera.get();
        RestAt(StationType::FoodPreparation);
    }
    void OpenFully() {
        tray->Open(true, false);
        ASSERT_TRUE(FramesUntil([&] { return tray->_trayOpenAmount >= 1.0f; }, 3.0));
    }
    engine::Vector2 ScreenAt(const engine::Ref<engine::Transform>& t) const { return ScreenOf(*camera, t->position()); }
    FoodManager* foods = nullptr;
    TrayManager* tray = nullptr;
    engine::Camera* camera = nullptr;
};

float Angle(const engine::Quaternion& a, const engine::Quaternion& b) {
    const float d = std::min(1.0f, std::abs(glm::dot(a, b)));
    return glm::degrees(2.0f * std::acos(d));
}

TEST_F(SubTraysTest, TheThrowButtonSweepsTheBenchIntoTheTrayAndTurnsForTrashMode) {
    ThrowIntoTrayButton* button = tray->throwIntoTrayButton;
    ASSERT_TRUE(button) << "the scene places the throw-into-tray button";
    EXPECT_FALSE(button->IsShown()) << "no food on the bench, tray shut: no button";
    Station* bench = manager->station();
    ASSERT_TRUE(bench);
    const engine::Vector3 at = bench->transform()->position() + engine::Vector3(0.0f, 0.6f, 0.0f);
    for (FoodType type : {FoodType::TUNA, FoodType::SALMON})
        ASSERT_TRUE(foods->SpawnSceneFood(foods->CreateFoodInstance(foods->Blueprint(type)), at));
    Frames(10);
    const size_t onTray = foods->trayFoods.size();
    OpenFully();
    Frames(2);
    ASSERT_TRUE(button->IsShown()) << "the tray open over a bench with food shows the button";
    Tap(ScreenAt(button->transform()), ScreenAt(button->transform()));
    Frames(5);
    EXPECT_TRUE(foods->sceneFoods.empty()) << "the tap swept the bench";
    EXPECT_EQ(foods->trayFoods.size(), onTray + 2) << "both foods are on the tray";
    EXPECT_FALSE(button->IsShown()) << "an empty bench hides the button";

    // Trash mode: the "toTrash" look and the trash colour; back again.
    ASSERT_TRUE(button->buttonAnimation);
    for (bool trash : {true, false}) {
        tray->SetTrashModeActive(trash);
        const engine::Color want = trash ? button->toTrashColor : button->toTrayColor;
        Frames(30);
        EXPECT_TRUE(button->buttonAnimation->IsPlaying(trash ? "toTrash" : "toTray"));
        EXPECT_NEAR(button->color().r, want.r, 1e-3f);
        EXPECT_NEAR(button->color().b, want.b, 1e-3f);
        ASSERT_TRUE(button->trayMaterial());
        EXPECT_NEAR(button->trayMaterial()->GetColor("_Color").g, want.g, 1e-3f) << "the shared look takes it";
    }
}

engine::Transform* FindJoint(engine::Transform* t, const std::string& name) {
    if (!t || t->gameObject()->name() == name) return t;
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* found = FindJoint(t->GetChild(i).get(), name)) return found;
    return nullptr;
}

// The tray button's model plays its clips as the tray opens and shuts (its chevron turns over and
// back), animated or jumped to the end; the throw button's model tints its face, not its arrow.
TEST_F(SubTraysTest, TheButtonsModelsPlayTheirClipsWithTheTray) {
    TrayButton* button = tray->trayButton;
    ASSERT_TRUE(button && button->buttonAnimation) << "the scene places the rigged tray button";
    engine::Animation& clips = *button->buttonAnimation;
    ASSERT_TRUE(clips.HasClip("OpenTrayButtonAnimation") && clips.HasClip("CloseTrayButtonAnimation"));
    engine::Transform* arrow = FindJoint(button->transform().get(), "arrow");
    ASSERT_TRUE(arrow);
    const engine::Quaternion rest = arrow->localRotation();
    struct Case {
        bool open, animate;
        float degrees;
    };
    for (Case c :
         {Case{true, true, 180.0f}, Case{false, false, 0.0f}, Case{true, false, 180.0f}, Case{false, true, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << (c.open ? "open" : "close") << (c.animate ? " animated" : " at once"));
        Frames(3); // past the tray's recent-change guard
        c.open ? tray->Open(c.animate, false) : tray->Close(c.animate, false);
        EXPECT_TRUE(clips.IsPlaying(c.open ? "OpenTrayButtonAnimation" : "CloseTrayButtonAnimation"));
        if (!c.animate) {
            Frames(1);
            EXPECT_NEAR(Angle(rest, arrow->localRotation()), c.degrees, 2.0f) << "jumped to its end";
        }
        Frames(20);
        EXPECT_NEAR(Angle(rest, arrow->localRotation()), c.degrees, 2.0f);
    }

    ThrowIntoTrayButton* thrower = tray->throwIntoTrayButton;
    ASSERT_TRUE(thrower && thrower->buttonAnimation);
    EXPECT_TRUE(thrower->buttonAnimation->HasClip("toTray") && thrower->buttonAnimation->HasClip("toTrash"));
    ASSERT_EQ(thrower->trayRenderer.size(), 1u);
    const auto& materials = thrower->trayRenderer.front()->sharedMaterials();
    ASSERT_EQ(materials.size(), 2u) << "face and arrow";
    EXPECT_EQ(materials[0], thrower->trayMaterial()) << "the face takes the colour";
    EXPECT_NE(materials[1], thrower->trayMaterial()) << "the arrow keeps its own";
}

TEST_F(SubTraysTest, TheFlapSwapsTheRowsAndFoldsAsTheTrayShuts) {
    ASSERT_TRUE(tray->platesTray && tray->trayFlap);
    std::vector<std::pair<bool, bool>> condiments;
    tray->showCondimentsTray = [&](bool show, bool animate) { condiments.emplace_back(show, animate); };
    OpenFully();
    Frames(2);
    EXPECT_TRUE(tray->PlatesSelected());
    int sounds = 0;
    tray->trayFlap->onToggleSound = [&] { ++sounds; };
    const auto flapAt = ScreenAt(tray->trayFlap->hidePivot);
    Tap(flapAt, flapAt);
    EXPECT_FALSE(tray->PlatesSelected()) << "a tap on the flap hides the plates";
    EXPECT_FALSE(tray->trayFlap->IsShowingPlates());
    EXPECT_EQ(condiments, (std::vector<std::pair<bool, bool>>{{true, true}})) << "the condiments slide up";
    EXPECT_EQ(sounds, 1);
    ASSERT_TRUE(FramesUntil([&] { return !tray->platesTray->IsAnimating(); }, 2.0));
    EXPECT_NEAR(tray->platesTray->offset(), -tray->platesTray->hideDrop, 1e-4f);
    EXPECT_FALSE(tray->trayPlatesGroup->gameObject()->activeSelf()) << "a hidden row is off";
    Tap(flapAt, flapAt);
    EXPECT_TRUE(tray->PlatesSelected());
    ASSERT_TRUE(FramesUntil([&] { return !tray->platesTray->IsAnimating(); }, 2.0));
    EXPECT_NEAR(tray->platesTray->offset(), 0.0f, 1e-4f);
    EXPECT_TRUE(tray->trayPlatesGroup->gameObject()->activeSelf());

    // Shutting folds the flap 45 degrees within 0.2 s (and a frame); opening unfolds it.
    const engine::Quaternion open = tray->trayFlap->hidePivot->localRotation();
    tray->Close(true, false);
    Frames(1);
    EXPECT_TRUE(tray->trayFlap->IsFolding());
    ASSERT_TRUE(FramesUntil([&] { return !tray->trayFlap->IsFolding(); }, 0.2 + 1.0 / 15.0));
    EXPECT_NEAR(Angle(open, tray->trayFlap->hidePivot->localRotation()), TrayFlap::kFoldDegrees, 0.1f);
    tray->Open(true, false);
    Frames(1);
    ASSERT_TRUE(FramesUntil([&] { return !tray->trayFlap->IsFolding(); }, 0.2 + 1.0 / 15.0));
    EXPECT_NEAR(Angle(open, tray->trayFlap->hidePivot->localRotation()), 0.0f, 0.1f);
}

TEST_F(SubTraysTest, ARowSwitchedAtOnceLandsOnTheNextTickAndASecondSwitchStartsWhereItIs) {
    SubTray& row = *tray->platesTray;
    row.Hide(false);
    Frames(1);
    EXPECT_NEAR(row.offset(), -row.hideDrop, 1e-4f) << "hidden at once: down on the next tick";
    row.Show(false);
    Frames(1);
    EXPECT_NEAR(row.offset(), 0.0f, 1e-4f);
    row.Toggle(); // hiding, sliding
    Frames(3);
    const float midway = row.offset();
    ASSERT_LT(midway, 0.0f);
    ASSERT_GT(midway, -row.hideDrop);
    row.Toggle(); // back up from where it is
    EXPECT_TRUE(row.IsShowing());
    Frames(1);
    EXPECT_GE(row.offset(), midway - 1e-4f) << "no jump down to the hidden end";
    ASSERT_TRUE(FramesUntil([&] { return !row.IsAnimating(); }, 2.0));
    EXPECT_NEAR(row.offset(), 0.0f, 1e-4f);
}

TEST_F(SubTraysTest, ATableFoodHeldOverTheOpenTrayLightsOnePlatesRing) {
    const engine::Vector3 at = manager->station()->transform()->position() + engine::Vector3(0.0f, 0.6f, 0.0f);
    auto food = foods->SpawnSceneFood(foods->CreateFoodInstance(foods->Blueprint(FoodType::TUNA)), at);
    ASSERT_TRUE(food);
    auto instance = food->foodInstance;
    Frames(20);
    OpenFully();
    TrayPlate* target = tray->plates().front();
    const engine::Vector2 from = ScreenOf(*camera, food->transform()->position());
    const engine::Vector2 over = ScreenOf(*camera, target->transform()->position());
    auto lit = [&] {
        int n = 0;
        for (TrayPlate* p : tray->plates()) n += p->HasHoveringFood() || p->RingShown() ? 1 : 0;
        return n;
    };
    // The plates the held food hovers over now (a ring left behind fades out as the next lights).
    auto hovered = [&] {
        int n = 0;
        for (TrayPlate* p : tray->plates()) n += p->HasHoveringFood() ? 1 : 0;
        return n;
    };
    FingerDown(from);
    ASSERT_TRUE(foods->draggers->IsDragging()) << "the finger holds the tuna";
    EXPECT_EQ(lit(), 0) << "over the bench no plate is lit";
    // Brought down over the tray, one plate lights, and the food goes onto the tray under the finger.
    int most = 0, rings = 0;
    const int steps = 8;
    for (int i = 1; i <= steps; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(steps);
        FingerMove(from + (over - from) * k, 2);
        most = std::max(most, hovered());
        rings = std::max(rings, lit());
    }
    Frames(10);
    most = std::max(most, hovered());
    EXPECT_EQ(most, 1) << "over the tray one plate is lit at a time";
    EXPECT_EQ(hovered(), 1) << "the plate under the held food";
    EXPECT_TRUE(target->HasHoveringFood()) << "the plate under the finger";
    EXPECT_GE(rings, 1);
    EXPECT_TRUE(instance->trayFood.Lock()) << "held over the open tray, it became a tray food";
    FingerUp(over, 5);
    EXPECT_TRUE(FramesUntil([&] { return lit() == 0; }, 2.0)) << "let go, the ring goes";
}

TEST_F(SubTraysTest, ASwipeDownOnTheTrayShutsItAndASwipeUpFromTheBottomOpensIt) {
    OpenFully();
    Frames(5);
    // On an empty stretch of the tray (between the plates' row and the flap), then down.
    const float h = static_cast<float>(camera->pixelHeight());
    const engine::Vector3 between =
        (tray->plates()[1]->transform()->position() + tray->plates()[2]->transform()->position()) * 0.5f;
    const engine::Vector2 on = ScreenOf(*camera, between) + engine::Vector2(0.0f, 0.06f * h);
    FingerDown(on);
    ASSERT_TRUE(tray->IsScrolling()) << "the finger is on the tray";
    const engine::Vector2 down{on.x, 1.0f}; // the view's bottom edge
    FingerSlide(on, down, 6, 2);
    FingerUp(down, 2);
    EXPECT_FALSE(tray->isOpen) << "swiped down, the tray shuts";
    ASSERT_TRUE(FramesUntil([&] { return !tray->IsAnimating(); }, 2.0));
    const engine::Vector2 edge{0.5f * static_cast<float>(camera->pixelWidth()), 0.03f * h};
    // A sideways slide along the bottom opens nothing; a swipe up does. (The finger rests first: a
    // quick sideways flick is the view's, which slides on to the fridge, and that opens the tray.)
    const StationType at = manager->station()->type;
    FingerDown(edge);
    Frames(20);
    FingerSlide(edge, edge + engine::Vector2(0.3f * h, 0.05f * h), 6, 2);
    FingerUp(edge + engine::Vector2(0.3f * h, 0.05f * h), 2);
    EXPECT_EQ(manager->station()->type, at);
    EXPECT_FALSE(tray->isOpen);
    Frames(10);
    FingerDown(edge);
    FingerSlide(edge, edge + engine::Vector2(0.0f, 0.25f * h), 6, 2);
    FingerUp(edge + engine::Vector2(0.0f, 0.25f * h), 2);
    EXPECT_TRUE(tray->isOpen) << "swiped up from the bottom edge, the tray opens";
}

TEST_F(SubTraysTest, AFoodPutOnAPlateOutOfViewScrollsTheRowToIt) {
    OpenFully();
    const FoodType types[] = {FoodType::TUNA,    FoodType::SALMON, FoodType::CUCUMBER,
                              FoodType::AVOCADO, FoodType::SHRIMP, FoodType::TOMATO};
    TrayPlate* last = nullptr;
    for (FoodType type : types) {
        auto instance = foods->CreateFoodInstance(foods->Blueprint(type));
        ASSERT_TRUE(tray->AddFood(instance, TrayPlateType::Normal, false));
        last = instance->trayFood.Lock()->trayPlate;
    }
    ASSERT_TRUE(last);
    Frames(60);
    const float x = last->GetTargetPosition().x;
    EXPECT_LE(std::abs(x - tray->scrollPosition()), 0.5f * tray->viewWidth) << "the last plate is in view";
}

// A box mesh of that size centred on the origin (the food's look for the shape cases).
engine::Ref<engine::Mesh> BoxMesh(float w, float h) {
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetVertices({{-w / 2, -h / 2, 0}, {w / 2, -h / 2, 0}, {w / 2, h / 2, 0}, {-w / 2, h / 2, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

TEST_F(SubTraysTest, ATrayFoodRestsByItsShape) {
    OpenFully();
    TrayPlate* normal = nullptr;
    TrayPlate* temporal = nullptr;
    for (TrayPlate* p : tray->plates()) {
        if (!normal && p->plateType == TrayPlateType::Normal) normal = p;
        if (!temporal && p->plateType == TrayPlateType::Temporal) temporal = p;
    }
    ASSERT_TRUE(normal && temporal);
    auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::CUCUMBER));
    ASSERT_TRUE(tray->AddFood(instance, TrayPlateType::Normal, false));
    auto food = instance->trayFood.Lock();
    ASSERT_TRUE(food && food->renderer);
    auto filter = food->renderer->GetComponent<engine::MeshFilter>();
    const engine::Vector3 up{0.0f, 1.0f, 0.0f};
    struct Case {
        float w, h;
        bool onNormal;
        bool elongated;
    };
    for (const Case& c :
         {Case{1.0f, 1.0f, true, false}, Case{1.0f, 1.2f, true, false}, Case{2.0f, 1.0f, true, true},
          Case{1.0f, 2.0f, true, true}, Case{2.0f, 1.0f, false, true}, Case{1.0f, 1.0f, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << (c.onNormal ? " normal" : " temporary"));
        instance->displayMesh = nullptr;
        filter->SetSharedMesh(BoxMesh(c.w, c.h));
        food->SetTrayPlate(c.onNormal ? normal : temporal, 0);
        EXPECT_EQ(food->IsElongated(), c.elongated);
        const engine::Quaternion r = food->GetOriginalTrayRotation();
        const engine::Vector3 longest = c.w >= c.h ? engine::Vector3(1, 0, 0) : engine::Vector3(0, 1, 0);
        if (!c.elongated) {
            EXPECT_NEAR(Angle(r, engine::Quaternion(1, 0, 0, 0)), c.onNormal ? 25.0f : 0.0f, 0.05f)
                << "a round food leans back on a normal plate and is never turned over";
        } else if (c.onNormal) {
            EXPECT_GE((r * longest).y, -1e-4f) << "its up side faces up";
        } else {
            EXPECT_NEAR(glm::dot(r * longest, up), 1.0f, 1e-4f) << "a long food stands along the tray's up";
        }
    }
    // A food shrunk away stops drawing; grown back it draws again.
    for (float size : {0.005f, 0.8f}) {
        food->trayPlate = nullptr;
        normal->RemoveFood(*instance);
        food->transform()->SetLocalScale(engine::Vector3(size));
        Frames(1);
        EXPECT_EQ(food->renderer->enabled(), size > 0.01f);
    }
}

} // namespace
} // namespace Maroki
