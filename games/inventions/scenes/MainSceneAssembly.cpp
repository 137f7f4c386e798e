// The main scene put together. Each part is found or made by name under the scene root, and the
// hooks that let the lower floors reach each other are filled here, once per visit to the scene.
//
// [SECTION] Interface camera and fade
// [SECTION] Back button
// [SECTION] World, level reading and writing
// [SECTION] Camera, ball and touch
// [SECTION] Sound, music and the screen's insets
// [SECTION] Menu bar
// [SECTION] Object pool
// [SECTION] Level start and back button
#include "games/inventions/scenes/MainSceneAssembly.h"

#include "games/inventions/characters/BallCharacter.h"
#include "games/inventions/characters/BlockCharacter2.h"
#include "games/inventions/characters/BlockManLegacy.h"
#include "games/inventions/characters/CharacterPlacement.h"
#include "games/inventions/characters/CraneCharacter.h"
#include "games/inventions/characters/JumpMan.h"
#include "games/inventions/characters/PaintCharacter.h"
#include "games/inventions/characters/StompCharacter.h"
#include "games/inventions/characters/StretchMan.h"
#include "games/inventions/controls/ControlsView.h"
#include "games/inventions/controls/HUDModuleBase.h"
#include "games/inventions/controls/MoveToTargetPosition.h"
#include "games/inventions/controls/ToolController.h"
#include "games/inventions/controls/TouchController.h"
#include "games/inventions/interface/CharacterPanel.h"
#include "games/inventions/interface/MainSceneMenu2.h"
#include "games/inventions/interface/MenuBar.h"
#include "games/inventions/interface/PhotoButton.h"
#include "games/inventions/items/BlockExplosion.h"
#include "games/inventions/items/ItemTemplates.h"
#include "games/inventions/kit/AudioManager.h"
#include "games/inventions/kit/CameraController.h"
#include "games/inventions/kit/CameraFade.h"
#include "games/inventions/kit/MusicSync.h"
#include "games/inventions/kit/NotchFixers.h"
#include "games/inventions/kit/ObjectPool.h"
#include "games/inventions/kit/ScreenShotCamera.h"
#include "games/inventions/kit/WorldColors.h"
#include "games/inventions/scenes/BackButton.h"
#include "games/inventions/scenes/CameraOffsetCalculator.h"
#include "games/inventions/scenes/GameScenes.h"
#include "games/inventions/scenes/LevelStart.h"
#include "games/inventions/scenes/WorldSaveContainer.h"
#include "games/inventions/voxels/ColorSettings.h"
#include "games/inventions/voxels/World.h"

#include "games/kit/sprite_ui/UIAtlas.h"
#include "games/kit/sprite_ui/UICamera.h"
#include "games/kit/sprite_ui/UIPanel.h"
#include "games/kit/sprite_ui/UISprite.h"

#include "framework/presentation/Navigation/SceneNavigator.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Tinkra::Scripts {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using TouchControl::ToolController;
using TouchControl::TouchController;

namespace {

constexpr float kInterfaceDesignHeight = 768.0f;
constexpr int kInterfaceLayer = GamesKit::UICamera::kInterfaceLayer;

Ref<GameObject> Part(const std::string& name, const Ref<GameObject>& parent, Vector3 at = {0, 0, 0}, int layer = 0) {
    auto go = GameObject::Create(name);
    go->SetLayer(layer);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(at);
    return go;
}

// [SECTION] Interface camera and fade ----------------------------------------------------------------

struct Interface {
    float scale = 1;     // screen pixels per design unit
    float halfWidth = 0; // half the screen's width in design units
    Ref<GameObject> root, cameraObject;
    Ref<GamesKit::UICamera> input;
    Ref<Effects::CameraFade> fade;
};

// The interface counts design units of a 768-unit-high screen; its camera sees only its layer.
// The fade's cover (black under a white tint) lies over everything.
Interface BuildInterface(const Ref<GameObject>& root) {
    Interface ui;
    const float scale = static_cast<float>(std::max(1, engine::Screen::height())) / kInterfaceDesignHeight;
    const float halfWidth = static_cast<float>(std::max(1, engine::Screen::width())) / scale / 2;
    ui.scale = scale;
    ui.halfWidth = halfWidth;
    ui.root = Part("UI Root", root, {0, 0, 0}, kInterfaceLayer);
    ui.root->transform()->SetPosition({0, 1000, 0});
    ui.root->transform()->SetLocalScale({scale, scale, 1});
    ui.cameraObject = Part("UI Camera", root, {0, 1000, -500}, kInterfaceLayer);
    auto camera = ui.cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(static_cast<float>(std::max(1, engine::Screen::height())) / 2);
    camera->SetNearClipPlane(1);
    camera->SetFarClipPlane(1000);
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    camera->SetCullingMask(1 << kInterfaceLayer);
    camera->SetDepth(1);
    ui.input = ui.cameraObject->AddComponent<GamesKit::UICamera>();

    auto fadePanel = Part("Fade", ui.root, {0, 0, -100}, kInterfaceLayer);
    fadePanel->AddComponent<GamesKit::UIPanel>();
    auto atlasObject = Part("EffectsAtlas", root);
    auto atlas = atlasObject->AddComponent<GamesKit::UIAtlas>();
    if (auto sprite = engine::Resources::Load<engine::Sprite>("Effects/FadeCover")) {
        auto sprites = engine::MakeRef<engine::SpriteAtlas>(sprite->texture());
        sprites->AddSprite("FadeCover", sprite);
        atlas->SetSpriteAtlas(sprites);
    } else {
        engine::Debug::LogWarning("Workshop art missing: Effects/FadeCover");
    }
    auto cover = Part("Cover", fadePanel, {0, 0, 0}, kInterfaceLayer);
    cover->transform()->SetLocalScale({halfWidth * 2 + 8, kInterfaceDesignHeight + 8, 1});
    auto sprite = cover->AddComponent<GamesKit::UISprite>();
    sprite->SetAtlas(atlas);
    sprite->SetSpriteName("FadeCover");
    sprite->SetDepth(100);
    ui.fade = ui.cameraObject->AddComponent<Effects::CameraFade>();
    ui.fade->fadePlane = sprite;
    return ui;
}

// [SECTION] Back button ------------------------------------------------------------------------------

// The main scene's back button: a direct child of the scene root (found there by name), standing
// at the interface's top-left corner with the menu's back picture and a box the interface camera
// taps; its own panel draws it.
void DressBackButton(const Ref<GameObject>& button, const Interface& ui) {
    const float scale = ui.scale, halfWidth = ui.halfWidth;
    constexpr float kSize = 100.0f;
    button->SetLayer(kInterfaceLayer);
    button->transform()->SetPosition(ui.root->transform()->position() +
                                     scale * Vector3{-halfWidth + 70, kInterfaceDesignHeight / 2 - 64, -40});
    button->transform()->SetLocalScale({scale, scale, 1});
    button->AddComponent<GamesKit::UIPanel>();
    button->AddComponent<engine::BoxCollider>()->SetSize({kSize, kSize, 1});
    auto picture = Part("Picture", button, {0, 0, 0}, kInterfaceLayer);
    picture->transform()->SetLocalScale({kSize, kSize, 1});
    auto atlas = Part("BackAtlas", button)->AddComponent<GamesKit::UIAtlas>();
    if (auto sprite = engine::Resources::Load<engine::Sprite>("TinkraMenu/Back")) {
        auto sprites = engine::MakeRef<engine::SpriteAtlas>(sprite->texture());
        sprites->AddSprite("Back", sprite);
        atlas->SetSpriteAtlas(sprites);
    } else {
        engine::Debug::LogWarning("Workshop art missing: TinkraMenu/Back");
    }
    auto sprite = picture->AddComponent<GamesKit::UISprite>();
    sprite->SetAtlas(atlas);
    sprite->SetSpriteName("Back");
    sprite->SetDepth(10);
}

// [SECTION] World, level reading and writing ----------------------------------------------------------

Map::World* CurrentWorld() { return Map::World::Current(); }

void FillWorldHooks(const Ref<TouchController>& touch) {
    auto& level = Map::World::levelHooks;
    level.playTutorial = [] {
        auto* start = LevelStart::Find();
        return start && start->playTutorial;
    };
    level.newLevelsStarted = [] {
        auto* start = LevelStart::Find();
        return start ? start->newLevelsStarted : 0;
    };
    level.loadNewWorld = [](const std::string& name) { Map::WorldSaveContainer::LoadNewWorld(name); };
    level.loadWorld = [](const std::string& path) { Map::WorldSaveContainer::LoadWorld(path); };
    level.levelLoaded = [] {
        if (auto* start = LevelStart::Find()) start->levelLoaded = true;
    };

    auto characters = [touch] {
        std::vector<Ref<Characters::Character>> all;
        if (!touch) return all;
        for (const auto& object : touch->characters)
            if (auto c = object ? object->GetComponent<Characters::Character>() : nullptr) all.push_back(c);
        return all;
    };
    auto& hooks = Map::WorldSaveContainer::sceneHooks();
    hooks.captureVoxels = [] {
        Map::VoxelChunksData data;
        auto* world = CurrentWorld();
        if (!world || !world->chunks) return data;
        auto& store = *world->chunks;
        store.WillSerialize();
        data.groundColors = store.groundColors;
        data.neighbors = store.neighbors;
        data.shadows = store.shadows;
        data.blockSave = store.blockSave;
        data.blocks.reserve(store.blocks.size());
        for (const auto& b : store.blocks) data.blocks.push_back({b.type, b.display, b.x, b.y, b.z});
        return data;
    };
    hooks.applyVoxels = [](const Map::VoxelChunksData& voxels, const Map::LevelMembers& present) {
        auto* world = CurrentWorld();
        if (!world || !world->chunks) return;
        auto& store = *world->chunks;
        if (present.groundColors) store.groundColors = voxels.groundColors;
        if (present.shadows) store.shadows = voxels.shadows;
        if (present.blockSave) store.blockSave = voxels.blockSave;
        store.DidSerialize();
    };
    hooks.characterPositions = [characters] { return Characters::CapturePositions(characters()); };
    hooks.placeCharacter = [characters](const std::string& name, const Map::CharacterPosition& place) {
        return Characters::RestorePositions(characters(), {{name, place}}) > 0;
    };
    hooks.activeCharacter = [touch]() -> std::string {
        if (!touch || !touch->toolController || !touch->toolController->activeCharacter()) return {};
        return touch->toolController->activeCharacter()->gameObject()->name();
    };
    hooks.setSelectedCharacter = [characters](const std::string& name) {
        auto character = Characters::FindCharacter(characters(), name);
        auto* start = LevelStart::Find();
        if (!character || !start) return false;
        start->SetSelectedCharacter(character->gameObject().get());
        return true;
    };
    hooks.currentColor = [] {
        auto* world = CurrentWorld();
        return world ? world->currentColor() : 0;
    };
    hooks.setCurrentColor = [](int color) {
        if (auto* world = CurrentWorld()) world->SetCurrentColor(color);
    };
    hooks.setCameraOffset = [](const Vector3& offset) {
        if (auto* start = LevelStart::Find()) start->SetCameraOffset(offset);
    };
}

// What the colour followers (the paint button's face among them) read of the world: the paint
// colour, a block type's colour and the colour change, through whichever world the scene has.
void FillWorldColors() {
    auto& colors = Utilities::WorldColors::Current();
    colors.currentColor = [] {
        auto* world = CurrentWorld();
        return world ? world->currentColor() : 0;
    };
    colors.colorForBlockType = [](int type) {
        auto* world = CurrentWorld();
        if (world) return world->colorForBlockType(type);
        const auto& table = Map::ColorSettings::DefaultColors();
        return table[static_cast<size_t>(std::clamp(type, 0, static_cast<int>(table.size()) - 1))];
    };
    auto listeners = std::make_shared<std::map<int, engine::Event<int>::Handler>>();
    auto next = std::make_shared<int>(0);
    colors.subscribe = [listeners, next](std::function<void(int)> listener) {
        const int key = (*next)++;
        engine::Event<int>::Handler handler(std::move(listener));
        (*listeners)[key] = handler;
        if (auto* world = CurrentWorld()) world->changedActiveColor.Add(handler);
        return key;
    };
    colors.unsubscribe = [listeners](int key) {
        auto it = listeners->find(key);
        if (it == listeners->end()) return;
        if (auto* world = CurrentWorld()) world->changedActiveColor.Remove(it->second);
        listeners->erase(it);
    };
}

} // namespace

void AssembleMainScene(const MainSceneObjects& scene) {
    const auto& root = scene.root;
    auto colors = scene.colorSettings->AddComponent<Map::ColorSettings>();
    colors->blockColors = Map::ColorSettings::DefaultColors();
    scene.worldHolder->AddComponent<Map::InitWorld>();
    Interface ui = BuildInterface(root);

    // [SECTION] Camera, ball and touch --------------------------------------------------------------------
    auto target = Part("CameraTarget", root);
    auto follow = target->AddComponent<TouchControl::MoveToTargetPosition>();
    auto orbit = scene.camera->AddComponent<TouchControl::CameraController>();
    orbit->target = target->transform();
    orbit->initialDistance = 9.9f;
    orbit->minDistance = 4.0f;
    orbit->maxDistance = 30.0f;
    orbit->minPitch = 7.0f;
    orbit->maxPitch = 80.0f;
    auto offsets = scene.camera->AddComponent<CameraOffsetCalculator>();
    offsets->followedObject = [follow]() -> engine::Transform* {
        return follow && follow->target ? follow->target->transform().get() : nullptr;
    };
    offsets->isKindOfStill = [follow] { return follow && follow->isKindOfStill; };
    Map::WorldSaveContainer::sceneHooks().cameraOffset = [offsets] { return offsets->GetOffset(); };

    auto ball = Characters::BallCharacter::Build(root->transform());
    // The jump man, who walks cell by cell and builds pillars: the tutorial drives him.
    auto jumpMan = Characters::JumpMan::Build(root->transform());
    // The stretch man, who rises on his lift under overhangs.
    auto stretchMan = Characters::StretchMan::Build(root->transform());
    auto tools = scene.toolController->AddComponent<ToolController>();
    TouchControl::ControlsView::Build(root, *tools);
    auto touch = scene.touchController->AddComponent<TouchController>();
    touch->cameraHolder = scene.camera;
    touch->cameraControllerHolder = scene.camera;
    touch->toolControllerHolder = scene.toolController;
    touch->cameraTarget = target;
    touch->UICameraHolder = ui.cameraObject;
    if (ball) touch->characters.push_back(ball->gameObject());
    // The block carrier.
    if (auto carrier = Characters::BlockCharacter2::Build(root->transform())) {
        carrier->transform()->SetPosition({4.0f, 0.0f, 2.0f});
        touch->characters.push_back(carrier->gameObject());
    }
    // The legacy block man.
    if (auto blockMan = Characters::BlockManLegacy::Build(root->transform())) {
        blockMan->transform()->SetPosition({-4.0f, 0.0f, 2.0f});
        touch->characters.push_back(blockMan->gameObject());
    }
    // The paint cannon, aiming over the ground with the ball control and firing with its button.
    if (auto painter = Characters::PaintCharacter::Build(root->transform())) {
        painter->transform()->SetPosition({-7.0f, 0.0f, -5.0f});
        touch->characters.push_back(painter->gameObject());
    }
    // The stomper, steered by the ball's drive, jumping and diving on its button.
    if (auto stomper = Characters::StompCharacter::Build(root->transform())) {
        stomper->transform()->SetPosition({7.0f, 0.0f, -5.0f});
        touch->characters.push_back(stomper->gameObject());
    }
    // The walking crane, its steps quiet until the opening pan is done.
    if (auto crane = Characters::CraneCharacter::Build(root->transform())) {
        crane->transform()->SetPosition({0.0f, 0.0f, 10.0f});
        crane->cameraPanDone = [] {
            auto* start = LevelStart::Find();
            return !start || start->CameraPanDone;
        };
        touch->characters.push_back(crane->gameObject());
    }
    // The jump man and the stretch man, at their places in the first level until the level places them.
    if (jumpMan) {
        jumpMan->transform()->SetPosition({-6.0f, 0.0f, 6.0f});
        touch->characters.push_back(jumpMan->gameObject());
    }
    if (stretchMan) {
        stretchMan->transform()->SetPosition({6.0f, 0.0f, 6.0f});
        touch->characters.push_back(stretchMan->gameObject());
    }
    FillWorldHooks(touch);
    FillWorldColors();

    auto shots = scene.screenShotCamera->AddComponent<engine::Camera>();
    shots->SetFieldOfView(45.0f);
    // Thumbnails and photos show the world, never the interface over it.
    shots->SetCullingMask(~(1 << kInterfaceLayer));
    auto thumbnails = scene.screenShotCamera->AddComponent<Utilities::ScreenShotCamera>();

    // [SECTION] Sound, music and the screen's insets -----------------------------------------------------
    // The effects' player, and the machines' tracks (each machine switches to its own as it is chosen).
    Part("AudioManager", root)->AddComponent<AudioManager>();
    auto musicObject = Part("MusicSync", root);
    musicObject->SetActive(false); // its settings are read as it wakes
    musicObject->AddComponent<MusicSync>()->tracks = MusicSync::LoadTracks();
    musicObject->SetActive(true);
    // The safe area's insets, measured through the interface camera: the tool controller keeps its
    // controls clear of them, and the buttons ask the one on the interface root.
    for (const auto& holder : {scene.toolController, ui.root}) {
        auto notch = holder->AddComponent<GUI::GuiNotchPositioner>();
        notch->guiCamera = ui.cameraObject->GetComponent<engine::Camera>();
        notch->mode = GUI::GuiNotchPositioner::Mode::Landscape;
    }
    // Measured early, before the first button asks.
    ui.root->AddComponent<GUI::BalkNotchPositioner>();

    // [SECTION] Menu bar ---------------------------------------------------------------------------------
    namespace Bar = GUI::MainScene;
    Bar::MenuBarParts barParts;
    barParts.root = root;
    barParts.mainCamera = scene.camera;
    barParts.backButton = scene.quitButton;
    barParts.hudNodes = {tools->leftPanel, tools->rightPanel, tools->bottomLeftPanel, tools->bottomRightPanel};
    barParts.characters = touch->characters;
    const Bar::MenuBar bar = Bar::BuildMenuBar(barParts);

    // [SECTION] Object pool -------------------------------------------------------------------------------
    // The free blocks and shards the machines make, the photo frames, and what else comes and goes
    // many times. The pool is set up inactive so that it fills its buffers from the complete list
    // when it wakes.
    auto poolObject = Part("ObjectPool", root);
    poolObject->SetActive(false);
    auto templates = Part("Templates", poolObject);
    templates->SetActive(false);
    auto pool = poolObject->AddComponent<Utilities::ObjectPool>();
    pool->objectPrefabs.push_back(Items::BuildCraneBlock(templates));
    pool->amountToBuffer.push_back(4);
    pool->objectPrefabs.push_back(Items::BuildShatteredBlock(templates));
    pool->amountToBuffer.push_back(2);
    pool->objectPrefabs.push_back(Bar::BuildPhotoTemplate(templates));
    pool->amountToBuffer.push_back(1);
    poolObject->SetActive(true);

    // [SECTION] Level start and back button ---------------------------------------------------------------
    LevelStart& start = *scene.levelStart;
    if (ball) start.selectedCharacter = ball->gameObject().get();
    start.characterMenuHolder = bar.characterMenuHolder.get();
    start.mainMenuHolder = bar.mainMenuHolder.get();
    start.colorMenuHolder = bar.colorMenuHolder.get();
    start.photoButton = bar.photo ? bar.photo->gameObject().get() : nullptr;
    auto character = [](GameObject* go) { return go ? go->GetComponent<Characters::Character>() : nullptr; };
    auto& stage = start.stage;
    stage.followObject = [character](GameObject* go) -> engine::Transform* {
        auto c = character(go);
        auto followed = c ? c->followObject() : nullptr;
        return followed ? followed->transform().get() : nullptr;
    };
    stage.willBecomeActive = [character](GameObject* go) {
        if (auto c = character(go)) c->willBecomeActive();
    };
    stage.selectCharacter = [touch](GameObject* go, bool activate) {
        if (touch && go) touch->SelectCharacter(go->transform()->gameObject(), activate);
    };
    stage.selectCharactersInWorld = [touch](bool on) {
        if (touch) touch->selectCharactersInWorld = on;
    };
    stage.activateTools = [tools, character](GameObject* go) {
        if (auto c = character(go)) tools->SetActiveCharacter(c);
    };
    stage.deactivateTools = [tools] { tools->DeactivateTools(); };
    stage.showCharacterPanel = [toggle = bar.toggle] {
        if (toggle) toggle->Show();
    };
    // The orbit takes the camera as the opening leaves it: it starts over from the camera's angles
    // and the distance the pan set, as a controller first enabled there would.
    stage.setCameraControllerEnabled = [orbit](bool on) {
        orbit->SetEnabled(on);
        if (on) orbit->Start();
    };
    stage.setInitialDistance = [orbit](float d) { orbit->initialDistance = d; };
    stage.heightOffsettedPosition = [](Vector3 p) {
        return TouchControl::CameraController::GetHeightOffsettedPosition(p);
    };
    stage.setCameraLimits = [orbit](bool clampYaw, float minPitch, float maxPitch) {
        orbit->clampYawAngle = clampYaw;
        orbit->minPitch = minPitch;
        orbit->maxPitch = maxPitch;
    };

    // The tutorial's player and its stage: the jump man driven through his own controls, the
    // stretch man raised, the controls' use watched and the changes of character counted.
    stage.jumpMan = [jumpMan]() -> GameObject* { return jumpMan ? jumpMan->gameObject().get() : nullptr; };
    stage.walk = [jumpMan](bool pressed) {
        if (jumpMan) jumpMan->SecondButtonPressed(pressed, false);
    };
    stage.jump = [jumpMan](bool pressed) {
        if (jumpMan) jumpMan->ButtonPressed(pressed);
    };
    stage.turn = [jumpMan](bool right) {
        if (jumpMan) jumpMan->Turn(right);
    };
    stage.forceStretchHeight = [stretchMan](int h) {
        if (stretchMan) stretchMan->ForceUpdateHeight(static_cast<float>(h));
    };
    stage.controlUsageTimes = [tools] {
        std::vector<float> times;
        for (const auto& tool : tools->GetTools()) times.push_back(tool ? tool->timeOfUsage : 0.0f);
        return times;
    };
    stage.onToolChangedActiveCharacter = [tools](std::function<void(GameObject*)> handler) -> std::function<void()> {
        auto listening = std::make_shared<bool>(true);
        tools->changedActiveCharacter.Add([listening, handler](const Ref<Characters::Character>& c) {
            if (*listening && handler) handler(c ? c->gameObject().get() : nullptr);
        });
        return [listening] { *listening = false; };
    };

    DressBackButton(scene.quitButton, ui);
    auto back = scene.quitButton->AddComponent<MainScene::BackButton>();
    auto fade = ui.fade;
    auto input = ui.input;
    back->hooks.fadeDone = [fade] { return !fade || fade->done; };
    back->hooks.fadeOut = [fade] {
        if (fade) fade->FadeOut(std::nullopt, false);
    };
    back->hooks.disableInput = [input, touch] {
        if (input) input->SetEnabled(false);
        if (touch) touch->SetEnabled(false);
    };
    back->hooks.hasActiveCharacter = [tools] { return tools && tools->activeCharacter() != nullptr; };
    // Back waits while a photo is taken or shown and, once pressed, no photo is taken.
    engine::WeakRef<Bar::MainSceneMenu2> menu(bar.menu);
    back->hooks.canTakePhoto = [menu] {
        auto m = menu.Lock();
        return !m || (m->canTakePhoto && !m->isTakingPhoto);
    };
    back->hooks.clearCanTakePhoto = [menu] {
        if (auto m = menu.Lock()) m->canTakePhoto = false;
    };
    if (bar.menu)
        bar.menu->tryForceSave = [weakBack = engine::WeakRef<MainScene::BackButton>(back)] {
            if (auto b = weakBack.Lock()) b->TryForceSave();
        };
    back->hooks.writeThumbnail = [thumbnails](const std::filesystem::path& path) {
        return thumbnails && thumbnails->SaveScreenShot(path).ok();
    };
    back->hooks.resume = [fade, input, touch, menu] {
        if (fade) fade->FadeIn();
        if (input) input->SetEnabled(true);
        if (touch) touch->SetEnabled(true);
        if (auto m = menu.Lock()) m->canTakePhoto = true;
    };
    back->hooks.returnToMenu = [] { NavigateToGameScene(SceneNames::Menu); };
    // No shards and no break sound once back was pressed; else a break holds back off a moment.
    auto& explosions = Items::BlockExplosion::sceneHooks();
    explosions.backPressed = [back] { return back && back->didClickBack; };
    explosions.disableBackButton = [back] {
        if (back) back->DisableTemporarily();
    };
    engine::WeakRef<Bar::PhotoButton> photoButton(bar.photo);
    explosions.takingPhoto = [photoButton] {
        auto p = photoButton.Lock();
        return p && p->isTakingScreenshot;
    };
    explosions.disablePhotoButton = [photoButton] {
        if (auto p = photoButton.Lock()) p->DisableTemporarily();
    };
    back->hooks.navigatorBusy = [] {
        auto nav = VumoNavigation::SceneNavigator::ExistingInstance();
        return nav && nav->IsBusy();
    };
}

} // namespace Tinkra::Scripts
