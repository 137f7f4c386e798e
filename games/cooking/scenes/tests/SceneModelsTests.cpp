// The kitchen's scenes with their built content, hosted by the app as a child meets them: the
// characters on their plates answer a finger with their clips and carry their release sounds, the
// banks and music are filled, the pepper mill turns while loading, the character view has its room
// and the chosen character; skinning is four-bone from the tile to home. Then the tools swapped
// twenty times with food on them leave no object, body or fixture behind.
#include "games/cooking/food/FoodBlueprint.h"
#include "games/cooking/food/FoodController.h"
#include "games/cooking/kit/AudioHubs.h"
#include "games/cooking/kit/FadeQuad.h"
#include "games/cooking/kit/MusicPlayer.h"
#include "games/cooking/kit/TouchManager.h"
#include "games/cooking/physics/Physics.h"
#include "games/cooking/scenes/CharacterSelect.h"
#include "games/cooking/scenes/GameScenes.h"
#include "games/cooking/scenes/Kitchen.h"
#include "games/cooking/scenes/SceneArt.h"
#include "games/cooking/scenes/SceneFlow.h"
#include "games/cooking/scenes/tests/KitchenHostedFixture.h"
#include "games/cooking/tools/ToolLoader.h"
#include "games/cooking/tools/ToolRoot.h"

#include "menu/scene/MenuScene.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

namespace Brasko {
namespace {

using NativeBox2D::B2D;

class KitchenArtHosted : public testing::KitchenHostedFixture {
protected:
    static engine::Vector2 OnScreen(const engine::Ref<engine::GameObject>& go, const engine::Camera& camera,
                                    engine::Vector3 offset = engine::Vector3(0.0f)) {
        const auto p = camera.WorldToScreenPoint(go->transform()->position() + offset);
        return {p.x, p.y};
    }
    void Touch(engine::TouchPhase phase, engine::Vector2 at, int frames = 2) {
        engine::Input::InjectTouch(0, phase, at);
        Frames(frames);
    }
    void TapBack() {
        auto back = engine::GameObject::Find("BackButton");
        ASSERT_TRUE(back);
        Tap(OnScreen(back, *engine::GameObject::Find("GUICamera")->GetComponent<engine::Camera>()));
    }
    // Into the kitchen on the board with the character chosen.
    void IntoKitchen(Character c) {
        // The kitchen opens on the character view; the board is asked for from there.
        EnterTheCharacterView(c);
        if (HasFatalFailure()) return;
        ToolLoader::Instance()->Load(SceneNames::CuttingBoard);
        ASSERT_TRUE(FramesUntil([] { return ToolUp(ToolType::CuttingBoard); }, 60.0)) << "on the board";
    }
    static engine::Ref<engine::Animation> Clips(const char* name) {
        auto go = engine::GameObject::Find(name);
        return go ? go->GetComponent<engine::Animation>() : nullptr;
    }
};

TEST_F(KitchenArtHosted, TheScenesShowTheBuiltModelsAndTheKitchenSkinsFourBonesWhileOpen) {
    engine::QualitySettings::SetSkinWeights(engine::SkinWeights::TwoBones);
    EnterGame("Brasko");
    EXPECT_EQ(engine::QualitySettings::skinWeights(), engine::SkinWeights::FourBones) << "four bones while open";
    ASSERT_TRUE(FramesUntil(&InCharacterSelect, 60.0));

    // Every plate: its character's model with the three clips, and its own release sound.
    for (Character c : {Character::GIRL, Character::BOY, Character::MONSTER}) {
        SCOPED_TRACE(CharacterName(c));
        auto plate = engine::GameObject::Find(std::string("Plate_") + CharacterName(c));
        ASSERT_TRUE(plate);
        auto button = plate->GetComponent<CharacterSelectButton>();
        ASSERT_TRUE(button && button->anim);
        for (const char* clip : {"InitTouch", "ExitTouch", "ConfirmTouch"}) EXPECT_TRUE(button->anim->GetClip(clip));
        ASSERT_TRUE(button->releaseSoundFx);
        EXPECT_FALSE(button->releaseSoundFx->Clips.empty());
    }
    auto hub = SelectionAudioHub::Instance();
    ASSERT_TRUE(hub);
    for (const auto* effect :
         {&hub->PlayButton, &hub->CharacterSelectButton, &hub->BackButton, &hub->DownButton, &hub->ReleaseButton})
        EXPECT_TRUE(*effect);
    ASSERT_TRUE(MusicPlayer::Instance() && MusicPlayer::Instance()->source);
    EXPECT_TRUE(MusicPlayer::Instance()->source->clip()) << "the character select tune";

    // A finger on the boy: pressed; off him: let go; back on and up: chosen.
    auto boy = engine::GameObject::Find("Plate_Boy")->GetComponent<CharacterSelectButton>();
    Touch(engine::TouchPhase::Began, PlateAt(Character::BOY), 3);
    EXPECT_TRUE(boy->anim->IsPlaying("InitTouch"));
    Touch(engine::TouchPhase::Moved, {5.0f, 5.0f}, 3);
    EXPECT_TRUE(boy->anim->IsPlaying("ExitTouch"));
    Touch(engine::TouchPhase::Ended, {5.0f, 5.0f});
    Tap(PlateAt(Character::BOY));
    EXPECT_TRUE(boy->anim->IsPlaying("ConfirmTouch"));

    // Loading: the mill turns and peppers.
    EXPECT_TRUE(FramesUntil(
        [] {
            auto mill = Clips("Loader");
            return mill && (mill->IsPlaying("Appear") || mill->IsPlaying("Loading"));
        },
        30.0));
    auto pepper = engine::GameObject::Find("Pepper");
    ASSERT_TRUE(pepper);
    EXPECT_TRUE(pepper->GetComponent<engine::ParticleSystem>()->isPlaying());

    // The kitchen: both banks of the game filled from the content, the two tracks set.
    ASSERT_TRUE(FramesUntil([] { return ToolUp(ToolType::CharacterView); }, 60.0));
    auto game = GameAudioHub::Instance();
    ASSERT_TRUE(game);
    int filled = 0;
    for (const auto& entry : GameSoundNames()) filled += game->Sound(entry.name) ? 1 : 0;
    EXPECT_EQ(filled, 70);
    auto music = MusicPlayer::Instance();
    ASSERT_TRUE(music && music->source && music->source2);
    EXPECT_TRUE(music->source->clip() && music->source2->clip());

    // The character view (the kitchen's first tool): the room and the boy on his plate, the eater.
    auto room = engine::GameObject::Find("Kitchen");
    ASSERT_TRUE(room);
    EXPECT_TRUE(room->GetComponent<engine::MeshFilter>()->sharedMesh());
    auto eater = engine::GameObject::Find("Boy");
    ASSERT_TRUE(eater && eater->GetComponent<engine::Animation>());
    EXPECT_EQ(eater->tag(), "Eater");

    TapBack();
    ASSERT_TRUE(FramesUntil(&InCharacterSelect, 60.0));
    Tap(OnScreen(StartMenuTest::Instance()->newHomeButton, *engine::Camera::main()));
    ASSERT_TRUE(WaitFor(State::Project)) << "home";
    EXPECT_EQ(engine::QualitySettings::skinWeights(), engine::SkinWeights::TwoBones) << "put back on leaving";
    engine::QualitySettings::SetSkinWeights(engine::SkinWeights::FourBones);
}

TEST_F(KitchenArtHosted, TwentyToolSwapsWithFoodLeaveNoObjectBodyOrFixtureBehind) {
    IntoKitchen(Character::GIRL);
    auto foods = FoodController::Instance();
    auto loader = ToolLoader::Instance();
    ASSERT_TRUE(foods && loader);
    B2DWorld* world = B2DWorld::Instance();
    ASSERT_TRUE(world);
    // Six foods on the board, lying on a floor of this board's.
    auto ground = engine::GameObject::Create("TestGround");
    ground->transform()->SetParent(ToolRootController::Instance()->transform(), false);
    ground->transform()->SetPosition({0.0f, -3.5f, 0.0f});
    ground->SetActive(false);
    auto body = ground->AddComponent<B2DBody>();
    body->type = B2_STATIC_BODY;
    body->UserData = wall;
    auto box = ground->AddComponent<B2DBoxShape>();
    box->width = 10.0f;
    box->height = 0.5f;
    ground->SetActive(true);
    const char* kinds[] = {"Carrot", "Tomato", "Peach", "Pear", "Fish", "Bread"};
    for (int i = 0; i < 6; ++i) {
        auto blueprint = FoodBlueprint::Load(std::string("Food/") + kinds[i] + ".asset");
        ASSERT_TRUE(blueprint) << kinds[i];
        ASSERT_TRUE(foods->CreateFood(foods->CreateFoodInstance(blueprint), nullptr, {-5.0f + 2.0f * i, 0.0f, 0.0f},
                                      engine::Quat::identity, true, true, foods->FoodLayer));
    }
    Frames(30);
    // The board's own foods and the six.
    const size_t onBoard = foods->GetActiveFood().size();
    EXPECT_GE(onBoard, 6u);
    std::vector<engine::WeakRef<engine::GameObject>> firstBoard{ToolRootController::Instance()->gameObject(), ground};
    ground = nullptr;
    body = nullptr;
    box = nullptr;
    for (const auto& f : foods->GetActiveFood()) firstBoard.push_back(f->Object->gameObject());

    struct Counts {
        size_t objects;
        int bodies, proxies, foods;
        bool operator==(const Counts&) const = default;
    };
    auto counts = [&] {
        return Counts{engine::Object::FindObjectsOfType<engine::GameObject>(true).size(),
                      B2D::GetBodyCount(world->World()), B2D::GetProxyCount(world->World()),
                      static_cast<int>(foods->GetActiveFood().size())};
    };
    auto swapTo = [&](const char* scene, ToolType tool) {
        loader->Load(scene);
        return FramesUntil([tool] { return ToolUp(tool); }, 60.0);
    };
    // One round first: the foods move to the table, the test's floor goes with the first board.
    ASSERT_TRUE(swapTo(SceneNames::CharacterView, ToolType::CharacterView));
    Frames(60);
    EXPECT_EQ(foods->GetActiveFood().size(), onBoard) << "the board's food drops into the character view";
    std::vector<engine::WeakRef<engine::GameObject>> firstView{ToolRootController::Instance()->gameObject()};
    for (const auto& f : foods->GetActiveFood()) firstView.push_back(f->Object->gameObject());
    const Counts view = counts();
    ASSERT_TRUE(swapTo(SceneNames::CuttingBoard, ToolType::CuttingBoard));
    Frames(10);
    const Counts board = counts();

    for (int swap = 0; swap < 20; swap += 2) {
        SCOPED_TRACE(swap);
        ASSERT_TRUE(swapTo(SceneNames::CharacterView, ToolType::CharacterView));
        Frames(10);
        EXPECT_EQ(counts(), view);
        ASSERT_TRUE(swapTo(SceneNames::CuttingBoard, ToolType::CuttingBoard));
        Frames(10);
        EXPECT_EQ(counts(), board);
    }
    for (size_t i = 0; i < firstBoard.size(); ++i) EXPECT_FALSE(firstBoard[i].Lock()) << "of the first board: " << i;
    for (size_t i = 0; i < firstView.size(); ++i) EXPECT_FALSE(firstView[i].Lock()) << "of the first view: " << i;
}

} // namespace
} // namespace Brasko
