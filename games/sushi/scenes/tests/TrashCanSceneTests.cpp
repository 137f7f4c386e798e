// The tray's trash can in the built restaurant: it stands at the tray's left end, asleep. A food
// dragged off the bench's table and let go over it is swallowed: the lid pops open and the face
// wakes while the food hovers, the throw and the lid are heard, the food flies in and shrinks away
// (its instance gone at once, its picture drawn by the flight), lands with a bit of trash in its
// colour, and the lid closes and the can falls asleep again. A press on the can toggles trash
// mode (the music ducks, its background ends fully on its side); the pile is capped at fifteen
// and settles by one every five seconds, its bottom bit staying.
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/food/TrayAudio.h"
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

} // namespace
} // namespace Maroki
