// The tool loader in the kitchen as the app hosts it. Asked for the tool already shown it does
// nothing: no event, the food on screen stays. A second Back in the black between tools keeps the
// table's food (it used to tear the character view down and leave it empty). Sound effects stop
// between OnToolWillBeDestroyed and OnToolDestroyed, except one marked to keep playing. A tool
// asked for through the kitchen's hooks fades to black and then swaps; with no loader the request
// is logged and no loader is made. The character view is built through the tool-scene kit: its
// markers, walls, safe spot and table spawner, which brings the board's food back with the eater
// told of each. "Game" holds the trail pool, which lends a trail to a food sized by it and takes
// it back once the food stops moving it, and keeps it through a swap. A visit through all seven
// tools, with the board's food carried along, writes nothing to the folders the app could write to.
#include "games/cooking/food/EaterHooks.h"
#include "games/cooking/food/FoodBlueprint.h"
#include "games/cooking/food/FoodController.h"
#include "games/cooking/kit/AudioHubs.h"
#include "games/cooking/kit/Pools.h"
#include "games/cooking/kit/SoundPlayer.h"
#include "games/cooking/kit/TimeTrailRenderer.h"
#include "games/cooking/scenes/CharacterSelect.h"
#include "games/cooking/scenes/CuttingBoardScene.h"
#include "games/cooking/scenes/GameScenes.h"
#include "games/cooking/scenes/Kitchen.h"
#include "games/cooking/scenes/Placements.h"
#include "games/cooking/scenes/SceneFlow.h"
#include "games/cooking/scenes/StationScenes.h"
#include "games/cooking/scenes/tests/KitchenHostedFixture.h"
#include "games/cooking/tools/KitchenHooks.h"
#include "games/cooking/tools/ToolLoader.h"
#include "games/cooking/tools/ToolRoot.h"

#include "menu/scene/MenuScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/testing/SdlEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Brasko {
namespace {

class ToolSwapHosted : public testing::KitchenHostedFixture {
protected:
    void OpenOnTheBoard() {
        // The kitchen opens on the character view; the board is asked for from there.
        EnterTheCharacterView();
        if (HasFatalFailure()) return;
        ToolLoader::Instance()->Load(SceneNames::CuttingBoard);
        ASSERT_TRUE(FramesUntil([] { return ToolUp(ToolType::CuttingBoard); }, 60.0));
        // Four foods laid across the board, as food comes in from the table.
        auto fc = FoodController::Instance();
        auto spawner = engine::GameObject::Find("FoodSpawner");
        ASSERT_TRUE(fc && spawner);
        const char* foods[] = {"Food/Carrot.asset", "Food/Potato.asset", "Food/Broccoli.asset", "Food/Sausage.asset"};
        const engine::Vector3 at = spawner->transform()->position();
        for (int i = 0; i < 4; ++i) {
            auto blueprint = FoodBlueprint::Load(foods[i]);
            ASSERT_TRUE(blueprint) << foods[i];
            ASSERT_TRUE(fc->CreateFood(fc->CreateFoodInstance(blueprint), nullptr,
                                       {at.x - 4.5f + 3.0f * static_cast<float>(i), at.y + 1.0f, 0.0f},
                                       engine::Quat::identity, false, true, fc->FoodLayer));
        }
        Frames(30);
    }
    void BackKey() {
        engine::Input::ProcessEvent(engine::testing::Key(SDL_KEYDOWN, SDLK_ESCAPE));
        Frames(1);
        engine::Input::ProcessEvent(engine::testing::Key(SDL_KEYUP, SDLK_ESCAPE));
        Frames(1);
    }
    // The food objects on screen.
    static std::vector<FoodGameObject*> OnScreen() {
        std::vector<FoodGameObject*> out;
        if (auto fc = FoodController::Instance())
            for (const auto& f : fc->GetActiveFood())
                if (f && f->Object) out.push_back(f->Object);
        return out;
    }
    struct Events {
        std::vector<std::string> seen;
        void Listen(ToolLoader& loader) {
            loader.OnToolWillBeDestroyed.Add([this] { seen.push_back("will"); });
            loader.OnToolDestroyed.Add([this] { seen.push_back("destroyed"); });
            loader.OnToolLoaded.Add([this] { seen.push_back("loaded"); });
        }
    };
};

TEST_F(ToolSwapHosted, AskingForTheToolShownDoesNothingAndItsFoodStays) {
    OpenOnTheBoard();
    auto loader = ToolLoader::Instance();
    ASSERT_TRUE(loader);
    EXPECT_EQ(loader->swaps(), 2) << "the kitchen's start loads its first tool once, then the board";
    const auto food = OnScreen();
    ASSERT_EQ(food.size(), 4u);
    Events events;
    events.Listen(*loader);
    loader->Load(SceneNames::CuttingBoard);
    ASSERT_TRUE(KitchenHooks::LoadTool(ToolType::CuttingBoard)) << "through the hooks too";
    Frames(30);
    EXPECT_TRUE(events.seen.empty()) << "no event";
    EXPECT_EQ(loader->swaps(), 2);
    EXPECT_EQ(OnScreen(), food) << "the same food objects stay on screen";
    EXPECT_TRUE(ToolUp(ToolType::CuttingBoard));
}

TEST_F(ToolSwapHosted, ASecondBackInTheBlackKeepsTheTablesFoodAndTheEaterIsToldOfEach) {
    OpenOnTheBoard();
    int told = 0;
    EaterHooks::ReactToSpawnFoodDelayed() = [&](FoodGameObject&) { ++told; };
    auto loader = ToolLoader::Instance();
    auto gui = GUIController::Instance();
    BackKey();
    ASSERT_TRUE(FramesUntil([&] { return !gui->IsFadeing() && loader->loading(); }, 30.0));
    BackKey(); // in the black: acted on
    ASSERT_TRUE(FramesUntil([] { return ToolUp(ToolType::CharacterView); }, 60.0));
    Frames(120); // the second Back's own fade and request have run their course
    EXPECT_TRUE(ToolUp(ToolType::CharacterView));
    EXPECT_EQ(loader->swaps(), 3) << "the second request asked for the tool already coming: dropped";
    EXPECT_EQ(OnScreen().size(), 4u) << "the board's food lies on the table, and stays there";
    EXPECT_EQ(FoodController::Instance()->GetTableFood().size(), 4u);
    EXPECT_EQ(told, 4) << "the eater hears of each food brought back";

    // The character view came through the tool-scene kit.
    auto ground = GroundMarker::Instance();
    ASSERT_TRUE(ground);
    EXPECT_FLOAT_EQ(ground->Y, -3.0f);
    ASSERT_TRUE(LeftWallMarker::Instance() && RightWallMarker::Instance());
    EXPECT_FLOAT_EQ(LeftWallMarker::Instance()->X(), -8.5f);
    EXPECT_FLOAT_EQ(RightWallMarker::Instance()->X(), 8.5f);
    ASSERT_TRUE(SafeSpotMarker::Instance());
    EXPECT_EQ(SafeSpotMarker::Instance()->Pos(), engine::Vector2(0.0f, 1.0f));
    EXPECT_TRUE(engine::GameObject::Find("ToolFoodSpawner"));
    for (const char* wall : {"Ground", "LeftWall", "RightWall"}) EXPECT_TRUE(engine::GameObject::Find(wall)) << wall;
    for (auto* f : OnScreen()) {
        const auto p = f->transform()->position();
        EXPECT_GT(p.y, -3.5f) << "on the table, not fallen through";
        EXPECT_GT(p.x, -8.5f);
        EXPECT_LT(p.x, 8.5f);
    }
}

TEST_F(ToolSwapHosted, EffectsStopBetweenTheTwoEventsExceptOneKeptPlaying) {
    OpenOnTheBoard();
    auto loader = ToolLoader::Instance();
    auto player = VovadiDudov::Instance();
    auto hub = GameAudioHub::Instance();
    ASSERT_TRUE(loader && player && hub);
    auto effect = hub->Effect("ToolBackButton");
    ASSERT_TRUE(effect);
    auto plain = player->PlayEffect(effect, 1.0f, -1.0f);
    auto kept = player->PlayEffect(effect, 1.0f, -1.0f);
    ASSERT_TRUE(plain && kept && plain != kept);
    kept->KeepPlaying = true;
    Frames(1);
    // (a stopped effect source is silenced: its volume goes to 0)
    auto heard = [](const engine::Ref<SASource>& s) {
        return s->Source && s->Source->isPlaying() && s->Source->volume() > 0.0f;
    };
    ASSERT_TRUE(heard(plain) && heard(kept));
    bool plainAtWill = false, plainAtDestroyed = true, keptAtDestroyed = false;
    loader->OnToolWillBeDestroyed.Add([&] { plainAtWill = heard(plain); });
    loader->OnToolDestroyed.Add([&] {
        plainAtDestroyed = heard(plain);
        keptAtDestroyed = heard(kept);
    });
    loader->Load(SceneNames::CharacterView);
    ASSERT_TRUE(FramesUntil([] { return ToolUp(ToolType::CharacterView); }, 60.0));
    EXPECT_TRUE(plainAtWill) << "still playing as the tool is told it goes";
    EXPECT_FALSE(plainAtDestroyed) << "stopped before the food is told";
    EXPECT_TRUE(keptAtDestroyed) << "the tool-selection sound is kept through the swap";
}

TEST_F(ToolSwapHosted, AToolAskedForThroughTheHooksFadesToBlackThenSwaps) {
    // With no kitchen there is no loader to ask: logged, and none is made.
    EXPECT_FALSE(KitchenHooks::LoadTool(ToolType::FryingPan));
    EXPECT_EQ(CountLogs(engine::LogType::Error, "No tool loader"), 1);
    EXPECT_FALSE(ToolLoader::Instance());

    OpenOnTheBoard();
    auto gui = GUIController::Instance();
    int black = 0;
    KitchenHooks::FadeToBlack(0.6f, false, [&] {
        ++black;
        EXPECT_TRUE(KitchenHooks::LoadTool(ToolType::CharacterView));
    });
    EXPECT_TRUE(KitchenHooks::IsFading());
    ASSERT_TRUE(FramesUntil([] { return ToolUp(ToolType::CharacterView); }, 60.0));
    EXPECT_EQ(black, 1) << "called once, when black";
    Frames(30);
    EXPECT_EQ(black, 1);
    EXPECT_FALSE(gui->IsFadeing());
}

TEST_F(ToolSwapHosted, TheKitchensTrailPoolLendsTrailsSizedByTheFood) {
    OpenOnTheBoard();
    auto pool = std::dynamic_pointer_cast<TrailPool>(Pool::Instance().shared());
    ASSERT_TRUE(pool) << "\"Game\" holds the trail pool";
    EXPECT_EQ(pool->instances.size(), 12u);
    const auto food = OnScreen();
    ASSERT_FALSE(food.empty());
    FoodGameObject* f = food.front();
    auto lent = std::dynamic_pointer_cast<PoolableTrail>(pool->GetInstance(f->gameObject()).shared());
    ASSERT_TRUE(lent && lent->trail);
    EXPECT_NEAR(lent->trail->widths.front(), 0.8f * f->Instance->rootAABBSize.x * f->transform()->localScale().x,
                1e-4f);
    lent->UpdatePosition(f->transform()->position());
    Frames(1);
    EXPECT_EQ(lent->Owner().get(), f->gameObject().get());
    Frames(1);
    EXPECT_TRUE(lent->Free()) << "not moved for a frame: given back";
    ToolLoader::Instance()->Load(SceneNames::CharacterView);
    ASSERT_TRUE(FramesUntil([] { return ToolUp(ToolType::CharacterView); }, 60.0));
    EXPECT_EQ(Pool::Instance().get(), pool.get()) << "the pool outlasts the swap";
    EXPECT_EQ(pool->LentCount(), 0);
}

TEST_F(ToolSwapHosted, AVisitThroughAllSevenToolsLeavesTheWritableFoldersUnchanged) {
    Frames(10);
    const auto before = WritableFolders();
    OpenOnTheBoard();
    const struct {
        const char* scene;
        ToolType tool;
    } tools[] = {{kBoilerScene, ToolType::Boiler},
                 {kFryingPanScene, ToolType::FryingPan},
                 {StationScene::Juicer, ToolType::Juicer},
                 {StationScene::Oven, ToolType::Oven},
                 {StationScene::DeepFryer, ToolType::DeepFryer},
                 {SceneNames::CharacterView, ToolType::CharacterView}};
    for (const auto& t : tools) {
        SCOPED_TRACE(t.scene);
        ToolLoader::Instance()->Load(t.scene);
        ASSERT_TRUE(FramesUntil([&t] { return ToolUp(t.tool); }, 60.0));
        Frames(30);
    }
    // Out to character select, the kitchen gone.
    BackKey();
    ASSERT_TRUE(FramesUntil(&InCharacterSelect, 60.0)) << "back: character select";
    Frames(10);
    ExpectUnchanged(before);
}

} // namespace
} // namespace Brasko
