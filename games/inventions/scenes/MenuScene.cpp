// The menu scene's builder: camera poses, backdrop, interface, grid templates and pool, buttons
// and fade, from the menu atlas (art/make_menu_art.py).
#include "games/inventions/scenes/MenuScene.h"

#include "games/inventions/base/SceneNames.h"
#include "games/inventions/kit/AudioManager.h"
#include "games/inventions/kit/CameraAndMusicFade.h"
#include "games/inventions/kit/MusicPlayer.h"
#include "games/inventions/kit/ObjectPool.h"
#include "games/inventions/scenes/GameController.h"
#include "games/inventions/scenes/GameScenes.h"
#include "games/inventions/scenes/GridButtons.h"
#include "games/inventions/scenes/GridManager.h"
#include "games/inventions/scenes/GridPage.h"
#include "games/inventions/scenes/GridPagination.h"
#include "games/inventions/scenes/MenuSceneMenu.h"
#include "games/inventions/scenes/SceneControllers.h"

#include "games/kit/scene/SceneBuilding.h"
#include "games/kit/sprite_ui/TweenTransform.h"
#include "games/kit/sprite_ui/UIAtlas.h"
#include "games/kit/sprite_ui/UICamera.h"
#include "games/kit/sprite_ui/UIPanel.h"
#include "games/kit/sprite_ui/UISprite.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace Tinkra::Scripts::GUI::MenuScene {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using GamesKit::UICamera;

namespace {

// Builds the whole menu scene in code, as one object tree under a single root. Small helpers each
// make a node, a sprite, a collider or a button, and BuildMenuScene puts them together and links
// the components by setting their public fields. The main camera draws the world on layer 0, and a
// second camera draws the interface layer over it in design units scaled to pixels. Parts are made
// before whatever points at them where possible; the grid manager gets its fade last, because the
// fade is made after it. RegisterMenuScene has to run before the scene is opened, since it ties
// the builder to the scene's path and registers the messages its buttons answer.
constexpr int kMenuUILayer = UICamera::kInterfaceLayer;
// A tile's frame: a little wider than its 256-unit thumbnail, clear of the next slot 270 away.
constexpr float kFrameSide = 266.0f;
// Each entry serves both as the resource name under the atlas folder and as the member name given
// to MenuSprite, so a picture used below has to be listed here under exactly the same spelling.
constexpr const char* kMenuSprites[] = {"TileBackground", "LevelFrame",   "LevelFrameNewLevel",  "Spinner",
                                        "DeleteNormal",   "DeleteArmed",  "PaginationIndicator", "PaginationCurrent",
                                        "NextPage",       "PreviousPage", "DeleteMode",          "DeleteCancel",
                                        "Back",           "Play"};

// An interface atlas from the members of one packed atlas (built-in resources "<folder>/<name>").
template <size_t N>
Ref<GamesKit::UIAtlas> LoadMenuAtlas(const Ref<GameObject>& root, const std::string& atlasName,
                                     const std::string& folder, const char* const (&names)[N]) {
    // Stays null until a first picture loads. The atlas is then made on that picture's texture, so
    // the names passed in one call have to come from the same packed texture.
    Ref<engine::SpriteAtlas> sprites;
    for (const char* name : names) {
        auto sprite = engine::Resources::Load<engine::Sprite>(folder + "/" + name);
        if (!sprite) {
            // One missing picture costs only itself: it is logged and the loop goes on with the
            // remaining names.
            engine::Debug::LogWarning("[Tinkra] Menu art missing: " + folder + "/" + name);
            continue;
        }
        if (!sprites) sprites = engine::MakeRef<engine::SpriteAtlas>(sprite->texture());
        sprites->AddSprite(name, sprite);
    }
    auto go = GameObject::Create(atlasName);
    go->transform()->SetParent(root->transform(), false);
    auto atlas = go->AddComponent<GamesKit::UIAtlas>();
    // With no picture loaded the component is still returned, only without a sprite atlas, so
    // callers get an object to hand to their sprites either way.
    if (sprites) atlas->SetSpriteAtlas(sprites);
    return atlas;
}

// Position is local to the parent, so under the interface root it is in design units. A null
// parent leaves the object at the top of the scene.
Ref<GameObject> MenuNode(const std::string& name, const Ref<GameObject>& parent, Vector3 position,
                         int layer = kMenuUILayer) {
    auto go = GameObject::Create(name);
    go->SetLayer(layer);
    // Passing false keeps the local pose instead of the world pose, so a new node takes on the
    // parent's scale rather than cancelling it out.
    if (parent) go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(position);
    return go;
}

Ref<GamesKit::UISprite> MenuSprite(const std::string& name, const Ref<GameObject>& parent,
                                   const Ref<GamesKit::UIAtlas>& atlas, const std::string& sprite, Vector3 position,
                                   float w, float h, int depth) {
    auto go = MenuNode(name, parent, position);
    // The sprite's size is its object's local scale. Anything parented to this object would be
    // stretched by it, which is why buttons keep their picture on a child and their other parts
    // beside it.
    go->transform()->SetLocalScale({w, h, 1});
    auto s = go->AddComponent<GamesKit::UISprite>();
    s->SetAtlas(atlas);
    s->SetSpriteName(sprite);
    s->SetDepth(depth);
    return s;
}

// A tappable object: a box collider of the size on the interface layer.
void MenuTappable(const Ref<GameObject>& go, float w, float h) {
    go->SetLayer(kMenuUILayer);
    go->AddComponent<engine::BoxCollider>()->SetSize({w, h, 1});
}

// A round button: its collider on the object, its picture on a child.
Ref<GameObject> MenuButton(const std::string& name, const Ref<GameObject>& parent, const Ref<GamesKit::UIAtlas>& atlas,
                           const std::string& sprite, Vector3 position, float size, int depth) {
    // This object keeps a scale of 1, so the collider's size is in design units. With a size of
    // 100 the collider is 100 by 100 and the picture child is scaled to 100; a collider on the
    // picture itself would be scaled a second time.
    auto go = MenuNode(name, parent, position);
    MenuTappable(go, size, size);
    MenuSprite("Picture", go, atlas, sprite, {0, 0, 0}, size, size, depth);
    return go;
}

// The templates the grid's pool copies, under an inactive holder: never shown, never woken.
std::vector<Ref<GameObject>> MenuGridTemplates(const Ref<GameObject>& holder, const Ref<GamesKit::UIAtlas>& atlas) {
    using namespace Grid;
    auto page = MenuNode(kGridPage, holder, {0, 0, 0});
    page->AddComponent<GridPage>();

    auto item = MenuNode(kGridItem, holder, {0, 0, 0});
    MenuTappable(item, GridItem::kThumbnailSide, GridItem::kThumbnailSide);
    auto tile = item->AddComponent<GridItem>();
    auto levelButton = item->AddComponent<LevelButton>();
    tile->background = MenuSprite("Background", item, atlas, "TileBackground", {0, 0, 0}, 256, 256, 1)->gameObject();
    tile->spinner = MenuSprite("Spinner", item, atlas, "Spinner", {0, 0, -2}, 64, 64, 3)->gameObject();
    // The delete button sits on the tile's upper right corner: centred at 112 and 84 wide, it
    // spans 70 to 154, while the tile ends at 128. Its z of -20 puts it nearer the interface
    // camera than the tile where the two colliders overlap.
    auto remove = MenuNode("DeleteButton", item, {112, 112, -20});
    MenuTappable(remove, 84, 84);
    auto deleteButton = remove->AddComponent<GridDeleteButton>();
    deleteButton->deleteSprite = MenuSprite("Delete", remove, atlas, "DeleteArmed", {0, 0, 0}, 84, 84, 6)->gameObject();
    deleteButton->normalSprite =
        MenuSprite("Normal", remove, atlas, "DeleteNormal", {0, 0, -1}, 84, 84, 7)->gameObject();
    // The two buttons point at each other, so both links have to be kept when either side is
    // changed.
    deleteButton->parentButton = levelButton;
    levelButton->deleteButton = deleteButton;
    // Switched off in the template, so copies start with their delete button hidden.
    remove->SetActive(false);

    auto frame = MenuNode(kLevelFrame, holder, {0, 0, 0});
    MenuSprite("Frame", frame, atlas, "LevelFrame", {0, 0, 0}, kFrameSide, kFrameSide, 4);

    auto newLevel = MenuNode(kLevelFrameNewLevel, holder, {0, 0, 0});
    // The tap area keeps the thumbnail's size, while the picture below is drawn at the wider frame
    // size.
    MenuTappable(newLevel, GridItem::kThumbnailSide, GridItem::kThumbnailSide);
    newLevel->AddComponent<LevelButton>();
    MenuSprite("Tile", newLevel, atlas, "LevelFrameNewLevel", {0, 0, 0}, kFrameSide, kFrameSide, 4);

    // The order matters: the pool's amountToBuffer in BuildMenuScene is matched to this list by
    // position. A template added here needs its amount at the same index there.
    return {page, item, frame, newLevel};
}

// The island and its sea behind the grid, in their vertex colours, from the game's scope; missing
// art leaves them out.
void MenuIsland(const Ref<GameObject>& root) {
    for (const char* art : {"island", "water"}) {
        const std::string path = std::string("Models/") + art + ".mesh";
        Ref<engine::Mesh> mesh;
        // A path the asset map has no reference for leaves the mesh empty, which ends in the
        // warning below, and the loop goes on to the next model.
        if (auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(path))
            mesh = VumoCore::Resources::ResourceReferenceLoader::Load<engine::Mesh>(reference)->assetAs<engine::Mesh>();
        if (!mesh) {
            engine::Debug::LogWarning("[Tinkra] Menu art missing: " + path);
            continue;
        }
        // Layer 0 keeps the model in the main camera's view, which leaves out the interface layer.
        auto go = MenuNode(art, root, {0, 0, 0}, 0);
        go->AddComponent<engine::MeshFilter>()->SetMesh(mesh);
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(GamesKit::SceneBuilding::VertexColourMaterial());
    }
}

} // namespace

std::string MenuScenePath() { return ScenePath(SceneNames::Menu); }

Ref<GameObject> BuildMenuScene() {
    auto root = GameObject::Create(SceneNames::Menu);
    root->AddComponent<Scripts::MenuSceneController>();
    MenuNode("GameController", root, {0, 0, 0}, 0)->AddComponent<Scripts::GameController>();
    MenuIsland(root);

    // The main camera at its opening view over the island; the pose facing the grid is closer.
    auto cameraObject = MenuNode("Main Camera", root, {0, 20, 50}, 0);
    // Turned by 180 degrees the camera looks down the negative z axis, towards the origin. From a
    // height of 20, a pitch of 30 meets the ground about 34.6 units ahead, near z 15.
    cameraObject->transform()->SetRotation(engine::Quat::Euler({30, 180, 0}));
    // MenuSceneMenu::Start asks for the main camera and gives up without one; this tag is what
    // marks it.
    cameraObject->SetTag("MainCamera");
    auto camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetFieldOfView(45);
    camera->SetNearClipPlane(0.3f);
    camera->SetFarClipPlane(400);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(0.62f, 0.83f, 0.93f, 1));
    // Every layer but the interface's, so the interface is not drawn a second time by this camera.
    camera->SetCullingMask(~(1 << kMenuUILayer));
    auto flight = cameraObject->AddComponent<GamesKit::TweenTransform>();
    flight->duration = 1.5f;
    flight->method = GamesKit::UITweenMethod::EaseInOut;
    // Held still until MenuSceneMenu::Start has given it both end poses and PlayButtonClicked
    // plays it. Start looks for this very component, so the duration and easing set here are the
    // ones the flight uses.
    flight->SetEnabled(false);
    // An empty object that serves only as a pose, the far end of the camera's flight. From a
    // height of 13, a pitch of 18 meets the ground about 40 units ahead, near z 4.
    auto levelSelect = MenuNode("Camera Level Select", root, {0, 13, 44}, 0);
    levelSelect->transform()->SetRotation(engine::Quat::Euler({18, 180, 0}));

    // The interface: its camera counts pixels, the root scales design units to them.
    const float scale = static_cast<float>(std::max(1, engine::Screen::height())) / kDesignHeight;
    const float halfWidth = static_cast<float>(std::max(1, engine::Screen::width())) / scale / 2;
    auto ui = MenuNode("UI Root", root, {0, 0, 0});
    // The interface stands 1000 units above the world, level with its own camera, so the root's
    // origin falls on the centre of the screen.
    ui->transform()->SetPosition({0, 1000, 0});
    ui->transform()->SetLocalScale({scale, scale, 1});
    auto uiCameraObject = MenuNode("UI Camera", root, {0, 1000, -500});
    auto uiCamera = uiCameraObject->AddComponent<engine::Camera>();
    uiCamera->SetOrthographic(true);
    // Half the screen's height makes one world unit one pixel: at a height of 1536 the view is
    // 1536 units tall, which the root's scale of 2 turns into 768 design units.
    uiCamera->SetOrthographicSize(static_cast<float>(std::max(1, engine::Screen::height())) / 2);
    uiCamera->SetNearClipPlane(1);
    // From z -500 the camera sees z -499 to 500. The root leaves z unscaled, so the offsets used
    // below, down to -100 for the fade, stay inside that range on every screen.
    uiCamera->SetFarClipPlane(1000);
    // Clearing depth alone leaves the main camera's picture in place, and the depth of 1 set below
    // orders this camera after it.
    uiCamera->SetClearFlags(engine::CameraClearFlags::Depth);
    uiCamera->SetCullingMask(1 << kMenuUILayer);
    uiCamera->SetDepth(1);
    auto input = uiCameraObject->AddComponent<UICamera>();

    auto atlas = LoadMenuAtlas(root, "MenuAtlas", "TinkraMenu", kMenuSprites);

    // The pool of the grid's pages and tiles: two pages parked (one shown, one sliding in).
    auto poolObject = MenuNode("ObjectPool", root, {0, 0, 0});
    poolObject->SetActive(false); // configured before it wakes and fills its buffers
    auto templates = MenuNode("Templates", poolObject, {0, 0, 0});
    // Switched off separately, because the pool object is switched on again below and would
    // otherwise wake the templates with it.
    templates->SetActive(false);
    auto pool = poolObject->AddComponent<Utilities::ObjectPool>();
    pool->objectPrefabs = MenuGridTemplates(templates, atlas);
    // Amounts by position in the template list: 2 pages, 6 tiles, 6 frames and 1 new-level tile.
    pool->amountToBuffer = {2, 6, 6, 1};
    poolObject->SetActive(true);

    // The grid, its paging buttons, delete buttons and page dots.
    auto grid = MenuNode("LevelGrid", ui, {0, -10, 0});
    grid->AddComponent<GamesKit::UIPanel>()->SetAlpha(0); // faded in as the camera arrives
    auto manager = grid->AddComponent<Grid::GridManager>();
    manager->cameraMouseController = input;
    // Every button clear of the tiles (x within 398, y from -258 to 268 of the grid) at 4:3 too.
    const float paging = std::min(halfWidth - 55, 540.0f);
    manager->previousButton = MenuButton("PreviousButton", grid, atlas, "PreviousPage", {-paging, 15, -30}, 100, 8);
    // Both paging buttons use the same component; this flag alone makes this one go back, while
    // the next button keeps the component's default.
    manager->previousButton->AddComponent<Grid::NextPageButton>()->nextPage = false;
    manager->previousButton->GetComponent<Grid::NextPageButton>()->grid = manager;
    manager->nextButton = MenuButton("NextButton", grid, atlas, "NextPage", {paging, 15, -30}, 100, 8);
    manager->nextButton->AddComponent<Grid::NextPageButton>()->grid = manager;
    // Centred at -320 and 100 tall, the button reaches up to -270, which is 12 units below the
    // lowest tile edge at -258.
    auto deleteObject = MenuButton("DeleteButton", grid, atlas, "DeleteMode", {halfWidth - 70, -320, -30}, 100, 8);
    manager->deleteButton = deleteObject->AddComponent<Grid::DeleteButton>();
    manager->deleteButton->gridManager = manager;
    // Takes the same place as the delete button and starts hidden, so only one of the two shows at
    // first.
    manager->deleteCancelButton =
        MenuButton("DeleteCancelButton", grid, atlas, "DeleteCancel", {halfWidth - 70, -320, -30}, 100, 8);
    manager->deleteCancelButton->AddComponent<Grid::DeleteCancelButton>()->gridManager = manager;
    manager->deleteCancelButton->SetActive(false);
    auto dots = MenuNode("Pagination", grid, {0, -335, -30});
    MenuSprite("Current", dots, atlas, "PaginationCurrent", {0, 0, 0}, 34, 34, 9);
    auto pagination = dots->AddComponent<Grid::GridPagination>();
    // An empty holder of its own, so neither the current-page dot nor the template counts among
    // its children.
    pagination->indicators = MenuNode("Indicators", dots, {0, 0, 0});
    auto indicator =
        MenuSprite("PaginationIndicator", dots, atlas, "PaginationIndicator", {0, 0, 0}, 34, 34, 8)->gameObject();
    indicator->SetActive(false);
    pagination->indicatorTemplate = indicator;
    manager->pagination = pagination;

    // The buttons over the views: back (leaves the game) and play (toggles the views).
    auto buttons = MenuNode("Buttons", ui, {0, 0, -40});
    // A panel apart from the grid's, so fading the grid leaves the back button visible.
    buttons->AddComponent<GamesKit::UIPanel>();
    auto back = MenuButton("BackButton", buttons, atlas, "Back", {-halfWidth + 70, 320, 0}, 100, 10);
    auto playPanel = MenuNode("PlayButton", ui, {0, -200, -40});
    playPanel->AddComponent<GamesKit::UIPanel>();
    auto play = MenuButton("Play", playPanel, atlas, "Play", {0, 0, 0}, 220, 10);

    auto menuObject = MenuNode("Menu", root, {0, 0, 0}, 0);
    auto menu = menuObject->AddComponent<MenuSceneMenu>();
    menu->cameraLevelSelectTransform = levelSelect->transform();
    menu->backButton = back;
    // The menu gets the panel object, not the tappable child: its fades and RestoreUI work on the
    // UIPanel of the object they are given, and hiding the panel hides the button with it.
    menu->playButton = playPanel;
    menu->levelGrid = grid;
    // The same object as levelGrid, so the fade in and the fade out share one tween on it.
    menu->canvasGroup = grid;
    auto backButton = back->AddComponent<MenuSceneBackButton>();
    backButton->menu = menu;
    backButton->gridManager = manager;
    play->AddComponent<MenuScenePlayButton>()->menu = menu;

    // The fade over everything: a black cover under a white tint.
    auto fadePanel = MenuNode("Fade", ui, {0, 0, -100});
    fadePanel->AddComponent<GamesKit::UIPanel>();
    // LoadMenuAtlas takes its length from an array, so even a single name has to be passed as one.
    const char* const cover_[] = {"FadeCover"};
    auto effects = LoadMenuAtlas(root, "EffectsAtlas", "Effects", cover_);
    // Four units beyond the screen on each side, so no edge shows: 1032 by 776 on a 1024 by 768
    // screen.
    auto cover =
        MenuSprite("Cover", fadePanel, effects, "FadeCover", {0, 0, 0}, halfWidth * 2 + 8, kDesignHeight + 8, 100);
    auto fade = uiCameraObject->AddComponent<CameraAndMusicFade>();
    fade->fadePlane = cover;

    // The menu's sound: the effects' player and its music, which the fade turns down as it leaves.
    MenuNode("AudioManager", root, {0, 0, 0}, 0)->AddComponent<AudioManager>();
    auto musicObject = MenuNode("MenuMusic", root, {0, 0, 0}, 0);
    auto musicSource = musicObject->AddComponent<engine::AudioSource>();
    musicSource->SetClip(AudioManager::LoadClip(StartScene::MusicPlayer::kMenuMusicPath));
    musicSource->SetLoop(true);
    // The source does not start by itself. It is handed to both the MusicPlayer and the fade, so
    // the two act on the same sound.
    musicSource->SetPlayOnAwake(false);
    musicObject->AddComponent<StartScene::MusicPlayer>()->audioSource = musicSource;
    fade->audioToFade = musicSource;
    manager->fade = fade;

    return root;
}

void RegisterMenuScene() {
    Grid::RegisterGridMessages();
    RegisterMenuMessages();
    // In place of the scene flow's stand-in menu.
    engine::SceneManager::RegisterScene(MenuScenePath(), [](engine::Scene) { BuildMenuScene(); });
}

} // namespace Tinkra::Scripts::GUI::MenuScene
